#include "shot.h"

#include "classicflight.h"
#include "pointmass.h"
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
    return { mAltitude, mTemperature, mPressureSource, mPressure, mHumidity };
}

double Shot::roundBallWeight(double caliber)
{
    const double r = caliber * 0.5;
    return r * (r * r) * kPi * 4 / 3 * kBallDensity * kGrainsPerPound;
}

FlightInput Shot::flightInput(SampleGrid grid) const
{
    const Air air = this->air();
    return { mMuzzleVelocity, mWeight, mCaliber, mCrossWind, air.densityRatio(), air.speedOfSound(),
        mFormFactor, mDragFunction, mBallisticCoefficient, mShootingAngle, mWindDirection, grid };
}

bool Shot::isSloped() const
{
    return mModel == BallisticModel::PointMass && mShootingAngle != 0;
}

bool Shot::hasTwist() const
{
    return mModel == BallisticModel::PointMass && mDragFunction != DragFunction::Sphere
        && mBulletLength != kNotGiven && mTwist != kNotGiven;
}

std::optional<double> Shot::stability() const
{
    if (!hasTwist())
        return std::nullopt;
    return stabilityFactor(mWeight, mCaliber, mBulletLength, mTwist, mMuzzleVelocity, mTemperature,
        air().stationPressure());
}

Flight Shot::fly(SampleGrid grid) const
{
    Flight flight;
    flight.mGrid = grid;
    computeTrajectory(flight);
    return flight;
}

void Shot::computeTrajectory(Flight &flight) const
{
    flight.mVelocities.reserve(kSteps);
    flight.mDrops.reserve(kSteps);
    flight.mDrifts.reserve(kSteps);
    flight.mTimes.reserve(kSteps);
    flight.mDistances.reserve(kSteps);
    const FlightSeries series { flight.mVelocities, flight.mDrops, flight.mDrifts, flight.mTimes,
        flight.mDistances };
    const FlightModel &model = flightModel(mModel);
    FlightInput input = flightInput(flight.mGrid);
    if (isSloped())
        input.shootingAngle = 0;
    model.fly(input, series);

    flight.mSightSlope = 0;
    // When the ball never reached the sight-in distance there is no drop to
    // zero on; the bore is then taken parallel to the line of sight (slope 0),
    // so the table still shows the ball's fall below the sight line.
    const double aim = sightInOnGrid(mAimDistance, flight.mGrid);
    if (aim >= 0 && aim < double(flight.mDrops.size())) {
        const auto k = static_cast<qsizetype>(aim);
        flight.mSightSlope = (flight.mDrops[k] + mSightHeight) / aim;
    }
    if (isSloped()) {
        flight.mVelocities.clear();
        flight.mDrops.clear();
        flight.mDrifts.clear();
        flight.mTimes.clear();
        flight.mDistances.clear();
        model.fly(flightInput(flight.mGrid), series);
    }
    // The spin drift is the bullet's own, whatever moved it sideways besides.
    if (const std::optional<double> sg = stability()) {
        for (qsizetype i = 0; i < flight.mDrifts.size(); ++i)
            flight.mDrifts[i] = flight.mDrifts[i] + spinDrift(*sg, flight.mTimes[i], mTwistHand);
    }
}
