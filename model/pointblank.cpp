#include "pointblank.h"

#include "flightvalues.h"
#include "shot.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

double slopeFor(const Shot &shot, const QList<double> &sightDrops, int sightIn)
{
    return (sightDrops[sightIn] + shot.mSightHeight) / sightIn;
}

// The drops a sight-in is worked from: a sloped shot is sighted in on level
// ground, from the level flight of the same shot on the same grid.
QList<double> sightInDrops(const Shot &shot, const Flight &flight)
{
    if (!shot.isSloped())
        return flight.mDrops;
    Shot level = shot;
    level.mShootingAngle = 0;
    return level.fly(flight.mGrid).mDrops;
}

// The yards both flights reach; a sight-in beyond the level flight's reach
// has no slope.
Flight withinSightIns(const Flight &flown, qsizetype sightDrops)
{
    Flight trimmed = flown;
    const qsizetype count = std::min(sightDrops, flown.mDrops.size());
    trimmed.mVelocities.resize(count);
    trimmed.mDrops.resize(count);
    trimmed.mDrifts.resize(count);
    trimmed.mTimes.resize(count);
    trimmed.mDistances.resize(count);
    return trimmed;
}

// Finds the best sight-in without trying every sight-in against every yard.
//
// For a yard n >= 0, n * slope rounds monotonically in the slope, and so does
// the subtraction after it: with the sight-ins ordered by slope, every yard's
// path never falls from one sight-in to the next. So the highest point never
// falls, the yards within the zone only ever grow in number, and each yard
// enters the zone at one place in that order, found by bisection. This holds
// for the rounded doubles themselves, so the result is the one trying every
// pair would give, ties included; the path need not be concave (and is not:
// the samples' whole-millisecond times make its steps uneven).
class SightInSearch {
public:
    SightInSearch(
        const Shot &shot, const Flight &flown, const QList<double> &sightDrops, double half)
        : mSightHeight(shot.mSightHeight), mFlown(flown), mHalf(half)
    {
        const int count = int(flown.mDrops.size());
        mOrder.reserve(count - 1);
        for (int k = 1; k < count; ++k)
            mOrder.push_back({ slopeFor(shot, sightDrops, k), k });
        std::sort(mOrder.begin(), mOrder.end(), [](const Candidate &a, const Candidate &b) {
            return a.slope < b.slope || (a.slope == b.slope && a.sightIn < b.sightIn);
        });
    }

