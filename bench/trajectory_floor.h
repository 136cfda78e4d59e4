#pragma once

#include "shot.h"

#include <cmath>

// The least a trajectory run can cost: the integrator's 2000 one-millisecond
// steps with the same arithmetic in the same order and the same drag law (one
// std::pow per step), counting the samples but storing none. Kept apart from
// the model on purpose, so a change there cannot move its own yardstick.
namespace trajectory_floor {

struct Result {
    int samples = 0;      // how many samples the run would have stored
    double lastSpeed = 0; // ft/s, at the last sample
    double lastTime = 0;  // s, at the last sample
    double lastDrift = 0; // in, at the last sample
};

inline double retardation(double speed)
{
    if (speed <= 840)
        return std::pow(speed, 1.6) * 0.00074422;
    if (speed <= 1040)
        return std::pow(speed, 3.0) * 5.9939e-08;
    if (speed <= 1190)
        return std::pow(speed, 6.45) * 2.3385e-18;
    if (speed <= 1460)
        return std::pow(speed, 3.0) * 9.5408e-08;
    if (speed <= 2000)
        return std::pow(speed, 1.8) * 0.00059814;
    if (speed <= 2600)
        return std::pow(speed, 1.5) * 0.0058497;
    return std::pow(speed, 1.67) * 0.0015366;
}

inline Result run(const Shot &shot)
{
    constexpr double kTimeStep = 0.001;
    constexpr int kSteps = 2000;
    double vx = shot.mMuzzleVelocity;
    double x = 0;
    double z = 0;
    double vz = 0;
    const double mass = shot.mWeight / 225218;
    const double area = ((shot.mCaliber * shot.mCaliber) * 3.14159) * 0.25;
    // Worked out once a run, as a flight does.
    const double densityRatio = shot.air().densityRatio();
    Result result;
    for (int j = 0; j < kSteps; ++j) {
        const double t = j * kTimeStep;
        x = x + vx * kTimeStep;
        z = z + vz * kTimeStep;
        const double wr = (shot.mCrossWind * 1.46667) - vz;
        const double v = std::sqrt(vx * vx + wr * wr);
        const double force = ((retardation(v) * area) * 0.0755) * densityRatio;
        const double newVz = ((((force * wr) / vx) / mass) * kTimeStep) + vz;
        vx = vx - ((((force * (vx - wr)) / vx) / mass) * kTimeStep);
        vz = newVz;
        if (result.samples < x / 3) {
            result.lastSpeed = v;
            result.lastTime = t;
            result.lastDrift = z * 12;
            ++result.samples;
        }
    }
    return result;
}

// True when the flight's series end where the floor's count says they do; a
// benchmark checks this before timing, so the floor stays the same work.
inline bool matches(const Flight &computed, const Result &floor)
{
    return computed.mVelocities.size() == floor.samples
        && (floor.samples == 0
            || (computed.mVelocities.last() == floor.lastSpeed
                && computed.mTimes.last() == floor.lastTime
                && computed.mDrifts.last() == floor.lastDrift));
}

} // namespace trajectory_floor
