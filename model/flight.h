#pragma once

#include "samplegrid.h"

#include <QList>

// A shot's flight: what Shot::fly gives, apart from the values it was flown
// from. The series hold one sample per index; index k is the bullet passing k
// yards (k metres on the metric grid).
struct Flight {
    QList<double> mVelocities; // ft/s, speed over the ground
    QList<double> mDrops;      // in, free fall below the bore line
                               // (measured across the bore of a sloped shot)
    QList<double> mDrifts;     // in, sideways displacement downwind
    QList<double> mTimes;      // s, time of flight
    // ft from the muzzle where each sample was taken: past its yard (metre),
    // by more than one when the ball outran the samples.
    QList<double> mDistances;
    double mSightSlope = 0; // in per sample, the bore against the line of sight
    SampleGrid mGrid = SampleGrid::Yards;
};
