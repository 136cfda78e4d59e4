#include "chartpainter.h"

#include "quantity.h"
#include "rasterdrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Okabe and Ito's colours, which readers with any common colour vision
// deficiency can still tell apart; the darkest swaps with yellow on a dark
// background, where yellow reads and deep blue does not.
constexpr QRgb kLightColours[] = { 0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9 };
constexpr QRgb kDarkColours[] = { 0xF0E442, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9 };
constexpr int kColours = int(std::size(kLightColours));

} // namespace

ChartPainter::ChartPainter(const TrajectoryChart &chart, const ChartLayout &layout)
    : mChart(chart), mLayout(layout), mLook(layout.look()),
      mDark(mLook.palette.color(QPalette::Base).lightness() < 128)
{
}

void ChartPainter::drawText(
    QPainter &painter, QPointF anchor, Qt::Alignment alignment, const QString &text) const
{
    const QFontMetricsF &metrics = mLayout.metrics(painter.font().bold());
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
    fillInPieces(painter, mLayout.area(), mLook.palette.color(QPalette::Base));
    if (!mLayout.isEmpty())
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
    paintBand(painter);
    paintSeries(painter);
    paintEnds(painter);
    paintZeros(painter);
    painter.restore();
}

void ChartPainter::paintLegend(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    const double swatch = 2 * mLayout.lineHeight();
    for (int i = 0; i < shots.size(); ++i) {
        const bool newest = i == shots.size() - 1;
        const QRectF &item = mLayout.legendItems()[i];
        const double middle = item.center().y();
        painter.setPen(shotPen(shots[i], newest));
        painter.drawLine(QPointF(item.left(), middle), QPointF(item.left() + swatch, middle));
        painter.setPen(textColour());
        painter.setFont(newest ? mLayout.boldFont() : mLook.font);
        drawText(painter, QPointF(item.left() + swatch + 0.4 * mLayout.lineHeight(), middle),
            Qt::AlignLeft | Qt::AlignVCenter, mLayout.names()[i]);
    }
    painter.setFont(mLook.font);
    if (mLayout.legendItems().size() > shots.size()) {
        // The band's path: its dashes over its shading.
        const QRectF &item = mLayout.legendItems().last();
        const double middle = item.center().y();
        painter.fillRect(QRectF(item.left(), item.top(), swatch, item.height()), bandFill());
        painter.setPen(bandPen());
        painter.drawLine(QPointF(item.left(), middle), QPointF(item.left() + swatch, middle));
        painter.setPen(textColour());
        drawText(painter, QPointF(item.left() + swatch + 0.4 * mLayout.lineHeight(), middle),
            Qt::AlignLeft | Qt::AlignVCenter, mLayout.names().last());
    }
}

QColor ChartPainter::bandFill() const
{
    // In the newest shot's colour, faint, since it is that shot's range.
    QColor fill = shotColour(mChart.shots().last());
    fill.setAlpha(mDark ? 70 : 45);
    return fill;
}

QPen ChartPainter::bandPen() const
{
    QPen pen = shotPen(mChart.shots().last(), true);
    pen.setStyle(Qt::DashLine);
    return pen;
}

void ChartPainter::paintAxes(QPainter &painter) const
{
    const double h = mLayout.lineHeight();
    const QColor grid = textColour(45);
    const QColor frame = textColour(140);
    painter.setPen(textColour());
    for (const ChartLayout::Panel &panel : mLayout.panels()) {
        const QRectF &plot = panel.geometry.plot;
        drawText(painter, QPointF(plot.left(), plot.top() - 0.65 * h),
            Qt::AlignLeft | Qt::AlignVCenter, panel.title);
        for (double value : panel.ticks.values()) {
            const double y = ChartLayout::yFor(panel, value);
            hairline(painter, QPointF(plot.left(), y), QPointF(plot.right(), y), grid);
            drawText(painter, QPointF(plot.left() - 0.4 * h, y), Qt::AlignRight | Qt::AlignVCenter,
                panel.ticks.label(value));
        }
        for (double yard : mLayout.yardTicks().values())
            hairline(painter, QPointF(mLayout.xFor(yard), plot.top()),
                QPointF(mLayout.xFor(yard), plot.bottom()), grid);
        hairline(painter, plot.topLeft(), plot.topRight(), frame);
        hairline(painter, plot.bottomLeft(), plot.bottomRight(), frame);
        hairline(painter, plot.topLeft(), plot.bottomLeft(), frame);
        hairline(painter, plot.topRight(), plot.bottomRight(), frame);
    }

    const QRectF &bottom = mLayout.panels().last().geometry.plot;
    for (double yard : mLayout.yardTicks().values())
        drawText(painter, QPointF(mLayout.xFor(yard), bottom.bottom() + 0.3 * h),
            Qt::AlignHCenter | Qt::AlignTop, mLayout.yardTicks().label(yard));
    drawText(painter, QPointF(bottom.center().x(), bottom.bottom() + 1.5 * h),
        Qt::AlignHCenter | Qt::AlignTop,
        QCoreApplication::translate("Chart", "Range (%1)")
            .arg(unitSymbol(Quantity::Distance, mLayout.units())));

    // The line of sight, which the path is measured from, named at the far
    // end, where the path has long dropped away from it.
    const QRectF &path = mLayout.panel(ChartPanel::Path).geometry.plot;
    const double sight = ChartLayout::yFor(mLayout.panel(ChartPanel::Path), 0);
    hairline(painter, QPointF(path.left(), sight), QPointF(path.right(), sight), textColour(200));
    drawText(painter, QPointF(path.right() - 0.3 * h, sight - 0.1 * h),
        Qt::AlignRight | Qt::AlignBottom, QCoreApplication::translate("Chart", "line of sight"));
}

