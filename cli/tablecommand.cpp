#include "tablecommand.h"

#include "parameters.h"
#include "report.h"
#include "shot.h"
#include "sweep.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QIODevice>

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
                            "Exit status: 0 done, 1 a file or standard output could not be "
                            "written, 2 an option or value was refused (nothing is printed then).";

enum class Output { Table, Data, Forces };

// What a run is asked to do, once its options are accepted.
struct Request {
    Sweep sweep;
    qsizetype count = 1;
    Output output = Output::Table; // what each shot produces
    bool write = false;            // into files rather than standard output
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
    parser.addOptions({ dataOption, forcesOption, writeOption });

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

    request.write = parser.isSet(writeOption);
    if (parser.isSet(forcesOption))
        request.output = Output::Forces;
    else if (parser.isSet(dataOption) || request.write) // --write writes the data file
        request.output = Output::Data;

    for (const ParameterField &field : parameterFields()) {
        const QString option = QString::fromLatin1(field.option);
        QString refusal;
        if (parser.isSet(option)
            && !request.sweep.setParameter(field.parameter, parser.value(option), refusal))
            return refuse(err, optionRefusal(field, refusal));
    }
    const std::optional<qsizetype> count = request.sweep.count();
    if (!count)
        return refuse(err, Sweep::tooManyShots());
    request.count = *count;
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
    return tableLines(shot).join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Stops at the first file that cannot be written, since the rest would most
// likely meet the same full disk; the files written before it are whole.
int writeFiles(const Request &request, QIODevice &out, QIODevice &err)
{
    for (qsizetype n = 0; n < request.count; ++n) {
        Shot shot = request.sweep.shot(n);
        const QString fileName = fileNameFor(request, shot);
        const QString failure = writeReportFile(fileName, outputFor(shot, request.output));
        if (!failure.isEmpty())
            return writeFailed(err, QStringLiteral("'%1'").arg(fileName), failure);
        if (print(out, fileName.toUtf8() + '\n', err) != kTableDone)
            return kTableWriteFailed;
    }
    return kTableDone;
}

int printShots(const Request &request, QIODevice &out, QIODevice &err)
{
    for (qsizetype n = 0; n < request.count; ++n) {
        Shot shot = request.sweep.shot(n);
        QByteArray bytes;
        if (request.count > 1)
            bytes = request.sweep.label(shot).toUtf8() + '\n';
        bytes += outputFor(shot, request.output);
        if (print(out, bytes, err) != kTableDone)
            return kTableWriteFailed;
    }
    return kTableDone;
}

} // namespace

int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    Request request;
    if (const std::optional<int> ended = parseRequest(arguments, request, out, err))
        return *ended;
    if (!request.write)
        return printShots(request, out, err);
    if (const QString clash = fileNameClash(request); !clash.isEmpty())
        return refuse(err, clash);
    return writeFiles(request, out, err);
}
