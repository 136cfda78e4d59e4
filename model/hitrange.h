#pragma once

#include "samplegrid.h"

#include <QList>

#include <optional>

struct Flight;
struct Shot;

// How far a shooter can shoot and still put a share of his shots in a round
// vital zone, given how he holds, how his load's velocity varies and how well
// he reads the wind and the distance. Lengths in inches, speeds in ft/s, wind
// in mph, energy in ft-lb; distances are sample indices of the flights (whole
// yards, or whole metres on a metric grid), the group's spread taken at 100 of
// them. A shot keeps the range estimate's spread in yards, as its sight-in.

enum class Hold {
    DeadOn, // the sight on the zone's centre at every distance
    Range,  // held for the judged distance
};

struct Dispersion {
    double zone = 6;       // in, the vital zone's diameter
    double group = 0;      // in, a five-shot group's extreme spread at 100
    double velocitySd = 0; // ft/s, the muzzle velocity's standard deviation
    double windSd = 0;     // mph, the wind call's standard deviation
    double rangeSd = 0;    // yd, the range estimate's
    Hold hold = Hold::DeadOn;
    double threshold = 0.9;   // the share of hits wanted, 0.5 to 0.99
    double minimumEnergy = 0; // ft-lb
};

inline bool operator==(const Dispersion &a, const Dispersion &b)
{
    return a.zone == b.zone && a.group == b.group && a.velocitySd == b.velocitySd
        && a.windSd == b.windSd && a.rangeSd == b.rangeSd && a.hold == b.hold
        && a.threshold == b.threshold && a.minimumEnergy == b.minimumEnergy;
}
inline bool operator!=(const Dispersion &a, const Dispersion &b)
{
    return !(a == b);
}

// The four flights the rows read: the shot, its muzzle velocity 10 ft/s
// faster and slower, and its wind 1 mph stronger (from the same side), each
// with its drops and drifts in inches per sample; the shot's speeds give the
// energy.
struct HitFlights {
    const QList<double> &drops;
    const QList<double> &drifts;
    const QList<double> &velocities; // ft/s
    const QList<double> &fasterDrops;
    const QList<double> &slowerDrops;
    const QList<double> &windierDrifts;
    double sightSlope;  // in per sample, the shot's, for every flight
    double sightHeight; // in
    double weight;      // gr
};

struct HitRow {
    int distance;
    double probability; // 0 to 1
    double bias;        // in, the path's height where held dead on, else 0
    double sigmaY;      // in
    double sigmaX;      // in
    double energy;      // ft-lb
};

struct HitTable {
    QList<HitRow> rows;
    // The last row up to which every row has the share and the energy; none
    // when the first row falls short of either.
    std::optional<int> ethicalRange;
};

// The most rows a table is asked for, by the command line or the window: the
// card's distances, but as many rows as a fine plot wants.
inline constexpr int kHitTableMaxRows = 400;

// The five-shot group's expected extreme spread in standard deviations.
inline constexpr double kFiveShotSpreadInSigmas = 3.06;

// The rows from..to by step (from at least 1); a distance any of the flights
// falls short of ends the rows. The range estimate's spread is taken in the
// flights' distance unit.
HitTable hitTable(
    const Dispersion &dispersion, const HitFlights &flights, int from, int to, int step);

// The shot's rows from..to by step in the grid's distance unit, from the four
// flights they read: the shot, its muzzle velocity 10 ft/s faster and slower,
// and its wind 1 mph stronger from the same side.
HitTable flyHitTable(
    const Shot &shot, const Dispersion &dispersion, SampleGrid grid, int from, int to, int step);
// The same with the shot's own flight on the grid, flown already, which the
// rows read as they would the one flown for them: only the other three are
// flown.
HitTable flyHitTable(const Shot &shot, const Flight &nominal, const Dispersion &dispersion,
    int from, int to, int step);
