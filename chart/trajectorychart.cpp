/*
 * Turns flown shots into what the chart draws and says: samples in the chart's units, zeros, the
 * highest point, legend names, readouts and a spoken description. A new shot is flown again if its
 * grid is not the chart's, cut off where it stalls or diverges, and stored. The newest shot and
 * its flight are also kept whole, since the point-blank band is worked out from them. The band
 * depends on the shots, the units and the vital zone, so the methods that change one of these
 * finish by calling updateBand(). The texts are built on request from the stored shots.
 */
#include "trajectorychart.h"

#include "airsettings.h"
#include "parameters.h"
#include "pointblank.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "report.h"
#include "unitfields.h"
#include "units.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Translates at run time in the "Chart" context. Callers mark their literals with
// QT_TRANSLATE_NOOP in the same context, because the translation tools cannot find a text that
// arrives here as a variable.
QString chartText(const char *source)
{
    return QCoreApplication::translate("Chart", source);
}

// Calibre, weight and velocity name a shot when nothing sets it apart.
constexpr Parameter kPlainNaming[]
    = { Parameter::Caliber, Parameter::Weight, Parameter::MuzzleVelocity };

constexpr double kGravity = 32.174; // ft/s^2

// Each parameter as the legend would name it, in the table's order and the
// chart's units, then the model and the point-mass settings.
// (the first text past the common values' and the model's).
constexpr int kFirstPointMassText = int(Parameter::FormFactor) + 1;
// The position of a text is its meaning: legendNames() compares the lists of different shots index
// by index, looks up the plain names by int(Parameter), and takes those from kFirstPointMassText
// on as point-mass settings. So each shot must give the same number of texts in the same order.
QStringList namingTexts(const Shot &shot, UnitSystem units)
{
    QStringList texts;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        // The altitude's standard air names no pressure and no humidity; a
        // measured one says where its pressure comes from.
        if (isMeasuredAirValue(field.parameter) && !hasMeasuredAir(shot)) {
            // An entry is appended even when there is nothing to name; skipping it would shift the
            // later texts out of line with other shots'. Empty ones are dropped when the name is
            // joined.
            texts.append(field.parameter == Parameter::Pressure
                    ? chartText(QT_TRANSLATE_NOOP("Chart", "standard air"))
                    : QString());
            continue;
        }
        QString text = legendFormat(field.parameter, units)
                           .arg(shownValue(shot, field.parameter, units), 0, 'f',
                               shownDecimals(field.parameter, units));
        if (field.parameter == Parameter::Pressure)
            text = pressureText(shot, units);
        texts.append(text);
    }
    texts.append(shot.mModel == BallisticModel::PointMass
            ? chartText(QT_TRANSLATE_NOOP("Chart", "point-mass model"))
            : chartText(QT_TRANSLATE_NOOP("Chart", "classic model")));
    // The classic model has none of the point-mass settings; it is compared
    // as if it had the defaults, and its name leaves them out.
    const Shot defaults;
    const Shot &settings = shot.mModel == BallisticModel::PointMass ? shot : defaults;
    // Because a classic shot gives the defaults' texts here, two classic shots that differ in an
    // unused wind direction do not differ in the legend. Against a classic shot, a point-mass one
    // is named by a setting only if its text is not the default's.
    texts.append(dragText(settings, Wording::Reader));
    texts.append(angleText(settings, Wording::Reader));
    texts.append(windFromText(settings, Wording::Reader));
    // A bullet's twist, its spin drifting it aside.
    texts.append(settings.hasTwist() ? twistText(settings, units, Wording::Reader)
                                     : chartText(QT_TRANSLATE_NOOP("Chart", "no twist")));
    return texts;
}

// Through the air, drag only slows the ball; gravity can speed it up by at
// most g each second. A faster sample is the integration running away; the
// relative margin only forgives rounding. In imperial units, as g is.
bool physicallyPossible(const RowValues &row, const RowValues &muzzle)
{
    // With a muzzle speed of 1000 ft/s, a sample half a second later may reach about 1000 + 32.174
    // * 0.5 = 1016.1 ft/s. A time that is not a number fails the comparison and so counts as
    // impossible too.
    return std::isfinite(row.path) && std::isfinite(row.drift) && std::isfinite(row.speed)
        && row.speed <= muzzle.speed * (1 + 1e-9) + kGravity * (row.time - muzzle.time);
}

// A ball that passes no yard in the flight's last tenth of a second, under
// 30 ft/s on average, has stopped moving on; the slowest muzzle velocity
// taken, 100 ft/s, still passes one every 50 ms or so at the end.
bool stoppedShort(double lastTime)
{
    const double flightEnd = (units::kSteps - 1) * units::kTimeStep;
    return lastTime < flightEnd - 0.1;
}

