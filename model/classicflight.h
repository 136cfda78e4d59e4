#pragma once

class FlightModel;

// The classic model: the program's own power-law drag slows the horizontal
// motion and the cross wind pushes the bullet sideways, while the drop is free
// fall from the time of flight.
const FlightModel &classicFlight();

// The classic drag law: retardation for a speed in ft/s.
double classicRetardation(double speed);
