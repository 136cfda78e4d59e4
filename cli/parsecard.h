#pragma once

#include "optionrules.h"

// The range card's options, read once the sweep's size and --point-blank's
// values are known.

// --point-blank and --min-energy, read as for their own lines in the run's
// units, set the card's summary; the window's first values unless given.
Outcome<void> readCardSummary(Reading &reading);
// The card's file, whose extension names its format.
Outcome<void> readCardFile(Reading &reading);
// The card's distances, or without a card --hit-probability's rows.
Outcome<void> readCardRange(Reading &reading);
Outcome<void> readClick(Reading &reading);
