#pragma once

#include "units.h"

#include <QString>

struct Dispersion;
struct HitTable;

// The threshold as the fraction a hunter says, reduced: 0.9 is 9 in 10,
// 0.95 is 19 in 20, 0.75 is 3 in 4 (to a thousandth).
struct ShotsIn {
    int hits;
    int shots;
};
ShotsIn shotsIn(double threshold);

// The hit table's finding said in one sentence, in the units its rows were
// flown in: how far the share of shots lands in the zone, held dead on or for
// the range, and what ends it (the share, or the energy floor); or why no
// distance will do. The dispersion is as the shot stores it (inches, ft-lb).
QString hitSentence(const HitTable &table, const Dispersion &dispersion, UnitSystem units);
