#pragma once

#include "units.h"

#include <cmath>

// Where a flight takes its samples: sample k is the first step past k yards,
// or past k metres. The shot's own values are the same either way.
enum class SampleGrid { Yards, Metres };

// The grid a table in the units is sampled on: whole yards or whole metres.
inline SampleGrid sampleGrid(UnitSystem units)
{
    return units == UnitSystem::Metric ? SampleGrid::Metres : SampleGrid::Yards;
}

// Whether a step that ends x feet from the muzzle takes sample i.
inline bool takesSample(int i, double x, SampleGrid grid)
{
    if (grid == SampleGrid::Metres)
        return i < x * units::kMetresPerFoot;
    return i < x / units::kFeetPerYard;
}

// Where a point x feet from the muzzle lies on the grid, in its yards or
// metres, as takesSample places the samples.
inline double onGridFromFeet(double x, SampleGrid grid)
{
    if (grid == SampleGrid::Metres)
        return x * units::kMetresPerFoot;
    return x / units::kFeetPerYard;
}

// A distance on one grid on the other: yards in metres, or metres in yards.
inline double distanceOnGrid(double distance, SampleGrid from, SampleGrid to)
{
    if (from == to)
        return distance;
    return to == SampleGrid::Metres ? distance * units::kMetresPerYard
                                    : distance / units::kMetresPerYard;
}

// A whole distance on the grid in inches.
inline double gridInches(int distance, SampleGrid grid)
{
    if (grid == SampleGrid::Metres)
        return distance / units::kMetresPerInch;
    return distance * 36;
}

// The sight-in distance in yards as a distance on the grid, and back. To a
// billionth, so that a whole number of metres typed comes back as typed
// (46 m is 50.306211724 yd and flies at 46 m; 50 yd flies at 45.72 m).
inline double sightInOnGrid(double yards, SampleGrid grid)
{
    if (grid == SampleGrid::Yards)
        return yards;
    return std::round(yards * units::kMetresPerYard * 1e9) / 1e9;
}
inline double sightInYards(double onGrid, SampleGrid grid)
{
    if (grid == SampleGrid::Yards)
        return onGrid;
    return std::round(onGrid / units::kMetresPerYard * 1e9) / 1e9;
}
