#pragma once

struct Shot;

// The point-mass model: the ball is a point with gravity and the standard
// sphere's drag along its velocity through the air, integrated in the same
// 2000 steps of one millisecond as the classic model and sampled the same way.

// The air this model flies in, from the shot's density ratio and temperature.
struct PointMassAir {
    double density;      // slug per cubic foot
    double speedOfSound; // ft/s
};
PointMassAir pointMassAir(const Shot &shot);

// Drag force in pounds on the shot's ball at a speed through the air.
double pointMassDragForce(const Shot &shot, double speed);

// Refills the shot's four series and its sight slope.
void flyPointMass(Shot &shot);
