#pragma once

#include "optionrules.h"

// The measured air's options: a station pressure (the pressure's row,
// --pressure) or a sea-level one, and a humidity. The sweep takes the
// values; where the pressure comes from goes into the base shot once a saved
// load has set it.

// --sea-level-pressure's value, or a sweep of them, into the pressure's axis.
Outcome<void> readSeaLevelPressure(Reading &reading);
// The source of a pressure given; a load's stays when none is.
Outcome<void> readPressureSource(Reading &reading);
// A humidity belongs to a measured air.
Outcome<void> refuseHumidityInStandardAir(Reading &reading);
