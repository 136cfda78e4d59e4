#pragma once

// The chance that a shot lands in a round zone of radius r when its point of
// impact is spread normally, sideways X ~ N(0, sx) and up and down
// Y ~ N(bias, sy), with X and Y independent:
//
//   P = integral from -r to r of phi(x; sx) [Phi((sqrt(r^2 - x^2) - bias) / sy)
//                                           - Phi((-sqrt(r^2 - x^2) - bias) / sy)] dx
//
// to an absolute error below 1e-9. Lengths in any one unit; a spread of 0 is
// a shot that never strays that way.
double hitProbability(double radius, double bias, double sx, double sy);
