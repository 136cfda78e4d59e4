#pragma once

#include "samplegrid.h"
#include "standarddrag.h"
#include "units.h"

#include <QList>

// The shot's values a model flies from, in the shot's imperial units.
struct FlightInput {
    double muzzleVelocity; // ft/s
    double weight;         // gr
    double caliber;        // in
    double crossWind;      // mph
    double densityRatio;   // against sea level at 70 degrees F
    double speedOfSound;   // ft/s
    double formFactor;     // scales the sphere's drag of a model that has one
    // The point-mass model's drag table, and with G1 or G7 the ballistic
    // coefficient in lb/in^2 that takes the form factor's place.
    DragFunction dragFunction;
    double ballisticCoefficient;
    double shootingAngle; // degrees, positive uphill; gravity resolved along the bore
    double windDirection; // degrees the wind blows from, clockwise from the target
    SampleGrid grid;      // where the samples are taken
};

// Where a model writes its flight: a Flight's five series, empty beforehand.
struct FlightSeries {
    QList<double> &velocities; // ft/s, speed over the ground
    QList<double> &drops;      // in, below the bore line
    QList<double> &drifts;     // in, downwind
    QList<double> &times;      // s
    QList<double> &distances;  // ft from the muzzle, the x that takesSample was given

    void append(double velocity, double drop, double drift, double time, double distance)
    {
        velocities.append(velocity);
        drops.append(drop);
        drifts.append(drift);
        times.append(time);
        distances.append(distance);
    }
};

// One way of flying a shot. Every model flies 2000 steps of one millisecond
// from the bore level at the muzzle and samples at most once a step, the
// first step past each whole yard or metre (index k is the k-th sample).
class FlightModel {
public:
    // Appends the flight's samples to the series.
    virtual void fly(const FlightInput &input, FlightSeries series) const = 0;
    // Drag force in pounds at a speed through the air in ft/s: the very force
    // the flight applies at that speed.
    virtual double dragForce(const FlightInput &input, double speed) const = 0;

protected:
    FlightModel() = default;
    ~FlightModel() = default;
    FlightModel(const FlightModel &) = default;
    FlightModel &operator=(const FlightModel &) = default;
};

// Cross-sectional area in square inches of a projectile of the calibre in
// inches; every model takes it.
inline double crossSectionOf(double caliber)
{
    return ((caliber * caliber) * units::kPi) * 0.25;
}
