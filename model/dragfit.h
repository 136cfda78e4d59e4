#pragma once

#include "outcome.h"
#include "units.h"

#include <QString>

struct EntryRule;
struct Flight;
struct Shot;

// What a shooter measured at a whole distance: a chronograph's reading, or the
// centre of a group against the line of sight with the shot's own sight-in.
enum class Measure { Speed, Path };

// In the fit's units: a metric measurement is taken at whole metres, in m/s
// or cm.
struct Measurement {
    Measure measure;
    int distance; // yd or m, the sample the value is compared with
    double value; // ft/s or m/s, or in or cm above the line of sight
};

// The knob of the drag a fit turns: the one the shot's drag table offers, the
// sphere's form factor or the G1 and G7 tables' ballistic coefficient.
// Its words are English, marked for translation in the context "DragFit".
struct DragKnob {
    const char *label; // on vellaro-table's fit line, "form-factor"
    double Shot::*member;
    const EntryRule &rule; // its limits
    bool largerMeansMoreDrag;
    // The refusals that name it, whole: %1 and %2 its limits, then the
    // distance; or the value, its unit, the distance and the range the limits
    // give (at most %6, or %6 to %7).
    const char *noneCarries;
    const char *noneGivesAtMost;
    const char *noneGivesRange;
};

const DragKnob &dragKnob(const Shot &shot);

// The whole distances a measurement may be taken at, the table's yards or
// metres.
const EntryRule &fitDistanceRule(UnitSystem units);
// The values a measurement may have, before they are flown.
const EntryRule &measuredRule(Measure measure, UnitSystem units);
// "yd" or "m"; "ft/s", "m/s", "in" or "cm".
QString distanceUnit(UnitSystem units);
QString measuredUnit(Measure measure, UnitSystem units);

// Typed text by those rules: a whole distance, and a value.
Outcome<int> parseFitDistance(const QString &text, UnitSystem units);
Outcome<double> parseMeasured(Measure measure, const QString &text, UnitSystem units);

// The flight's speed or path at the distance on its grid, in ft/s or in; NaN
// when the flight did not reach it.
double valueAt(const Shot &shot, const Flight &flight, Measure measure, int distance);

struct DragFit {
    double knob;  // rounded to three decimals
    double model; // the shot's value at the distance flown with that knob, in the units
};

// Fits the shot's drag knob to the measurement by bisection between the knob's
// limits, sixty halvings, after flying both limits; refused, with the range
// the limits give, when the value as shown lies outside it, and with the range
// the knobs that carry the ball to the distance give when the bisection closes
// on the edge of that reach. The shot's own knob is not used. The shot is
// flown on the units' grid; the measurement and the sentences are in them.
Outcome<DragFit> fitDrag(const Shot &shot, const Measurement &measurement, UnitSystem units);