    std::optional<int> best() const
    {
        const int candidates = int(mOrder.size());
        const int yards = candidates + 1;
        // Where in the order each yard first reaches the zone's lower edge, and
        // the yards sorted by it (the count of candidates: never).
        std::vector<int> enters(yards);
        std::vector<int> start(candidates + 2, 0);
        for (int n = 0; n < yards; ++n) {
            enters[n] = firstWithin(n);
            ++start[enters[n] + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<int> byEntry(yards);
        {
            std::vector<int> fill(start.begin(), start.end() - 1);
            for (int n = 0; n < yards; ++n)
                byEntry[fill[enters[n]]++] = n;
        }
        const int low = enters[byEntry[0]];
        if (low == candidates || highest(low) > mHalf)
            return std::nullopt;
        const int high = lastAtMost(low, candidates - 1, mHalf);

        // The yards within the zone, grown in order; a yard's link points past
        // it once it is in, so the first yard after a run is found in near
        // constant time.
        std::vector<int> next(yards + 1);
        std::iota(next.begin(), next.end(), 0);
        const auto runEnd = [&next](int yard) {
            while (next[yard] != yard) {
                next[yard] = next[next[yard]];
                yard = next[yard];
            }
            return yard;
        };

        std::vector<int> far(candidates, -1);
        int nearest = yards;
        int farthest = -1;
        for (int j = low; j <= high; ++j) {
            for (int i = start[j]; i < start[j + 1]; ++i) {
                const int n = byEntry[i];
                next[n] = n + 1;
                nearest = std::min(nearest, n);
            }
            far[j] = runEnd(nearest) - 1;
            farthest = std::max(farthest, far[j]);
        }

        // Among the farthest, the highest point is lowest at the least slope
        // and the same up to some place in the order; then the nearer sight-in.
        int first = low;
        while (far[first] != farthest)
            ++first;
        const int last = lastAtMost(first, high, highest(first));
        int sightIn = mOrder[first].sightIn;
        for (int j = first; j <= last; ++j)
            if (far[j] == farthest)
                sightIn = std::min(sightIn, mOrder[j].sightIn);
        return sightIn;
    }

private:
    struct Candidate {
        double slope;
        int sightIn;
    };

    double path(int candidate, int yard) const
    {
        return pathAt(yard, mOrder[candidate].slope, mSightHeight, mFlown.mDrops[yard]);
    }

    double highest(int candidate) const
    {
        double top = path(candidate, 0);
        for (int n = 1; n <= int(mOrder.size()); ++n)
            top = std::max(top, path(candidate, n));
        return top;
    }

    // The first candidate at which the yard is at or above the zone's lower
    // edge, or the count of candidates when none is.
    int firstWithin(int yard) const
    {
        int lo = 0;
        int hi = int(mOrder.size());
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (path(mid, yard) >= -mHalf)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }

    // The last candidate from `from` to `to` whose highest point is at most
    // the limit; `from`'s must be.
    int lastAtMost(int from, int to, double limit) const
    {
        int lo = from;
        int hi = to;
        while (lo < hi) {
            const int mid = hi - (hi - lo) / 2;
            if (highest(mid) <= limit)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

    const double mSightHeight;
    const Flight &mFlown;
    const double mHalf;
    std::vector<Candidate> mOrder;
};

} // namespace

std::optional<int> energyRange(const Shot &shot, const Flight &flown, double minimumEnergy)
{
    const int count = int(flown.mVelocities.size());
    if (count == 0)
        return std::nullopt;
    if (minimumEnergy <= 0)
        return count - 1;
    int last = -1;
    while (last + 1 < count && energyOf(flown.mVelocities[last + 1], shot.mWeight) >= minimumEnergy)
        ++last;
    return last < 0 ? std::nullopt : std::optional<int>(last);
}

QList<double> pathSightedIn(const Shot &shot, const Flight &flight, int sightIn)
{
    // A sloped shot is sighted in on level ground, as the analysis does.
    const double slope = slopeFor(shot, sightInDrops(shot, flight), sightIn);
    QList<double> path;
    path.reserve(flight.mDrops.size());
    for (int n = 0; n < int(flight.mDrops.size()); ++n)
        path.append(pathAt(n, slope, shot.mSightHeight, flight.mDrops[n]));
    return path;
}

PointBlankSightIn describeSightIn(const Shot &shot, const Flight &flight, int sightIn, double zone)
{
    return describeSightIn(shot, flight, sightInDrops(shot, flight), sightIn, zone);
}

PointBlankSightIn describeSightIn(const Shot &shot, const Flight &flight,
    const QList<double> &sightDrops, int sightIn, double zone)
{
    const double half = zone / 2;
    const double slope = slopeFor(shot, sightDrops, sightIn);
    const int count = int(flight.mDrops.size());
    PointBlankSightIn figures;
    figures.sightIn = sightIn;
    figures.highest = pathAt(0, slope, shot.mSightHeight, flight.mDrops[0]);
    std::optional<int> nearLimit;
    bool runOpen = true;
    for (int n = 0; n < count; ++n) {
        const double path = pathAt(n, slope, shot.mSightHeight, flight.mDrops[n]);
        if (path > figures.highest) {
            figures.highest = path;
            figures.highestAt = n;
        }
        if (path >= -half) {
            if (!nearLimit)
                nearLimit = figures.farLimit = n;
            else if (runOpen)
                figures.farLimit = n;
        } else if (nearLimit) {
            runOpen = false;
        }
        if (path >= 0) {
            if (!figures.nearZero)
                figures.nearZero = n;
            figures.farZero = n;
        }
        if (n == 50)
            figures.at50 = path;
        if (n == 100)
            figures.at100 = path;
    }
    figures.nearLimit = nearLimit.value_or(0);
    return figures;
}

namespace {

PointBlank analyseSightIns(const Shot &shot, const Flight &flown, const QList<double> &sightDrops,
    double zone, double minimumEnergy)
{
    PointBlank result;
    result.energyRange = energyRange(shot, flown, minimumEnergy);
    if (flown.mDrops.size() < 2) {
        result.finding = PointBlank::Finding::SingleSample;
        return result;
    }
    const std::optional<int> sightIn = SightInSearch(shot, flown, sightDrops, zone / 2).best();
    if (!sightIn) {
        result.finding = PointBlank::Finding::NoUsableSightIn;
        return result;
    }
    result.finding = PointBlank::Finding::SightInFound;
    result.best = describeSightIn(shot, flown, sightDrops, *sightIn, zone);
    if (result.energyRange)
        result.effectiveRange = std::min(result.best->farLimit, *result.energyRange);
    return result;
}

} // namespace

PointBlank analysePointBlank(
    const Shot &shot, const Flight &flight, double zone, double minimumEnergy)
{
    const QList<double> sightDrops = sightInDrops(shot, flight);
    if (sightDrops.size() < flight.mDrops.size())
        return analyseSightIns(
            shot, withinSightIns(flight, sightDrops.size()), sightDrops, zone, minimumEnergy);
    return analyseSightIns(shot, flight, sightDrops, zone, minimumEnergy);
}
