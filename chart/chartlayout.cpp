/*
 * Computes the geometry of a chart once, in the constructor, for the painter and the pointer
 * readout to look up. The steps depend on each other: the legend is flowed first, as its height
 * decides where the panels start, and the height left is shared among them. Each panel's axis is
 * then fitted to its values, and the widest tick label of all panels sets the plots' common left
 * edge. Only then can the range axis be divided and the plots be placed, top to bottom.
 */
#include "chartlayout.h"

#include "quantity.h"

#include <QCoreApplication>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

struct PanelDefinition {
    const char *title; // %1 the unit's symbol; marked for translation
    // The field of a sample that the panel plots, so that one loop serves every panel.
    double ChartSample::*value;
    Quantity unit;
    double share;     // of the height the panels get together
    bool includeZero; // keep 0 on the axis: the line of sight, no wind
};

// In the order of ChartPanel, whose values index the panels. The shares add up to 1, so that the
// plots use up exactly the height set aside for them.
constexpr PanelDefinition kPanelDefinitions[kChartPanels] = {
    { QT_TRANSLATE_NOOP("Chart", "Path against the line of sight (%1)"), &ChartSample::path,
        Quantity::Length, 0.5, true },
    { QT_TRANSLATE_NOOP("Chart", "Wind drift (%1)"), &ChartSample::drift, Quantity::Length, 0.25,
        true },
    { QT_TRANSLATE_NOOP("Chart", "Speed (%1)"), &ChartSample::speed, Quantity::Speed, 0.25, false },
};

QFont emboldened(QFont font)
{
    font.setBold(true);
    return font;
}

