#include "parserequest.h"

#include "chartcommand.h"
#include "exitstatus.h"
#include "fitcommand.h"
#include "jobsandshard.h"
#include "loadbook.h"
#include "messages.h"
#include "optionrules.h"
#include "outputfiles.h"
#include "parameters.h"
#include "parsebook.h"
#include "parsecard.h"
#include "pointmasssettings.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>
#include <QThread>

namespace {

Outcome<UnitSystem> readUnits(const QCommandLineParser &parser, const TableOptions &options)
{
    if (!parser.isSet(options.units))
        return UnitSystem::Imperial;
    const QString name = parser.value(options.units);
    if (name == QLatin1String("imperial"))
        return UnitSystem::Imperial;
    if (name == QLatin1String("metric"))
        return UnitSystem::Metric;
    return Failure { QStringLiteral("--units: give metric or imperial.") };
}

// The zone and energy floor are kept as given, in the run's units.
Outcome<void> readPointBlank(
    const QCommandLineParser &parser, const TableOptions &options, Request &request)
{
    const UnitSystem units = request.sweep.units();
    if (!parser.isSet(options.pointBlank)) {
        if (parser.isSet(options.minimumEnergy))
            return Failure { QStringLiteral("--min-energy: give it with --point-blank.") };
        return {};
    }
    if (Outcome<void> one = atMostOne(
            parser, { &options.pointBlank, &options.data, &options.forces, &options.write });
        !one)
        return one;
    const Outcome<double> zone = readEntry(parser, options.pointBlank, vitalZoneField(units).rule);
    if (!zone)
        return Failure { zone.reason() };
    request.output = Output::PointBlank;
    request.zone = zone.value();
    // No floor unless asked for: a script's default should not hide a range.
    request.minimumEnergy = 0;
    if (parser.isSet(options.minimumEnergy)) {
        const Outcome<double> energy
            = readEntry(parser, options.minimumEnergy, minimumEnergyField(units).rule);
        if (!energy)
            return Failure { energy.reason() };
        request.minimumEnergy = energy.value();
    }
    return {};
}

// A fit prints its own lines about one shot, so it takes no other output.
Outcome<void> readFit(
    const QCommandLineParser &parser, const TableOptions &options, Request &request)
{
    const QCommandLineOption &option
        = parser.isSet(options.fitPath) ? options.fitPath : options.fitSpeed;
    if (!parser.isSet(option))
        return {};
    if (Outcome<void> one = atMostOne(parser,
            { &options.fitSpeed, &options.fitPath, &options.data, &options.forces, &options.write,
                &options.pointBlank, &options.chart, &options.shard });
        !one)
        return one;
    request.fitOption = option.names().first();
    const Outcome<Measurement> measurement
        = parseMeasurement(&option == &options.fitPath ? Measure::Path : Measure::Speed,
            parser.value(option), request.sweep.units());
    if (!measurement)
        return Failure { QStringLiteral("--%1: %2").arg(request.fitOption, measurement.reason()) };
    request.fit = measurement.value();
    return {};
}

void resetPointMassSettings(Shot &shot)
{
    shot.mDragFunction = Shot().mDragFunction;
    for (const ParameterField &field : parameterFields())
        if (field.takenBy == TakenBy::PointMass)
            shot.*field.member = defaultValue(field.parameter);
}

QString classicRefusal(const QString &option, const QString &noun)
{
    return QStringLiteral("--%1: the classic model has no %2; give --model point-mass as well.")
        .arg(option, noun);
}

// The drag table and form factor into the base shot; the swept settings are
// only checked against the model and table here, the sweep sets them.
Outcome<void> readPointMassSettings(
    const QCommandLineParser &parser, const TableOptions &options, Shot &base)
{
    const bool classic = base.mModel == BallisticModel::Classic;
    if (parser.isSet(options.formFactor) && classic)
        return Failure { classicRefusal(
            QStringLiteral("form-factor"), QStringLiteral("form factor")) };
    if (parser.isSet(options.drag) && classic)
        return Failure { classicRefusal(QStringLiteral("drag"), QStringLiteral("drag table")) };
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::PointMass || field.parameter == Parameter::FormFactor)
            continue;
        if (classic && parser.isSet(QString::fromLatin1(field.option)))
            return Failure { classicRefusal(
                QString::fromLatin1(field.option), QString::fromLatin1(field.noun)) };
    }
    const bool bcGiven
        = parser.isSet(QString::fromLatin1(parameterField(Parameter::BallisticCoefficient).option));
    if (parser.isSet(options.drag)) {
        const std::optional<DragFunction> function = dragFunctionNamed(parser.value(options.drag));
        if (!function)
            return Failure { QStringLiteral("--drag: give sphere, g1 or g7.") };
        // A coefficient belongs to a standard projectile: one saved for another
        // projectile of a load is not carried over to a new table unasked. A
        // fit finds it.
        const bool fitting = parser.isSet(options.fitSpeed) || parser.isSet(options.fitPath);
        if (*function != DragFunction::Sphere && !bcGiven && !fitting
            && base.mDragFunction == DragFunction::Sphere)
            return Failure { QStringLiteral("--drag: a %1 table needs the bullet's ballistic "
                                            "coefficient; give --bc as well.")
                                 .arg(dragFunctionName(*function).toUpper()) };
        if (*function != base.mDragFunction)
            base.mFormFactor = 1;
        base.mDragFunction = *function;
    }
    const bool sphere = base.mDragFunction == DragFunction::Sphere;
    if (bcGiven && sphere)
        return Failure { QStringLiteral(
            "--bc: the sphere table has no ballistic coefficient; give --drag g1 or g7 as well.") };
    if (parser.isSet(options.formFactor)) {
        if (!sphere)
            return Failure { QStringLiteral("--form-factor: a %1 table has no form factor; its "
                                            "--bc takes the form factor's place.")
                                 .arg(dragFunctionName(base.mDragFunction).toUpper()) };
        const Outcome<double> factor = readEntry(
            parser, options.formFactor, parameterRule(Parameter::FormFactor, UnitSystem::Imperial));
        if (!factor)
            return Failure { factor.reason() };
        base.mFormFactor = factor.value();
    }
    return {};
}

