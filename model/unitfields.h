#pragma once

#include "outcome.h"
#include "parameters.h"
#include "samplegrid.h"
#include "units.h"

#include <QList>
#include <QString>

struct Shot;

// The parameters as a user types and reads them in a unit system. The
// imperial system is the parameter table itself; a metric value is checked
// against the rule derived from the imperial one, then converted to the
// stored imperial value by the quantity's conversion. The sight-in distance
// is the exception: it is kept in the shot's own units, as it picks a sample.

// How the field shows the value: its decimals, and its unit for a chart's
// legend, UTF-8, %1 the value.
int shownDecimals(Parameter parameter, UnitSystem units);
const char *legendFormat(Parameter parameter, UnitSystem units);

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
double shownValue(const Shot &shot, Parameter parameter);

// The point-blank analysis' zone (cm or in) and energy floor (J or ft-lb).
const AnalysisField &vitalZoneField(UnitSystem units);
const AnalysisField &minimumEnergyField(UnitSystem units);
double storedZone(double typed, UnitSystem units);   // in
double storedEnergy(double typed, UnitSystem units); // ft-lb

// The grid a table in the units is sampled on: whole yards or whole metres.
inline SampleGrid sampleGrid(UnitSystem units)
{
    return units == UnitSystem::Metric ? SampleGrid::Metres : SampleGrid::Yards;
}

// What the tables show of a flown value.
inline double shownSpeed(double feetPerSecond, UnitSystem units)
{
    return units == UnitSystem::Metric ? feetPerSecond * units::kMetresPerFoot : feetPerSecond;
}
inline double shownEnergy(double footPounds, UnitSystem units)
{
    return units == UnitSystem::Metric ? footPounds * units::kJoulesPerFootPound : footPounds;
}
inline double shownHeight(double inches, UnitSystem units)
{
    return units == UnitSystem::Metric ? inches * units::kCentimetresPerInch : inches;
}

// A distance along the range, in yards or metres, in the other units.
inline double convertedDistance(double distance, UnitSystem from, UnitSystem to)
{
    if (from == to)
        return distance;
    return to == UnitSystem::Metric ? distance * units::kMetresPerYard
                                    : distance / units::kMetresPerYard;
}

// A speed (m/s or ft/s) or height (cm or in) typed in the units as flown.
inline double storedSpeed(double shown, UnitSystem units)
{
    return units == UnitSystem::Metric ? shown / units::kMetresPerFoot : shown;
}
inline double storedHeight(double shown, UnitSystem units)
{
    return units == UnitSystem::Metric ? shown / units::kCentimetresPerInch : shown;
}
