#pragma once

#include "dragfit.h"
#include "outcome.h"

#include <QByteArray>
#include <QString>

class QIODevice;
struct Request;

// vellaro-table's --fit-speed and --fit-path: the drag's knob fitted to a
// value measured at a distance, VALUE@DISTANCE.

// The measurement an option's text gives in the units, or the sentence that
// refuses it.
Outcome<Measurement> parseMeasurement(Measure measure, const QString &text, UnitSystem units);

// The header line and the fit's line: knob, fitted value, distance, the
// measured value and the model's, as the table shows them.
QByteArray fitLines(const DragKnob &knob, const Measurement &measurement, const DragFit &fit);

// Fits the request's one shot, saves it with the fitted knob when a load is
// to be saved, and prints the lines; returns the exit status.
int runFit(const Request &request, QIODevice &out, QIODevice &err);
