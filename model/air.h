#pragma once

// Where the air's pressure comes from: the standard air of the altitude, a
// barometer where the shooter stands, or a weather report's pressure reduced
// to sea level, brought back to the altitude.
enum class AirPressure { Standard, Station, SeaLevel };

// The air a shot flies through, as the user gives it. Its density and speed of
// sound are worked out from these values whenever a flight or a force table is
// made, so nothing derived from them can be left stale.
struct Air {
    double altitude = 0;     // ft
    double temperature = 70; // degrees F
    AirPressure source = AirPressure::Standard;
    double pressure = 29.92; // inHg, station or sea-level as the source says
    double humidity = 0;     // percent relative humidity, with a measured pressure

    // Standard air temperature in degrees F at an altitude in feet.
    static double standardTemperature(double altitude);

    // The standard pressure at an altitude in feet, inHg.
    static double standardPressure(double altitude);
    // inHg where the shot is fired: the standard one, the station pressure, or
    // the sea-level pressure brought to the altitude.
    double stationPressure() const;

    // Density against sea level at 70 degrees F: the standard pressure at the
    // altitude at this temperature, or the measured air's density against the
    // program's reference air.
    double densityRatio() const;
    // kg/m^3: the measured air's by CIPM-2007, or the reference air scaled by
    // the standard density ratio.
    double density() const;
    // ft: the standard-atmosphere altitude of this density.
    double densityAltitude() const;
    // ft/s, at this temperature.
    double speedOfSound() const;
};
