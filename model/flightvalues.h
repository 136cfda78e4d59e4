#pragma once

// The figures a flown shot gives at one sample, as the table shows them.
// Every reader of a flown shot takes them from here, so that the table, the
// data file and the point-blank analysis agree to the last bit.

// g = 32.174 ft/s^2 is built in: 2 * 32.174 ft/s^2 * 7000 gr/lb.
inline constexpr double kEnergyDivisor = 450436;

// Kinetic energy in ft-lb of a projectile of the weight in grains at the speed
// in ft/s.
inline double energyOf(double speed, double weight)
{
    return speed * speed * weight / kEnergyDivisor;
}

// Height in inches of the path above the line of sight at a yard, for a bore
// that climbs sightSlope inches per yard against that line.
inline double pathAt(int yard, double sightSlope, double sightHeight, double drop)
{
    return yard * sightSlope - (sightHeight + drop);
}
