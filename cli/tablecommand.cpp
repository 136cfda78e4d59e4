#include "tablecommand.h"

#include "chartcommand.h"
#include "flight.h"
#include "parameters.h"
#include "progress.h"
#include "report.h"
#include "shot.h"
#include "sweep.h"
#include "wholefile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <optional>

namespace {

const char kDescription[] = "Prints the trajectory table of a shot, as the simulator's window "
                            "shows it after FIRE!.\n"
                            "\n"
                            "Any value may be a sweep FROM:TO:STEP (e.g. --velocity 1200:1800:50): "
                            "every combination is flown, the options varying in the order listed "
                            "below, the first slowest. A sweep of the altitude takes the list's "
                            "entries from FROM to TO that lie a whole number of steps from FROM. "
                            "When more than one shot is flown, each shot's output follows a line "
                            "'# caliber C weight W velocity V sight-height H sight-distance D "
                            "wind X altitude A temperature T'.\n"
                            "\n"
                            "The shots are flown on every core, and printed in the sweep's "
                            "order. While a sweep that takes more than about a second runs, a "
                            "line on standard error shows how far it has got, if that is a "
                            "terminal.\n"
                            "\n"
                            "Exit status: 0 done, 1 a file or standard output could not be "
                            "written, 2 an option or value was refused (nothing is printed then).";

enum class Output { Table, Data, Forces };

constexpr int kMaxJobs = 1024;

// What a run is asked to do, once its options are accepted.
struct Request {
    Sweep sweep;
    qsizetype count = 1; // of the whole sweep
    qsizetype first = 0; // the shard's shots, first to end - 1
    qsizetype end = 1;
    Output output = Output::Table; // what each shot produces
    bool write = false;            // into files rather than standard output
    int jobs = 1;
    bool quiet = false;
    QString chartFile; // where to draw the shots too, if anywhere
};

// Every refusal is one line on standard error that names the program and,
// where one option is at fault, the option, so the user knows what to fix.
constexpr char kProgram[] = "vellaro-table";

int refuse(QIODevice &err, const QString &message)
{
    err.write(QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), message).toUtf8());
    return kTableRefused;
}

// The rest is the window's sentence for a value the window refuses as well.
QString optionRefusal(const ParameterField &field, const QString &sentence)
{
    return QStringLiteral("--%1: %2").arg(QLatin1String(field.option), sentence);
}

// For arguments that are not understood at all: where to read what is.
QString usageRefusal(QString sentence)
{
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return QStringLiteral("%1; see '%2 --help'.").arg(sentence, QLatin1String(kProgram));
}

// The number of threads --jobs asks for; none when the text is refused.
std::optional<int> parseJobs(const QString &text)
{
    bool converted = false;
    const int jobs = text.toInt(&converted);
    if (!converted || jobs < 1 || jobs > kMaxJobs)
        return std::nullopt;
    return jobs;
}

QString jobsRefusal()
{
    return QStringLiteral("--jobs: give a whole number from 1 to %1.").arg(kMaxJobs);
}

struct Shard {
    qint64 part = 1;  // K, from 1
    qint64 parts = 1; // N
};

// K/N as two whole numbers; none when the text does not have that form.
std::optional<Shard> parseShard(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    bool partConverted = false;
    bool partsConverted = false;
    const Shard shard { match.captured(1).toLongLong(&partConverted),
        match.captured(2).toLongLong(&partsConverted) };
    if (!match.hasMatch() || !partConverted || !partsConverted)
        return std::nullopt;
    return shard;
}

bool isShardInRange(const Shard &shard)
{
    return shard.parts >= 1 && shard.parts <= qint64(Sweep::kMaxShots) && shard.part >= 1
        && shard.part <= shard.parts;
}

QString shardFormRefusal()
{
    return QStringLiteral("--shard: give K/N, two whole numbers: part K of N.");
}

QString shardRangeRefusal()
{
    return QStringLiteral("--shard: N must be from 1 to %1, and K from 1 to N.")
        .arg(Sweep::kMaxShots, 0, 'f', 0);
}

// A failed write is one line too: what could not be written, and the
// system's reason.
int writeFailed(QIODevice &err, const QString &what, const QString &reason)
{
    err.write(QStringLiteral("%1: could not write %2: %3\n")
                  .arg(QLatin1String(kProgram), what, reason)
                  .toUtf8());
    return kTableWriteFailed;
}

