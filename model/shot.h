#pragma once

#include "air.h"
#include "flight.h"
#include "flightmodel.h"
#include "hitrange.h"
#include "stability.h"

#include <QList>

#include <optional>

// How a shot is flown. Classic: the program's own power-law drag on the
// horizontal motion, with the drop as free fall. PointMass: a point mass with
// the standard sphere's drag along its velocity through the air, gravity
// included, as handbooks' round-ball tables are computed.
enum class BallisticModel { Classic, PointMass };

// A bullet's length or twist that was not given: no stability, no spin drift.
inline constexpr double kNotGiven = 0;

// One shot's setup: the parameters the user enters and the values derived
// from them; its flight is a Flight, flown by fly(). Units are imperial
// throughout, whatever the units shown: inches, grains, feet per second,
// yards, miles per hour, feet and degrees Fahrenheit.
//
// The members are plain data on purpose: the window, the reports and the tests
// all read the same state, and every formula below works on it directly.
struct Shot {
    double mCaliber = 0.5;               // in
    double mWeight = 187.52019810416664; // gr, the weight of a 0.5 in round ball
    double mAimDistance = 50;            // yd, sight-in distance
    double mSightHeight = 1;             // in, front sight above bore centre
    double mMuzzleVelocity = 1400;       // ft/s
    double mCrossWind = 0;               // mph
    double mTemperature = 70;            // degrees F
    double mAltitude = 0;                // ft
    // The air measured where the shot is fired, if it is: where the pressure
    // comes from, the pressure as that source gives it (inHg) and the
    // relative humidity (%), which the altitude's standard air ignores.
    AirPressure mPressureSource = Air().source;
    double mPressure = Air().pressure;
    double mHumidity = Air().humidity;
    BallisticModel mModel = BallisticModel::Classic;
    // The point-mass model's settings; the classic model has none of them.
    double mFormFactor = 1; // scales the sphere's drag, 0.5 to 2
    DragFunction mDragFunction = DragFunction::Sphere;
    double mBallisticCoefficient = 0.2; // lb/in^2, 0.01 to 2, for G1 and G7 only
    double mShootingAngle = 0;          // degrees, -60 to 60, positive uphill
    double mWindDirection = 270;        // degrees the wind blows from, 0 to 359.9
    // A bullet's (G1 or G7), both or neither: its length and the barrel's
    // twist, one turn in so many inches, and the twist's hand.
    double mBulletLength = kNotGiven; // in, 0.1 to 3
    double mTwist = kNotGiven;        // in, 3 to 200
    TwistHand mTwistHand = TwistHand::Right;
    // How the shooter's shots spread, once he has said: the range card's hit
    // column and the book follow it.
    std::optional<Dispersion> mDispersion;

    // The rules that tie values together. Every front end sets these two
    // parameters through them; the other members are stored as they are.
    // Stores the calibre and sets the weight to a round ball's of it.
    void setCaliber(double caliber);
    // Stores the altitude and sets its standard temperature.
    void setAltitude(double altitude);

    // The air of the altitude, the temperature and the measured pressure.
    Air air() const;

    // The classic drag law: retardation for a speed in ft/s.
    static double retardation(double speed);
    // Cross-sectional area of the projectile in square inches.
    static double crossSection(double caliber);
    // Drag force in pounds on this projectile at a speed through the air, by
    // the shot's model.
    double dragForce(double speed) const;
    // Weight in grains of a solid ball of the given diameter in inches.
    static double roundBallWeight(double caliber);

    // Flies the shot by its model for 2000 steps of one millisecond, sampled
    // on the grid: the one way a shot is flown. The sight-in is made on level
    // ground: a sloped point-mass shot is flown level first for the sight
    // slope, then along its slope for the series.
    Flight fly(SampleGrid grid) const;

    // The values the models fly from on the grid, the shot's own slope
    // included. The drag force is the same on either grid.
    FlightInput flightInput(SampleGrid grid = SampleGrid::Yards) const;

    // Whether the shot is flown a second time along a slope.
    bool isSloped() const;

    // Whether the shot is a bullet's, in the point-mass model with G1 or G7,
    // and its length and twist are given: then it has a stability factor
    // (Miller's, in the air where it is fired) and drifts with its spin.
    bool hasTwist() const;
    std::optional<double> stability() const;

private:
    // Fills the flight's empty series and its sight slope on its grid.
    void computeTrajectory(Flight &flight) const;
};
