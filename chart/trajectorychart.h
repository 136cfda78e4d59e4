#pragma once

#include "flight.h"
#include "shot.h"
#include "units.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One sample of a flown shot as the chart draws it, in the chart's units:
// its yard is the sample's index, a whole metre on a metric chart.
struct ChartSample {
    int yard;
    double path;  // in (cm), against the line of sight; positive above it
    double drift; // in (cm)
    double speed; // ft/s (m/s)
};

// How a shot's line ends. A shot is drawn only as far as its values mean
// something: a ball that stops, or a flight whose numbers run away (too
// light a ball in too strong a wind makes the integration blow up), ends
// there, marked, and does not set the axes for the others.
enum class ChartShotEnd {
    Flown,    // the whole flight
    Stalled,  // the ball stopped moving on before the flight's time was out
    Diverged, // from some yard on, its values are not physically possible
};

// A flown shot on the chart: its parameters and the samples and marks worked
// out once, when it is added, so that painting only draws.
struct ChartShot {
    Shot parameters;
    // Every yard from the muzzle up to where the shot ends: values finite,
    // speed above 0 (the table's rows) and no faster through the air than at
    // the muzzle, plus what gravity can have added since.
    QList<ChartSample> samples;
    ChartShotEnd end = ChartShotEnd::Flown;
    // Yards where the path rises through the line of sight and where it first
    // falls back through it, between two samples.
    std::optional<double> nearZero;
    std::optional<double> farZero;
    // The sample highest above the line of sight; none when the path never
    // rises above it.
    std::optional<ChartSample> highest;
    // A slot in the chart's set of line styles; a shot keeps it while others
    // come and go, so its colour never changes under the user's eyes.
    int style = 0;
};

// The shot's flight as the chart draws it in the units, whose grid it was
// flown on.
ChartShot chartShot(const Shot &parameters, const Flight &flight, UnitSystem units);

// Whether two shots were flown from the same stored parameters and model.
bool sameParameters(const Shot &a, const Shot &b);

// The sample at a yard, if the shot has one there.
const ChartSample *sampleAt(const ChartShot &shot, int yard);

// Values as the chart writes them, with their units: distances and speeds
// whole, heights to a tenth, as the results table rounds them.
QString distanceText(double distance, UnitSystem units);
QString heightText(double height, UnitSystem units);
QString speedText(double speed, UnitSystem units);

// The shaded band of a point-blank range on the path panel: the newest
// shot, sighted in at sightIn, stays within halfZone of the line of sight from
// nearLimit to farLimit. Its path so sighted in is drawn with the band, from
// the muzzle to the last yard the shot is drawn to, unless the shot is
// sighted in there already (then path is empty).
// In the chart's units, as its samples.
struct ChartBand {
    double halfZone;    // in (cm)
    int nearLimit;      // yd (m)
    int farLimit;       // yd (m)
    int sightIn;        // yd (m)
    QList<double> path; // in (cm), one per yard (metre) from 0
};

// The shots a chart shows, oldest first, up to its capacity: a shot added to
// a full chart drops the oldest. With them, how far the chart shows and the
// vital zone whose band it shades, if any; both outlast Clear. The whole
// chart is in one unit system: a shot flown in the other is flown again in
// the chart's, so that its samples lie at the chart's whole yards or metres.
class TrajectoryChart {
public:
    // The most shots a chart can tell apart: six colours, plain then dashed.
    static constexpr int kMaxShots = 12;

    explicit TrajectoryChart(int capacity = kMaxShots);

    // A shot and its flight; a flight on the other grid is flown again.
    void addShot(const Shot &shot, const Flight &flight);
    void clear();
    // Flies every shot again in the units, each keeping its line's style.
    // The range keeps its number, now of the new unit.
    void setUnits(UnitSystem units);
    UnitSystem units() const { return mUnits; }
    const QList<ChartShot> &shots() const { return mShots; }
    bool isEmpty() const { return mShots.isEmpty(); }
    int capacity() const { return mCapacity; }

    // A name for each shot, oldest first, made of the values in which the
    // shots differ, as the window's fields show them; when they differ in
    // none, the calibre, weight and velocity.
    QStringList legendNames() const;
    // For screen readers: each shot's zeros and its highest point above the
    // line of sight.
    QString description() const;
    // The last yard any shot reaches, and at least 1: the whole flight.
    double farthestYard() const;

    // The range axis ends at a given yard, or (none) with the whole flight.
    void setRange(std::optional<int> lastYard);
    std::optional<int> range() const { return mRange; }
    double lastYardShown() const;

    // Shades the point-blank range of the newest shot for a vital zone in
    // inches (whatever the units, as the shot stores values), or nothing.
    void setVitalZone(std::optional<double> zone);
    std::optional<double> vitalZone() const { return mZone; }
    // The band, where the newest shot has a usable sight-in and samples.
    const std::optional<ChartBand> &band() const { return mBand; }
    // The legend's name for the band's path, when it has one.
    QString bandName() const;

    // A shot's line in the crosshair's readout at a yard.
    struct ReadoutLine {
        const ChartShot *shot;
        const ChartSample *sample;
        QString text; // its name, then its path, drift and speed
    };
    // A line for each shot that has a sample at the yard, the newest first,
    // as the eye looks for it first; names as legendNames() gives them.
    QList<ReadoutLine> readoutLines(int yard, const QStringList &names) const;
    // What the crosshair reads at a yard: the yard, then those lines.
    QStringList readout(int yard) const;

private:
    void updateBand();

    QList<ChartShot> mShots;
    int mCapacity;
    int mShotsAdded = 0;
    UnitSystem mUnits = UnitSystem::Imperial;
    Shot mNewest; // for the band
    Flight mNewestFlight;
    std::optional<int> mRange;
    std::optional<double> mZone;
    std::optional<ChartBand> mBand;
};
