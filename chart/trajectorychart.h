#pragma once

#include "shot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One yard of a flown shot as the chart draws it.
struct ChartSample {
    int yard;
    double path;  // in, against the line of sight; positive above it
    double drift; // in
    double speed; // ft/s
};

// A flown shot on the chart: its parameters and the samples and marks worked
// out once, when it is added, so that painting only draws.
struct ChartShot {
    Shot parameters;            // without the series
    QList<ChartSample> samples; // every yard whose speed is above 0, as the table skips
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

ChartShot chartShot(const Shot &flown);

// The sample at a yard, if the shot has one there.
const ChartSample *sampleAt(const ChartShot &shot, int yard);

// Values as the chart writes them, with their units: yards and feet per second
// whole, inches to a tenth, as the results table rounds them.
QString yardsText(double yards);
QString inchesText(double inches);
QString speedText(double feetPerSecond);

// The shots a chart shows, oldest first, up to its capacity: a shot added to
// a full chart drops the oldest.
class TrajectoryChart {
public:
    // The most shots a chart can tell apart: six colours, plain then dashed.
    static constexpr int kMaxShots = 12;

    explicit TrajectoryChart(int capacity = kMaxShots);

    void addShot(const Shot &flown);
    void clear();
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
    QList<ChartShot> mShots;
    int mCapacity;
    int mShotsAdded = 0;
};
