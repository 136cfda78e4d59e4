/*
 * Formats a flown shot as text: the table with its leading lines, the tab-separated data file, the
 * drag force file and the file names. rowValues reads one sample in stored units, shownRowValues
 * converts it, and kColumns then drives both the table and the data file. Sentences on the model,
 * stability, units and air come back empty where they do not apply, and tableContent leaves such
 * lines out. An index must lie within the flight's lists, as the lookups here do not check it.
 */
#include "report.h"

#include "airsettings.h"
#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "shot.h"
#include "stability.h"
#include "unitfields.h"

#include <cmath>

namespace {

// Headings and cells share this width, which keeps them aligned: six columns of 10 and five spaces
// make a line of 65.
constexpr int kTableWidth = 10;

bool isPointMass(const Shot &shot)
{
    return shot.mModel == BallisticModel::PointMass;
}

// The five numeric columns of the pane and the data file, after the yard.
struct Column {
    double RowValues::*value;
    int paneDecimals;
    int fileDecimals;
};

// The order here is the order of the cells in both outputs. The headings in tableHeader and
// dataFileContent are written out by hand and have to change along with it.
constexpr Column kColumns[] = {
    { &RowValues::speed, 0, 0 },
    { &RowValues::energy, 0, 1 },
    { &RowValues::path, 1, 1 },
    { &RowValues::drift, 1, 1 },
    { &RowValues::time, 3, 3 },
};

void appendTableRow(QByteArray &out, int yard, const RowValues &row)
{
    // The line feed is left to the caller, since tableRow returns its line without one.
    appendInteger(out, yard, kTableWidth);
    for (const Column &column : kColumns) {
        out += ' ';
        appendFixed(out, row.*column.value, column.paneDecimals, kTableWidth);
    }
}

} // namespace

RowValues rowValues(const Shot &shot, const Flight &flight, int index)
{
    const double speed = flight.mVelocities[index];
    // Energy and path are worked out from the shot's weight and sight height, so the shot must be
    // the one this flight was flown for.
    return { speed, energyOf(speed, shot.mWeight),
        pathAt(index, flight.mSightSlope, shot.mSightHeight, flight.mDrops[index]),
        flight.mDrifts[index], flight.mTimes[index] };
}

RowValues shownRowValues(const Shot &shot, const Flight &flight, int index, UnitSystem units)
{
    return shownRowValues(rowValues(shot, flight, index), units);
}

RowValues shownRowValues(const RowValues &row, UnitSystem units)
{
    // The time passes unchanged, being in seconds in either system.
    return { shownAs(Quantity::Speed, row.speed, units),
        shownAs(Quantity::Energy, row.energy, units), shownAs(Quantity::Length, row.path, units),
        shownAs(Quantity::Length, row.drift, units), row.time };
}

bool hasTableRow(const Flight &flight, int yard)
{
    // The yard must be within the list. A speed of zero counts as no row.
    return flight.mVelocities[yard] > 0;
}

QString modelLine(const Shot &shot)
{
    return isPointMass(shot) ? QStringLiteral("Point-mass model %1").arg(pointMassDescription(shot))
                             : QString();
}

QString twistForStabilityText(const Shot &shot, UnitSystem units)
{
    const std::optional<double> sg = shot.stability();
    if (!sg)
        return {};
    // The twist that stabilityLine names as giving 1.5, worked out from the shot's own twist and
    // stability and shown with the twist's decimals.
    return fixedText(shownValue(Parameter::Twist, twistForStability(shot.mTwist, *sg), units),
        shownDecimals(Parameter::Twist, units));
}

QString twistText(const Shot &shot, UnitSystem units, Wording wording)
{
    if (!shot.hasTwist())
        return {};
    const double twist = shownValue(shot, Parameter::Twist, units);
    // The test is on the converted value, so a twist that is whole in one system may show decimals
    // in the other. A twist of 48 prints as 1:48.
    const int decimals = std::floor(twist) == twist ? 0 : shownDecimals(Parameter::Twist, units);
    const char *text = shot.mTwistHand == TwistHand::Left
        ? QT_TRANSLATE_NOOP("Stability", "1:%1 %2 left-hand twist")
        : QT_TRANSLATE_NOOP("Stability", "1:%1 %2 right-hand twist");
    return worded(wording, "Stability", text)
        .arg(fixedText(twist, decimals), unitSymbol(Quantity::Caliber, units));
}

QString stabilityLine(const Shot &shot, UnitSystem units, Wording wording)
{
    const std::optional<double> sg = shot.stability();
    if (!sg)
        return {};
    // The word for the stability is translated on its own before it goes into the sentence, and
    // the twist arrives as a phrase already worded the same way.
    return worded(wording, "Stability",
        QT_TRANSLATE_NOOP("Stability", "Stability %1 (%2) in a %3; 1:%4 or faster gives 1.5"))
        .arg(fixedText(*sg, 2), worded(wording, "Stability", stabilityWord(*sg)),
            twistText(shot, units, wording), twistForStabilityText(shot, units));
}

QString unitsLine(UnitSystem units)
{
    // Numbers in the stored units go without a line that names them.
    if (isStoredUnits(units))
        return {};
    QString distance = unitName(Quantity::Distance, units);
    distance[0] = distance[0].toUpper();
    return QStringLiteral("%1, %2, %3, %4, seconds")
        .arg(distance, unitName(Quantity::Speed, units), unitName(Quantity::Energy, units),
            unitName(Quantity::Length, units));
}

