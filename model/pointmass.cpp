#include "pointmass.h"

#include "degrees.h"
#include "flightmodel.h"
#include "standarddrag.h"
#include "units.h"

#include <cmath>

using namespace units;

namespace {

// Air at 14.7 psi and 70 degrees F, the density ratio's reference.
constexpr double kReferenceDensity = 0.0023280; // slug per cubic foot
constexpr double kSquareInchesPerSquareFoot = 144;
constexpr double kGravity = 32.174; // ft/s^2
constexpr double kGrainsPerPound = 7000;

// What scales the table's drag: the sphere's form factor, or for a standard
// projectile the form factor its ballistic coefficient implies, the sectional
// density (lb/in^2) over the coefficient.
double dragScale(const FlightInput &input)
{
    if (input.dragFunction == DragFunction::Sphere)
        return input.formFactor;
    return (input.weight / kGrainsPerPound)
        / ((input.caliber * input.caliber) * input.ballisticCoefficient);
}

// The parts of the force that stay the same through a run or a table, so the
// integrator and the force table apply exactly the same force at one speed.
struct DragTerms {
    double halfDensity;  // 0.5 rho
    double area;         // square feet
    double speedOfSound; // ft/s
    double scale;
    const DragTable &table;

    explicit DragTerms(const FlightInput &input)
        : halfDensity(0.5 * (kReferenceDensity * input.densityRatio)),
          area(crossSectionOf(input.caliber) / kSquareInchesPerSquareFoot),
          speedOfSound(input.speedOfSound), scale(dragScale(input)),
          table(dragTable(input.dragFunction))
    {
    }

    double force(double speed) const
    {
        return (((halfDensity * (speed * speed)) * area) * table.coefficient(speed / speedOfSound))
            * scale;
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
    // x along the bore, y up from it, z to the right; the bore starts level
    // with the line of sight's base.
    double x = 0;
    double y = 0;
    double z = 0;
    double vx = input.muzzleVelocity;
    double vy = 0;
    double vz = 0;
    const double mass = input.weight / kGrainsPerSlug;
    const double wind = input.crossWind * kFeetPerSecondPerMph;
    const double gx = kGravity * degrees::sin(input.shootingAngle);
    const double gy = kGravity * degrees::cos(input.shootingAngle);
    const double wx = wind * degrees::cos(input.windDirection);
    const double wz = wind * degrees::sin(input.windDirection);
    // In still air the two speeds are the same number; one root a step is enough.
    const bool stillAir = wx == 0 && wz == 0;
    int i = 0;

    for (int j = 0; j < kSteps; ++j) {
        const double t = j * kTimeStep;
        x = x + vx * kTimeStep;
        y = y + vy * kTimeStep;
        z = z + vz * kTimeStep;
        // The velocity through the moving air drives the drag; the table
        // shows the speed over the ground.
        const double rx = vx + wx;
        const double rz = vz + wz;
        const double v = std::sqrt(((rx * rx) + (vy * vy)) + (rz * rz));
        const double ground = stillAir ? v : std::sqrt(((vx * vx) + (vy * vy)) + (vz * vz));
        // Drag per unit speed: each velocity loses its share along the motion
        // through the air.
        const double k = (drag.force(v) / mass) / v;
        // An explicit step that takes more than the whole velocity away would
        // reverse and grow it; such a ball is stopped instead. A NaN stops too.
        const bool stop = !(k * kTimeStep < 1);
        if (!stop) {
            vx = vx - (((k * rx) + gx) * kTimeStep);
            vy = vy - (((k * vy) + gy) * kTimeStep);
            vz = vz - ((k * rz) * kTimeStep);
        }

        // Sampled exactly as the classic model samples: at most once a step.
        if (takesSample(i, x, input.grid)) {
            series.append(ground, -y * kInchesPerFoot, z * kInchesPerFoot, t, x);
            ++i;
        }
        if (stop)
            break;
    }
}

} // namespace

const FlightModel &pointMassFlight()
{
    static const PointMassFlight model;
    return model;
}
