#include "tablecommand.h"

#include "bookcommand.h"
#include "cardcommand.h"
#include "chartcommand.h"
#include "fitcommand.h"
#include "hittable.h"
#include "messages.h"
#include "orderedproducer.h"
#include "outputfiles.h"
#include "parserequest.h"
#include "pointblankrow.h"
#include "report.h"
#include "shot.h"
#include "stabilityrow.h"
#include "standardoutput.h"
#include "wholefile.h"

#include <QIODevice>

#include <functional>

namespace {

int writeFailed(QIODevice &err, const QString &what, const QString &reason)
{
    err.write(writeFailureLine(what, reason));
    return kTableWriteFailed;
}

QByteArray outputFor(const Shot &shot, Output output, UnitSystem units)
{
    // The force table needs no trajectory.
    if (output == Output::Forces)
        return forceFileContent(shot, units);
    const Flight flight = shot.fly(sampleGrid(units));
    if (output == Output::Data)
        return dataFileContent(shot, flight, units);
    return tableContent(shot, flight, units);
}

// Where a progress line may be drawn, and how it is timed.
struct ProgressTerminal {
    Terminals terminals;
    const ProgressClock &clock;
};

// Flies the request's shots on its threads and hands each shot's output to
// take, in order, while the progress line follows them; the line is gone when
// this returns, so a failure can be told after it. Returns false when take
// stopped the run.
bool flyShots(const Request &request, const ProgressTerminal &terminal, QIODevice &err,
    const std::function<QByteArray(Shot &)> &produce,
    const std::function<bool(const Shot &, const QByteArray &)> &take)
{
    Progress progress(
        err, request.end - request.first, terminal.terminals.err && !request.quiet, terminal.clock);
    const bool finished = produceInOrder(
        request.first, request.end, request.jobs,
        [&](qsizetype n) {
            Shot shot = request.sweep.shot(n);
            return produce(shot);
        },
        [&](qsizetype n, const QByteArray &output) {
            // Output to a terminal would be glued to the line and stay in the
            // scrollback with it: the line goes first, and comes back below.
            if (terminal.terminals.out)
                progress.clear();
            if (!take(request.sweep.shot(n), output))
                return false;
            progress.shotDone();
            return true;
        });
    progress.finish();
    return finished;
}

// Stops at the first file that cannot be written, since the rest would most
// likely meet the same full disk; the files written before it are whole.
int writeFiles(
    const Request &request, const ProgressTerminal &terminal, QIODevice &out, QIODevice &err)
{
    QString what;
    QString reason;
    flyShots(
        request, terminal, err,
        [&](Shot &shot) { return outputFor(shot, request.output, request.sweep.units()); },
        [&](const Shot &shot, const QByteArray &content) {
            const QString fileName = fileNameFor(request, shot);
            if (const Outcome<void> written = writeWholeFile(fileName, content); !written) {
                what = QStringLiteral("'%1'").arg(fileName);
                reason = written.reason();
                return false;
            }
            if (!writeAll(out, fileName.toUtf8() + '\n')) {
                what = QStringLiteral("standard output");
                reason = out.errorString();
                return false;
            }
            return true;
        });
    return what.isEmpty() ? kTableDone : writeFailed(err, what, reason);
}

// One line per shot under one header line, which only the first shard
// prints, so that the shards' outputs still join into the whole sweep's.
int printPointBlank(
    const Request &request, const ProgressTerminal &terminal, QIODevice &out, QIODevice &err)
{
    if (request.header && !writeAll(out, pointBlankHeader(request.sweep)))
        return writeFailed(err, QStringLiteral("standard output"), out.errorString());
    const bool printed = flyShots(
        request, terminal, err,
        [&](Shot &shot) {
            return pointBlankRow(request.sweep, shot, shot.fly(sampleGrid(request.sweep.units())),
                request.zone, request.minimumEnergy);
        },
        [&](const Shot &, const QByteArray &output) { return writeAll(out, output); });
    return printed ? kTableDone
                   : writeFailed(err, QStringLiteral("standard output"), out.errorString());
}

// One shot's table, or over a sweep one line per shot under one header
// line, as --point-blank's.
int printHitProbability(
    const Request &request, const ProgressTerminal &terminal, QIODevice &out, QIODevice &err)
{
    const bool sweep = request.count > 1;
    if (sweep && request.header && !writeAll(out, hitProbabilityHeader(request.sweep)))
        return writeFailed(err, QStringLiteral("standard output"), out.errorString());
    const bool printed = flyShots(
        request, terminal, err,
        [&](Shot &shot) {
            return sweep ? hitProbabilityLine(request, shot) : hitProbabilityTable(request, shot);
        },
        [&](const Shot &, const QByteArray &output) { return writeAll(out, output); });
    return printed ? kTableDone
                   : writeFailed(err, QStringLiteral("standard output"), out.errorString());
}

// The same for the stability, which needs no flight.
int printStability(
    const Request &request, const ProgressTerminal &terminal, QIODevice &out, QIODevice &err)
{
    if (request.header && !writeAll(out, stabilityHeader(request.sweep)))
        return writeFailed(err, QStringLiteral("standard output"), out.errorString());
    const bool printed = flyShots(
        request, terminal, err, [&](Shot &shot) { return stabilityRow(request.sweep, shot); },
        [&](const Shot &, const QByteArray &output) { return writeAll(out, output); });
    return printed ? kTableDone
                   : writeFailed(err, QStringLiteral("standard output"), out.errorString());
}

int printShots(
    const Request &request, const ProgressTerminal &terminal, QIODevice &out, QIODevice &err)
{
    if (request.output == Output::PointBlank)
        return printPointBlank(request, terminal, out, err);
    if (request.output == Output::Stability)
        return printStability(request, terminal, out, err);
    if (request.output == Output::HitProbability)
        return printHitProbability(request, terminal, out, err);
    // Every shot of a sweep is named, also in a shard that holds only one,
    // so that the shards' outputs join into the whole sweep's.
    const bool labelled = request.count > 1;
    const bool printed = flyShots(
        request, terminal, err,
        [&](Shot &shot) {
            QByteArray output;
            if (labelled)
                request.sweep.appendLabel(output, shot);
            output += outputFor(shot, request.output, request.sweep.units());
            return output;
        },
        [&](const Shot &, const QByteArray &output) { return writeAll(out, output); });
    return printed ? kTableDone
                   : writeFailed(err, QStringLiteral("standard output"), out.errorString());
}

// Draws the chart of the shots flown, if asked for, once their output is out.
int writeChart(const Request &request, QIODevice &out, QIODevice &err)
{
    if (request.chartFile.isEmpty())
        return kTableDone;
    const Outcome<void> written
        = writeSweepChart(request.chartFile, request.sweep, request.first, request.end);
    if (!written)
        return writeFailed(err, QStringLiteral("'%1'").arg(request.chartFile), written.reason());
    return request.write ? print(out, request.chartFile.toUtf8() + '\n', err) : kTableDone;
}

} // namespace

int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err, Terminals terminals,
    const ProgressClock &clock)
{
    return runParsedTable(parseRequest(arguments), out, err, terminals, clock);
}

int runParsedTable(const ParsedRequest &parsed, QIODevice &out, QIODevice &err, Terminals terminals,
    const ProgressClock &clock)
{
    if (const auto *early = std::get_if<EarlyExit>(&parsed)) {
        // Help and version are printed as any output is, and fail as it does.
        if (early->stream == Stream::Out)
            return print(out, early->text, err);
        err.write(early->text);
        return early->status;
    }
    const Request &request = std::get<Request>(parsed);
    if (request.fit)
        return runFit(request, out, err);
    if (request.bookAction != BookAction::None)
        return runBookAction(request, out, err);
    if (!request.rangeCardFile.isEmpty())
        return writeRangeCard(request, err);
    const ProgressTerminal terminal { terminals, clock };
    const int status = request.write ? writeFiles(request, terminal, out, err)
                                     : printShots(request, terminal, out, err);
    return status == kTableDone ? writeChart(request, out, err) : status;
}
