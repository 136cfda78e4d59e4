#include "air.h"

#include "units.h"

#include <cmath>

namespace {

using units::kAbsoluteZeroOffset;

constexpr double kSeaLevelTemperature = 70;           // degrees F
constexpr double kTemperatureLapse = 0.00355;         // degrees F per foot
constexpr double kPressureAltitudeFactor = 6.8877e-6; // per foot
constexpr double kPressureExponent = 5.25588;
constexpr double kSeaLevelPressure = 14.7;
// Speed of sound per square root of degrees Rankine, ft/s.
constexpr double kSoundSpeedFactor = 49.0223;

} // namespace

double Air::standardTemperature(double altitude)
{
    return kSeaLevelTemperature - (altitude * kTemperatureLapse);
}

double Air::densityRatio() const
{
    const double pressure
        = std::pow(1 - (altitude * kPressureAltitudeFactor), kPressureExponent) * kSeaLevelPressure;
    const double temperatureRatio = (standardTemperature(altitude) + kAbsoluteZeroOffset)
        / (kAbsoluteZeroOffset + temperature);
    return (pressure * temperatureRatio) / kSeaLevelPressure;
}

double Air::speedOfSound() const
{
    return kSoundSpeedFactor * std::sqrt(temperature + kAbsoluteZeroOffset);
}
