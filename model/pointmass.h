#pragma once

class FlightModel;

// The point-mass model: the ball is a point with gravity and the standard
// sphere's drag along its velocity through the air, in air of the shot's
// density ratio and temperature.
const FlightModel &pointMassFlight();
