#include "parserequest.h"

#include "exitstatus.h"
#include "messages.h"
#include "optionreaders.h"
#include "optionrules.h"
#include "parameters.h"
#include "parseair.h"
#include "parsebook.h"
#include "parsecard.h"
#include "parsehit.h"
#include "parsemodel.h"
#include "tableoptions.h"

#include <QCommandLineParser>

namespace {

// Every rule of the options, in the order they are applied: where several
// refuse a run, the first here is the one the user is told. Later rules may
// rely on what earlier ones read: the units, the sweep's size, the base shot.
QList<OptionRule> optionRules(const TableOptions &o)
{
    QList<OptionRule> rules {
        always(refuseArguments),
        clashes(o.data, { &o.forces }),
        reads(o.units, readUnits),
    };
    // The book's own commands fly no shot, so they take no shot's options.
    rules += oneOf({ &o.saveLoad, &o.listLoads, &o.deleteLoad, &o.exportLoads, &o.importLoads });
    rules += {
        needs(o.replace, { &o.saveLoad, &o.importLoads }),
        needs(o.notes, { &o.saveLoad }),
        reads(o.notes, readNotes),
        clashes(o.saveLoad,
            { &o.data, &o.forces, &o.write, &o.chart, &o.pointBlank, &o.hitProbability }),
        // The listing shows the values in the units asked for.
        takesOnly(o.listLoads, { &o.book, &o.quiet, &o.units }),
        takesOnly(o.deleteLoad, { &o.book, &o.quiet }),
        takesOnly(o.exportLoads, { &o.book, &o.quiet }),
        takesOnly(o.importLoads, { &o.book, &o.quiet, &o.replace }),
        always(readBookPath),
        reads(o.replace, sets(&Request::replace, true)),
        reads(o.saveLoad, readSaveLoad),
        reads(o.listLoads, sets(&Request::bookAction, BookAction::List)),
        reads(o.deleteLoad, readDeleteLoad),
        reads(o.exportLoads, sets(&Request::bookAction, BookAction::Export)),
        reads(o.importLoads, readImportLoads),
        always(readJobs),
        reads(o.shard, readShard),
        reads(o.quiet, sets(&Request::quiet, true)),
        reads(o.data, sets(&Request::output, Output::Data)),
        // --write writes the data file.
        reads(o.write, sets(&Request::write, true)),
        reads(o.write, sets(&Request::output, Output::Data)),
        reads(o.forces, sets(&Request::output, Output::Forces)),
        // A fit prints its own lines about one shot, so it takes no other output.
        clashes(o.fitSpeed,
            { &o.fitPath, &o.data, &o.forces, &o.write, &o.pointBlank, &o.chart, &o.shard,
                &o.hitProbability }),
        clashes(o.fitPath,
            { &o.data, &o.forces, &o.write, &o.pointBlank, &o.chart, &o.shard, &o.hitProbability }),
        reads(o.fitSpeed, fitReader(Measure::Speed)),
        reads(o.fitPath, fitReader(Measure::Path)),
        clashes(o.stability,
            { &o.data, &o.forces, &o.write, &o.pointBlank, &o.chart, &o.fitSpeed, &o.fitPath,
                &o.saveLoad, &o.rangeCard, &o.hitProbability }),
        needs(o.minimumEnergy, { &o.pointBlank }, { &o.hitProbability }),
        clashes(o.pointBlank, { &o.data, &o.forces, &o.write }),
        // One zone a run, and one output.
        clashes(o.hitProbability, { &o.pointBlank, &o.data, &o.forces, &o.write }),
        reads(o.pointBlank, readZone),
        reads(o.hitProbability, readHitZone),
        reads(o.minimumEnergy, readMinimumEnergy),
    };
    // The spread's values go into the shot's dispersion, which a range card
    // shows too.
    for (const QCommandLineOption &value : o.hitValues)
        rules += needs(value, { &o.hitProbability, &o.rangeCard });
    rules += needs(o.hold, { &o.hitProbability, &o.rangeCard });
    // The values into the sweep; the form factor goes with the drag table
    // into the base shot. A pressure is a station or a sea-level one.
    const QString stationPressure = QString::fromLatin1(parameterField(Parameter::Pressure).option);
    rules += { Check::Clashes, stationPressure, { optionName(o.seaLevelPressure) }, {}, {} };
    for (const ParameterField &field : parameterFields()) {
        if (field.parameter != Parameter::FormFactor)
            rules += reads(QString::fromLatin1(field.option), parameterReader(field));
        if (field.parameter == Parameter::Pressure)
            rules += reads(o.seaLevelPressure, readSeaLevelPressure);
    }
    rules += {
        always(readSweepSize),
        oneShot(o.fitSpeed),
        oneShot(o.fitPath),
        oneShot(o.saveLoad),
        needs(o.cardRange, { &o.rangeCard }, { &o.hitProbability }),
        needs(o.click, { &o.rangeCard }),
        clashes(o.rangeCard,
            { &o.data, &o.forces, &o.write, &o.chart, &o.saveLoad, &o.shard, &o.fitSpeed,
                &o.fitPath }),
        reads(o.rangeCard, readCardSummary),
        oneShot(o.rangeCard),
        reads(o.rangeCard, readCardFile),
        reads(o.cardRange, readCardRange),
        reads(o.click, readClick),
        // The book is read last, once the rest is known to be accepted.
        reads(o.load, readLoad),
        reads(o.model, readModel),
        pointMassOnly(optionName(o.formFactor),
            QString::fromLatin1(parameterField(Parameter::FormFactor).noun)),
        pointMassOnly(optionName(o.drag), QStringLiteral("drag table")),
    };
    for (const ParameterField &field : parameterFields())
        if (field.takenBy == TakenBy::PointMass && field.parameter != Parameter::FormFactor)
            rules += pointMassOnly(
                QString::fromLatin1(field.option), QString::fromLatin1(field.noun));
    rules += {
        reads(o.drag, readDrag),
        reads(QString::fromLatin1(parameterField(Parameter::BallisticCoefficient).option),
            refuseCoefficientWithSphere),
        reads(o.formFactor, readFormFactor),
        always(readPressureSource),
        reads(QString::fromLatin1(parameterField(Parameter::Humidity).option),
            refuseHumidityInStandardAir),
        always(readTwist),
        reads(o.stability, readStability),
        always(readDispersion),
        always(handBaseToSweep),
        clashes(o.forces, { &o.chart }),
        reads(o.chart, readChart),
        reads(o.write, checkFileNames),
    };
    return rules;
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
    Request request;
    Reading reading { parser, options, readLoad, request, {}, {} };
    for (const OptionRule &rule : optionRules(options)) {
        if (const Outcome<void> applied = apply(rule, reading); !applied)
            return EarlyExit { reading.status, Stream::Err, refusalLine(applied.reason()) };
    }
    return request;
}
