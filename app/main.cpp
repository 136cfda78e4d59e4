#include "terminatingsignals.h"
#include "vellaro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    failWritesBeyondTheSizeLimit();
    QApplication application(argc, argv);
    // Where QSettings keeps the window's choices: ~/.config/vellaro/vellaro.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("vellaro"));
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
    // Wayland docks find the installed entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vellaro.Vellaro"));
    Vellaro window;
    window.show();
    return application.exec();
}
