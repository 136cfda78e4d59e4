#include "tablecommand.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // A reader that stops early (| head) ends the run at once and quietly, by
    // SIGPIPE, as it ends other Unix tools; even when the caller ignores it.
    std::signal(SIGPIPE, SIG_DFL);
    QCoreApplication application(argc, argv);
    // Bytes go out as they are: no text mode, no locale conversion, and no
    // buffer, so each write's failure is seen and reported when it happens.
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return runTable(QCoreApplication::arguments(), out, err, isatty(STDERR_FILENO) == 1);
}
