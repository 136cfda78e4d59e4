#include "chartcommand.h"
#include "tablecommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <memory>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // A reader that stops early (| head) ends the run at once and quietly, by
    // SIGPIPE, as it ends other Unix tools; even when the caller ignores it.
    std::signal(SIGPIPE, SIG_DFL);
    // Only a chart needs a GUI application, for its fonts, and it never needs a
    // display: tables stay a plain console run.
    std::unique_ptr<QCoreApplication> application;
    if (asksForChart(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Bytes go out as they are: no text mode, no locale conversion, and no
    // buffer, so each write's failure is seen and reported when it happens.
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return runTable(QCoreApplication::arguments(), out, err, isatty(STDERR_FILENO) == 1);
}
