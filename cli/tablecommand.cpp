#include "tablecommand.h"

#include "parameters.h"
#include "report.h"
#include "shot.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The fields in the order a sweep nests them: the first varies slowest.
enum Axis {
    Caliber,
    Weight,
    Velocity,
    SightHeight,
    SightDistance,
    Wind,
    Altitude,
    Temperature,
    AxisCount,
};

struct AxisInfo {
    const char *option;
    const char *description;
    std::optional<Parameter> parameter; // none for the altitude, which has a list
    int decimals;                       // as the window's field shows the value
};

const std::array<AxisInfo, AxisCount> kAxes { {
    { "caliber", "Calibre in inches (default 0.5).", Parameter::Caliber, 2 },
    { "weight", "Weight in grains (default: a round ball of the calibre).", Parameter::Weight, 1 },
    { "velocity", "Muzzle velocity in ft/s (default 1400).", Parameter::MuzzleVelocity, 0 },
    { "sight-height", "Front sight above the bore centre in inches (default 1).",
        Parameter::SightHeight, 1 },
    { "sight-distance", "Sight-in distance in yards (default 50).", Parameter::AimDistance, 0 },
    { "wind", "Cross wind in mph (default 0).", Parameter::CrossWind, 0 },
    { "altitude", "Altitude in feet, one of the window's list; 0 is sea level (default 0).",
        std::nullopt, 0 },
    { "temperature", "Temperature in degrees F (default: the altitude's standard temperature).",
        Parameter::Temperature, 0 },
} };

constexpr double kMaxShots = 1000000;
constexpr int kMaxDecimals = 6;
// FROM + k*STEP may miss TO by a rounding error; TO still counts.
constexpr double kStepTolerance = 1e-9;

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
                            "Exit status: 0 done, 1 a file could not be written, 2 an option or "
                            "value was refused (nothing is printed then).";

// The values of every field for one shot, in axis order.
using Setting = std::array<double, AxisCount>;

struct Sweep {
    std::array<QList<double>, AxisCount> values;
    std::array<bool, AxisCount> given {};
    std::array<int, AxisCount> decimals {};
    qsizetype count = 1;
};

struct ParsedAxis {
    QList<double> values;
    int decimals = 0;
    QString refusal; // empty when accepted
};

ParsedAxis refused(const QString &sentence)
{
    return { {}, 0, sentence };
}

QString optionName(Axis axis)
{
    return QStringLiteral("--%1").arg(QLatin1String(kAxes[axis].option));
}

QString tooManyShots()
{
    return QStringLiteral("The sweep would fly more than %1 shots.").arg(kMaxShots, 0, 'f', 0);
}

ParsedParameter parseAltitude(const QString &text)
{
    bool converted = false;
    const double feet = text.toDouble(&converted);
    const QList<double> choices = Shot::altitudeChoices();
    if (converted && choices.contains(feet))
        return { true, feet, {} };
    QStringList listed;
    for (double choice : choices)
        listed.append(QStringLiteral("%1").arg(choice, 0, 'f', 0));
    return { false, 0,
        QStringLiteral("Altitude must be one of %1 ft.").arg(listed.join(QStringLiteral(", "))) };
}

ParsedParameter parseValue(Axis axis, const QString &text)
{
    if (const std::optional<Parameter> parameter = kAxes[axis].parameter)
        return parseParameter(*parameter, text);
    return parseAltitude(text);
}

// The fewest decimals, from the field's own up to kMaxDecimals, that show the
// value typed, so two shots of a sweep never get the same label.
int decimalsFor(double value, int decimals)
{
    for (; decimals < kMaxDecimals; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            break;
    }
    return decimals;
}

ParsedAxis parseAxis(Axis axis, const QString &text)
{
    const int fieldDecimals = kAxes[axis].decimals;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 1) {
        const ParsedParameter single = parseValue(axis, text);
        if (!single.accepted)
            return refused(single.refusal);
        return { { single.value }, decimalsFor(single.value, fieldDecimals), {} };
    }
    if (parts.size() != 3)
        return refused(QStringLiteral("%1 takes a value or FROM:TO:STEP.").arg(optionName(axis)));

    const ParsedParameter from = parseValue(axis, parts[0]);
    if (!from.accepted)
        return refused(from.refusal);
    const ParsedParameter to = parseValue(axis, parts[1]);
    if (!to.accepted)
        return refused(to.refusal);
    bool converted = false;
    const double step = parts[2].toDouble(&converted);
    if (!converted || !std::isfinite(step) || !(step > 0))
        return refused(
            QStringLiteral("The step of %1 must be a positive number.").arg(optionName(axis)));
    if (to.value < from.value)
        return refused(
            QStringLiteral("The sweep of %1 must not end below its start.").arg(optionName(axis)));

    ParsedAxis parsed;
    parsed.decimals = decimalsFor(step, decimalsFor(from.value, fieldDecimals));
    if (axis == Altitude) {
        for (double feet : Shot::altitudeChoices()) {
            const double steps = (feet - from.value) / step;
            if (feet >= from.value && feet <= to.value
                && std::abs(steps - std::round(steps)) < kStepTolerance)
                parsed.values.append(feet);
        }
        return parsed;
    }
    // Counted in floating point, so that a tiny step cannot overflow a counter.
    const double count = std::floor((to.value - from.value) / step + kStepTolerance) + 1;
    if (count > kMaxShots)
        return refused(tooManyShots());
    parsed.values.reserve(qsizetype(count));
    for (qsizetype k = 0; k < qsizetype(count); ++k)
        parsed.values.append(std::min(from.value + double(k) * step, to.value));
    return parsed;
}

