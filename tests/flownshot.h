#pragma once

#include "samplegrid.h"
#include "shot.h"

// A shot with its flight on the grid of a unit system, as the window and the
// command line hand both to what reads a flight.
struct FlownShot {
    Shot shot;
    Flight flight;
    UnitSystem units = UnitSystem::Imperial;
};

inline FlownShot flownShot(const Shot &shot, UnitSystem units = UnitSystem::Imperial)
{
    return { shot, shot.fly(sampleGrid(units)), units };
}