// Between two samples on either side of the line of sight, where a straight
// line through them meets it.
double crossingYard(const ChartSample &before, const ChartSample &after)
{
    // The two paths must lie on opposite sides of the line, or one of them on it, so that the
    // divisor is not zero; the conditions in chartShot() see to that. From -0.2 at yard 24 to 0.3
    // at yard 25, the crossing is at 24 + 1 * (-0.2 / -0.5) = 24.4.
    return before.yard + (after.yard - before.yard) * (before.path / (before.path - after.path));
}

// The flight as the chart draws it in the units: flown again when it was
// flown on the other grid.
Flight flownOn(const Shot &shot, const Flight &flight, UnitSystem units)
{
    const SampleGrid grid = sampleGrid(units);
    return flight.mGrid == grid ? flight : shot.fly(grid);
}

} // namespace

QString distanceText(double distance, UnitSystem units)
{
    return quantityText(Quantity::Distance, distance, 0, units);
}

QString heightText(double height, UnitSystem units)
{
    return quantityText(Quantity::Length, height, 1, units);
}

QString speedText(double speed, UnitSystem units)
{
    return quantityText(Quantity::Speed, speed, 0, units);
}

// A binary search, which relies on chartShot() appending samples in rising yards. A yard before
// the muzzle or past the shot's end gives null. The pointer leads into the shot's own list, so it
// holds only while that list is unchanged.
const ChartSample *sampleAt(const ChartShot &shot, int yard)
{
    const auto found = std::lower_bound(shot.samples.cbegin(), shot.samples.cend(), yard,
        [](const ChartSample &sample, int wanted) { return sample.yard < wanted; });
    return found != shot.samples.cend() && found->yard == yard ? &*found : nullptr;
}

ChartShot chartShot(const Shot &parameters, const Flight &flight, UnitSystem units)
{
    ChartShot shot;
    shot.parameters = parameters;

    const int n = int(flight.mVelocities.size());
    shot.samples.reserve(n);
    double lastTime = 0;
    // An empty flight has no row 0 to ask for; the loop below then does not run and the default is
    // not used.
    const RowValues muzzle = n > 0 ? rowValues(parameters, flight, 0) : RowValues {};
    for (int yard = 0; yard < n; ++yard) {
        const RowValues row = rowValues(parameters, flight, yard);
        // Tested before the table's row, so that a yard failing both tests is marked as diverged,
        // not stalled. Leaving at the first bad yard keeps the samples free of gaps, with index
        // equal to yard.
        if (!physicallyPossible(row, muzzle)) {
            shot.end = ChartShotEnd::Diverged;
            break;
        }
        if (!hasTableRow(flight, yard)) {
            shot.end = ChartShotEnd::Stalled;
            break;
        }
        shot.samples.append({ yard, shownAs(Quantity::Length, row.path, units),
            shownAs(Quantity::Length, row.drift, units),
            shownAs(Quantity::Speed, row.speed, units) });
        lastTime = row.time;
    }
    // An empty flight leaves lastTime at 0, which would pass for a stall, hence the test for
    // samples. A shot already marked as diverged keeps that mark.
    if (shot.end == ChartShotEnd::Flown && !shot.samples.isEmpty() && stoppedShort(lastTime))
        shot.end = ChartShotEnd::Stalled;

    // Paths of -1.5, -0.2, 0, 0.1 and -0.3 at yards 0 to 4 give a near zero at 1 + (-0.2 / -0.2) =
    // 2 and a far zero at 3 + 0.1 / 0.4 = 3.25. A path that starts on or above the line gets a far
    // zero and no near zero: once it has fallen through, a later rise is ignored.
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
        // Of equally high samples the first is kept. A path that only touches the line has no
        // highest sample, though the touch counts as a zero above.
        if (sample.path > 0 && (!shot.highest || sample.path > shot.highest->path))
            shot.highest = sample;
    }
    return shot;
}

// Compares the stored values exactly, without rounding. Unlike the legend, it tells two classic
// shots apart by settings their model does not use.
bool sameParameters(const Shot &a, const Shot &b)
{
    return std::all_of(parameterFields().cbegin(), parameterFields().cend(),
               [&](const ParameterField &field) { return a.*field.member == b.*field.member; })
        && a.mPressureSource == b.mPressureSource && a.mModel == b.mModel
        && a.mFormFactor == b.mFormFactor && a.mDragFunction == b.mDragFunction
        && a.mBallisticCoefficient == b.mBallisticCoefficient
        && a.mShootingAngle == b.mShootingAngle && a.mWindDirection == b.mWindDirection;
}

// The lower bound of 1 matters to addShot(), which divides by the capacity and drops the first
// shot of a full chart.
TrajectoryChart::TrajectoryChart(int capacity) : mCapacity(qBound(1, capacity, kMaxShots))
{
}

