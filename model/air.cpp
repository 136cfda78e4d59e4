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
constexpr double kStandardPressure = 29.92; // inHg at sea level

// The program's reference air, sea level at 70 degrees F, in kg/m^3: its
// density in slugs per cubic foot times kg/m^3 per slug/ft^3.
constexpr double kReferenceDensity = 0.0023280 * 515.3788184;

// CIPM-2007 (Picard et al., Metrologia 45 (2008) 149-155): moist air's
// density in kg/m^3 from its pressure in Pa, temperature in degrees C and
// relative humidity as a fraction, in the order the formula is published.
double cipmDensity(double p, double t, double h)
{
    const double T = t + 273.15;
    const double psv
        = std::exp(1.2378847e-5 * T * T - 1.9121316e-2 * T + 33.93711047 - 6.3431645e3 / T);
    const double f = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    const double xv = h * f * psv / p;
    const double Z = 1
        - (p / T)
            * (1.58123e-6 - 2.9331e-8 * t + 1.1043e-10 * t * t + (5.707e-6 - 2.051e-8 * t) * xv
                + (1.9898e-4 - 2.376e-6 * t) * xv * xv)
        + (p / T) * (p / T) * (1.83e-11 - 0.765e-8 * xv * xv);
    constexpr double Ma = 28.96546e-3; // kg/mol, dry air
    constexpr double Mv = 18.01528e-3; // kg/mol, water
    constexpr double R = 8.314472;     // J/(mol K)
    return p * Ma / (Z * R * T) * (1 - xv * (1 - Mv / Ma));
}

} // namespace

double Air::standardTemperature(double altitude)
{
    return kSeaLevelTemperature - (altitude * kTemperatureLapse);
}

double Air::standardPressure(double altitude)
{
    return kStandardPressure * std::pow(1 - kPressureAltitudeFactor * altitude, kPressureExponent);
}

double Air::stationPressure() const
{
    switch (source) {
    case AirPressure::Standard:
        return standardPressure(altitude);
    case AirPressure::Station:
        return pressure;
    case AirPressure::SeaLevel:
        return pressure * std::pow(1 - kPressureAltitudeFactor * altitude, kPressureExponent);
    }
    return pressure; // not reached: every source has its case
}

double Air::densityRatio() const
{
    if (source != AirPressure::Standard)
        return density() / kReferenceDensity;
    const double pressure
        = std::pow(1 - (altitude * kPressureAltitudeFactor), kPressureExponent) * kSeaLevelPressure;
    const double temperatureRatio = (standardTemperature(altitude) + kAbsoluteZeroOffset)
        / (kAbsoluteZeroOffset + temperature);
    return (pressure * temperatureRatio) / kSeaLevelPressure;
}

double Air::density() const
{
    if (source == AirPressure::Standard)
        return densityRatio() * kReferenceDensity;
    const double pascals = stationPressure() * units::kPascalsPerInchOfMercury;
    const double celsius = (temperature - 32) / 1.8;
    return cipmDensity(pascals, celsius, humidity / 100);
}

double Air::densityAltitude() const
{
    constexpr double kFeetScale = 145442.16;
    constexpr double kSeaLevelDensity = 1.225; // kg/m^3, the standard atmosphere's
    constexpr double kExponent = 0.234969;
    return kFeetScale * (1 - std::pow(density() / kSeaLevelDensity, kExponent));
}

double Air::speedOfSound() const
{
    return kSoundSpeedFactor * std::sqrt(temperature + kAbsoluteZeroOffset);
}