void ChartPainter::paintSeries(QPainter &painter) const
{
    const QList<ChartShot> &shots = mChart.shots();
    const double lastYard = mLayout.lastYard();
    for (const ChartLayout::Panel &panel : mLayout.panels()) {
        for (int i = 0; i < shots.size(); ++i) {
            // On pixels a line drawn over exactly would change nothing.
            if (paintsInSpans(painter) && coveredByLater(shots, i, panel.value))
                continue;
            painter.setPen(shotPen(shots[i], i == shots.size() - 1));
            LineDrawer line(painter);
            // A skipped sample breaks the line rather than bridging the gap;
            // the axes end at a whole yard, so the line ends on the plot's
            // edge and needs no clipping.
            int previous = -1;
            for (const ChartSample &sample : shots[i].samples) {
                if (sample.yard > lastYard)
                    break;
                if (sample.yard != previous + 1)
                    line.finish();
                line.add(QPointF(
                    mLayout.xFor(sample.yard), ChartLayout::yFor(panel, sample.*panel.value)));
                previous = sample.yard;
            }
            line.finish();
        }
    }
}

void ChartPainter::paintEnds(QPainter &painter) const
{
    // A shot cut short ends with a diamond, so that its end does not read as
    // a line running off; a shot of one sample gets one too, since a line
    // through one point draws nothing.
    const double r = 0.3 * mLayout.lineHeight();
    const QList<ChartShot> &shots = mChart.shots();
    for (int i = 0; i < shots.size(); ++i) {
        const ChartShot &shot = shots[i];
        if (shot.samples.isEmpty() || (shot.end == ChartShotEnd::Flown && shot.samples.size() > 1)
            || shot.samples.last().yard > mLayout.lastYard())
            continue;
        QPen outline(mLook.palette.color(QPalette::Base), 1);
        painter.setPen(outline);
        painter.setBrush(shotColour(shot));
        for (const ChartLayout::Panel &panel : mLayout.panels()) {
            const QPointF centre(mLayout.xFor(shot.samples.last().yard),
                ChartLayout::yFor(panel, shot.samples.last().*panel.value));
            painter.drawPolygon(QPolygonF { centre + QPointF(0, -r), centre + QPointF(r, 0),
                centre + QPointF(0, r), centre + QPointF(-r, 0) });
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void ChartPainter::paintBand(QPainter &painter) const
{
    const std::optional<ChartBand> &band = mChart.band();
    if (!band || band->nearLimit > mLayout.lastYard())
        return;
    const double h = mLayout.lineHeight();
    const ChartLayout::Panel &path = mLayout.panel(ChartPanel::Path);
    const double left = mLayout.xFor(band->nearLimit);
    const double right = mLayout.xFor(std::min(double(band->farLimit), mLayout.lastYard()));
    const double top = ChartLayout::yFor(path, band->halfZone);
    const double bottom = ChartLayout::yFor(path, -band->halfZone);
    painter.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), bandFill());
    // The path that gives the band, the shot sighted in where it says.
    painter.setPen(bandPen());
    LineDrawer line(painter);
    for (qsizetype yard = 0; yard < band->path.size() && double(yard) <= mLayout.lastYard(); ++yard)
        line.add(QPointF(mLayout.xFor(double(yard)), ChartLayout::yFor(path, band->path[yard])));
    line.finish();
    // The zone at the band's far end, inside it when there is room.
    const QString label
        = QStringLiteral("\u00b1%1").arg(heightText(band->halfZone, mLayout.units()));
    painter.setPen(textColour());
    const bool inside = bottom - top >= 1.4 * h;
    drawText(painter, QPointF(right - 0.3 * h, inside ? top + 0.2 * h : top - 0.1 * h),
        Qt::AlignRight | (inside ? Qt::AlignTop : Qt::AlignBottom), label);
}

void ChartPainter::paintZeros(QPainter &painter) const
{
    const double h = mLayout.lineHeight();
    const ChartLayout::Panel &path = mLayout.panel(ChartPanel::Path);
    const QRectF &plot = path.geometry.plot;
    const double sight = ChartLayout::yFor(path, 0);
    const QList<ChartShot> &shots = mChart.shots();

    // Each marker on a ring of the background, so that markers close together
    // stay apart; filled, as Qt fills a disc faster than it strokes a circle.
    // Shots sighted in alike share their far zero: on pixels, a marker that a
    // later one covers is not drawn.
    QList<QPointF> centres;
    QList<QColor> colours;
    for (const ChartShot &shot : shots) {
        for (const std::optional<double> &zero : { shot.nearZero, shot.farZero }) {
            if (zero && *zero <= mLayout.lastYard()) {
                centres.append(QPointF(mLayout.xFor(*zero), sight));
                colours.append(shotColour(shot));
            }
        }
    }
    painter.setPen(Qt::NoPen);
    for (qsizetype i : markersToDraw(painter, centres)) {
        painter.setBrush(mLook.palette.color(QPalette::Base));
        painter.drawEllipse(centres[i], 0.28 * h + 1, 0.28 * h + 1);
        painter.setBrush(colours[i]);
        painter.drawEllipse(centres[i], 0.28 * h, 0.28 * h);
    }

    // Labels go above the line for a near zero and below it for a far one,
    // the newest shot's first, kept inside the plot; one that finds no free
    // place, or says what a label already says, is left out.
    const QFontMetricsF &metrics = mLayout.metrics();
    QColor halo = mLook.palette.color(QPalette::Base);
    halo.setAlpha(210);
    QList<QRectF> taken;
    QStringList said;
    for (auto shot = shots.crbegin(); shot != shots.crend(); ++shot) {
        const struct {
            std::optional<double> yard;
            const char *text;
            double direction;
        } zeros[] = { { shot->nearZero, QT_TRANSLATE_NOOP("Chart", "near zero %1"), -1 },
            { shot->farZero, QT_TRANSLATE_NOOP("Chart", "far zero %1"), 1 } };
        for (const auto &zero : zeros) {
            if (!zero.yard || *zero.yard > mLayout.lastYard())
                continue;
            const QString text = QCoreApplication::translate("Chart", zero.text)
                                     .arg(distanceText(*zero.yard, mLayout.units()));
            if (said.contains(text))
                continue;
            const double width = metrics.horizontalAdvance(text) + 0.4 * h;
            const double left = std::clamp(mLayout.xFor(*zero.yard) - width / 2, plot.left(),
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

void ChartPainter::paintReadout(QPainter &painter, QPointF point) const
{
    const std::optional<int> yard = mLayout.yardAt(point);
    if (!yard)
        return;
    const double h = mLayout.lineHeight();
    const double x = mLayout.xFor(*yard);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLook.font);

    QPen crosshair(textColour(170), 1);
    crosshair.setStyle(Qt::DashLine);
    painter.setPen(crosshair);
    painter.drawLine(QPointF(x, mLayout.panels().first().geometry.plot.top()),
        QPointF(x, mLayout.panels().last().geometry.plot.bottom()));
    for (const ChartLayout::Panel &panel : mLayout.panels()) {
        const QRectF &plot = panel.geometry.plot;
        if (point.y() >= plot.top() && point.y() <= plot.bottom())
            painter.drawLine(QPointF(plot.left(), point.y()), QPointF(plot.right(), point.y()));
    }

    const QList<TrajectoryChart::ReadoutLine> shotLines
        = mChart.readoutLines(*yard, mLayout.names());
    QStringList lines { distanceText(*yard, mLayout.units()) };
    painter.setPen(QPen(mLook.palette.color(QPalette::Base), 1));
    for (const TrajectoryChart::ReadoutLine &line : shotLines) {
        painter.setBrush(shotColour(*line.shot));
        for (const ChartLayout::Panel &panel : mLayout.panels())
            painter.drawEllipse(
                QPointF(x, ChartLayout::yFor(panel, line.sample->*panel.value)), 0.2 * h, 0.2 * h);
        lines.append(line.text);
    }

    const QFontMetricsF &metrics = mLayout.metrics();
    const double swatch = 1.2 * h;
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    width += swatch + 1.2 * h;
    const double height = (double(lines.size()) + 0.5) * h;
    double left = point.x() + h;
    if (left + width > mLayout.area().right())
        left = point.x() - h - width;
    const double top = std::clamp(point.y() - height / 2, mLayout.area().top(),
        std::max(mLayout.area().top(), mLayout.area().bottom() - height));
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
