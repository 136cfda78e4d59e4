#include "hitrange.h"

#include "flightvalues.h"
#include "hitprobability.h"
#include "shot.h"

#include <algorithm>
#include <cmath>

namespace {

double pathOf(const HitFlights &flights, const QList<double> &drops, int distance)
{
    return pathAt(distance, flights.sightSlope, flights.sightHeight, drops[distance]);
}

// Whether every flight the row reads reaches the distance, and with a judged
// range the sample past it.
bool reaches(const HitFlights &flights, Hold hold, int distance)
{
    const qsizetype reach = std::min({ flights.drops.size(), flights.fasterDrops.size(),
        flights.slowerDrops.size(), flights.windierDrifts.size() });
    if (distance >= reach)
        return false;
    return hold == Hold::DeadOn || distance + 1 < flights.drops.size();
}

HitRow rowAt(const Dispersion &dispersion, const HitFlights &flights, int distance)
{
    const double path = pathOf(flights, flights.drops, distance);
    const double dYdV = (pathOf(flights, flights.fasterDrops, distance)
                            - pathOf(flights, flights.slowerDrops, distance))
        / 20;
    const double dXdW = flights.windierDrifts[distance] - flights.drifts[distance];
    const double aim = (dispersion.group / kFiveShotSpreadInSigmas) * distance / 100;
    const double vertical = dYdV * dispersion.velocitySd;
    double sumY = aim * aim + vertical * vertical;
    if (dispersion.hold == Hold::Range) {
        // The path's slope between its neighbours, the line of sight's rise
        // less the drop's: at the indices this is half the paths' difference,
        // but two samples lie up to two steps' travel nearer or farther apart
        // than two units, which near the top of the path outweighs the slope.
        const double apart = flights.positions
            ? (*flights.positions)[distance + 1] - (*flights.positions)[distance - 1]
            : 2;
        const double dYdR = flights.sightSlope
            - (flights.drops[distance + 1] - flights.drops[distance - 1]) / apart;
        const double judged = dYdR * dispersion.rangeSd;
        sumY = sumY + judged * judged;
    }
    const double horizontal = dXdW * dispersion.windSd;
    const double sy = std::sqrt(sumY);
    const double sx = std::sqrt(aim * aim + horizontal * horizontal);
    const double bias = dispersion.hold == Hold::DeadOn ? path : 0;
    return { distance, hitProbability(dispersion.zone / 2, bias, sx, sy), bias, sy, sx,
        energyOf(flights.velocities[distance], flights.weight) };
}

// A flight's series read where another flight took its samples (ft from the
// muzzle), straight between its own; it ends where that flight ends.
QList<double> seriesWhere(const Flight &flight, const QList<double> &series, const Flight &other)
{
    const QList<double> &at = flight.mDistances;
    QList<double> values;
    values.reserve(other.mDistances.size());
    qsizetype i = 0;
    for (double x : other.mDistances) {
        while (i + 2 < at.size() && at[i + 1] <= x)
            ++i;
        if (i + 1 >= at.size() || x > at.back())
            break;
        const double share = (x - at[i]) / (at[i + 1] - at[i]);
        values.append(series[i] + share * (series[i + 1] - series[i]));
    }
    return values;
}

} // namespace

HitTable hitTable(
    const Dispersion &dispersion, const HitFlights &flights, int from, int to, int step)
{
    HitTable table;
    bool unbroken = true;
    for (int distance = from; distance <= to; distance += step) {
        if (distance < 1 || !reaches(flights, dispersion.hold, distance))
            break;
        const HitRow row = rowAt(dispersion, flights, distance);
        table.rows.append(row);
        unbroken = unbroken && row.probability >= dispersion.threshold
            && row.energy >= dispersion.minimumEnergy;
        if (unbroken)
            table.ethicalRange = distance;
    }
    return table;
}

HitTable flyHitTable(
    const Shot &shot, const Dispersion &dispersion, SampleGrid grid, int from, int to, int step)
{
    // The sensitivities' steps: far enough apart to stand above the series'
    // rounding, near enough for the path to be straight between them.
    constexpr double kVelocityStep = 10;
    constexpr double kWindStep = 1;
    const Flight nominal = shot.fly(grid);
    Shot changed = shot;
    changed.mMuzzleVelocity = shot.mMuzzleVelocity + kVelocityStep;
    const Flight faster = changed.fly(grid);
    changed.mMuzzleVelocity = shot.mMuzzleVelocity - kVelocityStep;
    const Flight slower = changed.fly(grid);
    changed = shot;
    changed.mCrossWind = shot.mCrossWind + kWindStep;
    const Flight windier = changed.fly(grid);
    // Each flight's samples lie up to a step's travel past their yards, each
    // its own share of a step: the other flights are read where the shot's
    // samples lie, so that their differences are the changes' alone.
    const QList<double> fasterDrops = seriesWhere(faster, faster.mDrops, nominal);
    const QList<double> slowerDrops = seriesWhere(slower, slower.mDrops, nominal);
    const QList<double> windierDrifts = seriesWhere(windier, windier.mDrifts, nominal);
    QList<double> positions;
    positions.reserve(nominal.mDistances.size());
    for (double feet : nominal.mDistances)
        positions.append(onGridFromFeet(feet, grid));
    const HitFlights flights { nominal.mDrops, nominal.mDrifts, nominal.mVelocities, fasterDrops,
        slowerDrops, windierDrifts, nominal.mSightSlope, shot.mSightHeight, shot.mWeight,
        &positions };
    Dispersion onGrid = dispersion;
    onGrid.rangeSd = sightInOnGrid(dispersion.rangeSd, grid);
    return hitTable(onGrid, flights, from, to, step);
}
