#pragma once

#include "air.h"
#include "parameters.h"
#include "units.h"
#include "wording.h"

#include <QString>

#include <optional>

struct Shot;

// The air a user measures: where its pressure comes from is a named choice,
// the pressure and the humidity are rows of the parameter table.

// The source's name on the command line and in the load book: standard,
// station, sea-level; and the source of such a name, if any.
QString pressureSourceName(AirPressure source);
std::optional<AirPressure> pressureSourceNamed(const QString &name);

// The command line's option for a sea-level pressure; the station pressure's
// is the pressure's row's.
inline constexpr char kSeaLevelPressureOption[] = "sea-level-pressure";

// Whether the shot flies through a measured pressure rather than the
// altitude's standard air.
bool hasMeasuredAir(const Shot &shot);
// The values only a measured air has: the pressure and the humidity. An
// output names them only for a shot that has one, so a shot in standard air
// reads as it always did.
bool isMeasuredAirValue(Parameter parameter);

// The measured air after "Air: ", in the units: "station pressure 25.12 inHg,
// humidity 40 %, density 1.0213 kg/m³, density altitude 4630 ft", the
// sea-level pressure "at 5000 ft"; empty in standard air. The pane's results
// table says it in English; the card in the reader's words (context
// "AirSettings").
QString airDescription(const Shot &shot, UnitSystem units, Wording wording = Wording::Files);
// Its pressure alone, as the chart's legend names it in the reader's words:
// "station pressure 25.12 inHg" or "sea-level pressure 30.01 inHg".
QString pressureText(const Shot &shot, UnitSystem units);
// The density in kg/m³ to 4 decimals and the density altitude, whole, in ft
// or m: "1.0213 kg/m³", "4630 ft".
QString densityText(const Air &air);
QString densityAltitudeText(const Air &air, UnitSystem units);
