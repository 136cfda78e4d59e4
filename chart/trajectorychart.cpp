#include "trajectorychart.h"

#include "parameters.h"
#include "report.h"

#include <algorithm>

namespace {

// Calibre, weight and velocity name a shot when nothing sets it apart.
constexpr Parameter kPlainNaming[]
    = { Parameter::Caliber, Parameter::Weight, Parameter::MuzzleVelocity };

// Each parameter as the legend would name it, in the table's order.
QStringList namingTexts(const Shot &shot)
{
    QStringList texts;
    for (const ParameterField &field : parameterFields())
        texts.append(
            QString::fromUtf8(field.legend).arg(shot.*field.member, 0, 'f', field.decimals));
    return texts;
}

// Between two samples on either side of the line of sight, where a straight
// line through them meets it.
double crossingYard(const ChartSample &before, const ChartSample &after)
{
    return before.yard + (after.yard - before.yard) * (before.path / (before.path - after.path));
}

} // namespace

QString yardsText(double yards)
{
    return QStringLiteral("%1 yd").arg(yards, 0, 'f', 0);
}

QString inchesText(double inches)
{
    return QStringLiteral("%1 in").arg(inches, 0, 'f', 1);
}

QString speedText(double feetPerSecond)
{
    return QStringLiteral("%1 ft/s").arg(feetPerSecond, 0, 'f', 0);
}

const ChartSample *sampleAt(const ChartShot &shot, int yard)
{
    const auto found = std::lower_bound(shot.samples.cbegin(), shot.samples.cend(), yard,
        [](const ChartSample &sample, int wanted) { return sample.yard < wanted; });
    return found != shot.samples.cend() && found->yard == yard ? &*found : nullptr;
}

ChartShot chartShot(const Shot &flown)
{
    ChartShot shot;
    shot.parameters = flown;
    shot.parameters.mVelocities = {};
    shot.parameters.mDrops = {};
    shot.parameters.mDrifts = {};
    shot.parameters.mTimes = {};

    const int n = int(flown.mVelocities.size());
    shot.samples.reserve(n);
    for (int yard = 0; yard < n; ++yard) {
        if (!hasTableRow(flown, yard))
            continue;
        const RowValues row = rowValues(flown, yard);
        shot.samples.append({ yard, row.path, row.drift, row.speed });
    }

    for (int i = 1; i < shot.samples.size(); ++i) {
        const ChartSample &before = shot.samples[i - 1];
        const ChartSample &after = shot.samples[i];
        // A sample on the line counts as above it, so a path that touches
        // the line at a sample crosses it there once, not twice.
        if (!shot.nearZero && !shot.farZero && before.path < 0 && after.path >= 0)
            shot.nearZero = crossingYard(before, after);
        else if (!shot.farZero && before.path >= 0 && after.path < 0)
            shot.farZero = crossingYard(before, after);
    }
    for (const ChartSample &sample : shot.samples) {
        if (sample.path > 0 && (!shot.highest || sample.path > shot.highest->path))
            shot.highest = sample;
    }
    return shot;
}

TrajectoryChart::TrajectoryChart(int capacity) : mCapacity(qBound(1, capacity, kMaxShots))
{
}

void TrajectoryChart::addShot(const Shot &flown)
{
    if (mShots.size() == mCapacity)
        mShots.removeFirst();
    ChartShot shot = chartShot(flown);
    shot.style = mShotsAdded++ % mCapacity;
    mShots.append(std::move(shot));
}

void TrajectoryChart::clear()
{
    mShots.clear();
    mShotsAdded = 0;
}

QStringList TrajectoryChart::legendNames() const
{
    QList<QStringList> texts;
    for (const ChartShot &shot : mShots)
        texts.append(namingTexts(shot.parameters));
    QList<int> naming;
    for (int value = 0; value < kParameterCount; ++value) {
        for (const QStringList &shotTexts : texts) {
            if (shotTexts[value] != texts.first()[value]) {
                naming.append(value);
                break;
            }
        }
    }
    if (naming.isEmpty()) {
        for (Parameter parameter : kPlainNaming)
            naming.append(int(parameter));
    }

    QStringList names;
    for (const QStringList &shotTexts : texts) {
        QStringList parts;
        for (int value : naming)
            parts.append(shotTexts[value]);
        names.append(parts.join(QStringLiteral(" \u00b7 ")));
    }
    return names;
}

QString TrajectoryChart::description() const
{
    if (mShots.isEmpty())
        return QStringLiteral("No shots fired yet.");
    const QStringList names = legendNames();
    QStringList sentences;
    for (int i = 0; i < mShots.size(); ++i) {
        const ChartShot &shot = mShots[i];
        QStringList facts;
        if (shot.nearZero)
            facts.append(QStringLiteral("near zero at %1").arg(yardsText(*shot.nearZero)));
        if (shot.farZero)
            facts.append(QStringLiteral("far zero at %1").arg(yardsText(*shot.farZero)));
        if (!shot.nearZero && !shot.farZero)
            facts.append(QStringLiteral("does not cross the line of sight"));
        if (shot.highest)
            facts.append(QStringLiteral("highest %1 above the line of sight at %2")
                             .arg(inchesText(shot.highest->path), yardsText(shot.highest->yard)));
        else
            facts.append(QStringLiteral("never above the line of sight"));
        sentences.append(QStringLiteral("%1: %2.").arg(names[i], facts.join(QStringLiteral(", "))));
    }
    return sentences.join(QLatin1Char(' '));
}

double TrajectoryChart::farthestYard() const
{
    double last = 1;
    for (const ChartShot &shot : mShots) {
        if (!shot.samples.isEmpty())
            last = std::max(last, double(shot.samples.last().yard));
    }
    return last;
}

QList<TrajectoryChart::ReadoutLine> TrajectoryChart::readoutLines(
    int yard, const QStringList &names) const
{
    QList<ReadoutLine> lines;
    for (int i = int(mShots.size()) - 1; i >= 0; --i) {
        if (const ChartSample *sample = sampleAt(mShots[i], yard))
            lines.append({ &mShots[i], sample,
                QStringLiteral("%1: path %2, drift %3, %4")
                    .arg(names[i], inchesText(sample->path), inchesText(sample->drift),
                        speedText(sample->speed)) });
    }
    return lines;
}

QStringList TrajectoryChart::readout(int yard) const
{
    QStringList lines { yardsText(yard) };
    for (const ReadoutLine &line : readoutLines(yard, legendNames()))
        lines.append(line.text);
    return lines;
}
