/*
 * Builds the command line of vellaro-table: every option with its help text, registered with a
 * QCommandLineParser and handed back in a TableOptions. No argument is read here; the caller
 * parses and then asks the parser about the returned options. Options for shot parameters are
 * generated from parameterFields(), and the hit values' from hitField(), so most ranges and
 * defaults in the help come from the same tables that describe the values. Two orders matter and
 * differ: the initialisers of TableOptions follow its members, while the calls that add options to
 * the parser set the order of the help.
 */
#include "tableoptions.h"

#include "airsettings.h"
#include "chartcommand.h"
#include "hitfields.h"
#include "hitrange.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "rangecard.h"
#include "unitfields.h"

#include <QCommandLineParser>

namespace {

// The adjacent literals join into one string, so each piece that runs on needs its own space
// before the closing quote. The text is not passed through arg(), and it is read as Latin-1, so
// other characters would come out garbled. Its example, 1200:1800:50, makes 13 velocities, 1200 +
// k * 50 for k from 0 to 12. The label line it quotes is what Sweep::appendLabel() writes, and the
// names are typed out here, so a parameter or setting added there has to be added to this text by
// hand.
const char kDescription[] = "Prints the trajectory table of a shot, as the simulator's window "
                            "shows it after FIRE!.\n"
                            "\n"
                            "Any value may be a sweep FROM:TO:STEP (e.g. --velocity 1200:1800:50): "
                            "every combination is flown, the options varying in the order listed "
                            "below, the first slowest. A sweep of the altitude steps from FROM "
                            "to TO along the list's entries, and is refused at a step that is "
                            "not one of them. "
                            "When more than one shot is flown, each shot's output follows a line "
                            "'# caliber C weight W velocity V sight-height H sight-distance D "
                            "wind X altitude A temperature T', then ' pressure P humidity H' "
                            "(or sea-level-pressure P) with a measured air, ending in ' model "
                            "point-mass' "
                            "for that model, then its settings that are not their defaults "
                            "(drag, form-factor, bc, angle, wind-from, length, twist, "
                            "twist-left).\n"
                            "\n"
                            "The shots are flown on every core, and printed in the sweep's "
                            "order. While a sweep that takes more than about a second runs, a "
                            "line on standard error shows how far it has got, if that is a "
                            "terminal.\n"
                            "\n"
                            "Saved loads are kept in a load book, the window's, which is opened "
                            "only when an option below names a load or the book.\n"
                            "\n"
                            "Exit status: 0 done, 1 a file, standard output or the load book "
                            "could not be read or written, 2 an option or value was refused "
                            "(nothing is printed or saved then).";

// The metric units and ranges of the values, for the help of --units.
QString metricValues()
{
    // Collects one entry per parameter that every model takes, each as the option, its metric unit
    // and its accepted range, and joins them with commas in table order. The result fills %4 of
    // the --units help, and further arg() calls then run over the finished text, so no entry may
    // contain a percent sign directly followed by a digit: it would be taken for a placeholder and
    // replaced.
    QStringList values;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        // Unit and range are both asked for in metric; mixing the systems would print an imperial
        // range beside a metric unit.
        const QString unit = unitSymbol(field.quantity, UnitSystem::Metric);
        const QString accepted = acceptedValues(field.parameter, UnitSystem::Metric);
        values.append(
            QStringLiteral("--%1 %2 (%3)").arg(QLatin1String(field.option), unit, accepted));
        // The sea-level pressure has no ParameterField of its own and shares the pressure's unit
        // and range, so the loop would miss it. Its entry goes right behind --pressure, the place
        // it also has in the option list.
        if (field.parameter == Parameter::Pressure)
            values.append(QStringLiteral("--%1 %2 (%3)")
                              .arg(QLatin1String(kSeaLevelPressureOption), unit, accepted));
    }
    return values.join(QStringLiteral(", "));
}
// The units' words in the help, as the quantity table has them.
QString imperialName(Quantity quantity)
{
    return unitName(quantity, UnitSystem::Imperial);
}
QString metricName(Quantity quantity)
{
    return unitName(quantity, UnitSystem::Metric);
}
// Names and symbols come from separate calls because the help uses both: a sentence may speak of
// the group in the length unit's name and of the velocity in the speed unit's symbol. Taking them
// from the quantity functions keeps the help's wording the same as that of other callers.
QString imperialSymbol(Quantity quantity)
{
    return unitSymbol(quantity, UnitSystem::Imperial);
}
QString metricSymbol(Quantity quantity)
{
    return unitSymbol(quantity, UnitSystem::Metric);
}

