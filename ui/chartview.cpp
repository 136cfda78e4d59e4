/*
 * Paints a trajectory chart in layers: a cached backdrop image, then the shots, then a crosshair
 * at the mouse. Painting and readout both go through layout(), which builds the layout on first
 * use, and dropLayout discards it when something it was built from changes. The chart is held by
 * reference and sends no signal to this widget, so its owner must keep it alive and call
 * chartChanged after changing it.
 */
#include "chartview.h"

#include "chartpainter.h"
#include "rasterdrawing.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

ChartView::ChartView(const TrajectoryChart &chart, QWidget *parent) : QWidget(parent), mChart(chart)
{
    setObjectName(QStringLiteral("chartView"));
    // Without tracking, moves arrive only while a button is held, and the crosshair would not
    // follow a bare pointer.
    setMouseTracking(true);
    // The chart fills every pixel, so nothing need be painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Trajectory chart"));
    setAccessibleDescription(mChart.description());
}

QSize ChartView::sizeHint() const
{
    return { 720, 520 };
}

void ChartView::chartChanged()
{
    dropLayout();
    setAccessibleDescription(mChart.description());
    update();
}

void ChartView::dropLayout()
{
    mLayout.reset();
}

// The returned reference lasts only until the next dropLayout.
const ChartLayout &ChartView::layout() const
{
    if (!mLayout)
        mLayout.emplace(
            mChart, ChartLook { palette(), font() }, QRectF(rect()), this, mChart.lastYardShown());
    return *mLayout;
}

// Empty while the mouse is outside, or where the layout finds no yard under it.
QStringList ChartView::readout() const
{
    if (!mMouse)
        return {};
    const std::optional<int> yard = layout().yardAt(*mMouse);
    return yard ? mChart.readout(*yard) : QStringList();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An empty chart needs no layout or backdrop, but the background must still be filled because
    // the widget is declared opaque.
    if (mChart.isEmpty()) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
            tr("Each shot fired with FIRE! is plotted here."));
        return;
    }
    const ChartPainter chart(mChart, layout());
    const ChartBackdropKey key = layout().backdropKey();
    const qreal ratio = devicePixelRatioF();
    // An unset key differs from any real one, so the first paint draws the backdrop. A move to a
    // screen with another pixel ratio draws it anew.
    if (mBackdrop.devicePixelRatio() != ratio || mBackdropKey != key) {
        // Sized in device pixels: at a ratio of 2, a view of 720 by 520 gets an image of 1440 by
        // 1040.
        mBackdrop = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        mBackdrop.setDevicePixelRatio(ratio);
        // Text on it is sized as on this widget.
        mBackdrop.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        // An inch is 0.0254 metres, so 96 dots per inch become 3780 per metre.
        mBackdrop.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter backdrop(&mBackdrop);
        chart.paintBackdrop(backdrop);
        mBackdropKey = key;
    }
    drawImageInPieces(painter, mBackdrop);
    chart.paintShots(painter);
    if (mMouse)
        chart.paintReadout(painter, *mMouse);
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    mMouse = event->position();
    update();
}

void ChartView::leaveEvent(QEvent *)
{
    mMouse.reset();
    update();
}

// Qt paints again after a resize, so no update is asked for.
void ChartView::resizeEvent(QResizeEvent *)
{
    dropLayout();
}

void ChartView::changeEvent(QEvent *event)
{
    // The layout holds a copy of the palette and font, so a change of either makes it stale.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange) {
        dropLayout();
        update();
    }
    QWidget::changeEvent(event);
}
