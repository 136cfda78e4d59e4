#pragma once

#include "chartlayout.h"
#include "trajectorychart.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

// Draws a chart with the widget's palette and font at the screen's pixel
// ratio, and a crosshair where the mouse points. The layout is kept until the
// chart, the size or the look changes; the backdrop (grid, axes, labels) as
// long as it looks the same, so that a new shot within the same axes, or a
// move of the mouse, draws only the shots.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(const TrajectoryChart &chart, QWidget *parent = nullptr);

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
    const ChartLayout &layout() const;
    void dropLayout();

    const TrajectoryChart &mChart;
    // Laid out for the current chart, size and look, when first needed.
    mutable std::optional<ChartLayout> mLayout;
    QImage mBackdrop;
    std::optional<ChartBackdropKey> mBackdropKey; // of the layout mBackdrop was drawn by
    std::optional<QPointF> mMouse;
};
