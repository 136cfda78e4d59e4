#include "cardcommand.h"
#include "offscreengraphics.h"
#include "parserequest.h"
#include "standarddescriptors.h"
#include "tablecommand.h"
#include "terminatingsignals.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <memory>

#include <unistd.h>

namespace {

bool drawsChart(const ParsedRequest &parsed)
{
    const auto *request = std::get_if<Request>(&parsed);
    return request && (!request->chartFile.isEmpty() || drawsRangeCard(*request));
}

} // namespace

int main(int argc, char *argv[])
{
    holdStandardDescriptors();
    // A reader that stops early (| head) ends the run at once and quietly, by
    // SIGPIPE, as it ends other Unix tools; even when the caller ignores it.
    std::signal(SIGPIPE, SIG_DFL);
    failWritesBeyondTheSizeLimit();
    // Qt's applications are given only the program's name: every argument is
    // vellaro-table's to read, and Qt's own options are refused as any other
    // unknown one. They are all read before anything graphical starts.
    int applicationArgc = argc > 0 ? 1 : 0;
    auto console = std::make_unique<QCoreApplication>(applicationArgc, argv);
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments.append(QString::fromLocal8Bit(argv[n]));
    const ParsedRequest parsed = parseRequest(arguments);
    // Only a chart or a range card's picture needs a GUI application, for its
    // fonts: tables, and a card's rows as TSV, stay a plain console run.
    std::unique_ptr<OffscreenGraphics> graphics;
    if (drawsChart(parsed)) {
        console.reset();
        graphics = std::make_unique<OffscreenGraphics>(applicationArgc, argv);
    }
    // Bytes go out as they are: no text mode, no locale conversion, and no
    // buffer, so each write's failure is seen and reported when it happens.
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return runParsedTable(
        parsed, out, err, Terminals { isatty(STDERR_FILENO) == 1, isatty(STDOUT_FILENO) == 1 });
}
