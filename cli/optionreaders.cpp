/*
 * Turns the values of the run's own options into fields of the request. A reader takes the shared
 * Reading, fetches its option's value from the parser and either stores the parsed result or
 * returns a Failure holding the refusal. The readers lean on what earlier ones stored: values in
 * the run's units need readUnits first, readSweepSize needs the shard and the sweep's parameters,
 * and readChart needs the bounds that readSweepSize sets.
 */
#include "optionreaders.h"

#include "chartcommand.h"
#include "fitcommand.h"
#include "messages.h"
#include "outputfiles.h"
#include "parameters.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>
#include <QThread>

Outcome<void> refuseArguments(Reading &reading)
{
    const QStringList arguments = reading.parser.positionalArguments();
    if (!arguments.isEmpty())
        return Failure { usageRefusal(
            QStringLiteral("Unexpected argument '%1'.").arg(arguments.first())) };
    return {};
}

Outcome<void> readUnits(Reading &reading)
{
    // Either branch replaces the whole sweep, so this goes before any reader that sets a parameter
    // or the base; run later, it would discard what they put in.
    const QString name = reading.parser.value(reading.options.units);
    if (name == QLatin1String("imperial"))
        reading.request.sweep = Sweep(UnitSystem::Imperial);
    else if (name == QLatin1String("metric"))
        reading.request.sweep = Sweep(UnitSystem::Metric);
    else
        return Failure { QStringLiteral("--units: give metric or imperial.") };
    return {};
}

Outcome<void> readJobs(Reading &reading)
{
    // The default goes in first, so the early return below leaves a usable count.
    reading.request.jobs = QThread::idealThreadCount();
    if (!reading.parser.isSet(reading.options.jobs))
        return {};
    const Outcome<int> jobs = parseJobs(reading.parser.value(reading.options.jobs));
    if (!jobs)
        return Failure { jobs.reason() };
    reading.request.jobs = jobs.value();
    return {};
}

Outcome<void> readShard(Reading &reading)
{
    const Outcome<Shard> shard = parseShard(reading.parser.value(reading.options.shard));
    if (!shard)
        return Failure { shard.reason() };
    // Kept in the Reading because its bounds can't be worked out until readSweepSize knows how
    // many shots there are.
    reading.shard = shard.value();
    // Only the first part prints a header, so that the parts join.
    reading.request.header = reading.shard.part == 1;
    return {};
}

Reader fitReader(Measure measure)
{
    // The measure is captured by value, and the option is looked up only when the reader runs,
    // since reading.options is not at hand here.
    return [measure](Reading &reading) -> Outcome<void> {
        const QCommandLineOption &option
            = measure == Measure::Path ? reading.options.fitPath : reading.options.fitSpeed;
        reading.request.fitOption = optionName(option);
        const Outcome<Measurement> measurement = parseMeasurement(
            measure, reading.parser.value(option), reading.request.sweep.units());
        if (!measurement)
            return Failure { optionRefusal(reading.request.fitOption, measurement.reason()) };
        reading.request.fit = measurement.value();
        return {};
    };
}

// The zone and energy floor are kept as given, in the run's units.
Outcome<void> readZone(Reading &reading)
{
    const Outcome<double> zone = readEntry(reading, optionName(reading.options.pointBlank),
        vitalZoneField(reading.request.sweep.units()).rule);
    if (!zone)
        return Failure { zone.reason() };
    reading.request.output = Output::PointBlank;
    reading.request.zone = zone.value();
    // No floor unless asked for: a script's default should not hide a range.
    reading.request.minimumEnergy = 0;
    return {};
}

Outcome<void> readMinimumEnergy(Reading &reading)
{
    const Outcome<double> energy = readEntry(reading, optionName(reading.options.minimumEnergy),
        minimumEnergyField(reading.request.sweep.units()).rule);
    if (!energy)
        return Failure { energy.reason() };
    // Replaces the zero that readZone stores, so this reader must run after it; the other way
    // round the floor given would be lost.
    reading.request.minimumEnergy = energy.value();
    return {};
}

Reader parameterReader(const ParameterField &field)
{
    // The field is captured by reference, so it must outlive the reader.
    return [&field](Reading &reading) -> Outcome<void> {
        const QString option = QString::fromLatin1(field.option);
        const Outcome<void> set
            = reading.request.sweep.setParameter(field.parameter, reading.value(option));
        if (!set)
            return Failure { optionRefusal(option, set.reason()) };
        return {};
    };
}

Outcome<void> readSweepSize(Reading &reading)
{
    // No count means the sweep is too large, and the run is refused before any bounds are set.
    const std::optional<qsizetype> count = reading.request.sweep.count();
    if (!count)
        return Failure { Sweep::tooManyShots() };
    // The count is the whole sweep's, while first and end bound this shard's shots, with end one
    // past the last.
    reading.request.count = *count;
    reading.request.first = reading.shard.first(*count);
    reading.request.end = reading.shard.end(*count);
    return {};
}

Outcome<void> handBaseToSweep(Reading &reading)
{
    // readLoad and readPressureSource fill the base, so both belong before this.
    reading.request.sweep.setBase(reading.base);
    return {};
}

Outcome<void> readChart(Reading &reading)
{
    Request &request = reading.request;
    request.chartFile = reading.parser.value(reading.options.chart);
    // Judged by this shard's shots, not the whole sweep's count.
    const Outcome<void> chartable = checkChartable(request.chartFile, request.end - request.first);
    if (!chartable)
        return Failure { optionRefusal(optionName(reading.options.chart), chartable.reason()) };
    return {};
}

Outcome<void> checkFileNames(Reading &reading)
{
    return checkFileNamesDiffer(reading.request);
}
