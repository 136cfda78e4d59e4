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
