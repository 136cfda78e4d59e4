#include "chartpainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

struct PanelDefinition {
    const char *title;
    double ChartSample::*value;
    double share;     // of the height the panels get together
    bool includeZero; // keep 0 on the axis: the line of sight, no wind
};

constexpr PanelDefinition kPanelDefinitions[kChartPanels] = {
    { "Path against the line of sight (in)", &ChartSample::path, 0.5, true },
    { "Wind drift (in)", &ChartSample::drift, 0.25, true },
    { "Speed (ft/s)", &ChartSample::speed, 0.25, false },
};

// Okabe and Ito's colours, which readers with any common colour vision
// deficiency can still tell apart; the darkest swaps with yellow on a dark
// background, where yellow reads and deep blue does not.
constexpr QRgb kLightColours[] = { 0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9 };
constexpr QRgb kDarkColours[] = { 0xF0E442, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9 };
constexpr int kColours = int(std::size(kLightColours));

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QString number(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

// The sample at a yard, if the shot has one there.
const ChartSample *sampleAt(const ChartShot &shot, int yard)
{
    const auto found = std::lower_bound(shot.samples.cbegin(), shot.samples.cend(), yard,
        [](const ChartSample &sample, int wanted) { return sample.yard < wanted; });
    return found != shot.samples.cend() && found->yard == yard ? &*found : nullptr;
}

// Qt's raster engine hands any batch of more than about a hundred spans to
// its thread pool, and waking the pool costs far more than blending them. A
// line drawn antialiased makes two spans per pixel along it, a rectangle one
// per row; drawn in pieces small enough, each stays on this thread. Other
// engines get every line whole.
constexpr double kPieceLength = 40; // device pixels
constexpr int kPieceRows = 64;

bool paintsInSpans(const QPainter &painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

// Draws a line through points given one by one. On vector devices the line
// goes whole into one polyline. On pixels, a point that lies within a tenth of
// a pixel, vertically, of the chord between the points kept on either side
// changes no pixel and is left out (in one pass: the slopes a chord from the
// last point kept may take narrow with each point; x must grow), since each
// segment costs about as much to set up as to draw; and what is kept goes out
// in pieces short enough for the thread pool's threshold.
class LineDrawer {
public:
    explicit LineDrawer(QPainter &painter)
        : mPainter(painter), mOnPixels(paintsInSpans(painter)),
          // A dash would start afresh with every piece, and the pieces of a
          // wider line would show faint seams where their edges blend twice.
          mInPieces(
              mOnPixels && painter.pen().style() == Qt::SolidLine && painter.pen().widthF() <= 1)
    {
        const double ratio = painter.device()->devicePixelRatioF();
        mTolerance = 0.1 / ratio;
        mBudget = kPieceLength / ratio;
    }

    void add(QPointF point)
    {
        if (!mOnPixels) {
            mPiece.append(point);
            return;
        }
        if (mCount++ == 0) {
            keep(point);
            mAnchor = point;
        } else {
            double across = 1 / (point.x() - mAnchor.x());
            double slope = (point.y() - mAnchor.y()) * across;
            if (!(across > 0) || slope < mLow || slope > mHigh) {
                keep(mPrevious);
                mAnchor = mPrevious;
                mLow = -qInf();
                mHigh = qInf();
                across = 1 / (point.x() - mAnchor.x());
                slope = (point.y() - mAnchor.y()) * across;
            }
            if (across > 0) {
                mLow = std::max(mLow, slope - mTolerance * across);
                mHigh = std::min(mHigh, slope + mTolerance * across);
            }
        }
        mPrevious = point;
    }

    // Ends the line; the next point starts another.
    void finish()
    {
        if (mOnPixels && mCount > 1)
            keep(mPrevious);
        if (mPiece.size() > 1)
            mPainter.drawPolyline(mPiece);
        mPiece.clear();
        mLength = 0;
        mCount = 0;
        mLow = -qInf();
        mHigh = qInf();
    }

private:
    void keep(QPointF point)
    {
        if (mPiece.isEmpty() || !mInPieces) {
            mPiece.append(point);
            return;
        }
        const QPointF from = mPiece.last();
        const QPointF step = point - from;
        const double span = std::max(std::abs(step.x()), std::abs(step.y()));
        const int parts = std::max(1, int(std::ceil(span / mBudget)));
        for (int part = 1; part <= parts; ++part) {
            if (mLength + span / parts > mBudget && mPiece.size() > 1) {
                mPainter.drawPolyline(mPiece);
                mPiece = { mPiece.last() };
                mLength = 0;
            }
            mPiece.append(from + step * (double(part) / parts));
            mLength += span / parts;
        }
    }

    QPainter &mPainter;
    bool mOnPixels;
    bool mInPieces;
    double mTolerance = 0;
    double mBudget = 0;
    QPolygonF mPiece;
    double mLength = 0; // of the piece, along its major axis
    int mCount = 0;     // points given since the line began
    QPointF mAnchor;
    QPointF mPrevious;
    double mLow = -qInf();
    double mHigh = qInf();
};

// A rectangle fills a span per row.
void fillInPieces(QPainter &painter, const QRectF &area, const QColor &colour)
{
    const double piece = paintsInSpans(painter) ? kPieceRows / painter.device()->devicePixelRatioF()
                                                : area.height();
    for (double top = area.top(); top < area.bottom(); top += piece)
        painter.fillRect(
            QRectF(area.left(), top, area.width(), std::min(piece, area.bottom() - top)), colour);
}

// A line one device pixel wide, level or upright, filled rather than stroked:
// Qt's raster engine fills a rectangle many times faster than it draws a line.
void hairline(QPainter &painter, QPointF from, QPointF to, const QColor &colour)
{
    const double ratio = painter.device()->devicePixelRatioF();
    const auto snap = [ratio](double v) { return std::floor(v * ratio) / ratio; };
    const double pixel = 1 / ratio;
    fillInPieces(painter,
        QRectF(QPointF(snap(from.x()), snap(from.y())),
            QPointF(snap(to.x()) + pixel, snap(to.y()) + pixel)),
        colour);
}

// Whether a later shot, drawn over this one, passes through every one of its
// samples in a panel, as the drift lines of shots without wind all do. The
// newest is drawn wider, the others alike, so the later line hides it.
bool coveredByLater(const QList<ChartShot> &shots, int shot, double ChartSample::*value)
{
    const QList<ChartSample> &line = shots[shot].samples;
    for (int later = shot + 1; later < shots.size(); ++later) {
        const QList<ChartSample> &over = shots[later].samples;
        if (over.size() >= line.size()
            && std::equal(line.cbegin(), line.cend(), over.cbegin(),
                [value](const ChartSample &a, const ChartSample &b) {
                    return a.yard == b.yard && a.*value == b.*value;
                }))
            return true;
    }
    return false;
}

} // namespace

void ChartPainter::drawText(
    QPainter &painter, QPointF anchor, Qt::Alignment alignment, const QString &text) const
{
    const QFontMetricsF &metrics = painter.font().bold() ? mBoldMetrics : mMetrics;
    double x = anchor.x();
    if (alignment & Qt::AlignRight)
        x -= metrics.horizontalAdvance(text);
    else if (alignment & Qt::AlignHCenter)
        x -= metrics.horizontalAdvance(text) / 2;
    double y = anchor.y();
    if (alignment & Qt::AlignTop)
        y += metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        y -= metrics.descent();
    else if (alignment & Qt::AlignVCenter)
        y += (metrics.ascent() - metrics.descent()) / 2;
    painter.drawText(QPointF(x, y), text);
}

ChartPainter::Ticks ChartPainter::niceTicks(double low, double high, double count)
{
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double raw = (high - low) / std::max(count, 1.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double step = (fraction <= 1          ? 1
                                : fraction <= 2 ? 2
                                : fraction <= 5 ? 5
                                                : 10)
        * magnitude;
    Ticks ticks;
    ticks.low = low;
    ticks.high = high;
    ticks.step = step;
    ticks.first = std::ceil(low / step - 1e-9) * step;
    ticks.decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return ticks;
}

QList<double> ChartPainter::Ticks::values() const
{
    QList<double> values;
    for (int k = 0;; ++k) {
        const double value = first + k * step;
        if (value > high + step * 1e-9)
            break;
        // Steps of a tenth add up to values a hair off zero.
        values.append(std::abs(value) < step * 1e-9 ? 0 : value);
    }
    return values;
}

ChartPainter::ChartPainter(const TrajectoryChart &chart, const ChartLook &look, const QRectF &area,
    const QPaintDevice *device)
    // QFontMetricsF takes a non-const device, but only reads its resolution.
    : mChart(chart), mEmpty(chart.isEmpty()), mLook(look), mArea(area),
      mBoldFont(boldFont(look.font)), mMetrics(look.font, const_cast<QPaintDevice *>(device)),
      mBoldMetrics(mBoldFont, const_cast<QPaintDevice *>(device))
{
    const QFontMetricsF &metrics = mMetrics;
    const QFontMetricsF &boldMetrics = mBoldMetrics;
    const double h = metrics.height();
    mLineHeight = h;
    mDark = look.palette.color(QPalette::Base).lightness() < 128;
    mNames = chart.legendNames();

    const double margin = std::round(h * 0.75);
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    const QList<ChartShot> &shots = chart.shots();
    for (const ChartShot &shot : shots) {
        if (!shot.samples.isEmpty())
            mLastYard = std::max(mLastYard, double(shot.samples.last().yard));
    }

    // The legend flows left to right and wraps.
    const double swatch = 2 * h;
    double x = inner.left();
    double y = inner.top();
    for (int i = 0; i < shots.size(); ++i) {
        const QFontMetricsF &itemMetrics = i == shots.size() - 1 ? boldMetrics : metrics;
        const double width = swatch + 0.4 * h + itemMetrics.horizontalAdvance(mNames[i]);
        if (x > inner.left() && x + width > inner.right()) {
            x = inner.left();
            y += 1.2 * h;
        }
        mLegendItems.append(QRectF(x, y, width, h));
        x += width + 1.2 * h;
    }
    const double top = shots.isEmpty() ? inner.top() : y + h + 0.75 * margin;

    const double titleHeight = 1.3 * h;
    const double panelGap = 0.6 * h;
    const double rangeAxisHeight = 2.7 * h; // tick labels, then the axis title
    const double plotsHeight = std::max(0.0,
        inner.bottom() - rangeAxisHeight - top - kChartPanels * titleHeight
            - (kChartPanels - 1) * panelGap);

    double labelWidth = 0;
    for (const PanelDefinition &definition : kPanelDefinitions) {
        double low = definition.includeZero ? 0 : qInf();
        double high = definition.includeZero ? 0 : -qInf();
        for (const ChartShot &shot : shots) {
            for (const ChartSample &sample : shot.samples) {
                const double value = sample.*definition.value;
                if (std::isfinite(value)) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
        }
        if (!(low <= high))
            low = high = 0;
        Panel panel;
        panel.title = QString::fromLatin1(definition.title);
        panel.value = definition.value;
        // A little room above and below, so no line runs along a frame; the
        // path keeps two lines of room above for the near zeros' labels.
        const double height = plotsHeight * definition.share;
        const double above = std::clamp(
            definition.value == &ChartSample::path ? 2 * h / std::max(height, 1.0) : 0.0, 0.04,
            0.4);
        const double span = (high - low) / (1 - above - 0.04);
        panel.ticks
            = niceTicks(low - span * 0.04, high + span * above, std::max(3.0, height / (2.2 * h)));
        for (double tick : panel.ticks.values())
            labelWidth = std::max(
                labelWidth, metrics.horizontalAdvance(number(tick, panel.ticks.decimals)));
        mPanels.append(panel);
    }

    const double left = inner.left() + labelWidth + 0.6 * h;
    const double right = inner.right() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
    mYardTicks = niceTicks(
        0, mLastYard, (right - left) / (2.5 * metrics.horizontalAdvance(QStringLiteral("0000"))));
    y = top;
    for (int i = 0; i < kChartPanels; ++i) {
        Panel &panel = mPanels[i];
        y += titleHeight;
        panel.geometry.plot
            = QRectF(left, y, right - left, plotsHeight * kPanelDefinitions[i].share);
        panel.geometry.low = panel.ticks.low;
        panel.geometry.high = panel.ticks.high;
        panel.bottom = panel.geometry.plot.bottom();
        panel.pixelsPerUnit = panel.geometry.plot.height() / (panel.ticks.high - panel.ticks.low);
        y = panel.geometry.plot.bottom() + panelGap;
    }
    mPlotLeft = left;
    mPixelsPerYard = (right - left) / mLastYard;
}

ChartPainter::PanelGeometry ChartPainter::geometry(ChartPanel panel) const
{
    return mPanels[int(panel)].geometry;
}

QColor ChartPainter::textColour(int alpha) const
{
    QColor colour = mLook.palette.color(QPalette::Text);
    colour.setAlpha(alpha);
    return colour;
}

QColor ChartPainter::shotColour(const ChartShot &shot) const
{
    return QColor((mDark ? kDarkColours : kLightColours)[shot.style % kColours]);
}

QPen ChartPainter::shotPen(const ChartShot &shot, bool newest) const
{
    // The newest is drawn on top, wider and in its full colour; the older ones
    // recede towards the background, in opaque colours so that the pieces of
    // a line do not darken where they meet. Thin: Qt's raster engine strokes a
    // line of one pixel several times faster, and the chart is drawn again on
    // every shot.
    QColor colour = shotColour(shot);
    if (!newest) {
        const QColor base = mLook.palette.color(QPalette::Base);
        const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
        colour = QColor(mix(colour.red(), base.red()), mix(colour.green(), base.green()),
            mix(colour.blue(), base.blue()));
    }
    QPen pen(colour, newest ? 2 : 1);
    // Flat ends: the pieces of a line meet without drawing a pixel twice.
    pen.setCapStyle(Qt::FlatCap);
    // Past six shots the colours come round again, dashed.
    if (shot.style >= kColours)
        pen.setDashPattern({ 4, 2 });
    return pen;
}

void ChartPainter::paint(QPainter &painter) const
{
    paintBackdrop(painter);
    paintShots(painter);
}

void ChartPainter::paintBackdrop(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLook.font);
    fillInPieces(painter, mArea, mLook.palette.color(QPalette::Base));
    if (!mEmpty)
        paintAxes(painter);
    painter.restore();
}

void ChartPainter::paintShots(QPainter &painter) const
{
    if (mChart.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLook.font);
    paintLegend(painter);
    paintSeries(painter);
    paintZeros(painter);
    painter.restore();
}

bool ChartPainter::sameBackdrop(const ChartPainter &other) const
{
    const auto sameTicks = [](const Ticks &a, const Ticks &b) {
        return a.low == b.low && a.high == b.high && a.step == b.step && a.first == b.first;
    };
    if (mArea != other.mArea || mEmpty != other.mEmpty || mLastYard != other.mLastYard
        || !sameTicks(mYardTicks, other.mYardTicks) || mLook.font != other.mLook.font
        || mLook.palette.color(QPalette::Base) != other.mLook.palette.color(QPalette::Base)
        || mLook.palette.color(QPalette::Text) != other.mLook.palette.color(QPalette::Text))
        return false;
    for (int i = 0; i < kChartPanels; ++i) {
        if (mPanels[i].geometry.plot != other.mPanels[i].geometry.plot
            || !sameTicks(mPanels[i].ticks, other.mPanels[i].ticks))
            return false;
    }
    return true;
}

void ChartPainter::drawImageInPieces(QPainter &painter, const QImage &image)
{
    // An image is blended a span per row; see fillInPieces.
    const double ratio = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += kPieceRows) {
        const QRect rows(0, top, image.width(), std::min(kPieceRows, image.height() - top));
        painter.drawImage(QRectF(rows.topLeft() / ratio, rows.size() / ratio), image, rows);
    }
}

void ChartPainter::paintLegend(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    const double swatch = 2 * mLineHeight;
    for (int i = 0; i < shots.size(); ++i) {
        const bool newest = i == shots.size() - 1;
        const QRectF &item = mLegendItems[i];
        const double middle = item.center().y();
        painter.setPen(shotPen(shots[i], newest));
        painter.drawLine(QPointF(item.left(), middle), QPointF(item.left() + swatch, middle));
        painter.setPen(textColour());
        painter.setFont(newest ? mBoldFont : mLook.font);
        drawText(painter, QPointF(item.left() + swatch + 0.4 * mLineHeight, middle),
            Qt::AlignLeft | Qt::AlignVCenter, mNames[i]);
    }
    painter.setFont(mLook.font);
}

void ChartPainter::paintAxes(QPainter &painter) const
{
    const double h = mLineHeight;
    const QColor grid = textColour(45);
    const QColor frame = textColour(140);
    painter.setPen(textColour());
    for (const Panel &panel : mPanels) {
        const QRectF &plot = panel.geometry.plot;
        drawText(painter, QPointF(plot.left(), plot.top() - 0.65 * h),
            Qt::AlignLeft | Qt::AlignVCenter, panel.title);
        for (double value : panel.ticks.values()) {
            const double y = yFor(panel, value);
            hairline(painter, QPointF(plot.left(), y), QPointF(plot.right(), y), grid);
            drawText(painter, QPointF(plot.left() - 0.4 * h, y), Qt::AlignRight | Qt::AlignVCenter,
                number(value, panel.ticks.decimals));
        }
        for (double yard : mYardTicks.values())
            hairline(
                painter, QPointF(xFor(yard), plot.top()), QPointF(xFor(yard), plot.bottom()), grid);
        hairline(painter, plot.topLeft(), plot.topRight(), frame);
        hairline(painter, plot.bottomLeft(), plot.bottomRight(), frame);
        hairline(painter, plot.topLeft(), plot.bottomLeft(), frame);
        hairline(painter, plot.topRight(), plot.bottomRight(), frame);
    }

    const QRectF &bottom = mPanels.last().geometry.plot;
    for (double yard : mYardTicks.values())
        drawText(painter, QPointF(xFor(yard), bottom.bottom() + 0.3 * h),
            Qt::AlignHCenter | Qt::AlignTop, number(yard, mYardTicks.decimals));
    drawText(painter, QPointF(bottom.center().x(), bottom.bottom() + 1.5 * h),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Range (yd)"));

    // The line of sight, which the path is measured from, named at the far
    // end, where the path has long dropped away from it.
    const QRectF &path = mPanels[int(ChartPanel::Path)].geometry.plot;
    const double sight = yFor(mPanels[int(ChartPanel::Path)], 0);
    hairline(painter, QPointF(path.left(), sight), QPointF(path.right(), sight), textColour(200));
    drawText(painter, QPointF(path.right() - 0.3 * h, sight - 0.1 * h),
        Qt::AlignRight | Qt::AlignBottom, QStringLiteral("line of sight"));
}

void ChartPainter::paintSeries(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    for (const Panel &panel : mPanels) {
        for (int i = 0; i < shots.size(); ++i) {
            // On pixels a line drawn over exactly would change nothing.
            if (paintsInSpans(painter) && coveredByLater(shots, i, panel.value))
                continue;
            painter.setPen(shotPen(shots[i], i == shots.size() - 1));
            LineDrawer line(painter);
            // A skipped sample breaks the line rather than bridging the gap.
            int previous = -1;
            for (const ChartSample &sample : shots[i].samples) {
                if (sample.yard != previous + 1)
                    line.finish();
                line.add(QPointF(xFor(sample.yard), yFor(panel, sample.*panel.value)));
                previous = sample.yard;
            }
            line.finish();
        }
    }
}

void ChartPainter::paintZeros(QPainter &painter) const
{
    const double h = mLineHeight;
    const Panel &path = mPanels[int(ChartPanel::Path)];
    const QRectF &plot = path.geometry.plot;
    const double sight = yFor(path, 0);
    const QList<ChartShot> &shots = mChart.shots();

    // Each marker on a ring of the background, so that markers close together
    // stay apart; filled, as Qt fills a disc faster than it strokes a circle.
    // Shots sighted in alike share their far zero: on pixels, a marker that a
    // later one covers to within a tenth of a pixel is not drawn.
    struct Marker {
        QPointF centre;
        QColor colour;
    };
    QList<Marker> markers;
    for (const ChartShot &shot : shots) {
        for (const std::optional<double> &zero : { shot.nearZero, shot.farZero }) {
            if (zero)
                markers.append({ QPointF(xFor(*zero), sight), shotColour(shot) });
        }
    }
    painter.setPen(Qt::NoPen);
    for (auto marker = markers.cbegin(); marker != markers.cend(); ++marker) {
        const bool covered = paintsInSpans(painter)
            && std::any_of(marker + 1, markers.cend(), [&](const Marker &later) {
                   return std::abs(later.centre.x() - marker->centre.x()) < 0.1;
               });
        if (covered)
            continue;
        painter.setBrush(mLook.palette.color(QPalette::Base));
        painter.drawEllipse(marker->centre, 0.28 * h + 1, 0.28 * h + 1);
        painter.setBrush(marker->colour);
        painter.drawEllipse(marker->centre, 0.28 * h, 0.28 * h);
    }

    // Labels go above the line for a near zero and below it for a far one,
    // the newest shot's first, kept inside the plot; one that finds no free
    // place, or says what a label already says, is left out.
    const QFontMetricsF &metrics = mMetrics;
    QColor halo = mLook.palette.color(QPalette::Base);
    halo.setAlpha(210);
    QList<QRectF> taken;
    QStringList said;
    for (auto shot = shots.crbegin(); shot != shots.crend(); ++shot) {
        const struct {
            std::optional<double> yard;
            const char *text;
            double direction;
        } zeros[] = { { shot->nearZero, "near zero %1", -1 }, { shot->farZero, "far zero %1", 1 } };
        for (const auto &zero : zeros) {
            if (!zero.yard)
                continue;
            const QString text = QString::fromLatin1(zero.text).arg(yardsText(*zero.yard));
            if (said.contains(text))
                continue;
            const double width = metrics.horizontalAdvance(text) + 0.4 * h;
            const double left = std::clamp(xFor(*zero.yard) - width / 2, plot.left(),
                std::max(plot.left(), plot.right() - width));
            for (int row = 0; row < 3; ++row) {
                const double offset = 0.45 * h + row * h;
                const double labelTop = zero.direction < 0 ? sight - offset - h : sight + offset;
                const QRectF label(left, labelTop, width, h);
                const bool free = std::none_of(taken.cbegin(), taken.cend(),
                    [&](const QRectF &other) { return other.intersects(label); });
                if (!plot.contains(label) || !free)
                    continue;
                taken.append(label);
                said.append(text);
                painter.fillRect(label, halo);
                painter.setPen(textColour());
                drawText(painter, label.center(), Qt::AlignCenter, text);
                break;
            }
        }
    }
    painter.setBrush(Qt::NoBrush);
}

std::optional<int> ChartPainter::yardAt(QPointF point) const
{
    if (mChart.isEmpty())
        return std::nullopt;
    const QRectF &top = mPanels.first().geometry.plot;
    const QRectF &bottom = mPanels.last().geometry.plot;
    const double halfYard = top.width() / mLastYard / 2;
    if (point.x() < top.left() - halfYard || point.x() > top.right() + halfYard
        || point.y() < top.top() || point.y() > bottom.bottom())
        return std::nullopt;
    const double yard = (point.x() - top.left()) / top.width() * mLastYard;
    return std::clamp(int(std::lround(yard)), 0, int(mLastYard));
}

void ChartPainter::paintReadout(QPainter &painter, QPointF point) const
{
    const std::optional<int> yard = yardAt(point);
    if (!yard)
        return;
    const double h = mLineHeight;
    const double x = xFor(*yard);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLook.font);

    QPen crosshair(textColour(170), 1);
    crosshair.setStyle(Qt::DashLine);
    painter.setPen(crosshair);
    painter.drawLine(QPointF(x, mPanels.first().geometry.plot.top()),
        QPointF(x, mPanels.last().geometry.plot.bottom()));
    for (const Panel &panel : mPanels) {
        const QRectF &plot = panel.geometry.plot;
        if (point.y() >= plot.top() && point.y() <= plot.bottom())
            painter.drawLine(QPointF(plot.left(), point.y()), QPointF(plot.right(), point.y()));
    }

    const QList<ReadoutLine> shotLines = readoutLines(*yard);
    QStringList lines { yardsText(*yard) };
    painter.setPen(QPen(mLook.palette.color(QPalette::Base), 1));
    for (const ReadoutLine &line : shotLines) {
        painter.setBrush(shotColour(*line.shot));
        for (const Panel &panel : mPanels)
            painter.drawEllipse(
                QPointF(x, yFor(panel, line.sample->*panel.value)), 0.2 * h, 0.2 * h);
        lines.append(line.text);
    }

    const QFontMetricsF &metrics = mMetrics;
    const double swatch = 1.2 * h;
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    width += swatch + 1.2 * h;
    const double height = (lines.size() + 0.5) * h;
    double left = point.x() + h;
    if (left + width > mArea.right())
        left = point.x() - h - width;
    const double top = std::clamp(
        point.y() - height / 2, mArea.top(), std::max(mArea.top(), mArea.bottom() - height));
    const QRectF box(left, top, width, height);
    QColor fill = mLook.palette.color(QPalette::Base);
    fill.setAlpha(235);
    painter.setPen(QPen(textColour(120), 1));
    painter.setBrush(fill);
    painter.drawRect(box);

    double y = top + 0.25 * h;
    for (int i = 0; i < lines.size(); ++i, y += h) {
        const double textLeft = left + 0.5 * h + swatch;
        if (i > 0) {
            painter.setPen(shotPen(*shotLines[i - 1].shot, true));
            painter.drawLine(
                QPointF(left + 0.4 * h, y + h / 2), QPointF(textLeft - 0.3 * h, y + h / 2));
        }
        painter.setPen(textColour());
        drawText(painter, QPointF(textLeft, y + h / 2), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    painter.restore();
}

QList<ChartPainter::ReadoutLine> ChartPainter::readoutLines(int yard) const
{
    // Newest first, as the eye looks for it first.
    const QList<ChartShot> &shots = mChart.shots();
    QList<ReadoutLine> lines;
    for (int i = int(shots.size()) - 1; i >= 0; --i) {
        if (const ChartSample *sample = sampleAt(shots[i], yard))
            lines.append({ &shots[i], sample,
                QStringLiteral("%1: path %2, drift %3, %4")
                    .arg(mNames[i], inchesText(sample->path), inchesText(sample->drift),
                        speedText(sample->speed)) });
    }
    return lines;
}

QStringList ChartPainter::readout(int yard) const
{
    QStringList lines { yardsText(yard) };
    for (const ReadoutLine &line : readoutLines(yard))
        lines.append(line.text);
    return lines;
}
