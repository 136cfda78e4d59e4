#pragma once

#include "dragfit.h"
#include "optionrules.h"

struct ParameterField;

// The readers of the run's own options: each fills its field of the request
// from the option's value, or refuses the value.

Outcome<void> refuseArguments(Reading &reading); // no positional arguments
Outcome<void> readUnits(Reading &reading);       // the sweep, in the units
Outcome<void> readJobs(Reading &reading);        // or one per core
Outcome<void> readShard(Reading &reading);
// --fit-speed or --fit-path, in the run's units.
Reader fitReader(Measure measure);
// --point-blank's zone, and its energy floor (none unless given).
Outcome<void> readZone(Reading &reading);
Outcome<void> readMinimumEnergy(Reading &reading);
// A value, or a sweep of them, into the sweep.
Reader parameterReader(const ParameterField &field);
// The sweep's size and the shard's part of it.
Outcome<void> readSweepSize(Reading &reading);
// The base shot, once read, into the sweep.
Outcome<void> handBaseToSweep(Reading &reading);
Outcome<void> readChart(Reading &reading);
// With --write: no two shots written to the same file.
Outcome<void> checkFileNames(Reading &reading);
