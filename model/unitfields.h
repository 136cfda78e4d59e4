#pragma once

#include "outcome.h"
#include "parameters.h"
#include "units.h"

#include <QList>
#include <QString>

struct Shot;

// The parameters as a user types and reads them in a unit system. The
// imperial system is the parameter table itself; a metric value is checked
// against the rule derived from the imperial one, then converted to the
// stored imperial value by the quantity's conversion. The sight-in distance
// is kept in yards and shown on the units' grid, as a flight puts it there.

// How the field shows the value: its decimals, and its unit for a chart's
// legend and a card, %1 the value, in the reader's words (context
// "Parameters").
int shownDecimals(Parameter parameter, UnitSystem units);
QString legendFormat(Parameter parameter, UnitSystem units);

// The field's label, with its shortcut, in the reader's language.
QString parameterLabel(Parameter parameter);
// The field's status tip in the units, its accepted values in place of %1.
QString parameterStatusTip(Parameter parameter, UnitSystem units);

// A typed parameter's range and refusals in the units. The metric range is
// the imperial one converted by the parameter's quantity and rounded inward
// to the metric decimals (a bound within 1e-9 of a decimal is that decimal):
// every value it accepts is one the imperial range and the book accept.
const EntryRule &parameterRule(Parameter parameter, UnitSystem units);

// The altitudes as shown in the units: feet, or whole metres.
QList<double> altitudeChoices(UnitSystem units);
// "1.27 to 38.1", or the altitudes listed.
QString acceptedValues(Parameter parameter, UnitSystem units);

// Converts typed text by the units' rule; the value is in the typed units.
Outcome<double> parseParameter(Parameter parameter, const QString &text, UnitSystem units);

// A value typed in the units as the shot stores it, and back.
double storedValue(Parameter parameter, double typed, UnitSystem units);
double shownValue(Parameter parameter, double stored, UnitSystem units);
// Stores values typed in the units by the one path for values into a shot,
// each converted first.
void applyTypedValues(Shot &shot, ParameterValues values, UnitSystem units);
// The shot's value of the parameter in the shot's units.
double shownValue(const Shot &shot, Parameter parameter, UnitSystem units);

// The point-blank analysis' zone (cm or in) and energy floor (J or ft-lb).
const AnalysisField &vitalZoneField(UnitSystem units);
const AnalysisField &minimumEnergyField(UnitSystem units);
double storedZone(double typed, UnitSystem units);   // in
double storedEnergy(double typed, UnitSystem units); // ft-lb
