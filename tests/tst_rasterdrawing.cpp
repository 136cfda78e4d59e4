/*
 * Pins down which line points and which marker centres two free drawing functions keep. Qt Test
 * runs a slot ending in _data first to fill a table, then the slot of the same name once per row,
 * where QFETCH reads the columns back by name. The rows place distances on both sides of a tenth
 * of a pixel, or of the given tolerance, so a changed threshold fails a row that names the case.
 */
#include "rasterdrawing.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

class TestRasterDrawing : public QObject {
    Q_OBJECT

private slots:
    void simplifiedLine_data();
    void simplifiedLine();
    void markersToDraw_data();
    void markersToDraw();
};

void TestRasterDrawing::markersToDraw_data()
{
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<double>("ratio"); // 0: a recording, not pixels
    QTest::addColumn<QList<qsizetype>>("drawn");
    QTest::newRow("0.05 px before a later one: covered")
        << QList<QPointF> { { 10, 5 }, { 10.05, 5 } } << 1.0 << QList<qsizetype> { 1 };
    // Shots zeroed a hair apart: a marker less than a pixel but more than a
    // tenth from a later one still shows at its edge.
    QTest::newRow("0.5 px before a later one: drawn")
        << QList<QPointF> { { 10, 5 }, { 10.5, 5 } } << 1.0 << QList<qsizetype> { 0, 1 };
    QTest::newRow("0.15 px before a later one: drawn")
        << QList<QPointF> { { 10, 5 }, { 10.15, 5 } } << 1.0 << QList<qsizetype> { 0, 1 };
    // Index 0 is covered by index 2 with index 1 between them, so comparing a centre with just its
    // direct successor would keep one marker too many.
    QTest::newRow("covered by a later one that is not the next")
        << QList<QPointF> { { 10, 5 }, { 30, 5 }, { 10, 5 } } << 1.0 << QList<qsizetype> { 1, 2 };
    QTest::newRow("same yard, another height: drawn")
        << QList<QPointF> { { 10, 5 }, { 10, 9 } } << 1.0 << QList<qsizetype> { 0, 1 };
    // 0.08 logical pixels at a ratio of 2 are 0.16 device pixels, more than the tenth that hides a
    // marker. Measured in logical pixels the first one would be dropped.
    QTest::newRow("0.08 logical px at twice the pixels: drawn")
        << QList<QPointF> { { 10, 5 }, { 10.08, 5 } } << 2.0 << QList<qsizetype> { 0, 1 };
    // Even equal centres both stay: a recording can be replayed at another scale, so it gives no
    // pixel size to measure them by.
    QTest::newRow("not on pixels: every one drawn")
        << QList<QPointF> { { 10, 5 }, { 10, 5 } } << 0.0 << QList<qsizetype> { 0, 1 };
}

void TestRasterDrawing::markersToDraw()
{
    QFETCH(QList<QPointF>, centres);
    QFETCH(double, ratio);
    QFETCH(QList<qsizetype>, drawn);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    QPicture picture;
    if (ratio > 0)
        image.setDevicePixelRatio(ratio);
    // Declared after both devices, so it is destroyed first and ends painting while its device
    // still exists.
    QPainter painter;
    if (ratio > 0)
        painter.begin(&image);
    else
        painter.begin(&picture);
    // The leading :: picks the free function; without it the name would find this slot.
    QCOMPARE(::markersToDraw(painter, centres), drawn);
}

void TestRasterDrawing::simplifiedLine_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QPolygonF>("kept");
    QTest::newRow("no points") << QPolygonF() << 0.1 << QPolygonF();
    QTest::newRow("a single point is kept")
        << QPolygonF { { 3, 4 } } << 0.1 << QPolygonF { { 3, 4 } };
    QTest::newRow("two points are both kept")
        << QPolygonF { { 0, 0 }, { 1, 5 } } << 0.1 << QPolygonF { { 0, 0 }, { 1, 5 } };
    QTest::newRow("points on a straight line leave only its ends") << QPolygonF { { 0, 0 },
        { 1, 1 }, { 2, 2 }, { 3, 3 } } << 0.1 << QPolygonF { { 0, 0 }, { 3, 3 } };
    QTest::newRow("a point 0.05 off the chord is left out")
        << QPolygonF { { 0, 0 }, { 1, 0.05 }, { 2, 0 } } << 0.1 << QPolygonF { { 0, 0 }, { 2, 0 } };
    QTest::newRow("a point 0.15 off the chord is kept") << QPolygonF { { 0, 0 }, { 1, 0.15 },
        { 2, 0 } } << 0.1 << QPolygonF { { 0, 0 }, { 1, 0.15 }, { 2, 0 } };
    QTest::newRow("a point 0.07 off the chord is kept at half the tolerance")
        << QPolygonF { { 0, 0 }, { 1, 0.07 }, { 2, 0 } } << 0.05
        << QPolygonF { { 0, 0 }, { 1, 0.07 }, { 2, 0 } };
    // From (0, 0) to (3, 0.25) the chord passes (2, 0) 0.17 away, so (2, 0)
    // stays, though (1, 0) was within a tenth of every chord before.
    QTest::newRow("small bends that add up keep the corner") << QPolygonF { { 0, 0 }, { 1, 0 },
        { 2, 0 }, { 3, 0.25 } } << 0.1 << QPolygonF { { 0, 0 }, { 2, 0 }, { 3, 0.25 } };
    // (2, 0) lies about 1.7 from the chord (0, 0) to (3, -5), so it stays. (3, -5) lies exactly on
    // the chord from there to (4, -10), so it goes.
    QTest::newRow("a sharp bend keeps its corner, then a straight run its end")
        << QPolygonF { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, -5 }, { 4, -10 } } << 0.1
        << QPolygonF { { 0, 0 }, { 2, 0 }, { 4, -10 } };
    QTest::newRow("a zigzag keeps every point") << QPolygonF { { 0, 0 }, { 1, 1 }, { 2, 0 },
        { 3, 1 } } << 0.1 << QPolygonF { { 0, 0 }, { 1, 1 }, { 2, 0 }, { 3, 1 } };
}

void TestRasterDrawing::simplifiedLine()
{
    QFETCH(QPolygonF, points);
    QFETCH(double, tolerance);
    QFETCH(QPolygonF, kept);
    QCOMPARE(::simplifiedLine(points, tolerance), kept);
}

QTEST_GUILESS_MAIN(TestRasterDrawing)
#include "tst_rasterdrawing.moc"
