#pragma once

#include "standarddrag.h"

#include <QString>

#include <optional>

struct EntryRule;
struct Shot;

// The point-mass model's settings besides the form factor: the drag table,
// the ballistic coefficient, the shooting angle and the wind's direction. The
// classic model knows none of them.

// Ranges and refusals, as a field's.
const EntryRule &ballisticCoefficientRule(); // lb/in^2
const EntryRule &shootingAngleRule();        // degrees, positive uphill
const EntryRule &windDirectionRule();        // degrees the wind blows from

// The typed settings a command-line sweep can vary, in the order it nests
// them after the shot's parameters.
enum class PointMassSetting { BallisticCoefficient, ShootingAngle, WindDirection };
inline constexpr int kPointMassSettingCount = 3;

struct PointMassSettingField {
    PointMassSetting setting;
    const char *option; // vellaro-table's option, without the dashes
    double Shot::*member;
    int decimals; // as the pane and a sweep's line show the value
    const EntryRule &(*rule)();
    // The words the classic model's refusal names it by.
    const char *noun;
};

const PointMassSettingField &pointMassSettingField(PointMassSetting setting);

// Decimals a value of each is shown and written with.
inline constexpr int kFormFactorDecimals = 2;
inline constexpr int kBallisticCoefficientDecimals = 3;
inline constexpr int kShootingAngleDecimals = 1;
inline constexpr int kWindDirectionDecimals = 1;

// The drag table's name on the command line and in the load book: sphere,
// g1, g7; and the table of such a name, if any.
QString dragFunctionName(DragFunction function);
std::optional<DragFunction> dragFunctionNamed(const QString &name);

// How the pane names a point-mass shot's settings that are not their
// defaults, after "Point-mass model": "(G1, BC 0.190), 20.0° uphill, wind from
// 90°"; the default shot's is "(standard sphere)".
QString pointMassDescription(const Shot &shot);

// Each setting on its own, as a legend names it: "standard sphere", "form
// factor 1.30" or "G1, BC 0.190"; "level" or "20.0° uphill"; "wind from 90°".
QString dragText(const Shot &shot);
QString angleText(const Shot &shot);
QString windFromText(const Shot &shot);

// Whether the shot's settings differ from the defaults, each on its own.
bool hasOwnDrag(const Shot &shot); // a standard projectile, or a form factor not 1
bool isSlopedShot(const Shot &shot);
bool hasOwnWindDirection(const Shot &shot);

// The wind direction as a clock position, where it has one ("3 o'clock").
QString clockPosition(double windDirection);
