#include "parserequest.h"

#include "chartcommand.h"
#include "exitstatus.h"
#include "jobsandshard.h"
#include "messages.h"
#include "outputfiles.h"
#include "parameters.h"
#include "tableoptions.h"

#include <QCommandLineParser>
#include <QThread>

namespace {

// The options' values, once Qt's parser has accepted their form; fails with
// the message of the first that is refused.
Outcome<Request> readRequest(const QCommandLineParser &parser, const TableOptions &options)
{
    if (!parser.positionalArguments().isEmpty())
        return Failure { usageRefusal(QStringLiteral("Unexpected argument '%1'.")
                                          .arg(parser.positionalArguments().first())) };
    if (parser.isSet(options.data) && parser.isSet(options.forces))
        return Failure { QStringLiteral("choose one of --data and --forces.") };

    Request request;
    request.jobs = QThread::idealThreadCount();
    if (parser.isSet(options.jobs)) {
        const Outcome<int> jobs = parseJobs(parser.value(options.jobs));
        if (!jobs)
            return Failure { jobs.reason() };
        request.jobs = jobs.value();
    }
    Shard shard;
    if (parser.isSet(options.shard)) {
        const Outcome<Shard> parsed = parseShard(parser.value(options.shard));
        if (!parsed)
            return Failure { parsed.reason() };
        shard = parsed.value();
    }
    request.quiet = parser.isSet(options.quiet);
    request.write = parser.isSet(options.write);
    if (parser.isSet(options.forces))
        request.output = Output::Forces;
    else if (parser.isSet(options.data) || request.write) // --write writes the data file
        request.output = Output::Data;

    for (const ParameterField &field : parameterFields()) {
        const QString option = QString::fromLatin1(field.option);
        if (!parser.isSet(option))
            continue;
        const Outcome<void> set = request.sweep.setParameter(field.parameter, parser.value(option));
        if (!set)
            return Failure { optionRefusal(field, set.reason()) };
    }
    const std::optional<qsizetype> count = request.sweep.count();
    if (!count)
        return Failure { Sweep::tooManyShots() };
    request.count = *count;
    request.first = shard.first(request.count);
    request.end = shard.end(request.count);

    if (parser.isSet(options.chart)) {
        if (request.output == Output::Forces)
            return Failure { QStringLiteral("choose one of --forces and --chart.") };
        request.chartFile = parser.value(options.chart);
        const Outcome<void> chartable
            = checkChartable(request.chartFile, request.end - request.first);
        if (!chartable)
            return Failure { QStringLiteral("--chart: %1").arg(chartable.reason()) };
    }
    if (request.write) {
        if (const Outcome<void> distinct = checkFileNamesDiffer(request); !distinct)
            return Failure { distinct.reason() };
    }
    return request;
}

} // namespace

ParsedRequest parseRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    const TableOptions options = addTableOptions(parser);
    // Qt's sentence ("Unknown option 'x'.", "Missing value after '--x'.").
    if (!parser.parse(arguments))
        return EarlyExit { kTableRefused, Stream::Err,
            refusalLine(usageRefusal(parser.errorText())) };
    // Help and version come first, whatever else is wrong.
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all")))
        return EarlyExit { kTableDone, Stream::Out, parser.helpText().toUtf8() };
    if (parser.isSet(options.version))
        return EarlyExit { kTableDone, Stream::Out,
            QStringLiteral("%1 %2\n")
                .arg(QLatin1String(kProgram), QLatin1String(VELLARO_VERSION))
                .toUtf8() };
    Outcome<Request> request = readRequest(parser, options);
    if (!request)
        return EarlyExit { kTableRefused, Stream::Err, refusalLine(request.reason()) };
    return std::move(request).value();
}