Setting settingAt(const Sweep &sweep, qsizetype index)
{
    Setting setting {};
    for (int axis = AxisCount - 1; axis >= 0; --axis) {
        const QList<double> &values = sweep.values[axis];
        setting[axis] = values[index % values.size()];
        index /= values.size();
    }
    // Derived as the window derives them when the calibre or the altitude changes.
    if (!sweep.given[Weight])
        setting[Weight] = Shot::roundBallWeight(setting[Caliber]);
    if (!sweep.given[Temperature])
        setting[Temperature] = Shot::standardTemperature(setting[Altitude]);
    return setting;
}

Shot shotFor(const Setting &setting)
{
    Shot shot;
    shot.mCaliber = setting[Caliber];
    shot.mWeight = setting[Weight];
    shot.mMuzzleVelocity = setting[Velocity];
    shot.mSightHeight = setting[SightHeight];
    shot.mAimDistance = setting[SightDistance];
    shot.mCrossWind = setting[Wind];
    shot.mTemperature = setting[Temperature];
    shot.updateDensityRatio(setting[Altitude]);
    return shot;
}

QString shotLabel(const Sweep &sweep, const Setting &setting)
{
    QString label = QStringLiteral("#");
    for (int axis = 0; axis < AxisCount; ++axis)
        label += QStringLiteral(" %1 %2")
                     .arg(QLatin1String(kAxes[axis].option))
                     .arg(setting[axis], 0, 'f', sweep.decimals[axis]);
    return label;
}

enum class Output { Table, Data, Forces };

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

} // namespace

int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    const auto refuse = [&err](const QString &sentence) {
        err.write(sentence.toUtf8() + '\n');
        return kTableRefused;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    QList<QCommandLineOption> axisOptions;
    for (const AxisInfo &axis : kAxes)
        axisOptions.append(QCommandLineOption(QString::fromLatin1(axis.option),
            QString::fromLatin1(axis.description), QStringLiteral("value")));
    parser.addOptions(axisOptions);
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Print the data file (tab-separated) instead of the table."));
    const QCommandLineOption forcesOption(QStringLiteral("forces"),
        QStringLiteral("Print the drag-force table instead; no trajectory is flown."));
    const QCommandLineOption writeOption(QStringLiteral("write"),
        QStringLiteral("Write each shot's data file (or, with --forces, forces.csv) into the "
                       "current directory under the window's file name, and print the names."));
    parser.addOptions({ dataOption, forcesOption, writeOption });

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        out.write(parser.helpText().toUtf8());
        return kTableDone;
    }
    if (parser.isSet(versionOption)) {
        out.write(
            QStringLiteral("vellaro-table %1\n").arg(QLatin1String(VELLARO_VERSION)).toUtf8());
        return kTableDone;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(dataOption) && parser.isSet(forcesOption))
        return refuse(QStringLiteral("Choose one of --data and --forces."));
    const Output output = parser.isSet(forcesOption)
        ? Output::Forces
        : (parser.isSet(dataOption) ? Output::Data : Output::Table);
    const bool write = parser.isSet(writeOption);
    // --write writes what --data or --forces would print.
    const Output produced = write && output == Output::Table ? Output::Data : output;

    Sweep sweep;
    const Shot defaults;
    sweep.values = { { { defaults.mCaliber }, { defaults.mWeight }, { defaults.mMuzzleVelocity },
        { defaults.mSightHeight }, { defaults.mAimDistance }, { defaults.mCrossWind }, { 0 },
        { defaults.mTemperature } } };
    double count = 1;
    for (int axis = 0; axis < AxisCount; ++axis) {
        sweep.decimals[axis] = kAxes[axis].decimals;
        if (!parser.isSet(axisOptions[axis]))
            continue;
        ParsedAxis parsed = parseAxis(Axis(axis), parser.value(axisOptions[axis]));
        if (!parsed.refusal.isEmpty())
            return refuse(parsed.refusal);
        sweep.given[axis] = true;
        sweep.values[axis] = std::move(parsed.values);
        sweep.decimals[axis] = parsed.decimals;
        count *= double(sweep.values[axis].size());
    }
    if (count > kMaxShots)
        return refuse(tooManyShots());
    sweep.count = qsizetype(count);

    const auto fileNameFor = [output](const Shot &shot) {
        return output == Output::Forces ? QString::fromLatin1(kForceFileName)
                                        : csvFileName(dataFileBaseName(shot));
    };
    if (write) {
        // Refused before anything is written: a later shot would replace an earlier one's file.
        QHash<QString, qsizetype> shotOfFile;
        for (qsizetype n = 0; n < sweep.count; ++n) {
            const QString fileName = fileNameFor(shotFor(settingAt(sweep, n)));
            const auto found = shotOfFile.constFind(fileName);
            if (found != shotOfFile.constEnd())
                return refuse(QStringLiteral("Shots %1 and %2 would both be written to %3.")
                                  .arg(*found + 1)
                                  .arg(n + 1)
                                  .arg(fileName));
            shotOfFile.insert(fileName, n);
        }
    }

    const bool labelled = sweep.count > 1 && !write;
    for (qsizetype n = 0; n < sweep.count; ++n) {
        const Setting setting = settingAt(sweep, n);
        Shot shot = shotFor(setting);
        const QByteArray content = outputFor(shot, produced);
        if (write) {
            const QString fileName = fileNameFor(shot);
            if (!writeReportFile(fileName, content)) {
                err.write(QStringLiteral("Could not write %1.\n").arg(fileName).toUtf8());
                return kTableWriteFailed;
            }
            out.write(fileName.toUtf8() + '\n');
            continue;
        }
        if (labelled)
            out.write(shotLabel(sweep, setting).toUtf8() + '\n');
        out.write(content);
    }
    return kTableDone;
}