// Prints to standard output; kTableWriteFailed, said on standard error, when
// not every byte got there (a full disk).
int print(QIODevice &out, const QByteArray &bytes, QIODevice &err)
{
    if (writeAll(out, bytes))
        return kTableDone;
    return writeFailed(err, QStringLiteral("standard output"), out.errorString());
}

// Fills the request from the arguments. Returns the exit status when the run
// ends here: after --help or --version, or with a refusal.
std::optional<int> parseRequest(
    const QStringList &arguments, Request &request, QIODevice &out, QIODevice &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    for (const ParameterField &field : parameterFields())
        parser.addOption(QCommandLineOption(QString::fromLatin1(field.option),
            QString::fromLatin1(field.description).arg(acceptedValues(field.parameter)),
            QStringLiteral("value")));
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Print the data file (tab-separated) instead of the table."));
    const QCommandLineOption forcesOption(QStringLiteral("forces"),
        QStringLiteral("Print the drag-force table instead; no trajectory is flown."));
    const QCommandLineOption writeOption(QStringLiteral("write"),
        QStringLiteral("Write each shot's data file (or, with --forces, forces.csv) into the "
                       "current directory under the window's file name, and print the names."));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
        QStringLiteral("Fly N shots at once (default: one per core)."), QStringLiteral("N"));
    const QCommandLineOption shardOption(QStringLiteral("shard"),
        QStringLiteral("Fly only part K of the sweep cut into N contiguous parts, 1 <= K <= N. "
                       "The parts' outputs, in order, make the whole sweep's."),
        QStringLiteral("K/N"));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"), QStringLiteral("Show no progress on the terminal."));
    const QCommandLineOption chartOption(QStringLiteral("chart"),
        QStringLiteral("Also draw the path, drift and speed of the shot, or of each shot of a "
                       "sweep (at most %1), into <file>: PNG, SVG or PDF by its extension.")
            .arg(maxChartShots()),
        QStringLiteral("file"));
    parser.addOptions({ dataOption, forcesOption, writeOption, jobsOption, shardOption, quietOption,
        chartOption });

    // Qt's sentence ("Unknown option 'x'.", "Missing value after '--x'.").
    if (!parser.parse(arguments))
        return refuse(err, usageRefusal(parser.errorText()));
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all")))
        return print(out, parser.helpText().toUtf8(), err);
    if (parser.isSet(versionOption))
        return print(out,
            QStringLiteral("%1 %2\n")
                .arg(QLatin1String(kProgram), QLatin1String(VELLARO_VERSION))
                .toUtf8(),
            err);
    if (!parser.positionalArguments().isEmpty())
        return refuse(err,
            usageRefusal(QStringLiteral("Unexpected argument '%1'.")
                             .arg(parser.positionalArguments().first())));
    if (parser.isSet(dataOption) && parser.isSet(forcesOption))
        return refuse(err, QStringLiteral("choose one of --data and --forces."));

    request.jobs = QThread::idealThreadCount();
    if (parser.isSet(jobsOption)) {
        const std::optional<int> jobs = parseJobs(parser.value(jobsOption));
        if (!jobs)
            return refuse(err, jobsRefusal());
        request.jobs = *jobs;
    }
    Shard shard;
    if (parser.isSet(shardOption)) {
        const std::optional<Shard> parsed = parseShard(parser.value(shardOption));
        if (!parsed)
            return refuse(err, shardFormRefusal());
        if (!isShardInRange(*parsed))
            return refuse(err, shardRangeRefusal());
        shard = *parsed;
    }
    request.quiet = parser.isSet(quietOption);
    request.write = parser.isSet(writeOption);
    if (parser.isSet(forcesOption))
        request.output = Output::Forces;
    else if (parser.isSet(dataOption) || request.write) // --write writes the data file
        request.output = Output::Data;

    for (const ParameterField &field : parameterFields()) {
        const QString option = QString::fromLatin1(field.option);
        if (!parser.isSet(option))
            continue;
        if (const Outcome<void> set
            = request.sweep.setParameter(field.parameter, parser.value(option));
            !set)
            return refuse(err, optionRefusal(field, set.reason()));
    }
    const std::optional<qsizetype> count = request.sweep.count();
    if (!count)
        return refuse(err, Sweep::tooManyShots());
    request.count = *count;
    // Contiguous parts whose sizes differ by at most one shot; products fit
    // in 64 bits, as neither factor exceeds a million.
    request.first = (shard.part - 1) * request.count / shard.parts;
    request.end = shard.part * request.count / shard.parts;
    if (parser.isSet(chartOption)) {
        if (request.output == Output::Forces)
            return refuse(err, QStringLiteral("choose one of --forces and --chart."));
        request.chartFile = parser.value(chartOption);
        if (const QString refusal = chartRefusal(request.chartFile, request.end - request.first);
            !refusal.isEmpty())
            return refuse(err, QStringLiteral("--chart: %1").arg(refusal));
    }
    return std::nullopt;
}

