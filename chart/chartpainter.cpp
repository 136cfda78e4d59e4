#include "chartpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

struct PanelSpec {
    const char *title;
    double ChartSample::*value;
    double share;     // of the height the panels get together
    bool includeZero; // keep 0 on the axis: the line of sight, no wind
};

constexpr PanelSpec kPanelSpecs[kChartPanels] = {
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

QString number(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

QString yards(double yard)
{
    return QStringLiteral("%1 yd").arg(yard, 0, 'f', 0);
}

// The sample at a yard, if the shot has one there.
const ChartSample *sampleAt(const ChartShot &shot, int yard)
{
    const auto found = std::lower_bound(shot.samples.cbegin(), shot.samples.cend(), yard,
        [](const ChartSample &sample, int wanted) { return sample.yard < wanted; });
    return found != shot.samples.cend() && found->yard == yard ? &*found : nullptr;
}

constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextDontClip;

} // namespace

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
    : mChart(chart), mLook(look), mArea(area), mBoldFont(look.font)
{
    mBoldFont.setBold(true);
    // QFontMetricsF takes a non-const device, but only reads its resolution.
    auto *metricsDevice = const_cast<QPaintDevice *>(device);
    const QFontMetricsF metrics(mLook.font, metricsDevice);
    const QFontMetricsF boldMetrics(mBoldFont, metricsDevice);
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
    for (const PanelSpec &spec : kPanelSpecs) {
        double low = spec.includeZero ? 0 : qInf();
        double high = spec.includeZero ? 0 : -qInf();
        for (const ChartShot &shot : shots) {
            for (const ChartSample &sample : shot.samples) {
                const double value = sample.*spec.value;
                if (std::isfinite(value)) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
        }
        if (!(low <= high))
            low = high = 0;
        Panel panel;
        panel.title = QString::fromLatin1(spec.title);
        panel.value = spec.value;
        // A little room above and below, so no line runs along a frame; the
        // path keeps two lines of room above for the near zeros' labels.
        const double height = plotsHeight * spec.share;
        const double above = std::clamp(
            spec.value == &ChartSample::path ? 2 * h / std::max(height, 1.0) : 0.0, 0.04, 0.4);
        const double span = (high - low) / (1 - above - 0.04);
        panel.ticks
            = niceTicks(low - span * 0.04, high + span * above, std::max(2.0, height / (2.2 * h)));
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
        panel.geometry.plot = QRectF(left, y, right - left, plotsHeight * kPanelSpecs[i].share);
        panel.geometry.low = panel.ticks.low;
        panel.geometry.high = panel.ticks.high;
        y = panel.geometry.plot.bottom() + panelGap;
    }
}

ChartPainter::PanelGeometry ChartPainter::geometry(ChartPanel panel) const
{
    return mPanels[int(panel)].geometry;
}

double ChartPainter::xFor(double yard) const
{
    const QRectF &plot = mPanels.first().geometry.plot;
    return plot.left() + yard / mLastYard * plot.width();
}

double ChartPainter::yFor(const Panel &panel, double value) const
{
    const PanelGeometry &g = panel.geometry;
    return g.plot.bottom() - (value - g.low) / (g.high - g.low) * g.plot.height();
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
    // The newest is drawn on top, wider and solid; the older ones recede.
    QColor colour = shotColour(shot);
    if (!newest)
        colour.setAlpha(190);
    QPen pen(colour, newest ? 2.5 : 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::FlatCap);
    // Past six shots the colours come round again, dashed.
    if (shot.style >= kColours)
        pen.setDashPattern({ 4, 2 });
    return pen;
}

void ChartPainter::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLook.font);
    painter.fillRect(mArea, mLook.palette.color(QPalette::Base));
    if (!mChart.isEmpty()) {
        paintLegend(painter);
        paintAxes(painter);
        paintSeries(painter);
        paintZeros(painter);
    }
    painter.restore();
}

