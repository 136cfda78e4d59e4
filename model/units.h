#pragma once

// The conversions, constants and the time step every trajectory model shares. g =
// 32.174 ft/s^2 is built into the grains-to-slugs factor.
namespace units {

inline constexpr double kGrainsPerSlug = 225218; // 7000 gr/lb * 32.174 ft/s^2
inline constexpr double kFeetPerSecondPerMph = 1.46667;
inline constexpr double kFeetPerYard = 3;
inline constexpr double kInchesPerFoot = 12;
inline constexpr double kAbsoluteZeroOffset = 459.7; // degrees F to Rankine
inline constexpr double kPi = 3.14159;               // as the program has always rounded it

// Every model flies 2000 steps of one millisecond.
inline constexpr double kTimeStep = 0.001; // s
inline constexpr int kSteps = 2000;

} // namespace units
