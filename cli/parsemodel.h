#pragma once

#include "optionrules.h"

// The model's options, read into the base shot once a saved load has set
// it: the model, the drag table and the form factor. The swept settings are
// only checked against the table here; the sweep sets them.

// A model other than the base shot's starts from the default settings.
Outcome<void> readModel(Reading &reading);
// A table other than the base shot's starts from form factor 1.
Outcome<void> readDrag(Reading &reading);
// A coefficient belongs to a standard table, a form factor to the sphere.
Outcome<void> refuseCoefficientWithSphere(Reading &reading);
Outcome<void> readFormFactor(Reading &reading);
// A bullet's length and twist (swept or not) and the twist's hand, once the
// model and table are known: a bullet's table only, both together (given or
// the load's); a twist given turns right unless --twist-left says left.
Outcome<void> readTwist(Reading &reading);
// --stability: the bullet's stability for each shot, which needs its twist.
Outcome<void> readStability(Reading &reading);