void ChartPainter::paintLegend(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    for (int i = 0; i < shots.size(); ++i) {
        const bool newest = i == shots.size() - 1;
        const QRectF &item = mLegendItems[i];
        const double swatch = 2 * mLineHeight;
        painter.setPen(shotPen(shots[i], newest));
        painter.drawLine(QPointF(item.left(), item.center().y()),
            QPointF(item.left() + swatch, item.center().y()));
        painter.setPen(textColour());
        painter.setFont(newest ? mBoldFont : mLook.font);
        painter.drawText(item.adjusted(swatch + 0.4 * mLineHeight, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, mNames[i]);
    }
    painter.setFont(mLook.font);
}

void ChartPainter::paintAxes(QPainter &painter) const
{
    const double h = mLineHeight;
    const QPen gridPen(textColour(45), 1);
    const QPen framePen(textColour(140), 1);
    painter.setBrush(Qt::NoBrush);
    for (const Panel &panel : mPanels) {
        const QRectF &plot = panel.geometry.plot;
        painter.setPen(textColour());
        painter.drawText(QRectF(plot.left(), plot.top() - 1.3 * h, plot.width(), 1.3 * h),
            Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, panel.title);

        for (double value : panel.ticks.values()) {
            const double y = yFor(panel, value);
            painter.setPen(gridPen);
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            painter.setPen(textColour());
            painter.drawText(
                QRectF(mArea.left(), y - h / 2, plot.left() - 0.4 * h - mArea.left(), h),
                Qt::AlignRight | Qt::AlignVCenter | kTextFlags,
                number(value, panel.ticks.decimals));
        }
        painter.setPen(gridPen);
        for (double yard : mYardTicks.values())
            painter.drawLine(QPointF(xFor(yard), plot.top()), QPointF(xFor(yard), plot.bottom()));
        painter.setPen(framePen);
        painter.drawRect(plot);
    }

    const QRectF &bottom = mPanels.last().geometry.plot;
    painter.setPen(textColour());
    for (double yard : mYardTicks.values())
        painter.drawText(QRectF(xFor(yard) - 2 * h, bottom.bottom() + 0.3 * h, 4 * h, h),
            Qt::AlignHCenter | Qt::AlignTop | kTextFlags, number(yard, mYardTicks.decimals));
    painter.drawText(QRectF(bottom.left(), bottom.bottom() + 1.5 * h, bottom.width(), h),
        Qt::AlignHCenter | Qt::AlignTop | kTextFlags, QStringLiteral("Range (yd)"));

    // The line of sight, which the path is measured from.
    const Panel &path = mPanels[int(ChartPanel::Path)];
    const double sight = yFor(path, 0);
    painter.setPen(QPen(textColour(200), 1.2));
    painter.drawLine(
        QPointF(path.geometry.plot.left(), sight), QPointF(path.geometry.plot.right(), sight));
    // At the far end, where the path has long dropped away from it.
    painter.drawText(
        QRectF(path.geometry.plot.left(), sight - 1.1 * h, path.geometry.plot.width() - 0.3 * h, h),
        Qt::AlignRight | Qt::AlignBottom | kTextFlags, QStringLiteral("line of sight"));
}

void ChartPainter::paintSeries(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    for (const Panel &panel : mPanels) {
        for (int i = 0; i < shots.size(); ++i) {
            painter.setPen(shotPen(shots[i], i == shots.size() - 1));
            // A skipped sample breaks the line rather than bridging the gap.
            QPolygonF line;
            int previous = -1;
            for (const ChartSample &sample : shots[i].samples) {
                if (sample.yard != previous + 1 && !line.isEmpty()) {
                    painter.drawPolyline(line);
                    line.clear();
                }
                line.append(QPointF(xFor(sample.yard), yFor(panel, sample.*panel.value)));
                previous = sample.yard;
            }
            if (!line.isEmpty())
                painter.drawPolyline(line);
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

    painter.setPen(QPen(mLook.palette.color(QPalette::Base), 1.5));
    for (const ChartShot &shot : shots) {
        painter.setBrush(shotColour(shot));
        for (const std::optional<double> &zero : { shot.nearZero, shot.farZero }) {
            if (zero)
                painter.drawEllipse(QPointF(xFor(*zero), sight), 0.28 * h, 0.28 * h);
        }
    }

    // Labels go above the line for a near zero and below it for a far one,
    // the newest shot's first, kept inside the plot; one that finds no free
    // place, or says what a label already says, is left out.
    const QFontMetricsF metrics(mLook.font, painter.device());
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
            const QString text = QString::fromLatin1(zero.text).arg(yards(*zero.yard));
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
                painter.drawText(label, Qt::AlignCenter | kTextFlags, text);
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
    QStringList lines { yards(*yard) };
    painter.setPen(QPen(mLook.palette.color(QPalette::Base), 1));
    for (const ReadoutLine &line : shotLines) {
        painter.setBrush(shotColour(*line.shot));
        for (const Panel &panel : mPanels)
            painter.drawEllipse(
                QPointF(x, yFor(panel, line.sample->*panel.value)), 0.2 * h, 0.2 * h);
        lines.append(line.text);
    }

    const QFontMetricsF metrics(mLook.font, painter.device());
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
        painter.drawText(
            QRectF(textLeft, y, width, h), Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, lines[i]);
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
                QStringLiteral("%1: path %2 in, drift %3 in, %4 ft/s")
                    .arg(mNames[i], number(sample->path, 1), number(sample->drift, 1),
                        number(sample->speed, 0)) });
    }
    return lines;
}

QStringList ChartPainter::readout(int yard) const
{
    QStringList lines { yards(yard) };
    for (const ReadoutLine &line : readoutLines(yard))
        lines.append(line.text);
    return lines;
}
