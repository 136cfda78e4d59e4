#pragma once

#include "stability.h"
#include "standarddrag.h"
#include "wording.h"

#include <QString>

#include <optional>

struct Shot;

// The point-mass model's settings: the drag table, the form factor, the
// ballistic coefficient, the shooting angle and the wind's direction. The
// classic model knows none of them.

// The values among them are rows of the parameter table (parameters.h); the
// drag table is a named choice, kept here with the texts that name them.

// The drag table's name on the command line and in the load book: sphere,
// g1, g7; and the table of such a name, if any.
QString dragFunctionName(DragFunction function);
std::optional<DragFunction> dragFunctionNamed(const QString &name);

// The twist's hand as the command line, the load book and the pane name it:
// right, left; and the hand of such a name, if any.
QString twistHandName(TwistHand hand);
std::optional<TwistHand> twistHandNamed(const QString &name);

// How the pane's results table names a point-mass shot's settings that are
// not their defaults, after "Point-mass model": "(G1, BC 0.190), 20.0° uphill,
// wind from 90°"; the default shot's is "(standard sphere)". English in every
// language, as the table is.
QString pointMassDescription(const Shot &shot);

// Each setting on its own, as a legend names it: "standard sphere", "form
// factor 1.30" or "G1, BC 0.190"; "level" or "20.0° uphill"; "wind from 90°"
// (context "PointMassSettings").
QString dragText(const Shot &shot, Wording wording = Wording::Files);
QString angleText(const Shot &shot, Wording wording = Wording::Files);
QString windFromText(const Shot &shot, Wording wording = Wording::Files);

// Whether the shot's settings differ from the defaults, each on its own.
bool hasOwnDrag(const Shot &shot); // a standard projectile, or a form factor not 1
bool isSlopedShot(const Shot &shot);
bool hasOwnWindDirection(const Shot &shot);

// The wind direction as a clock position, where it has one ("3 o'clock"), in
// the reader's language.
QString clockPosition(double windDirection);
