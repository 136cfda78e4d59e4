#pragma once

#include "outcome.h"

struct EntryRule;
struct Shot;

// What a shooter measured at a whole distance: a chronograph's reading, or the
// centre of a group against the line of sight with the shot's own sight-in.
enum class Measure { Speed, Path };

struct Measurement {
    Measure measure;
    int distance; // yd, the sample the value is compared with
    double value; // ft/s, or in above the line of sight
};

// The knob of the drag a fit turns: the one the shot's drag table offers, the
// sphere's form factor or the G1 and G7 tables' ballistic coefficient.
struct DragKnob {
    const char *name;  // in sentences, "form factor"
    const char *label; // on vellaro-table's fit line, "form-factor"
    double Shot::*member;
    const EntryRule &rule; // its limits
    bool largerMeansMoreDrag;
};

const DragKnob &dragKnob(const Shot &shot);

// The whole distances a measurement may be taken at, the table's yards.
const EntryRule &fitDistanceRule();
// The values a measurement may have, before they are flown.
const EntryRule &measuredRule(Measure measure);

// The flown shot's speed or path at the distance; NaN when the flight did not
// reach it.
double valueAt(const Shot &flown, Measure measure, int distance);

struct DragFit {
    double knob;  // rounded to three decimals
    double model; // the shot's value at the distance, flown with that knob
};

// Fits the shot's drag knob to the measurement by bisection between the knob's
// limits, sixty halvings, after flying both limits; refused, with the range
// the limits give, when neither reaches it. The shot's own knob is not used.
Outcome<DragFit> fitDrag(const Shot &shot, const Measurement &measurement);
