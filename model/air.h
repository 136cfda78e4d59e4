#pragma once

// The air a shot flies through, as the user gives it. Its density and speed of
// sound are worked out from these values whenever a flight or a force table is
// made, so nothing derived from them can be left stale.
struct Air {
    double altitude = 0;     // ft
    double temperature = 70; // degrees F

    // Standard air temperature in degrees F at an altitude in feet.
    static double standardTemperature(double altitude);

    // Density against sea level at 70 degrees F: the standard pressure at the
    // altitude, at this temperature.
    double densityRatio() const;
    // ft/s, at this temperature.
    double speedOfSound() const;
};
