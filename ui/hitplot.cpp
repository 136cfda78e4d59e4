/*
 * Paints the hit probability over distance from the data last handed to setData(), which keeps a
 * copy and schedules a repaint. Painting first fixes the plot area from the font's size, then maps
 * distances and shares to pixels through two small functions that the later steps share. The grid
 * goes down first, then the wanted share, the end of the energy floor and finally the curve with
 * its dots. Without rows, the grid and the marks are still drawn.
 */
#include "hitplot.h"

#include "fixedpoint.h"
#include "quantity.h"
#include "ticks.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace {

constexpr int kPercentStep = 25;

} // namespace

HitPlot::HitPlot(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mPlot"));
    setMinimumSize(360, 220);
    setAccessibleName(tr("Hit probability against distance"));
}

QSize HitPlot::sizeHint() const
{
    return { 520, 300 };
}

void HitPlot::setData(const Data &data)
{
    mData = data;
    update();
}

void HitPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics(font());
    const int line = metrics.height();

    const QString unit = unitSymbol(Quantity::Distance, mData.units);
    // The margins scale with the font. With a line of 16 and a label 40 wide, a 520 by 300 widget
    // gets an area starting at 56, 16 that is 440 wide and 244 high. That leaves 24 at the right,
    // and 40 below for the tick labels and the axis title.
    const QRectF area(metrics.horizontalAdvance(QStringLiteral("100 %")) + line, line,
        width() - 2.5 * line - metrics.horizontalAdvance(QStringLiteral("100 %")),
        height() - 3.5 * line);
    // In a very small widget the margins can use up the whole size, leaving a width or height of
    // zero or less.
    if (area.width() < 10 || area.height() < 10)
        return;
    // At least 1, so that the axis has some length even for a last distance of 0.
    const Ticks ticks = niceTicks(0, std::max(1, mData.lastDistance), 6);
    // The axis runs to the last tick if that lies beyond the ticks' upper end, so no tick is drawn
    // outside the frame.
    const double right = std::max(ticks.high, ticks.values().isEmpty() ? 1 : ticks.values().last());
    const auto x = [&](double distance) { return area.left() + area.width() * distance / right; };
    // Pixels count downwards, so the share is subtracted from the bottom: in an area 244 high, 0.9
    // lies 219.6 above the lower edge.
    const auto y = [&](double share) { return area.bottom() - area.height() * share; };

    // The grid and its labels.
    const QColor grid = colours.color(QPalette::Mid);
    painter.setPen(QPen(grid, 0));
    for (int percent = 0; percent <= 100; percent += kPercentStep) {
        const double at = y(percent / 100.0);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(0, at - line / 2.0, area.left() - line / 3.0, line),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
        // Back to the grid's pen, since the label changed it and the next line would come out in
        // the text colour.
        painter.setPen(QPen(grid, 0));
    }
    for (const double tick : ticks.values()) {
        const double at = x(tick);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(at - 3 * line, area.bottom() + line / 4.0, 6 * line, line),
            Qt::AlignHCenter | Qt::AlignTop, ticks.label(tick));
        painter.setPen(QPen(grid, 0));
    }
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRectF(area.left(), area.bottom() + 1.25 * line, area.width(), line),
        Qt::AlignHCenter | Qt::AlignTop, tr("Distance (%1)").arg(unit));
    painter.drawRect(area);

    // The share wanted, across.
    const QColor wanted(200, 40, 40);
    painter.setPen(QPen(wanted, 1.5, Qt::DashLine));
    const double threshold = y(mData.threshold);
    painter.drawLine(QPointF(area.left(), threshold), QPointF(area.right(), threshold));
    // At the right, where the rows have mostly fallen below it.
    painter.drawText(QRectF(area.left(), threshold - line, area.width() - line / 3.0, line),
        Qt::AlignRight | Qt::AlignBottom,
        tr("%1 % wanted").arg(fixedText(mData.threshold * 100, 0)));

    // Where the energy floor ends.
    if (mData.energyEnds) {
        const QColor floor(150, 100, 0);
        painter.setPen(QPen(floor, 1.5, Qt::DotLine));
        const double at = x(*mData.energyEnds);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        // Low beside the line, on its right unless that runs off the plot.
        const QString label
            = tr("%1 kept to %2")
                  .arg(mData.energyFloor,
                      quantityText(Quantity::Distance, *mData.energyEnds, 0, mData.units));
        const double wide = metrics.horizontalAdvance(label) + line / 2.0;
        // Here right is a side, not the end of the axis that bears the same name above.
        const bool right = at + wide <= area.right();
        painter.drawText(
            QRectF(right ? at + line / 4.0 : at - wide, area.bottom() - 1.5 * line, wide, line),
            label, QTextOption((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }

    // The rows.
    if (mData.rows.isEmpty())
        return;
    const QColor hits = colours.color(QPalette::Highlight);
    QPainterPath path;
    for (const HitRow &row : mData.rows) {
        const QPointF point(x(row.distance), y(row.probability));
        // The first row starts the path and the others extend it. A single row therefore gives no
        // line, and just its dot is seen.
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setPen(QPen(hits, 2));
    painter.drawPath(path);
    // Set after the curve is drawn; with a brush already in place, drawPath() would fill the shape
    // under it.
    painter.setBrush(hits);
    for (const HitRow &row : mData.rows)
        painter.drawEllipse(QPointF(x(row.distance), y(row.probability)), 3, 3);
}
