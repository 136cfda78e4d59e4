/*
 * Works out, distance by distance, how likely a shot is to land in the zone and how much energy it
 * brings. The flying overload makes three changed flights beside the nominal one and bundles
 * references to their series. hitTable walks the distances and stops at the first one that reaches
 * refuses; rowAt turns the differences between flights into vertical and sideways spreads for
 * hitProbability. The checks in hitTable have to come before rowAt, which indexes the series
 * directly.
 */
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
    // A range hold makes rowAt read drops[distance + 1] for its slope, so one more sample is
    // needed.
    return hold == Hold::DeadOn || distance + 1 < flights.drops.size();
}

HitRow rowAt(const Dispersion &dispersion, const HitFlights &flights, int distance)
{
    const double path = pathOf(flights, flights.drops, distance);
    // Inches of height per ft/s, the two flights being 20 ft/s apart. Heights of 1 and -1 in give
    // 0.1, and a velocity spread of 15 ft/s then adds 1.5 in.
    const double dYdV = (pathOf(flights, flights.fasterDrops, distance)
                            - pathOf(flights, flights.slowerDrops, distance))
        / 20;
    const double dXdW = flights.windierDrifts[distance] - flights.drifts[distance];
    // A group of 3.06 in is a spread of 1 in at 100 and, growing with distance, 2 in at 200.
    const double aim = (dispersion.group / kFiveShotSpreadInSigmas) * distance / 100;
    const double vertical = dYdV * dispersion.velocitySd;
    double sumY = aim * aim + vertical * vertical;
    if (dispersion.hold == Hold::Range) {
        // Centred difference over two samples; hitTable's floor of 1 keeps distance - 1 inside the
        // list.
        const double dYdR = (pathOf(flights, flights.drops, distance + 1)
                                - pathOf(flights, flights.drops, distance - 1))
            / 2;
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
        // Once a row fails, unbroken stays false, so later rows that pass are listed but don't
        // move the range.
        if (unbroken)
            table.ethicalRange = distance;
    }
    return table;
}

HitTable flyHitTable(
    const Shot &shot, const Dispersion &dispersion, SampleGrid grid, int from, int to, int step)
{
    return flyHitTable(shot, shot.fly(grid), dispersion, from, to, step);
}

HitTable flyHitTable(const Shot &shot, const Flight &nominal, const Dispersion &dispersion,
    int from, int to, int step)
{
    // The sensitivities' steps: far enough apart to stand above the series'
    // rounding, near enough for the path to be straight between them.
    constexpr double kVelocityStep = 10;
    constexpr double kWindStep = 1;
    const SampleGrid grid = nominal.mGrid;
    Shot changed = shot;
    changed.mMuzzleVelocity = shot.mMuzzleVelocity + kVelocityStep;
    const Flight faster = changed.fly(grid);
    changed.mMuzzleVelocity = shot.mMuzzleVelocity - kVelocityStep;
    const Flight slower = changed.fly(grid);
    // Starts afresh from the shot, so the wind flight has the nominal muzzle velocity.
    changed = shot;
    changed.mCrossWind = shot.mCrossWind + kWindStep;
    const Flight windier = changed.fly(grid);
    const HitFlights flights { nominal.mDrops, nominal.mDrifts, nominal.mVelocities, faster.mDrops,
        slower.mDrops, windier.mDrifts, nominal.mSightSlope, shot.mSightHeight, shot.mWeight };
    Dispersion onGrid = dispersion;
    onGrid.rangeSd = sightInOnGrid(dispersion.rangeSd, grid);
    return hitTable(onGrid, flights, from, to, step);
}
