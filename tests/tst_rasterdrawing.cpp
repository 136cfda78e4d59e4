#include "rasterdrawing.h"

#include <QTest>

class TestRasterDrawing : public QObject {
    Q_OBJECT

private slots:
    void simplifiedLine_data();
    void simplifiedLine();
};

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
