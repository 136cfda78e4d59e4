#pragma once

// The conversions, constants and the time step every trajectory model shares. g =
// 32.174 ft/s^2 is built into the grains-to-slugs factor.
// The units a shot is typed, shown and sampled in. The shot is stored and
// flown in imperial units either way; metric changes only where a sample is
// taken (whole metres instead of whole yards) and what the user reads.
enum class UnitSystem { Imperial, Metric };

namespace units {

inline constexpr double kGrainsPerSlug = 225218; // 7000 gr/lb * 32.174 ft/s^2
inline constexpr double kFeetPerSecondPerMph = 1.46667;
inline constexpr double kFeetPerYard = 3;
inline constexpr double kInchesPerFoot = 12;
inline constexpr double kAbsoluteZeroOffset = 459.7; // degrees F to Rankine
inline constexpr double kPi = 3.14159;               // as the program has always rounded it

// Metric: the exact definitions of the units against the imperial ones.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerYard = 0.9144;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kGramsPerGrain = 0.06479891;
inline constexpr double kMetresPerSecondPerMph = 0.44704;
inline constexpr double kJoulesPerFootPound = 1.3558179483314004;
inline constexpr double kNewtonsPerPound = 4.4482216152605;
inline constexpr double kHectopascalsPerInchOfMercury = 33.86389;
inline constexpr double kPascalsPerInchOfMercury = 3386.389;

// Every model flies 2000 steps of one millisecond.
inline constexpr double kTimeStep = 0.001; // s
inline constexpr int kSteps = 2000;

} // namespace units
