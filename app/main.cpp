/*
 * Starts the program: it settles the language, then builds the window and runs the event loop. The
 * organization and application names must be set before the first QSettings, which finds its file
 * by them.
 */
#include "language.h"
#include "languagechoice.h"
#include "terminatingsignals.h"
#include "typednumber.h"
#include "vellaro.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    failWritesBeyondTheSizeLimit();
    QApplication application(argc, argv);
    // Where QSettings keeps the window's choices: ~/.config/vellaro/vellaro.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("vellaro"));
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
    // Wayland docks find the installed entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vellaro.Vellaro"));

    const Outcome<QString> option = languageOption(QCoreApplication::arguments());
    // A refused --lang ends the program with status 2 before any window is made.
    if (!option) {
        std::fprintf(stderr, "vellaro: %s\n", qPrintable(option.reason()));
        return 2;
    }
    const QString language = windowLanguage(option.value(),
        QSettings().value(QLatin1String(LanguageChoice::kLanguageKey)).toString(),
        QLocale::system().uiLanguages());
    // Must come before the window is constructed, so that texts translated during its construction
    // already find their translators.
    installTranslations(application, language);
    setDecimalCommaTyped(writesDecimalComma(language));

    Vellaro window;
    window.show();
    return application.exec();
}