// The lowest and highest values of the samples up to the last yard (every
// sample a chart keeps is finite); 0 among them when the panel keeps it on its
// axis, and the band's edges on the path's when it is shown.
std::pair<double, double> valueRange(
    const TrajectoryChart &chart, const PanelDefinition &definition, double lastYard)
{
    // Without 0 on the axis the range starts inside out, so the first value found becomes both its
    // ends.
    double low = definition.includeZero ? 0 : qInf();
    double high = definition.includeZero ? 0 : -qInf();
    for (const ChartShot &shot : chart.shots()) {
        for (const ChartSample &sample : shot.samples) {
            const double value = sample.*definition.value;
            if (sample.yard <= lastYard && std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    const std::optional<ChartBand> &band = chart.band();
    // Only the path's panel takes the band, and only if the band begins within the yards shown.
    // The index into its path is the yard itself.
    if (definition.value == &ChartSample::path && band && band->nearLimit <= lastYard) {
        low = std::min(low, -band->halfZone);
        high = std::max(high, band->halfZone);
        for (qsizetype yard = 0; yard < band->path.size() && double(yard) <= lastYard; ++yard) {
            low = std::min(low, band->path[yard]);
            high = std::max(high, band->path[yard]);
        }
    }
    // Still inside out: no value was found in range.
    if (!(low <= high))
        low = high = 0;
    return { low, high };
}

} // namespace

// The legend is not compared, yet one that wraps onto another row moves the plots and so changes
// the key. Palette roles other than Base and Text make no difference.
bool ChartBackdropKey::operator==(const ChartBackdropKey &other) const
{
    return area == other.area && empty == other.empty && units == other.units
        && lastYard == other.lastYard && yardTicks == other.yardTicks && font == other.font
        && base == other.base && text == other.text && plots == other.plots && ticks == other.ticks;
}

// lastYard must be above 0, as the scale of the range axis is divided by it.
ChartLayout::ChartLayout(const TrajectoryChart &chart, const ChartLook &look, const QRectF &area,
    const QPaintDevice *device, double lastYard)
    // QFontMetricsF takes a non-const device, but only reads its resolution.
    : mLook(look), mArea(area), mEmpty(chart.isEmpty()), mUnits(chart.units()),
      mBoldFont(emboldened(look.font)), mMetrics(look.font, const_cast<QPaintDevice *>(device)),
      mBoldMetrics(mBoldFont, const_cast<QPaintDevice *>(device)), mLastYard(lastYard),
      mNames(chart.legendNames())
{
    const QFontMetricsF &metrics = mMetrics;
    const double h = metrics.height();
    mLineHeight = h;

    const double margin = std::round(h * 0.75);
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);

    // The legend flows left to right and wraps; the band's path, if drawn,
    // has the last item.
    const qsizetype shots = chart.shots().size();
    if (const QString band = chart.bandName(); !band.isEmpty())
        mNames.append(band);
    const double swatch = 2 * h;
    double x = inner.left();
    double y = inner.top();
    for (qsizetype i = 0; i < mNames.size(); ++i) {
        // The newest shot, last in the list, is drawn in bold and so measured in bold; the band's
        // name after it is in the regular font.
        const QFontMetricsF &itemMetrics = i == shots - 1 ? mBoldMetrics : metrics;
        const double width = swatch + 0.4 * h + itemMetrics.horizontalAdvance(mNames[i]);
        // The first test keeps an item wider than the whole area on its row, where wrapping would
        // only leave an empty row above it.
        if (x > inner.left() && x + width > inner.right()) {
            x = inner.left();
            y += 1.2 * h;
        }
        mLegendItems.append(QRectF(x, y, width, h));
        x += width + 1.2 * h;
    }
    // y is still the top of the legend's last row. Without shots no room is kept for a legend.
    const double top = shots == 0 ? inner.top() : y + h + 0.75 * margin;

    const double titleHeight = 1.3 * h;
    const double panelGap = 0.6 * h;
    const double rangeAxisHeight = 2.7 * h; // tick labels, then the axis title
    // Titles, gaps and the range axis take 3.9, 1.2 and 2.7 line heights: with h at 20, 156 units
    // go before the plots get any. An area too small for that gives plots of no height rather than
    // a negative one.
    const double plotsHeight = std::max(0.0,
        inner.bottom() - rangeAxisHeight - top - kChartPanels * titleHeight
            - (kChartPanels - 1) * panelGap);

    double labelWidth = 0;
    for (const PanelDefinition &definition : kPanelDefinitions) {
        const auto [low, high] = valueRange(chart, definition, mLastYard);
        Panel panel;
        panel.title = QCoreApplication::translate("Chart", definition.title)
                          .arg(unitSymbol(definition.unit, chart.units()));
        panel.value = definition.value;
        // A little room above and below, so no line runs along a frame; the
        // path keeps two lines of room above for the near zeros' labels.
        const double height = plotsHeight * definition.share;
        // A path plot 200 high with h at 16 keeps 32 / 200 = 0.16 of its height free above; the
        // other panels get the minimum of 0.04. The cap of 0.4 leaves the values at least 0.56 of
        // the plot, and the 1.0 avoids dividing by a height of 0.
        const double above = std::clamp(
            definition.value == &ChartSample::path ? 2 * h / std::max(height, 1.0) : 0.0, 0.04,
            0.4);
        // The length of the whole axis, of which the values fill what the two rooms leave. For -10
        // to 70 with 0.16 above, 80 / 0.8 = 100, and the axis asked for runs from -14 to 86.
        const double span = (high - low) / (1 - above - 0.04);
        panel.ticks
            = niceTicks(low - span * 0.04, high + span * above, std::max(3.0, height / (2.2 * h)));
        for (double tick : panel.ticks.values())
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(panel.ticks.label(tick)));
        mPanels.append(panel);
    }

    const double left = inner.left() + labelWidth + 0.6 * h;
    // Half of a four-digit label stays free on the right, since the range labels are centred on
    // their ticks and the last may stand on the plot's edge.
    const double right = inner.right() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
    mYardTicks = niceTicks(
        0, mLastYard, (right - left) / (2.5 * metrics.horizontalAdvance(QStringLiteral("0000"))));
    // A second pass, because the left edge is known only once every panel's labels have been
    // measured.
    y = top;
    for (int i = 0; i < kChartPanels; ++i) {
        Panel &panel = mPanels[i];
        y += titleHeight;
        panel.geometry.plot
            = QRectF(left, y, right - left, plotsHeight * kPanelDefinitions[i].share);
        // The axis ends come from the ticks, not from the samples, so that values, grid lines and
        // labels share one scale.
        panel.geometry.low = panel.ticks.low;
        panel.geometry.high = panel.ticks.high;
        panel.bottom = panel.geometry.plot.bottom();
        // A plot 200 high for -20 to 80 has 2 units per value, which puts 0 at 40 above the
        // bottom.
        panel.pixelsPerUnit = panel.geometry.plot.height() / (panel.ticks.high - panel.ticks.low);
        y = panel.geometry.plot.bottom() + panelGap;
    }
    mPlotLeft = left;
    mPixelsPerYard = (right - left) / mLastYard;
}

std::optional<int> ChartLayout::yardAt(QPointF point) const
{
    if (mEmpty)
        return std::nullopt;
    const QRectF &top = mPanels.first().geometry.plot;
    const QRectF &bottom = mPanels.last().geometry.plot;
    // Half a yard of tolerance on either side lets the first and last yards be picked as widely as
    // those between. Vertically, the titles and gaps between the panels count as over the plots.
    const double halfYard = top.width() / mLastYard / 2;
    if (point.x() < top.left() - halfYard || point.x() > top.right() + halfYard
        || point.y() < top.top() || point.y() > bottom.bottom())
        return std::nullopt;
    const double yard = (point.x() - top.left()) / top.width() * mLastYard;
    // In that tolerance the yard can round to -1 or to one past the end, so it is clamped back.
    // Over a plot 600 wide for 300 yards, a point 253.4 from the left is at 126.7 and gives 127.
    return std::clamp(int(std::lround(yard)), 0, int(mLastYard));
}

ChartBackdropKey ChartLayout::backdropKey() const
{
    ChartBackdropKey key;
    key.area = mArea;
    key.empty = mEmpty;
    key.units = mUnits;
    key.lastYard = mLastYard;
    key.yardTicks = mYardTicks;
    key.font = mLook.font;
    key.base = mLook.palette.color(QPalette::Base);
    key.text = mLook.palette.color(QPalette::Text);
    for (int i = 0; i < kChartPanels; ++i) {
        key.plots[i] = mPanels[i].geometry.plot;
        key.ticks[i] = mPanels[i].ticks;
    }
    return key;
}
