#pragma once

#include "hitrange.h"
#include "parameters.h"
#include "units.h"

#include <QString>

#include <optional>

// The values the hit probability asks for besides the shot, the vital zone
// and the energy floor, which are the point-blank analysis's fields.
enum class HitValue { Group, VelocitySd, WindSd, RangeSd, Threshold };
inline constexpr int kHitValueCount = 5;

// vellaro-table's option, the initial value, the decimals and the rule, all in
// the units typed: in or cm (at 100 yd or 100 m), ft/s or m/s, mph or m/s, yd
// or m, and percent. The metric limits are the imperial ones converted and
// rounded inward, as the parameters' are.
const AnalysisField &hitField(HitValue value, UnitSystem units);

// A value typed in the units into the Dispersion's units, and back; the
// threshold is typed in percent and kept as a share.
double storedHitValue(HitValue value, double typed, UnitSystem units);
double shownHitValue(HitValue value, double stored, UnitSystem units);
double Dispersion::*hitMember(HitValue value);

// The hold's name, as the option and the book give it: "dead-on", "range".
QString holdName(Hold hold);
std::optional<Hold> holdNamed(const QString &name);

// Every value at its field's initial value in the units, as a user of those
// units starts from (held dead on), and the same in the imperial units.
Dispersion initialDispersion(UnitSystem units);
Dispersion defaultDispersion();