// The value's help: its sentence, with its range and initial value after it.
QCommandLineOption hitValueOption(HitValue value, const QString &sentence)
{
    // The range and default shown are the imperial ones, whatever --units will say, because the
    // help is built before any argument is parsed. The --hit-probability text names the metric
    // units of these values instead.
    const AnalysisField &field = hitField(value, UnitSystem::Imperial);
    // The sentence goes in first and the numbers after it, each arg() call filling the lowest
    // placeholder left. A sentence must therefore arrive with its own placeholders already filled,
    // or it would swallow the range. A rule of 1 to 9 with an initial 3 would read "sentence, 1 to
    // 9 (default 3)." The last string names the value, which is what makes the parser demand one;
    // an option without it is a plain switch.
    return { QString::fromLatin1(field.option),
        QStringLiteral("%1, %2 to %3 (default %4).")
            .arg(sentence)
            .arg(field.rule.lower)
            .arg(field.rule.upper)
            .arg(field.initial),
        QStringLiteral("value") };
}

// The order of this list is part of its contract: addTableOptions() indexes it with the numeric
// HitValue, from 0 up to kHitValueCount. A new hit value needs its entry here at the place it has
// in the enumeration; out of order, an option would be added at another value's place, and with
// too few entries the loop would read past the end.
QList<QCommandLineOption> hitValueOptions()
{
    // The common opening of all five sentences. It is joined with + outside the arg() calls, which
    // bind to the literal before them, so only the literal's placeholders are filled.
    const QString forHits = QStringLiteral("For --hit-probability or --range-card: ");
    return {
        hitValueOption(HitValue::Group,
            forHits
                + QStringLiteral("the extreme spread in %1 of a typical five-shot group at 100 "
                                 "%2, shot from the position the shot will be taken from")
                      .arg(imperialName(Quantity::Length), imperialName(Quantity::Distance))),
        hitValueOption(HitValue::VelocitySd,
            forHits
                + QStringLiteral("the muzzle velocity's standard deviation in %1")
                      .arg(imperialSymbol(Quantity::Speed))),
        hitValueOption(HitValue::WindSd,
            forHits
                + QStringLiteral("the standard deviation of the wind as called, in %1")
                      .arg(imperialSymbol(Quantity::WindSpeed))),
        hitValueOption(HitValue::RangeSd,
            forHits
                + QStringLiteral("the standard deviation of the distance as judged, for "
                                 "--hold range, in %1")
                      .arg(imperialName(Quantity::Distance))),
        hitValueOption(HitValue::Threshold,
            forHits
                + QStringLiteral("the share of shots in percent that must hit the zone out to "
                                 "the ethical range")),
    };
}

} // namespace

