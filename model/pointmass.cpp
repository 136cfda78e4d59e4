#include "pointmass.h"

#include "flightmodel.h"
#include "standarddrag.h"
#include "units.h"

#include <cmath>

using namespace units;

namespace {

// Air at 14.7 psi and 70 degrees F, the density ratio's reference.
constexpr double kReferenceDensity = 0.0023280; // slug per cubic foot
// Speed of sound per square root of degrees Rankine, ft/s.
constexpr double kSoundSpeedFactor = 49.0223;
constexpr double kSquareInchesPerSquareFoot = 144;
constexpr double kGravity = 32.174; // ft/s^2

// The parts of the force that stay the same through a run or a table, so the
// integrator and the force table apply exactly the same force at one speed.
struct DragTerms {
    double halfDensity;  // 0.5 rho
    double area;         // square feet
    double speedOfSound; // ft/s
    double formFactor;
    const DragTable &table;

    explicit DragTerms(const FlightInput &input)
        : halfDensity(0.5 * (kReferenceDensity * input.densityRatio)),
          area(crossSectionOf(input.caliber) / kSquareInchesPerSquareFoot),
          speedOfSound(kSoundSpeedFactor * std::sqrt(input.temperature + kAbsoluteZeroOffset)),
          formFactor(input.formFactor), table(dragTable(DragFunction::Sphere))
    {
    }

    double force(double speed) const
    {
        return (((halfDensity * (speed * speed)) * area) * table.coefficient(speed / speedOfSound))
            * formFactor;
    }
};

class PointMassFlight final : public FlightModel {
public:
    void fly(const FlightInput &input, FlightSeries series) const override;
    double dragForce(const FlightInput &input, double speed) const override
    {
        return DragTerms(input).force(speed);
    }
};

void PointMassFlight::fly(const FlightInput &input, FlightSeries series) const
{
    const DragTerms drag(input);
    // Bore level, as in the classic model; y is up, z downwind.
    double x = 0;
    double y = 0;
    double z = 0;
    double vx = input.muzzleVelocity;
    double vy = 0;
    double vz = 0;
    const double mass = input.weight / kGrainsPerSlug;
    const double wind = input.crossWind * kFeetPerSecondPerMph;
    int i = 0;

    for (int j = 0; j < kSteps; ++j) {
        const double t = j * kTimeStep;
        x = x + vx * kTimeStep;
        y = y + vy * kTimeStep;
        z = z + vz * kTimeStep;
        const double rz = vz - wind; // sideways velocity through the moving air
        const double v = std::sqrt(((vx * vx) + (vy * vy)) + (rz * rz));
        // Drag per unit speed: each velocity loses its share along the motion
        // through the air.
        const double k = (drag.force(v) / mass) / v;
        vx = vx - ((k * vx) * kTimeStep);
        vy = vy - (((k * vy) + kGravity) * kTimeStep);
        vz = vz - ((k * rz) * kTimeStep);

        // Sampled exactly as the classic model samples: at most once a step.
        if (takesSample(i, x, input.samples)) {
            series.append(v, -y * kInchesPerFoot, z * kInchesPerFoot, t);
            ++i;
        }
    }
}

} // namespace

const FlightModel &pointMassFlight()
{
    static const PointMassFlight model;
    return model;
}