QString fileNameFor(const Request &request, const Shot &shot)
{
    return request.output == Output::Forces ? QString::fromLatin1(kForceFileName)
                                            : csvFileName(dataFileBaseName(shot));
}

// The sentence refusing a sweep in which a later shot would replace an
// earlier one's file; empty when every shot has a file of its own.
QString fileNameClash(const Request &request)
{
    QHash<QString, qsizetype> shotOfFile;
    for (qsizetype n = 0; n < request.count; ++n) {
        const QString fileName = fileNameFor(request, request.sweep.shot(n));
        const auto found = shotOfFile.constFind(fileName);
        if (found != shotOfFile.constEnd())
            return QStringLiteral("shots %1 and %2 would both be written to %3.")
                .arg(*found + 1)
                .arg(n + 1)
                .arg(fileName);
        shotOfFile.insert(fileName, n);
    }
    return {};
}

QByteArray outputFor(Shot &shot, Output output)
{
    // The force table needs no trajectory.
    if (output == Output::Forces)
        return forceFileContent(shot);
    shot.computeTrajectory();
    if (output == Output::Data)
        return dataFileContent(shot);
    return tableContent(shot);
}

// Flies the request's shots on its threads and hands each shot's output to
// take, in order, while the progress line follows them; the line is gone when
// this returns, so a failure can be told after it. Returns false when take
// stopped the run.
bool flyShots(const Request &request, bool progressShown, QIODevice &err,
    const std::function<QByteArray(Shot &)> &produce,
    const std::function<bool(const Shot &, const QByteArray &)> &take)
{
    Progress progress(err, request.end - request.first, progressShown && !request.quiet);
    const bool finished = produceInOrder(
        request.first, request.end, request.jobs,
        [&](qsizetype n) {
            Shot shot = request.sweep.shot(n);
            return produce(shot);
        },
        [&](qsizetype n, const QByteArray &output) {
            progress.shotDone();
            return take(request.sweep.shot(n), output);
        });
    progress.finish();
    return finished;
}

// Stops at the first file that cannot be written, since the rest would most
// likely meet the same full disk; the files written before it are whole.
int writeFiles(const Request &request, bool progressShown, QIODevice &out, QIODevice &err)
{
    QString what;
    QString reason;
    flyShots(
        request, progressShown, err, [&](Shot &shot) { return outputFor(shot, request.output); },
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

int printShots(const Request &request, bool progressShown, QIODevice &out, QIODevice &err)
{
    // Every shot of a sweep is named, also in a shard that holds only one,
    // so that the shards' outputs join into the whole sweep's.
    const bool labelled = request.count > 1;
    const bool printed = flyShots(
        request, progressShown, err,
        [&](Shot &shot) {
            QByteArray output;
            if (labelled)
                request.sweep.appendLabel(output, shot);
            output += outputFor(shot, request.output);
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
    const QString failure
        = writeSweepChart(request.chartFile, request.sweep, request.first, request.end);
    if (!failure.isEmpty())
        return writeFailed(err, QStringLiteral("'%1'").arg(request.chartFile), failure);
    return request.write ? print(out, request.chartFile.toUtf8() + '\n', err) : kTableDone;
}

} // namespace

int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err, bool errIsTerminal)
{
    Request request;
    if (const std::optional<int> ended = parseRequest(arguments, request, out, err))
        return *ended;
    if (const QString clash = request.write ? fileNameClash(request) : QString(); !clash.isEmpty())
        return refuse(err, clash);
    const int status = request.write ? writeFiles(request, errIsTerminal, out, err)
                                     : printShots(request, errIsTerminal, out, err);
    return status == kTableDone ? writeChart(request, out, err) : status;
}
