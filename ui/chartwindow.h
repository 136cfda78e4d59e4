#pragma once

#include "trajectorychart.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <optional>

class ChartPainter;
class QLabel;
class QPushButton;

// Draws a chart with the widget's palette and font at the screen's pixel
// ratio, and a crosshair where the mouse points. The layout is kept until the
// chart, the size or the look changes; the backdrop (grid, axes, labels) as
// long as it looks the same, so that a new shot within the same axes, or a
// move of the mouse, draws only the shots.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(const TrajectoryChart &chart, QWidget *parent = nullptr);
    ~ChartView() override;

    // The chart has new shots or none: draw again when next shown.
    void chartChanged();
    // What the crosshair reads at the mouse: the yard, then a line per shot.
    QStringList readout() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const ChartPainter &chartPainter() const;
    void dropLayout();

    const TrajectoryChart &mChart;
    // Laid out for the current size and look, when first needed.
    mutable std::unique_ptr<ChartPainter> mPainter;
    std::unique_ptr<ChartPainter> mBackdropLayout; // the layout mBackdrop was drawn by
    QImage mBackdrop;
    std::optional<QPointF> mMouse;
};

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
