#include "shot.h"

#include "classicflight.h"
#include "pointmass.h"
#include "unitfields.h"
#include "units.h"

#include <cmath>

namespace {

using namespace units;

constexpr double kBallDensity = 0.4093; // lb per cubic inch
constexpr double kGrainsPerPound = 7000;

const FlightModel &flightModel(BallisticModel model)
{
    switch (model) {
    case BallisticModel::Classic:
        return classicFlight();
    case BallisticModel::PointMass:
        return pointMassFlight();
    }
    return classicFlight(); // not reached: every model has its case
}

} // namespace

double Shot::retardation(double speed)
{
    return classicRetardation(speed);
}

double Shot::crossSection(double caliber)
{
    return crossSectionOf(caliber);
}

double Shot::dragForce(double speed) const
{
    return flightModel(mModel).dragForce(flightInput(), speed);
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
    mTemperature = Air::standardTemperature(altitude);
}

Air Shot::air() const
{
    return { mAltitude, mTemperature };
}

double Shot::roundBallWeight(double caliber)
{
    const double r = caliber * 0.5;
    return r * (r * r) * kPi * 4 / 3 * kBallDensity * kGrainsPerPound;
}

void Shot::setUnits(UnitSystem units)
{
    if (units == mUnits)
        return;
    const double converted = convertedDistance(mAimDistance, mUnits, units);
    // To a billionth, so that a distance switched there and back is the one
    // typed again (29 yd would come back as 28.999999999999996 and zero on
    // yard 28).
    mAimDistance = std::round(converted * 1e9) / 1e9;
    mUnits = units;
}

FlightInput Shot::flightInput() const
{
    const Air air = this->air();
    return { mMuzzleVelocity, mWeight, mCaliber, mCrossWind, air.densityRatio(), air.speedOfSound(),
        mFormFactor, mDragFunction, mBallisticCoefficient, mShootingAngle, mWindDirection,
        sampleGrid(mUnits) };
}

bool Shot::isSloped() const
{
    return mModel == BallisticModel::PointMass && mShootingAngle != 0;
}

void Shot::computeTrajectory()
{
    mVelocities.clear();
    mDrops.clear();
    mDrifts.clear();
    mTimes.clear();
    mDistances.clear();
    mVelocities.reserve(kSteps);
    mDrops.reserve(kSteps);
    mDrifts.reserve(kSteps);
    mTimes.reserve(kSteps);
    mDistances.reserve(kSteps);
    const FlightModel &model = flightModel(mModel);
    FlightInput input = flightInput();
    if (isSloped())
        input.shootingAngle = 0;
    model.fly(input, { mVelocities, mDrops, mDrifts, mTimes, mDistances });

    mSightSlope = 0;
    // When the ball never reached the sight-in distance there is no drop to
    // zero on; the bore is then taken parallel to the line of sight (slope 0),
    // so the table still shows the ball's fall below the sight line.
    if (mAimDistance >= 0 && mAimDistance < double(mDrops.size())) {
        const auto k = static_cast<qsizetype>(mAimDistance);
        mSightSlope = (mDrops[k] + mSightHeight) / mAimDistance;
    }
    if (isSloped()) {
        mVelocities.clear();
        mDrops.clear();
        mDrifts.clear();
        mTimes.clear();
        mDistances.clear();
        model.fly(flightInput(), { mVelocities, mDrops, mDrifts, mTimes, mDistances });
    }
}
