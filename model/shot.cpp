#include "shot.h"

#include "pointmass.h"
#include "units.h"

#include <cmath>

namespace {

using namespace units;

// Conversions. g = 32.174 ft/s^2 is built into the grains-to-slugs factor
// and the half g of the free fall.
constexpr double kPi = 3.14159;
constexpr double kHalfG = 16.087; // ft/s^2

constexpr double kDragFactor = 0.0755;
constexpr double kSeaLevelTemperature = 70;           // degrees F
constexpr double kTemperatureLapse = 0.00355;         // degrees F per foot
constexpr double kPressureAltitudeFactor = 6.8877e-6; // per foot
constexpr double kPressureExponent = 5.25588;
constexpr double kSeaLevelPressure = 14.7;
constexpr double kBallDensity = 0.4093; // lb per cubic inch
constexpr double kGrainsPerPound = 7000;

// The area is taken once per run or table; the integrator and the force table
// must apply exactly the same force for the same speed, so both come here.
inline double dragForceOn(double speed, double area, double densityRatio)
{
    return ((Shot::retardation(speed) * area) * kDragFactor) * densityRatio;
}

} // namespace

double Shot::retardation(double speed)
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

double Shot::crossSection(double caliber)
{
    return ((caliber * caliber) * kPi) * 0.25;
}

double Shot::dragForce(double speed) const
{
    if (mModel == BallisticModel::PointMass)
        return pointMassDragForce(*this, speed);
    return dragForceOn(speed, crossSection(mCaliber), mDensityRatio);
}

double Shot::standardTemperature(double altitude)
{
    return kSeaLevelTemperature - (altitude * kTemperatureLapse);
}

void Shot::updateDensityRatio()
{
    const double pressure = std::pow(1 - (mAltitude * kPressureAltitudeFactor), kPressureExponent)
        * kSeaLevelPressure;
    const double temperatureRatio = (standardTemperature(mAltitude) + kAbsoluteZeroOffset)
        / (kAbsoluteZeroOffset + mTemperature);
    mDensityRatio = (pressure * temperatureRatio) / kSeaLevelPressure;
}

void Shot::setCaliber(double caliber)
{
    mCaliber = caliber;
    // Without the weight's own range check: a small ball weighs under 1 gr.
    mWeight = roundBallWeight(caliber);
}

void Shot::setAltitude(double altitude)
{
    mAltitude = altitude;
    mTemperature = standardTemperature(altitude);
    updateDensityRatio();
}

void Shot::setTemperature(double temperature)
{
    mTemperature = temperature;
    updateDensityRatio();
}

double Shot::roundBallWeight(double caliber)
{
    const double r = caliber * 0.5;
    return r * (r * r) * kPi * 4 / 3 * kBallDensity * kGrainsPerPound;
}

void Shot::clearSeries()
{
    mVelocities.clear();
    mDrops.clear();
    mDrifts.clear();
    mTimes.clear();
    mVelocities.reserve(kSteps);
    mDrops.reserve(kSteps);
    mDrifts.reserve(kSteps);
    mTimes.reserve(kSteps);
}

void Shot::updateSightSlope()
{
    mSightSlope = 0;
    // When the ball never reached the sight-in distance there is no drop to
    // zero on; the bore is then taken parallel to the line of sight (slope 0),
    // so the table still shows the ball's fall below the sight line.
    if (mAimDistance >= 0 && mAimDistance < double(mDrops.size())) {
        const auto k = static_cast<qsizetype>(mAimDistance);
        mSightSlope = (mDrops[k] + mSightHeight) / mAimDistance;
    }
}

void Shot::computeTrajectory()
{
    if (mModel == BallisticModel::PointMass) {
        flyPointMass(*this);
        return;
    }
    double vx = mMuzzleVelocity;
    double x = 0;
    double z = 0;
    double vz = 0;
    const double mass = mWeight / kGrainsPerSlug;
    const double area = crossSection(mCaliber);
    clearSeries();
    int i = 0;

    for (int j = 0; j < kSteps; ++j) {
        const double t = j * kTimeStep;
        x = x + vx * kTimeStep;
        z = z + vz * kTimeStep;
        const double wr = (mCrossWind * kFeetPerSecondPerMph) - vz;
        const double v = std::sqrt(vx * vx + wr * wr);
        const double force = dragForceOn(v, area, mDensityRatio);
        // Both updates use this step's vx, vz, wr and force.
        const double newVz = ((((force * wr) / vx) / mass) * kTimeStep) + vz;
        vx = vx - ((((force * (vx - wr)) / vx) / mass) * kTimeStep);
        vz = newVz;

        // At most one sample per step; a distance that is not a number never
        // passes, so a collapsed flight stops sampling.
        if (i < x / kFeetPerYard) {
            mVelocities.append(v);
            mDrifts.append(z * kInchesPerFoot);
            mDrops.append((t * (kHalfG * t)) * kInchesPerFoot);
            mTimes.append(t);
            ++i;
        }
    }

    updateSightSlope();
}
