#pragma once

#include "trajectorychart.h"

#include <QPointF>
#include <QPolygonF>

class QColor;
class QImage;
class QPainter;
class QRectF;

// Ways of drawing that keep Qt's raster engine fast. It hands any batch of
// more than about a hundred spans to its thread pool, and waking the pool
// costs far more than blending them: a line drawn antialiased makes two spans
// per pixel along it, a rectangle or an image one per row, so each is drawn
// in pieces small enough to stay on this thread. Other engines get everything
// whole.

// Whether the painter draws on pixels through the raster engine.
bool paintsInSpans(const QPainter &painter);

// The points of a line that change its pixels, the first and last always. A
// point that lies within tolerance, vertically, of the chord between the
// points kept on either side is left out, in one pass: the slopes a chord
// from the last point kept may take narrow with each point. x must grow.
QPolygonF simplifiedLine(const QPolygonF &points, double tolerance);

// Draws a line through points given one by one. On vector devices the line
// goes whole into one polyline. On pixels, the points a tenth of a pixel
// would not show are left out, since each segment costs about as much to set
// up as to draw, and what is kept goes out in pieces.
class LineDrawer {
public:
    explicit LineDrawer(QPainter &painter);

    void add(QPointF point) { mPoints.append(point); }
    // Ends the line; the next point starts another.
    void finish();

private:
    void keep(QPointF point);

    QPainter &mPainter;
    bool mOnPixels;
    bool mInPieces;
    double mTolerance = 0;
    double mBudget = 0;
    QPolygonF mPoints;  // given since the line began
    QPolygonF mPiece;   // kept, not yet drawn
    double mLength = 0; // of the piece, along its major axis
};

// Fills a rectangle, on pixels a band of rows at a time.
void fillInPieces(QPainter &painter, const QRectF &area, const QColor &colour);

// A line one device pixel wide, level or upright, filled rather than stroked:
// the raster engine fills a rectangle many times faster than it draws a line.
void hairline(QPainter &painter, QPointF from, QPointF to, const QColor &colour);

// Draws an image the size of the device, as a backdrop kept from before.
void drawImageInPieces(QPainter &painter, const QImage &image);

// Whether a later shot, drawn over this one, passes through every one of its
// samples in a panel, as the drift lines of shots without wind all do. The
// newest is drawn wider, the others alike, so the later line hides it.
bool coveredByLater(const QList<ChartShot> &shots, int shot, double ChartSample::*value);

// Of markers of one size drawn in this order, the ones to draw: on pixels, a
// marker whose centre lies within a tenth of a device pixel of a later one's
// is left out, since the later one covers it; elsewhere every one.
QList<qsizetype> markersToDraw(const QPainter &painter, const QList<QPointF> &centres);
