#pragma once

#include "chartlayout.h"
#include "trajectorychart.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

// Draws a chart where its layout puts everything, with QPainter, so that the
// widget, an image, SVG and PDF all get the same drawing. It only paints: the
// layout decides where, the chart what.
class ChartPainter {
public:
    // The layout is of the same chart, as it is now.
    ChartPainter(const TrajectoryChart &chart, const ChartLayout &layout);

    void paint(QPainter &painter) const;
    // The same in two layers: what stays while shots come and go within the
    // same axes (background, grid, axes and their labels), and the shots.
    void paintBackdrop(QPainter &painter) const;
    void paintShots(QPainter &painter) const;
    // A crosshair through the point and each shot's values at the yard
    // nearest to it; nothing when the point is off the plots.
    void paintReadout(QPainter &painter, QPointF point) const;

    QColor shotColour(const ChartShot &shot) const;

private:
    QColor textColour(int alpha = 255) const;
    // Draws one line of text with its box aligned to the anchor.
    void drawText(
        QPainter &painter, QPointF anchor, Qt::Alignment alignment, const QString &text) const;
    QPen shotPen(const ChartShot &shot, bool newest) const;
    QColor bandFill() const;
    QPen bandPen() const;
    void paintLegend(QPainter &painter) const;
    void paintAxes(QPainter &painter) const;
    void paintBand(QPainter &painter) const;
    void paintSeries(QPainter &painter) const;
    void paintEnds(QPainter &painter) const;
    void paintZeros(QPainter &painter) const;

    const TrajectoryChart &mChart;
    const ChartLayout &mLayout;
    const ChartLook &mLook;
    bool mDark;
};
