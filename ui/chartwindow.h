#pragma once

#include "trajectorychart.h"

#include <QWidget>

#include <optional>

class ChartView;
class QComboBox;
class QLabel;
class QPushButton;
class ShotDocument;

// The trajectory chart's own window: the chart of the last six shots flown,
// a choice of how far it shows (100, 200 or 400 yd, or the whole flight),
// "Clear" and "Save Image…". While the point-blank window is open, the path
// panel shades its vital zone over the newest shot's point-blank range. It
// does not block the main window. The whole chart is in the document's units:
// yards, inches and ft/s, or metres, centimetres and m/s.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShotsKept = 6;

    explicit ChartWindow(const ShotDocument &document, QWidget *parent = nullptr);

    // Adds a shot that has just been flown; the oldest goes past six.
    void addShot(const Shot &shot, const Flight &flight);
    void clear();
    const TrajectoryChart &chart() const { return mChart; }

    // Shows the chart to a yard, or a metre on a metric chart (the range
    // choice gets it if it has not got it), or the whole flight.
    void setRange(std::optional<int> lastYard);
    // Shades the newest shot's point-blank range for the zone, or nothing.
    void setVitalZone(std::optional<double> zone);
    // The point-blank window's shot to a yard (a metre when the shot is
    // metric): added unless it is the newest shot already, so that the band
    // is of the shot the sentences are of.
    void showPointBlank(const Shot &shot, const Flight &flight, int lastYard);
    // Writes the chart as shown into the file, as PNG, SVG or PDF by its
    // extension, and says in the status line how that went.
    bool saveImage(const QString &fileName);

private:
    // Draws every shot in the units, flown again in them; the range choices
    // keep their numbers, now in the new unit.
    void setUnits(UnitSystem units);
    void chooseImageFile();
    void chartChanged();
    void rangeChosen(int index);
    QString rangeText(int lastYard) const;

    TrajectoryChart mChart { kShotsKept };
    ChartView *mView = nullptr;
    QComboBox *mRange = nullptr;
    QLabel *mStatus = nullptr;
    QPushButton *mClear = nullptr;
    QPushButton *mSave = nullptr;
};