// Expects a parser that has none of these options yet, since QCommandLineParser refuses a name it
// already holds. The parameters that every model takes are added first, then the options are
// built, then added group by group. Bounds shown through placeholders follow the field rules and
// constants, but some are typed into the texts, such as 1 to 395 for --fit-speed and the default
// 25:300:25 for --card-range, and must be changed by hand when the limits they describe change.
TableOptions addTableOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Adding these two first puts them at the head of the help. The options returned are kept so
    // that the caller can ask the parser whether help or the version was wanted.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const auto parameterHelp = [](Parameter parameter) {
        // The description is a template whose placeholder takes the accepted range. It is read as
        // UTF-8, unlike the option names, which are Latin-1, so a description may hold characters
        // beyond ASCII. Every parameter option gets its help through this function, so the ranges
        // are all worded alike.
        return QString::fromUtf8(parameterField(parameter).description)
            .arg(acceptedValues(parameter));
    };
    // Built ahead of the others because it is needed twice: the loop below adds it to the parser
    // beside --pressure, and TableOptions keeps a copy for the caller to ask about. Its range is
    // the pressure's, as it gives the same parameter in another form.
    const QCommandLineOption seaLevelPressure(QString::fromLatin1(kSeaLevelPressureOption),
        QStringLiteral("Sea-level pressure in inHg, as a weather report gives it, %1, brought to "
                       "the altitude; instead of --pressure.")
            .arg(acceptedValues(Parameter::Pressure)),
        QStringLiteral("value"));
    // Keeps the table's order, because the description promises that the options vary in the order
    // listed, the first slowest. These options are not kept in TableOptions; they can be found in
    // the parser by the field's option name. Parameters taken by only one model or by a bullet
    // wait until --model and --drag have been added.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        parser.addOption(QCommandLineOption(QString::fromLatin1(field.option),
            parameterHelp(field.parameter), QStringLiteral("value")));
        if (field.parameter == Parameter::Pressure)
            parser.addOption(seaLevelPressure);
    }
    // The initialisers are matched to the members by position, and nearly all have one type, so
    // two swapped entries still compile and give each option the other's meaning. In the help
    // texts single arg() calls fill the lowest placeholder left, while a call with several strings
    // fills as many at once. For --hit-probability five single calls fill %1 to %5, then seven
    // strings fill %6 to %12; the last is the metric energy default, turned into text by
    // QString::number because that form takes only strings.
    TableOptions options {
        help,
        version,
        { QStringLiteral("data"),
            QStringLiteral("Print the data file (tab-separated) instead of the table.") },
        { QStringLiteral("forces"),
            QStringLiteral("Print the drag-force table instead; no trajectory is flown.") },
        { QStringLiteral("write"),
            QStringLiteral("Write each shot's data file (or, with --forces, forces.csv) into the "
                           "current directory under the window's file name, and print the "
                           "names.") },
        { QStringLiteral("jobs"), QStringLiteral("Fly N shots at once (default: one per core)."),
            QStringLiteral("N") },
        { QStringLiteral("shard"),
            QStringLiteral("Fly only part K of the sweep cut into N contiguous parts, 1 <= K <= "
                           "N. The parts' outputs, in order, make the whole sweep's."),
            QStringLiteral("K/N") },
        { QStringLiteral("quiet"), QStringLiteral("Show no progress on the terminal.") },
        { QStringLiteral("chart"),
            QStringLiteral("Also draw the path, drift and speed of the shot, or of each shot of "
                           "a sweep (at most %1), into <file>: PNG, SVG or PDF by its extension.")
                .arg(maxChartShots()),
            QStringLiteral("file") },
        { QStringLiteral("model"),
            QStringLiteral("The model that flies the shots: classic (the default, the window's "
                           "own) or point-mass (a point mass with the standard sphere's drag, "
                           "as handbooks' round-ball tables are worked out)."),
            QStringLiteral("name") },
        { QString::fromLatin1(parameterField(Parameter::FormFactor).option),
            parameterHelp(Parameter::FormFactor), QStringLiteral("F") },
        { QStringLiteral("drag"),
            QStringLiteral("The point-mass model's drag table: sphere (the default, for round "
                           "balls), g1 or g7 (for bullets, with --bc)."),
            QStringLiteral("table") },
        { QString::fromLatin1(vitalZoneField().option),
            QStringLiteral("Print instead of the table where to sight in so that the ball stays "
                           "within half a vital zone of ZONE %1 (%2 to %3) of the aim as far "
                           "as it can, and how far it keeps --min-energy: a tab-separated header "
                           "line, then one line per shot.")
                .arg(imperialName(Quantity::Length))
                .arg(vitalZoneField().rule.lower)
                .arg(vitalZoneField().rule.upper),
            QStringLiteral("ZONE") },
        { QString::fromLatin1(minimumEnergyField().option),
            QStringLiteral("The energy in ft-lb the ball must keep for --point-blank, %1 to %2 "
                           "(default 0: no floor).")
                .arg(minimumEnergyField().rule.lower)
                .arg(minimumEnergyField().rule.upper),
            QStringLiteral("E") },
        { QStringLiteral("fit-speed"),
            QStringLiteral("Print instead of the table the point-mass model's form factor (with "
                           "--drag g1 or g7, the ballistic coefficient, and --bc may be left "
                           "out) that gives SPEED %1 (a chronograph's reading) at DISTANCE %2, "
                           "whole (1 to 395), and the model's speed there with it: a "
                           "tab-separated header line, then one line. One shot, not a sweep; "
                           "with --save-load the load is saved with the fitted value.")
                .arg(imperialSymbol(Quantity::Speed), imperialSymbol(Quantity::Distance)),
            QStringLiteral("SPEED@DISTANCE") },
        { QStringLiteral("fit-path"),
            QStringLiteral("The same, fitted to the centre of a group PATH %1 above the line of "
                           "sight (negative below) at DISTANCE %2, past the sight-in.")
                .arg(imperialSymbol(Quantity::Length), imperialSymbol(Quantity::Distance)),
            QStringLiteral("PATH@DISTANCE") },
        { QStringLiteral("load"),
            QStringLiteral("Start from the saved load of that name: its values, model and form "
                           "factor. Options given as well replace them, a calibre bringing its "
                           "round ball's weight and an altitude its temperature, as in the "
                           "window."),
            QStringLiteral("name") },
        { QStringLiteral("save-load"),
            QStringLiteral("Save the shot the other options give (not a sweep) as a load of that "
                           "name, and print nothing. A name already saved is refused unless "
                           "--replace is given."),
            QStringLiteral("name") },
        { QStringLiteral("notes"), QStringLiteral("The notes saved with --save-load."),
            QStringLiteral("text") },
        { QStringLiteral("replace"),
            QStringLiteral("Let --save-load or --import-loads replace saved loads of the same "
                           "names.") },
        { QStringLiteral("list-loads"),
            QStringLiteral("Print the saved loads, tab-separated: a header line, then each "
                           "load's name, its eight values, model, notes and the time it was "
                           "saved (UTC).") },
        { QStringLiteral("delete-load"), QStringLiteral("Delete the saved load of that name."),
            QStringLiteral("name") },
        { QStringLiteral("export-loads"),
            QStringLiteral("Print every saved load as a JSON document, for --import-loads or the "
                           "window's Import.") },
        { QStringLiteral("import-loads"),
            QStringLiteral("Save the loads of a JSON document from --export-loads or the "
                           "window's Export. Nothing is saved when the book holds a load of one "
                           "of their names, unless --replace is given."),
            QStringLiteral("file") },
        { QStringLiteral("book"),
            QStringLiteral("Use the load book in that file instead of the window's, "
                           "$XDG_DATA_HOME/vellaro/loads.sqlite (~/.local/share/vellaro/"
                           "loads.sqlite)."),
            QStringLiteral("file") },
        { QStringLiteral("units"),
            QStringLiteral("The units values are given and printed in: imperial (the default) or "
                           "metric. In metric units each row is a whole metre, speeds are in %1, "
                           "energies in %2, heights in %3, and the values are %4; "
                           "--point-blank takes %3 (%5 to %6) and --min-energy %2 (%7 to %8); "
                           "--fit-speed takes %1 and --fit-path %3, at whole %9. "
                           "Loads are saved in imperial units either way.")
                .arg(metricSymbol(Quantity::Speed), metricName(Quantity::Energy),
                    metricSymbol(Quantity::Length), metricValues())
                .arg(vitalZoneField(UnitSystem::Metric).rule.lower)
                .arg(vitalZoneField(UnitSystem::Metric).rule.upper)
                .arg(minimumEnergyField(UnitSystem::Metric).rule.lower)
                .arg(minimumEnergyField(UnitSystem::Metric).rule.upper)
                .arg(metricName(Quantity::Distance)),
            QStringLiteral("system") },
        { QStringLiteral("range-card"),
            QStringLiteral("Draw instead of the table a range card of the shot (not a sweep) "
                           "into <file>, one page by its extension: PDF, SVG, PNG, or the rows "
                           "alone as TSV. Each row gives the path, the elevation and windage to "
                           "dial in MOA and mils, the drift, speed, energy and time. Above them, "
                           "where to sight in for --point-blank's zone (default %1, or %2 %3 "
                           "with --units metric) and how far the ball keeps --min-energy "
                           "(default %4, or %5 %6). US Letter in a US or Canadian locale, A4 "
                           "elsewhere.")
                .arg(vitalZoneField().initial)
                .arg(vitalZoneField(UnitSystem::Metric).initial)
                .arg(metricSymbol(Quantity::Length))
                .arg(minimumEnergyField().initial)
                .arg(minimumEnergyField(UnitSystem::Metric).initial)
                .arg(metricSymbol(Quantity::Energy)),
            QStringLiteral("file") },
        { QStringLiteral("card-range"),
            QStringLiteral("The range card's distances in %1, or %2 with --units metric, "
                           "FROM:TO:STEP (default 25:300:25; at most %3 rows).")
                .arg(imperialName(Quantity::Distance), metricName(Quantity::Distance))
                .arg(kCardMaxRows),
            QStringLiteral("FROM:TO:STEP") },
        { QStringLiteral("click"),
            QStringLiteral("The sight's click, such as 0.25moa or 0.1mil (%1 to %2): the range "
                           "card gives the corrections in clicks too.")
                .arg(clickRule(ClickUnit::Moa).lower)
                .arg(clickRule(ClickUnit::Moa).upper),
            QStringLiteral("value") },
        seaLevelPressure,
        { QStringLiteral("twist-left"),
            QStringLiteral("The barrel's twist turns to the left, and the spin drifts the bullet "
                           "left; a --twist given without it turns to the right.") },
        { QStringLiteral("stability"),
            QStringLiteral("Print instead of the table the bullet's stability in its twist and "
                           "the slowest twist that gives 1.5: a tab-separated header line, then "
                           "one line per shot (sweep --twist to compare barrels). Needs --length "
                           "and --twist.") },
        { QStringLiteral("hit-probability"),
            QStringLiteral(
                "Print instead of the table the chance in percent that a shot hits a "
                "round vital zone of ZONE %1 (%2 to %3) at each of --card-range's "
                "distances (default 25:300:25, at most %4 rows), from how the shots "
                "spread (--group, --velocity-sd, --wind-sd, --range-sd, --hold), and "
                "the ethical range: the last distance out to which every row hits "
                "at least --hit-threshold and keeps --min-energy (default %5 ft-lb, or %12 "
                "%11 with --units metric). "
                "A line '# ethical range: D %6 (...)' (or none), a tab-separated "
                "header line, then one line per distance; over a sweep, a header "
                "line, then one line per shot with its ethical range. With --units "
                "metric ZONE and --group (at 100 %7) are in %8, --velocity-sd and "
                "--wind-sd in %9, --range-sd in %10 and --min-energy in %11.")
                .arg(imperialName(Quantity::Length))
                .arg(vitalZoneField().rule.lower)
                .arg(vitalZoneField().rule.upper)
                .arg(kHitTableMaxRows)
                .arg(minimumEnergyField().initial)
                .arg(imperialSymbol(Quantity::Distance), metricSymbol(Quantity::Distance),
                    metricSymbol(Quantity::Length), metricSymbol(Quantity::Speed),
                    metricName(Quantity::Distance), metricName(Quantity::Energy),
                    QString::number(minimumEnergyField(UnitSystem::Metric).initial)),
            QStringLiteral("ZONE") },
        hitValueOptions(),
        { QStringLiteral("hold"),
            QStringLiteral("For --hit-probability or --range-card: how the shooter aims, "
                           "dead-on (the default: on the zone's centre at every distance) or "
                           "range (held for the distance as judged)."),
            QStringLiteral("name") },
    };
    // An option that is in TableOptions but not passed to the parser is unknown on the command
    // line, so each new member also needs a place in one of these calls. The help and version
    // options and the sea-level pressure are absent because they were added above.
    parser.addOptions({ options.data, options.forces, options.write, options.jobs, options.shard,
        options.quiet, options.chart, options.model, options.formFactor, options.drag });
    // The form factor is skipped because the call above has just added it, and a second option of
    // the same name would be refused. Standing outside the table's order does no harm to the
    // promise about sweeps, since it is never swept. The others keep the table's order and so stay
    // listed in the order they vary.
    for (const ParameterField &field : parameterFields())
        if (field.takenBy != TakenBy::EveryModel && field.parameter != Parameter::FormFactor)
            parser.addOption(QCommandLineOption(QString::fromLatin1(field.option),
                parameterHelp(field.parameter), QStringLiteral("value")));
    // The twist's direction comes straight after the parameter options, followed by the outputs
    // that print something other than the table.
    parser.addOptions({ options.twistLeft, options.stability, options.pointBlank,
        options.minimumEnergy, options.hitProbability });
    // Walks the hit values by number, which works only while hitValueOptions() lists them in the
    // enumeration's order.
    for (int value = 0; value < kHitValueCount; ++value) {
        // Puts --hold between the spreads and the threshold. The threshold is the fifth entry,
        // index 4, so --hold is added after entries 0 to 3 and just before it. This is the only
        // place that adds --hold, so the loop has to reach the threshold for the option to exist
        // at all.
        if (static_cast<HitValue>(value) == HitValue::Threshold)
            parser.addOption(options.hold);
        parser.addOption(options.hitValues[value]);
    }
    parser.addOptions({ options.fitSpeed, options.fitPath, options.load, options.saveLoad,
        options.notes, options.replace, options.listLoads, options.deleteLoad, options.exportLoads,
        options.importLoads, options.book, options.units, options.rangeCard, options.cardRange,
        options.click });
    // The parser holds its own copies, and it looks an option up by name, so the returned ones
    // serve as keys for asking what was given and need not be the same objects.
    return options;
}
