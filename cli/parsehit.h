#pragma once

#include "optionrules.h"

// The hit probability's options. The zone is read with the run's other
// outputs; the spread's values once a saved load has set the base shot, into
// its dispersion, which the range card follows too.

// --hit-probability's zone, kept as given in the run's units.
Outcome<void> readHitZone(Reading &reading);
// Any of the hit probability's options makes the base shot's dispersion: the
// load's, or else the values' initial ones in the run's units, with the values
// given in their place.
Outcome<void> readDispersion(Reading &reading);
