#pragma once

#include "units.h"
#include "wording.h"

#include <QString>

// Every kind of quantity the program shows or takes, and its unit in each unit
// system: the one table of symbols, words and conversions. A value is stored
// and flown in the imperial unit; the metric unit is the imperial one
// converted by exactly the operation and constant of its definition.
enum class Quantity {
    Caliber,     // in, mm
    Length,      // in, cm: sight height, path, drift, zones, groups
    Distance,    // yd, m: along the range
    Speed,       // ft/s, m/s
    WindSpeed,   // mph, m/s
    Weight,      // gr, g
    Energy,      // ft-lb, J
    Force,       // lb, N
    Temperature, // degrees F, degrees C
    Altitude,    // ft, m
    Pressure,    // inHg, hPa
    Angle,       // degrees in both
    Percent,     // percent in both
    Ratio,       // no unit: a form factor, a ballistic coefficient's lb/in^2 kept as typed
};

struct Unit {
    // As it follows a number: "in", "ft\u00b7lb", "\u00b0C"; UTF-8, empty for a ratio.
    const char *symbol;
    // The unit in words, as a sentence says "in yards": "yards", "metres per second".
    const char *name;
    // One of it, as a sentence says "within a yard": "a yard", "a metre".
    // The name and the one are English (the results table's units line and
    // vellaro-table use them), marked for translation in the context
    // "Quantity" for a window that shows them.
    const char *one;
    // A table's or a file's column heading for it: "Yards", "Fpe", "Joules".
    const char *heading;
    // A range card's TSV names its columns by it, plain ASCII: "yards",
    // "fps", "ftlb"; empty where no column has it.
    const char *column;
    // Decimals a table or a sentence shows it with.
    int decimals;
    // The imperial value in this unit, and back; the same value for the
    // imperial unit itself.
    double (*fromImperial)(double imperial);
    double (*toImperial)(double shown);
};

const Unit &unitOf(Quantity quantity, UnitSystem units);

// The imperial value shown in the units, and a value shown in the units as
// stored.
inline double shownAs(Quantity quantity, double imperial, UnitSystem units)
{
    return unitOf(quantity, units).fromImperial(imperial);
}
inline double storedFrom(Quantity quantity, double shown, UnitSystem units)
{
    return unitOf(quantity, units).toImperial(shown);
}

// The unit's symbol, name, one, heading and column as text; the name in
// the reader's language where a window's sentence says it.
QString unitSymbol(Quantity quantity, UnitSystem units);
QString unitName(Quantity quantity, UnitSystem units, Wording wording = Wording::Files);
QString unitOne(Quantity quantity, UnitSystem units);
QString unitHeading(Quantity quantity, UnitSystem units);
QString unitColumn(Quantity quantity, UnitSystem units);

// Whether the units are the ones values are stored and flown in, the
// imperial: their tables have always gone without a line naming them, and
// their files without a suffix.
bool isStoredUnits(UnitSystem units);
// The suffix of a file's base name for outputs in the units: "" or "_m".
QString unitsFileSuffix(UnitSystem units);

// A value in its unit as shown, "12.5 cm": the decimals given, a space, the
// symbol (none for a symbol that is empty).
QString quantityText(Quantity quantity, double shown, int decimals, UnitSystem units);