void TrajectoryChart::addShot(const Shot &shot, const Flight &flight)
{
    if (mShots.size() == mCapacity)
        mShots.removeFirst();
    mNewest = shot;
    mNewestFlight = flownOn(shot, flight, mUnits);
    ChartShot charted = chartShot(mNewest, mNewestFlight, mUnits);
    // Slots go round in step with the shots dropped: at capacity 3 the fourth shot takes slot 0,
    // just freed by the first, so no two shots on the chart share a style.
    charted.style = mShotsAdded++ % mCapacity;
    mShots.append(std::move(charted));
    updateBand();
}

// Samples cannot simply be converted, since whole yards do not fall on whole metres, so the shots
// are flown again from their stored parameters. That is costly, hence the early return when
// nothing changes.
void TrajectoryChart::setUnits(UnitSystem units)
{
    if (units == mUnits)
        return;
    mUnits = units;
    const SampleGrid grid = sampleGrid(units);
    for (ChartShot &shot : mShots) {
        const int style = shot.style;
        const Shot parameters = shot.parameters;
        shot = chartShot(parameters, parameters.fly(grid), units);
        // chartShot() returns a shot with style 0, so the slot saved above is put back.
        shot.style = style;
    }
    if (!mShots.isEmpty())
        mNewestFlight = flownOn(mNewest, mNewestFlight, units);
    updateBand();
}

void TrajectoryChart::clear()
{
    mShots.clear();
    // Starting the count again gives the next shot the first style.
    mShotsAdded = 0;
    mNewest = Shot();
    mNewestFlight = Flight();
    updateBand();
}

void TrajectoryChart::setRange(std::optional<int> lastYard)
{
    // At least 1, so that the range axis has some length: 0 or a negative yard becomes 1.
    mRange = lastYard ? std::optional<int>(std::max(1, *lastYard)) : std::nullopt;
}

double TrajectoryChart::lastYardShown() const
{
    return mRange ? double(*mRange) : farthestYard();
}

void TrajectoryChart::setVitalZone(std::optional<double> zone)
{
    mZone = zone;
    updateBand();
}

void TrajectoryChart::updateBand()
{
    // Dropped first, so that each early return below leaves no band rather than an outdated one.
    mBand.reset();
    if (!mZone || mShots.isEmpty() || mShots.last().samples.isEmpty())
        return;
    const PointBlank result = analysePointBlank(mNewest, mNewestFlight, *mZone, 0);
    if (!result.best)
        return;
    // Only where the shot is drawn.
    const int lastDrawn = mShots.last().samples.last().yard;
    // A band from 20 to 280 is cut to 20 to 250 for a shot drawn to 250, and left out altogether
    // for one drawn to 15.
    if (result.best->nearLimit > lastDrawn)
        return;
    QList<double> path;
    // The path stays empty when the shot's own sight-in, on the flight's grid, is already the best
    // one; bandName() and description() read an empty path as just that. Otherwise lastDrawn + 1
    // heights cover yard 0 to lastDrawn.
    if (sightInOnGrid(mNewest.mAimDistance, mNewestFlight.mGrid) != result.best->sightIn)
        path = pathSightedIn(mNewest, mNewestFlight, result.best->sightIn).mid(0, lastDrawn + 1);
    for (double &height : path)
        height = shownAs(Quantity::Length, height, mUnits);
    // The zone is kept in inches and halved here: 6 gives 3 in, or 7.62 cm on a metric chart.
    mBand = ChartBand { shownAs(Quantity::Length, *mZone / 2, mUnits), result.best->nearLimit,
        std::min(result.best->farLimit, lastDrawn), result.best->sightIn, std::move(path) };
}

QString TrajectoryChart::bandName() const
{
    if (!mBand || mBand->path.isEmpty())
        return {};
    return chartText(QT_TRANSLATE_NOOP("Chart", "sighted in at %1 for the shaded \u00b1%2"))
        .arg(distanceText(mBand->sightIn, mUnits), heightText(mBand->halfZone, mUnits));
}

