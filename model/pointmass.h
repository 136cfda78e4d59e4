#pragma once

class FlightModel;

// The point-mass model: the ball is a point with gravity and a standard drag
// function's drag (the sphere's scaled by the form factor, or G1 or G7 by a
// ballistic coefficient) along its velocity through the air, in air of the
// shot's density ratio and speed of sound; the wind from any direction, gravity
// resolved along a sloped bore.
const FlightModel &pointMassFlight();
