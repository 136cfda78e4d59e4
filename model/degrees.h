#pragma once

#include <cmath>

// Cosine and sine of an angle in degrees. A whole multiple of 90 gives the
// exact 0, 1 or -1, so that the default wind and a level shot add nothing a
// rounded pi would leave behind; other angles go through radians.
namespace degrees {

inline bool quarterTurns(double deg, int &turns)
{
    const double quarters = deg / 90;
    if (!(std::fabs(quarters) < 1e9) || quarters != std::floor(quarters) || quarters * 90 != deg)
        return false;
    // Non-negative count of quarter turns, modulo a full turn.
    turns = static_cast<int>(std::fmod(std::fmod(quarters, 4) + 4, 4));
    return true;
}

inline double cos(double deg)
{
    int turns = 0;
    if (quarterTurns(deg, turns)) {
        constexpr double kCos[] = { 1, 0, -1, 0 };
        return kCos[turns];
    }
    return std::cos(deg * M_PI / 180);
}

inline double sin(double deg)
{
    int turns = 0;
    if (quarterTurns(deg, turns)) {
        constexpr double kSin[] = { 0, 1, 0, -1 };
        return kSin[turns];
    }
    return std::sin(deg * M_PI / 180);
}

} // namespace degrees
