/*
 * Settles which language the window speaks and loads its texts. The command line is read strictly
 * and a wrong code refused, while the system's names are tried in turn until one fits.
 * windowLanguage ranks these with the remembered choice, and its result is the code the last two
 * functions take.
 */
#include "language.h"

#include "languagechoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kOption = QStringLiteral("--lang");

QString spokenLanguage(const QString &name)
{
    // "de", "de-CH", "de_DE.UTF-8": the language is what comes before the region.
    const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return windowLanguages().contains(code.toLower()) ? code.toLower() : QString();
}

} // namespace

Outcome<QString> languageOption(const QStringList &arguments)
{
    QString asked;
    // Starts past the program's own name and reads on after a match, so the last one wins: "--lang
    // de --lang=fr" gives fr. An earlier bad value is still refused.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == kOption) {
            if (i + 1 == arguments.size())
                return Failure { QStringLiteral("--lang needs a language: de, fr, it or en") };
            asked = arguments[++i];
        } else if (argument.startsWith(kOption + QLatin1Char('='))) {
            asked = argument.mid(kOption.size() + 1);
        } else {
            continue;
        }
        if (!windowLanguages().contains(asked))
            return Failure { QStringLiteral("--lang takes de, fr, it or en, not '%1'").arg(asked) };
    }
    return asked;
}

QString systemLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        QString language = spokenLanguage(name);
        if (!language.isEmpty())
            return language;
    }
    return QStringLiteral("en");
}

QString windowLanguage(
    const QString &option, const QString &remembered, const QStringList &uiLanguages)
{
    if (!option.isEmpty())
        return option;
    // The option was checked when it was read, but the remembered text comes from the settings and
    // may be empty or unknown, so it is checked here.
    if (windowLanguages().contains(remembered))
        return remembered;
    return systemLanguage(uiLanguages);
}

void installTranslations(QCoreApplication &application, const QString &language)
{
    if (language == QLatin1String("en"))
        return;
    // Both translators have the application as parent, since installing one does not pass on its
    // ownership. A failed load leaves those texts untranslated.
    auto *window = new QTranslator(&application);
    if (window->load(QStringLiteral(":/translations/vellaro_%1.qm").arg(language)))
        QCoreApplication::installTranslator(window);
    // Qt's own texts: the standard buttons of its dialogs, its file dialog.
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

bool writesDecimalComma(const QString &language)
{
    // With no region in the code, QLocale takes the language's default one, whatever the system's
    // region.
    return QLocale(language).decimalPoint() == QLatin1String(",");
}
