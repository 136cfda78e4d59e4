/*
 * Turns a flown shot into text: the results table, a tab-separated data file, a drag-force table
 * and the names of the files. A row starts as imperial values taken from the shot's samples, is
 * converted to the shot's units, and is then printed through one column list that the table and
 * the data file share. Both walk the same sampled distances, but only the table leaves out rows
 * without a positive speed. The shot is only read, and nothing is kept between calls except two
 * header lines.
 */
#include "report.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointmasssettings.h"
#include "shot.h"
#include "unitfields.h"

namespace {

// Six fields of this width and five single spaces make the 65-character line. The header and the
// rows both use it, which keeps headings over their columns.
constexpr int kTableWidth = 10;

bool isPointMass(const Shot &shot)
{
    return shot.mModel == BallisticModel::PointMass;
}

// The five numeric columns of the pane and the data file, after the yard.
struct Column {
    // A pointer to member, so that one loop can read each column's value from whatever row it is
    // given.
    double RowValues::*value;
    int paneDecimals;
    int fileDecimals;
};

// The order must match the headings in tableHeader() and dataFileContent(), which are written out
// separately.
constexpr Column kColumns[] = {
    { &RowValues::speed, 0, 0 },
    { &RowValues::energy, 0, 1 },
    { &RowValues::path, 1, 1 },
    { &RowValues::drift, 1, 1 },
    { &RowValues::time, 3, 3 },
};

void appendTableRow(QByteArray &out, int yard, const RowValues &row)
{
    appendInteger(out, yard, kTableWidth);
    for (const Column &column : kColumns) {
        out += ' ';
        appendFixed(out, row.*column.value, column.paneDecimals, kTableWidth);
    }
}

} // namespace

// The yard indexes the sample arrays directly, so it must be below their size. Path is worked out
// from the drop and the sight's slope and height; speed, drift and time are read as stored.
RowValues rowValues(const Shot &shot, int yard)
{
    const double speed = shot.mVelocities[yard];
    return { speed, energyOf(speed, shot.mWeight),
        pathAt(yard, shot.mSightSlope, shot.mSightHeight, shot.mDrops[yard]), shot.mDrifts[yard],
        shot.mTimes[yard] };
}

RowValues shownRowValues(const Shot &shot, int index)
{
    return shownRowValues(rowValues(shot, index), shot.mUnits);
}

RowValues shownRowValues(const RowValues &row, UnitSystem units)
{
    // Drift is a length like the path, so it takes the same conversion; seconds are the same in
    // both systems.
    return { shownSpeed(row.speed, units), shownEnergy(row.energy, units),
        shownHeight(row.path, units), shownHeight(row.drift, units), row.time };
}

bool hasTableRow(const Shot &shot, int yard)
{
    return shot.mVelocities[yard] > 0;
}

QString modelLine(const Shot &shot)
{
    return isPointMass(shot) ? QStringLiteral("Point-mass model %1").arg(pointMassDescription(shot))
                             : QString();
}

QString unitsLine(UnitSystem units)
{
    return units == UnitSystem::Metric
        ? QStringLiteral("Metres, metres per second, joules, centimetres, seconds")
        : QString();
}

QString tableHeader(UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(metric ? QStringLiteral("Metres") : QStringLiteral("Yards"), kTableWidth)
        .arg(QStringLiteral("Vel"), kTableWidth)
        .arg(metric ? QStringLiteral("Joules") : QStringLiteral("Fpe"), kTableWidth)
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

QByteArray tableContent(const Shot &shot)
{
    static const QByteArray header = tableHeader().toLatin1();
    static const QByteArray metricHeader = tableHeader(UnitSystem::Metric).toLatin1();
    QByteArray out;
    // At most two leading lines and the default shot's 136 lines, each of 65
    // and a newline.
    out.reserve(qsizetype(138) * 66);
    for (const QString &line : { modelLine(shot), unitsLine(shot.mUnits) }) {
        if (line.isEmpty())
            continue;
        out += line.toUtf8();
        out += '\n';
    }
    out += shot.mUnits == UnitSystem::Metric ? metricHeader : header;
    out += '\n';
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        // The return skips this one yard; the walk goes on to the next.
        if (!hasTableRow(shot, yard))
            return;
        appendTableRow(out, yard, shownRowValues(shot, yard));
        out += '\n';
    });
    return out;
}

QStringList tableLines(const Shot &shot)
{
    QStringList lines = QString::fromUtf8(tableContent(shot)).split(QLatin1Char('\n'));
    lines.removeLast(); // the empty text after the last line feed
    return lines;
}

QString dataFileBaseName(const Shot &shot)
{
    // Calibre 0.5, weight 180, velocity 1900 and crosswind 10 give "c0d50_w180d0_v1900_x10".
    QString name = QStringLiteral("c%1_w%2_v%3_x%4")
                       .arg(shot.mCaliber, 0, 'f', 2)
                       .arg(shot.mWeight, 0, 'f', 1)
                       .arg(shot.mMuzzleVelocity, 0, 'f', 0)
                       .arg(shot.mCrossWind, 0, 'f', 0)
                       .replace(QLatin1Char('.'), QLatin1Char('d'));
    // Both models' files of one shot can lie side by side.
    if (isPointMass(shot))
        name += QStringLiteral("_pm");
    if (shot.mUnits == UnitSystem::Metric)
        name += QStringLiteral("_m");
    return name;
}

QString csvFileName(const QString &baseName)
{
    return QStringLiteral("%1.csv").arg(baseName);
}

QByteArray dataFileContent(const Shot &shot)
{
    QByteArray out;
    // With 396 samples or more the walk visits 50 + 25 + 60 = 135 yards, and the header makes 136.
    out.reserve(6000); // 136 lines of at most 44 characters
    out += shot.mUnits == UnitSystem::Metric ? "Metres\tVelocity\tJoules\tDrop\tDrift\tTOF\n"
                                             : "Yards\tVelocity\tFpe\tDrop\tDrift\tTOF\n";
    // Every sampled yard gets a line, whatever its speed.
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        const RowValues row = shownRowValues(shot, yard);
        appendInteger(out, yard);
        for (const Column &column : kColumns) {
            // The tab goes before each value, so no line ends in one.
            out += '\t';
            appendFixed(out, row.*column.value, column.fileDecimals);
        }
        out += '\n';
    });
    return out;
}

QString forceFileName(const Shot &shot)
{
    if (shot.mUnits == UnitSystem::Metric)
        return QString::fromLatin1(
            isPointMass(shot) ? kPointMassMetricForceFileName : kMetricForceFileName);
    return QString::fromLatin1(isPointMass(shot) ? kPointMassForceFileName : kForceFileName);
}

QByteArray forceFileContent(const Shot &shot)
{
    QByteArray out;
    out.reserve(1024);
    out += "Velocity\tForce\n";
    // The same speeds in metric units, shown in m/s and newtons.
    const bool metric = shot.mUnits == UnitSystem::Metric;
    // Every step of 50 is exact in binary, so the loop ends on 3000.
    for (double v = 100; v <= 3000; v += 50) {
        // The loop's speed stays in ft/s, which dragForce() is given; only the printed values are
        // converted. Metric speeds need a decimal: 100 ft/s is 30.48 m/s, shown as 30.5.
        appendFixed(out, shownSpeed(v, shot.mUnits), metric ? 1 : 0);
        out += '\t';
        const double force = shot.dragForce(v);
        appendFixed(out, metric ? force * units::kNewtonsPerPound : force, 2);
        out += '\n';
    }
    return out;
}
