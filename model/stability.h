#pragma once

// A bullet's gyroscopic stability in its barrel's twist (Miller's rule,
// Precision Shooting, March 2005) and the spin drift it brings (Litz). A
// round ball needs no spin to fly point first; these are for bullets.

enum class TwistHand { Right, Left };

// The stability factor Sg of a bullet of the weight in gr, calibre and length
// in inches, in a twist of one turn in so many inches, at the muzzle velocity
// in ft/s, in air of the temperature in degrees F and pressure in inHg.
double stabilityFactor(double weight, double caliber, double length, double twist, double velocity,
    double temperature, double pressure);

// The slowest twist, one turn in so many inches, that gives the bullet the
// stability factor wanted: twist * sqrt(Sg / wanted).
double twistForStability(double twist, double stability, double wanted = 1.5);

// How a stability factor reads: "unstable" below 1.0, "marginal" below 1.4
// (the bullet flies but loses some of its coefficient), "stable" from there;
// English, as the results table says it, marked for translation in the
// context "Stability" where the window shows it.
const char *stabilityWord(double stability);

// Inches of spin drift at a time of flight in seconds, to the right for a
// right-hand twist: 1.25 * (Sg + 1.2) * t^1.83, negative to the left.
double spinDrift(double stability, double time, TwistHand hand);
