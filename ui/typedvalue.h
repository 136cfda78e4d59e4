#pragma once

#include "units.h"

// A value the user typed into a field, with the units it was typed in. A
// switch of units shows it converted, rounded to the field's decimals; a
// switch back shows it as typed, not the rounded value converted again.
struct TypedValue {
    double value;
    UnitSystem units;
};
