#pragma once

#include <QList>

#include <optional>

struct Flight;
struct Shot;

// Where to sight in so that the ball stays within half a vital zone of the
// point of aim for as far as it can, and how far the ball keeps an energy.
// Yards are sample indices, as in the table; heights are the table's path.

// One sight-in and what it gives.
struct PointBlankSightIn {
    int sightIn = 0;             // yd, where the line of sight meets the path
    int nearLimit = 0;           // yd, the first yard within the zone
    int farLimit = 0;            // yd, the last of the unbroken run from the near limit
    double highest = 0;          // in, the highest point of the path
    int highestAt = 0;           // yd, the first yard where it is reached
    std::optional<int> nearZero; // yd, the first yard at or above the aim
    std::optional<int> farZero;  // yd, the last yard at or above the aim
    std::optional<double> at50;  // in, where the series reaches 50 yd
    std::optional<double> at100; // in, where the series reaches 100 yd
};

struct PointBlank {
    enum class Finding {
        SightInFound,
        NoUsableSightIn, // no sight-in keeps the whole path within the zone
        SingleSample,    // the ball flew no yard (or was not flown)
    };
    Finding finding = Finding::SingleSample;
    std::optional<PointBlankSightIn> best; // only with SightInFound
    // yd, the last yard up to which every sample keeps the minimum energy.
    std::optional<int> energyRange;
    // yd, the nearer of the far limit and the energy range.
    std::optional<int> effectiveRange;
};

// For a shot's flight (its drops and speeds, the shot's sight height and
// weight), a vital zone in inches and a minimum energy in ft-lb (0: no floor).
// The best sight-in is the one whose far limit is farthest; then the one whose
// highest point is lowest; then the nearer one. Sight-ins are whole samples of
// the flight's grid from 1 to the last.
PointBlank analysePointBlank(
    const Shot &shot, const Flight &flight, double zone, double minimumEnergy);

// The last sample up to which every sample of the flight keeps the minimum
// energy in ft-lb (with no floor, 0 or less, the last sample); none when the
// muzzle has less already or nothing was flown.
std::optional<int> energyRange(const Shot &shot, const Flight &flown, double minimumEnergy);

// The path in inches at each sample of the flight, were it sighted in at
// sightIn (from 1 to its last sample).
QList<double> pathSightedIn(const Shot &shot, const Flight &flight, int sightIn);

// The same figures of one given sight-in, usable or not. A sloped shot is
// sighted in on level ground: its sight-ins' slopes come from its level flight.
PointBlankSightIn describeSightIn(const Shot &shot, const Flight &flight, int sightIn, double zone);
// The same, with the level flight's drops at hand.
PointBlankSightIn describeSightIn(const Shot &shot, const Flight &flight,
    const QList<double> &sightDrops, int sightIn, double zone);
