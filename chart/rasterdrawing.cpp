/*
 * Sends drawing to the painter in small portions when it works on pixels, and whole otherwise. A
 * LineDrawer gathers points until finish() thins them with simplifiedLine() and feeds them to
 * keep(), which draws each piece as it fills; finish() then draws the rest and resets the drawer
 * for another line. Piece sizes and tolerances are meant in device pixels, so they are divided by
 * the device pixel ratio to suit the painter's logical units.
 */
#include "rasterdrawing.h"

#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPieceLength = 40; // device pixels
constexpr int kPieceRows = 64;

} // namespace

// The painter must be active, since an inactive one has no paint engine to ask.
bool paintsInSpans(const QPainter &painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

QPolygonF simplifiedLine(const QPolygonF &points, double tolerance)
{
    QPolygonF kept;
    QPointF anchor;
    QPointF previous;
    // The slopes a chord from the anchor may still take. With tolerance 0.1 and points (0, 0), (1,
    // 0.05), (2, 0.4), the second narrows them to -0.05 to 0.15; the third has slope 0.2, so (1,
    // 0.05) is kept, becomes the anchor and the range starts anew.
    double low = -qInf();
    double high = qInf();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF point = points[i];
        if (i == 0) {
            kept.append(point);
            anchor = point;
        } else {
            double across = 1 / (point.x() - anchor.x());
            double slope = (point.y() - anchor.y()) * across;
            if (!(across > 0) || slope < low || slope > high) {
                kept.append(previous);
                anchor = previous;
                low = -qInf();
                high = qInf();
                across = 1 / (point.x() - anchor.x());
                slope = (point.y() - anchor.y()) * across;
            }
            if (across > 0) {
                low = std::max(low, slope - tolerance * across);
                high = std::min(high, slope + tolerance * across);
            }
        }
        previous = point;
    }
    if (points.size() > 1)
        kept.append(previous);
    return kept;
}

// The pen must be set before this, as its style and width are read only here.
LineDrawer::LineDrawer(QPainter &painter)
    : mPainter(painter), mOnPixels(paintsInSpans(painter)),
      // A dash would start afresh with every piece, and the pieces of a
      // wider line would show faint seams where their edges blend twice.
      mInPieces(mOnPixels && painter.pen().style() == Qt::SolidLine && painter.pen().widthF() <= 1)
{
    const double ratio = painter.device()->devicePixelRatioF();
    mTolerance = 0.1 / ratio;
    mBudget = kPieceLength / ratio;
}

void LineDrawer::finish()
{
    if (mOnPixels) {
        for (const QPointF &point : simplifiedLine(mPoints, mTolerance))
            keep(point);
    } else {
        mPiece = mPoints;
    }
    if (mPiece.size() > 1)
        mPainter.drawPolyline(mPiece);
    mPoints.clear();
    mPiece.clear();
    mLength = 0;
}

// A long segment is cut into equal parts within the budget. At ratio 1 a step of 100 by 30 has
// span 100, so it makes three parts of 33.3; two together would pass 40, so each goes into a piece
// of its own.
void LineDrawer::keep(QPointF point)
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
            // Starting from the point where the last piece ended leaves no gap in the line.
            mPiece = { mPiece.last() };
            mLength = 0;
        }
        mPiece.append(from + step * (double(part) / parts));
        mLength += span / parts;
    }
}

void fillInPieces(QPainter &painter, const QRectF &area, const QColor &colour)
{
    const double piece = paintsInSpans(painter) ? kPieceRows / painter.device()->devicePixelRatioF()
                                                : area.height();
    // At ratio 2 a band is 32 units high, so an area of 150 takes four of them and a last one of
    // 22.
    for (double top = area.top(); top < area.bottom(); top += piece)
        painter.fillRect(
            QRectF(area.left(), top, area.width(), std::min(piece, area.bottom() - top)), colour);
}

void hairline(QPainter &painter, QPointF from, QPointF to, const QColor &colour)
{
    const double ratio = painter.device()->devicePixelRatioF();
    // Edges on whole device pixels keep antialiasing from spreading the line over two. At ratio 2,
    // 10.3 becomes 10. The far end gets one pixel more for the width, so from must be the upper or
    // left end.
    const auto snap = [ratio](double v) { return std::floor(v * ratio) / ratio; };
    const double pixel = 1 / ratio;
    fillInPieces(painter,
        QRectF(QPointF(snap(from.x()), snap(from.y())),
            QPointF(snap(to.x()) + pixel, snap(to.y()) + pixel)),
        colour);
}

void drawImageInPieces(QPainter &painter, const QImage &image)
{
    const double ratio = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += kPieceRows) {
        const QRect rows(0, top, image.width(), std::min(kPieceRows, image.height() - top));
        painter.drawImage(QRectF(rows.topLeft() / ratio, rows.size() / ratio), image, rows);
    }
}

bool coveredByLater(const QList<ChartShot> &shots, int shot, double ChartSample::*value)
{
    const QList<ChartSample> &line = shots[shot].samples;
    for (int later = shot + 1; later < shots.size(); ++later) {
        const QList<ChartSample> &over = shots[later].samples;
        // The size is checked first because std::equal reads as many samples from the later line
        // as this one has.
        if (over.size() >= line.size()
            && std::equal(line.cbegin(), line.cend(), over.cbegin(),
                [value](const ChartSample &a, const ChartSample &b) {
                    return a.yard == b.yard && a.*value == b.*value;
                }))
            return true;
    }
    return false;
}

// Returns indices into centres, in drawing order. The last marker is always among them, as nothing
// comes after it.
QList<qsizetype> markersToDraw(const QPainter &painter, const QList<QPointF> &centres)
{
    const bool onPixels = paintsInSpans(painter);
    const double tolerance = 0.1 / painter.device()->devicePixelRatioF();
    QList<qsizetype> drawn;
    for (qsizetype i = 0; i < centres.size(); ++i) {
        const QPointF centre = centres[i];
        const bool covered = onPixels
            && std::any_of(centres.cbegin() + i + 1, centres.cend(), [&](const QPointF &later) {
                   return std::abs(later.x() - centre.x()) < tolerance
                       && std::abs(later.y() - centre.y()) < tolerance;
               });
        if (!covered)
            drawn.append(i);
    }
    return drawn;
}
