#pragma once

#include "trajectorychart.h"

#include <QWidget>

class ChartView;
class QLabel;
class QPushButton;

// The trajectory chart's own window: the chart of the last six shots flown,
// "Clear" and "Save Image…". It does not block the main window.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShotsKept = 6;

    explicit ChartWindow(QWidget *parent = nullptr);

    // Adds a shot that has just been flown; the oldest goes past six.
    void addShot(const Shot &flown);
    void clear();
    const TrajectoryChart &chart() const { return mChart; }
    // Writes the chart as shown into the file, as PNG, SVG or PDF by its
    // extension, and says in the status line how that went.
    bool saveImage(const QString &fileName);

private:
    void chooseImageFile();
    void chartChanged();

    TrajectoryChart mChart { kShotsKept };
    ChartView *mView = nullptr;
    QLabel *mStatus = nullptr;
    QPushButton *mClear = nullptr;
    QPushButton *mSave = nullptr;
};