QString airLine(const Shot &shot, UnitSystem units)
{
    const QString air = airDescription(shot, units);
    return air.isEmpty() ? air : QStringLiteral("Air: %1").arg(air);
}

QString tableHeader(UnitSystem units)
{
    // The number after each text is a least width; being positive, it pads on the left, so the
    // headings are right-aligned.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(unitHeading(Quantity::Distance, units), kTableWidth)
        .arg(QStringLiteral("Vel"), kTableWidth)
        .arg(unitHeading(Quantity::Energy, units), kTableWidth)
        .arg(QStringLiteral("Drop"), kTableWidth)
        .arg(QStringLiteral("Drift"), kTableWidth)
        .arg(QStringLiteral("TOF"), kTableWidth);
}

QString tableRow(int yard, const RowValues &row)
{
    QByteArray text;
    appendTableRow(text, yard, row);
    return QString::fromLatin1(text);
}

QByteArray tableContent(const Shot &shot, const Flight &flight, UnitSystem units)
{
    // Each unit system's header, made once.
    static const QByteArray headers[] = { tableHeader(UnitSystem::Imperial).toLatin1(),
        tableHeader(UnitSystem::Metric).toLatin1() };
    QByteArray out;
    // At most four leading lines and the default shot's 136 lines, each of 65
    // and a newline.
    out.reserve(qsizetype(140) * 66);
    for (const QString &line :
        { modelLine(shot), stabilityLine(shot, units), unitsLine(units), airLine(shot, units) }) {
        if (line.isEmpty())
            continue;
        out += line.toUtf8();
        out += '\n';
    }
    // The enum's value is the index, so the headers above must stay in the order UnitSystem
    // declares.
    out += headers[static_cast<int>(units)];
    out += '\n';
    forEachSampledYard(int(flight.mVelocities.size()), [&](int yard) {
        // This return leaves just the one yard; the walk goes on with the next.
        if (!hasTableRow(flight, yard))
            return;
        appendTableRow(out, yard, shownRowValues(shot, flight, yard, units));
        out += '\n';
    });
    return out;
}

QStringList tableLines(const Shot &shot, const Flight &flight, UnitSystem units)
{
    QStringList lines
        = QString::fromUtf8(tableContent(shot, flight, units)).split(QLatin1Char('\n'));
    lines.removeLast(); // the empty text after the last line feed
    return lines;
}

QString dataFileBaseName(const Shot &shot, UnitSystem units)
{
    // The values are the shot's own in whichever units are asked for; the suffix tells the systems
    // apart. A caliber of 0.5, weight 180, velocity 1700 and wind 10 give c0d50_w180d0_v1700_x10,
    // the points turned to d so that the numbers bring no dots into the name.
    QString name = QStringLiteral("c%1_w%2_v%3_x%4")
                       .arg(shot.mCaliber, 0, 'f', 2)
                       .arg(shot.mWeight, 0, 'f', 1)
                       .arg(shot.mMuzzleVelocity, 0, 'f', 0)
                       .arg(shot.mCrossWind, 0, 'f', 0)
                       .replace(QLatin1Char('.'), QLatin1Char('d'));
    // Both models' files of one shot can lie side by side.
    if (isPointMass(shot))
        name += QStringLiteral("_pm");
    return name + unitsFileSuffix(units);
}

QString csvFileName(const QString &baseName)
{
    return QStringLiteral("%1.csv").arg(baseName);
}

QByteArray dataFileContent(const Shot &shot, const Flight &flight, UnitSystem units)
{
    QByteArray out;
    out.reserve(6000); // 136 lines of at most 44 characters
    out += QStringLiteral("%1\tVelocity\t%2\tDrop\tDrift\tTOF\n")
               .arg(unitHeading(Quantity::Distance, units), unitHeading(Quantity::Energy, units))
               .toLatin1();
    // Every sampled yard gets a line, whatever its speed.
    forEachSampledYard(int(flight.mVelocities.size()), [&](int yard) {
        const RowValues row = shownRowValues(shot, flight, yard, units);
        appendInteger(out, yard);
        for (const Column &column : kColumns) {
            out += '\t';
            // The file has its own decimals: energy goes to a tenth here and to a whole number in
            // the table.
            appendFixed(out, row.*column.value, column.fileDecimals);
        }
        out += '\n';
    });
    return out;
}

QString forceFileName(const Shot &shot, UnitSystem units)
{
    // The name holds the model and the units alone, so shots that differ in other ways share it.
    return csvFileName(
        QStringLiteral("forces%1%2")
            .arg(isPointMass(shot) ? QStringLiteral("_pm") : QString(), unitsFileSuffix(units)));
}

QByteArray forceFileContent(const Shot &shot, UnitSystem units)
{
    QByteArray out;
    out.reserve(1024);
    out += "Velocity\tForce\n";
    // The speeds go in steps of 50 ft/s; where a step is no whole number in
    // the units (15.24 m/s), they are shown to a tenth.
    const double step = shownAs(Quantity::Speed, 50, units);
    const int speedDecimals = std::floor(step) == step ? 0 : 1;
    const int forceDecimals = unitOf(Quantity::Force, units).decimals;
    // Every step of 50 is exact in binary, so the loop ends on 3000.
    for (double v = 100; v <= 3000; v += 50) {
        appendFixed(out, shownAs(Quantity::Speed, v, units), speedDecimals);
        out += '\t';
        // The force is asked for at the speed in ft/s and converted afterwards; passing the shown
        // speed would give the force of another speed.
        appendFixed(out, shownAs(Quantity::Force, shot.dragForce(v), units), forceDecimals);
        out += '\n';
    }
    return out;
}
