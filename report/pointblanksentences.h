#pragma once

#include "units.h"

#include <QString>

struct Flight;
struct PointBlank;
struct Shot;

// The point-blank analysis of a shot's flight said in sentences, as the
// point-blank window and the range card show it, in the units the flight was
// sampled for: where to sight in and what that gives for a vital zone, how far
// the ball keeps a minimum energy (0: no floor), and the effective range. The
// zone and the energy are as typed in those units: inches and ft-lb, or
// centimetres and joules.
QString pointBlankSentences(const Shot &shot, const Flight &flight, const PointBlank &result,
    double zone, double minimumEnergy, UnitSystem units);
