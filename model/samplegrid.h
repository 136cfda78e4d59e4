#pragma once

#include "units.h"

// Where a flight takes its samples: sample k is the first step past k yards,
// or past k metres. The shot's own values are the same either way.
enum class SampleGrid { Yards, Metres };

// Whether a step that ends x feet from the muzzle takes sample i.
inline bool takesSample(int i, double x, SampleGrid grid)
{
    if (grid == SampleGrid::Metres)
        return i < x * units::kMetresPerFoot;
    return i < x / units::kFeetPerYard;
}
