#include "classicflight.h"

#include "flightmodel.h"
#include "units.h"

#include <cmath>

using namespace units;

namespace {

constexpr double kHalfG = 16.087; // ft/s^2
constexpr double kDragFactor = 0.0755;

// The area is taken once per run or table; the integrator and the force table
// must apply exactly the same force for the same speed, so both come here.
inline double dragForceOn(double speed, double area, double densityRatio)
{
    return ((classicRetardation(speed) * area) * kDragFactor) * densityRatio;
}

class ClassicFlight final : public FlightModel {
public:
    void fly(const FlightInput &input, FlightSeries series) const override;
    double dragForce(const FlightInput &input, double speed) const override
    {
        return dragForceOn(speed, crossSectionOf(input.caliber), input.densityRatio);
    }
};

void ClassicFlight::fly(const FlightInput &input, FlightSeries series) const
{
    double vx = input.muzzleVelocity;
    double x = 0;
    double z = 0;
    double vz = 0;
    const double mass = input.weight / kGrainsPerSlug;
    const double area = crossSectionOf(input.caliber);
    const double wind = input.crossWind * kFeetPerSecondPerMph;
    const double densityRatio = input.densityRatio;
    int i = 0;

    for (int j = 0; j < kSteps; ++j) {
        const double t = j * kTimeStep;
        x = x + vx * kTimeStep;
        z = z + vz * kTimeStep;
        const double wr = wind - vz;
        const double v = std::sqrt(vx * vx + wr * wr);
        const double force = dragForceOn(v, area, densityRatio);
        // Both updates use this step's vx, vz, wr and force.
        const double newVz = ((((force * wr) / vx) / mass) * kTimeStep) + vz;
        vx = vx - ((((force * (vx - wr)) / vx) / mass) * kTimeStep);
        vz = newVz;

        // At most one sample per step; a distance that is not a number never
        // passes, so a collapsed flight stops sampling.
        if (takesSample(i, x, input.grid)) {
            series.append(v, (t * (kHalfG * t)) * kInchesPerFoot, z * kInchesPerFoot, t, x);
            ++i;
        }
    }
}

} // namespace

const FlightModel &classicFlight()
{
    static const ClassicFlight model;
    return model;
}

double classicRetardation(double speed)
{
    // A speed on a band bound belongs to the lower band; a speed that is not
    // a number fails every test and falls through to the last band.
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
