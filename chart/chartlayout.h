#pragma once

#include "ticks.h"
#include "trajectorychart.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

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

// Everything the backdrop (background, grid, axes and their labels) is drawn
// from: two layouts with equal keys draw the same backdrop, so it can be kept
// while shots come and go within the same axes.
struct ChartBackdropKey {
    QRectF area;
    bool empty = true;
    UnitSystem units = UnitSystem::Imperial; // of the titles
    double lastYard = 1;
    Ticks yardTicks;
    QFont font;
    QColor base;
    QColor text;
    std::array<QRectF, kChartPanels> plots;
    std::array<Ticks, kChartPanels> ticks;

    bool operator==(const ChartBackdropKey &other) const;
    bool operator!=(const ChartBackdropKey &other) const { return !(*this == other); }
};

// Where everything of a chart goes in an area of a paint device, in its
// logical units: the legend, the panels one above the other over the yards
// shown (metres on a metric chart), their ticks, and the mapping between
// values and points.
class ChartLayout {
public:
    // Where a panel plots, and the values at its bottom and top edges.
    struct PanelGeometry {
        QRectF plot;
        double low = 0;
        double high = 1;
    };
    struct Panel {
        QString title;
        double ChartSample::*value;
        PanelGeometry geometry;
        Ticks ticks;
        double bottom = 0;        // of the plot
        double pixelsPerUnit = 1; // of the value
    };

    // The device gives the font metrics. The range axis runs from 0 at the
    // plots' left edge to lastYard at their right; each panel's axis is
    // fitted to the samples in that range.
    ChartLayout(const TrajectoryChart &chart, const ChartLook &look, const QRectF &area,
        const QPaintDevice *device, double lastYard);

    const ChartLook &look() const { return mLook; }
    const QFont &boldFont() const { return mBoldFont; }
    const QFontMetricsF &metrics(bool bold = false) const { return bold ? mBoldMetrics : mMetrics; }
    double lineHeight() const { return mLineHeight; }
    const QRectF &area() const { return mArea; }
    bool isEmpty() const { return mEmpty; }
    UnitSystem units() const { return mUnits; }

    // The legend's items, one per shot, oldest first, then one for the band's
    // path when it is drawn, and their names.
    const QList<QRectF> &legendItems() const { return mLegendItems; }
    const QStringList &names() const { return mNames; }

    const QList<Panel> &panels() const { return mPanels; }
    const Panel &panel(ChartPanel id) const { return mPanels[int(id)]; }
    PanelGeometry geometry(ChartPanel id) const { return panel(id).geometry; }
    const Ticks &yardTicks() const { return mYardTicks; }
    double lastYard() const { return mLastYard; }

    double xFor(double yard) const { return mPlotLeft + yard * mPixelsPerYard; }
    static double yFor(const Panel &panel, double value)
    {
        return panel.bottom - (value - panel.geometry.low) * panel.pixelsPerUnit;
    }
    // The yard nearest to a point over the plots.
    std::optional<int> yardAt(QPointF point) const;

    ChartBackdropKey backdropKey() const;

private:
    ChartLook mLook;
    QRectF mArea;
    bool mEmpty;
    UnitSystem mUnits;
    QFont mBoldFont;
    QFontMetricsF mMetrics;
    QFontMetricsF mBoldMetrics;
    double mLineHeight = 0;
    double mLastYard = 1;
    double mPlotLeft = 0;
    double mPixelsPerYard = 1;
    Ticks mYardTicks;
    QList<Panel> mPanels;
    QList<QRectF> mLegendItems;
    QStringList mNames;
};