// Compares the shots' texts one position at a time and names them by the positions where some shot
// differs from the first. Shots of 150, 150 and 180 grains, otherwise alike, are named by weight
// alone, so the first two share a name. As the texts are rounded for display, a difference too
// small to show does not count.
QStringList TrajectoryChart::legendNames() const
{
    QList<QStringList> texts;
    for (const ChartShot &shot : mShots)
        texts.append(namingTexts(shot.parameters, mUnits));
    QList<int> naming;
    for (int value = 0; value < texts.first().size(); ++value) {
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
    for (int i = 0; i < texts.size(); ++i) {
        QStringList parts;
        // The defaults' texts that stand in for a classic shot served the comparison alone and
        // must not appear in its name.
        for (int value : naming)
            if ((value < kFirstPointMassText
                    || mShots[i].parameters.mModel == BallisticModel::PointMass)
                && !texts[i][value].isEmpty())
                parts.append(texts[i][value]);
        QString name = parts.join(QStringLiteral(" \u00b7 "));
        if (mShots[i].end == ChartShotEnd::Stalled)
            name = chartText(QT_TRANSLATE_NOOP("Chart", "%1 (stalled)")).arg(name);
        else if (mShots[i].end == ChartShotEnd::Diverged)
            name = chartText(QT_TRANSLATE_NOOP("Chart", "%1 (diverged)")).arg(name);
        names.append(name);
    }
    return names;
}

QString TrajectoryChart::description() const
{
    // Has to come before legendNames(), which reads the first shot's texts.
    if (mShots.isEmpty())
        return chartText(QT_TRANSLATE_NOOP("Chart", "No shots fired yet."));
    const QStringList names = legendNames();
    QStringList sentences;
    for (int i = 0; i < mShots.size(); ++i) {
        const ChartShot &shot = mShots[i];
        QStringList facts;
        if (shot.nearZero)
            facts.append(chartText(QT_TRANSLATE_NOOP("Chart", "near zero at %1"))
                             .arg(distanceText(*shot.nearZero, mUnits)));
        if (shot.farZero)
            facts.append(chartText(QT_TRANSLATE_NOOP("Chart", "far zero at %1"))
                             .arg(distanceText(*shot.farZero, mUnits)));
        if (!shot.nearZero && !shot.farZero)
            facts.append(chartText(QT_TRANSLATE_NOOP("Chart", "does not cross the line of sight")));
        if (shot.highest)
            facts.append(
                chartText(QT_TRANSLATE_NOOP("Chart", "highest %1 above the line of sight at %2"))
                    .arg(heightText(shot.highest->path, mUnits),
                        distanceText(shot.highest->yard, mUnits)));
        else
            facts.append(chartText(QT_TRANSLATE_NOOP("Chart", "never above the line of sight")));
        if (shot.end != ChartShotEnd::Flown && !shot.samples.isEmpty())
            facts.append(chartText(QT_TRANSLATE_NOOP("Chart", "drawn to %1"))
                             .arg(distanceText(shot.samples.last().yard, mUnits)));
        // Both texts go in with one call, so a percent sign inside a name is not taken for a place
        // marker.
        sentences.append(chartText(QT_TRANSLATE_NOOP("Chart", "%1: %2."))
                             .arg(names[i], facts.join(QStringLiteral(", "))));
    }
    if (mBand && mBand->path.isEmpty())
        sentences.append(
            chartText(QT_TRANSLATE_NOOP(
                          "Chart", "Shaded: within \u00b1%1 of the line of sight from %2 to %3."))
                .arg(heightText(mBand->halfZone, mUnits), distanceText(mBand->nearLimit, mUnits),
                    distanceText(mBand->farLimit, mUnits)));
    else if (mBand)
        sentences.append(chartText(
            QT_TRANSLATE_NOOP("Chart",
                "Shaded: within \u00b1%1 of the line of sight from %2 to %3 when sighted in at %4 "
                "(the dashed path)."))
                             .arg(heightText(mBand->halfZone, mUnits),
                                 distanceText(mBand->nearLimit, mUnits),
                                 distanceText(mBand->farLimit, mUnits),
                                 distanceText(mBand->sightIn, mUnits)));
    return sentences.join(QLatin1Char(' '));
}

double TrajectoryChart::farthestYard() const
{
    // Starting from 1 covers a chart without shots or samples. Shots ending at 312 and 450 give
    // 450.
    double last = 1;
    for (const ChartShot &shot : mShots) {
        if (!shot.samples.isEmpty())
            last = std::max(last, double(shot.samples.last().yard));
    }
    return last;
}

// The names must run parallel to the shots, oldest first, though the lines come out newest first.
// Lines point into the chart's own shots and samples, so they must be used before a shot is added,
// the units change or the chart is cleared.
QList<TrajectoryChart::ReadoutLine> TrajectoryChart::readoutLines(
    int yard, const QStringList &names) const
{
    QList<ReadoutLine> lines;
    for (int i = int(mShots.size()) - 1; i >= 0; --i) {
        if (const ChartSample *sample = sampleAt(mShots[i], yard))
            lines.append({ &mShots[i], sample,
                chartText(QT_TRANSLATE_NOOP("Chart", "%1: path %2, drift %3, %4"))
                    .arg(names[i], heightText(sample->path, mUnits),
                        heightText(sample->drift, mUnits), speedText(sample->speed, mUnits)) });
    }
    return lines;
}

QStringList TrajectoryChart::readout(int yard) const
{
    QStringList lines { distanceText(yard, mUnits) };
    for (const ReadoutLine &line : readoutLines(yard, legendNames()))
        lines.append(line.text);
    return lines;
}