// The shot every shot starts from: the load's, if one is named, with the
// model and form factor given. A book that cannot be read sets the status.
Outcome<Shot> readBase(const QCommandLineParser &parser, const TableOptions &options,
    const LoadReader &readLoad, int &status, Request &request)
{
    Shot base;
    if (parser.isSet(options.load)) {
        const QString path = bookPath(parser, options);
        const QString name = parser.value(options.load);
        const Outcome<std::optional<Load>> read = readLoad(path, name);
        if (!read) {
            status = kTableBookFailed;
            return Failure { bookFailure(path, read.reason()) };
        }
        if (!read.value())
            return Failure { QStringLiteral("--load: %1").arg(unknownLoad(path, name)) };
        // A load edited outside the program is refused as the book's fault.
        if (const Outcome<void> applied = applyLoad(base, *read.value()); !applied) {
            status = kTableBookFailed;
            return Failure { bookFailure(path, applied.reason()) };
        }
        request.card.loadName = read.value()->name;
        request.card.notes = read.value()->notes;
    }
    if (parser.isSet(options.model)) {
        const std::optional<BallisticModel> model = modelNamed(parser.value(options.model));
        if (!model)
            return Failure { QStringLiteral("--model: give %1 or %2.")
                                 .arg(QLatin1String(kClassicModel),
                                     QLatin1String(kPointMassModel)) };
        if (*model != base.mModel)
            resetPointMassSettings(base);
        base.mModel = *model;
    }
    if (const Outcome<void> settings = readPointMassSettings(parser, options, base); !settings)
        return Failure { settings.reason() };
    return base;
}

// The options' values, once Qt's parser has accepted their form; fails with
// the message of the first that is refused, and the status to end with.
Outcome<Request> readRequest(const QCommandLineParser &parser, const TableOptions &options,
    const LoadReader &readLoad, int &status)
{
    if (!parser.positionalArguments().isEmpty())
        return Failure { usageRefusal(QStringLiteral("Unexpected argument '%1'.")
                                          .arg(parser.positionalArguments().first())) };
    if (parser.isSet(options.data) && parser.isSet(options.forces))
        return Failure { QStringLiteral("choose one of --data and --forces.") };

    Request request;
    const Outcome<UnitSystem> units = readUnits(parser, options);
    if (!units)
        return Failure { units.reason() };
    request.sweep.setUnits(units.value());
    const Outcome<BookAction> action = readBookAction(parser, options);
    if (!action)
        return Failure { action.reason() };
    request.bookAction = action.value();
    request.bookPath = bookPath(parser, options);
    request.replace = parser.isSet(options.replace);
    request.notes = parser.value(options.notes);
    if (request.bookAction == BookAction::Import)
        request.importFile = parser.value(options.importLoads);
    for (const QCommandLineOption *named : { &options.saveLoad, &options.deleteLoad }) {
        if (!parser.isSet(*named))
            continue;
        const Outcome<QString> name = readLoadName(parser, *named);
        if (!name)
            return Failure { name.reason() };
        request.loadName = name.value();
    }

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
    request.header = shard.part == 1;
    request.quiet = parser.isSet(options.quiet);
    request.write = parser.isSet(options.write);
    if (parser.isSet(options.forces))
        request.output = Output::Forces;
    else if (parser.isSet(options.data) || request.write) // --write writes the data file
        request.output = Output::Data;
    if (const Outcome<void> fit = readFit(parser, options, request); !fit)
        return Failure { fit.reason() };
    if (const Outcome<void> pointBlank = readPointBlank(parser, options, request); !pointBlank)
        return Failure { pointBlank.reason() };

    for (const ParameterField &field : parameterFields()) {
        // The form factor goes with the drag table into the base shot.
        if (field.parameter == Parameter::FormFactor)
            continue;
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
    if (request.fit && request.count > 1)
        return Failure {
            QStringLiteral("--%1: give one shot, not a sweep.").arg(request.fitOption)
        };
    if (request.bookAction == BookAction::Save && request.count > 1)
        return Failure { QStringLiteral("--save-load: give one shot, not a sweep.") };
    // The book is read last, once the rest is known to be accepted.
    if (const Outcome<void> card = readRangeCard(parser, options, request); !card)
        return Failure { card.reason() };
    const Outcome<Shot> base = readBase(parser, options, readLoad, status, request);
    if (!base)
        return Failure { base.reason() };
    request.sweep.setBase(base.value());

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

ParsedRequest parseRequest(const QStringList &arguments, const LoadReader &readLoad)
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
    int status = kTableRefused;
    Outcome<Request> request = readRequest(parser, options, readLoad, status);
    if (!request)
        return EarlyExit { status, Stream::Err, refusalLine(request.reason()) };
    return std::move(request).value();
}
