#pragma once

#include "trajectorychart.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QImage;
class QPainter;
class QPaintDevice;

// What the chart takes from its surroundings: the palette's Base is the
// background and its Text the axes and labels; the font sets every text and,
// through its height, the margins.
struct ChartLook {
    QPalette palette;
    QFont font;
};

// The stacked panels, top to bottom, on one range axis.
enum class ChartPanel { Path, Drift, Speed };
inline constexpr int kChartPanels = 3;

// Lays a chart out in an area of a paint device and draws it there with
// QPainter, so the widget, an image, SVG and PDF all get the same drawing.
class ChartPainter {
public:
    // The device gives the font metrics; the layout is in its logical units.
    ChartPainter(const TrajectoryChart &chart, const ChartLook &look, const QRectF &area,
        const QPaintDevice *device);

    void paint(QPainter &painter) const;
    // The same in two layers: what stays while shots come and go within the
    // same axes (background, grid, axes and their labels), and the shots.
    void paintBackdrop(QPainter &painter) const;
    void paintShots(QPainter &painter) const;
    // Whether another layout's backdrop looks the same as this one's.
    bool sameBackdrop(const ChartPainter &other) const;
    // Draws an image the size of the device, as a backdrop kept from before.
    static void drawImageInPieces(QPainter &painter, const QImage &image);
    // A crosshair through the point and each shot's values at the yard
    // nearest to it; nothing when the point is off the plots.
    void paintReadout(QPainter &painter, QPointF point) const;
    // The yard nearest to a point over the plots.
    std::optional<int> yardAt(QPointF point) const;
    // What the crosshair reads at a yard: the yard, then the path, drift and
    // speed of each shot that has a sample there, the newest first.
    QStringList readout(int yard) const;

    // Where a panel plots, and the values at its bottom and top edges.
    struct PanelGeometry {
        QRectF plot;
        double low = 0;
        double high = 1;
    };
    PanelGeometry geometry(ChartPanel panel) const;
    double lastYard() const { return mLastYard; } // at the plots' right edge; 0 at the left

    QColor shotColour(const ChartShot &shot) const;

    // An axis from low to high with ticks at the multiples of 1, 2 or 5 times
    // a power of ten that lie on it, about count steps apart.
    struct Ticks {
        double low = 0;
        double high = 1;
        double step = 1;
        double first = 0; // the lowest tick
        int decimals = 0; // enough to tell the ticks apart
        QList<double> values() const;
    };
    static Ticks niceTicks(double low, double high, double count);

private:
    struct Panel {
        QString title;
        double ChartSample::*value;
        PanelGeometry geometry;
        Ticks ticks;
        double bottom = 0;        // of the plot
        double pixelsPerUnit = 1; // of the value
    };

    struct ReadoutLine {
        const ChartShot *shot;
        const ChartSample *sample;
        QString text;
    };
    QList<ReadoutLine> readoutLines(int yard) const;
    double xFor(double yard) const { return mPlotLeft + yard * mPixelsPerYard; }
    static double yFor(const Panel &panel, double value)
    {
        return panel.bottom - (value - panel.geometry.low) * panel.pixelsPerUnit;
    }
    QColor textColour(int alpha = 255) const;
    // Draws one line of text with its box aligned to the anchor.
    void drawText(
        QPainter &painter, QPointF anchor, Qt::Alignment alignment, const QString &text) const;
    QPen shotPen(const ChartShot &shot, bool newest) const;
    void paintLegend(QPainter &painter) const;
    void paintAxes(QPainter &painter) const;
    void paintSeries(QPainter &painter) const;
    void paintZeros(QPainter &painter) const;

    const TrajectoryChart &mChart;
    bool mEmpty;
    ChartLook mLook;
    QRectF mArea;
    QFont mBoldFont;
    QFontMetricsF mMetrics;
    QFontMetricsF mBoldMetrics;
    double mLineHeight = 0;
    double mLastYard = 1;
    double mPlotLeft = 0;
    double mPixelsPerYard = 1;
    Ticks mYardTicks;
    QList<Panel> mPanels;
    QList<QRectF> mLegendItems; // one per shot, oldest first
    QStringList mNames;
    bool mDark = false;
};
