/*
 * Checks that degrees::cos and degrees::sin give exactly 0, 1 or -1 at quarter turns, negative and
 * past 360 included.
 */
#include "degrees.h"

#include <QTest>

class TestDegrees : public QObject {
    Q_OBJECT

private slots:
    void quarterTurnsAreExact_data();
    void quarterTurnsAreExact();
};

void TestDegrees::quarterTurnsAreExact_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("cosine");
    QTest::addColumn<double>("sine");
    // Through radians, a rounded pi leaves about 1e-16 where these are 0: a
    // wind from 270 degrees would push the ball along its flight.
    QTest::newRow("0") << 0.0 << 1.0 << 0.0;
    QTest::newRow("90") << 90.0 << 0.0 << 1.0;
    QTest::newRow("180") << 180.0 << -1.0 << 0.0;
    QTest::newRow("270") << 270.0 << 0.0 << -1.0;
    QTest::newRow("360") << 360.0 << 1.0 << 0.0;
    // A quarter turn back ends where 270 does, so both rows expect the same pair.
    QTest::newRow("-90") << -90.0 << 0.0 << -1.0;
    QTest::newRow("450, past a full turn") << 450.0 << 0.0 << 1.0;
}

void TestDegrees::quarterTurnsAreExact()
{
    QFETCH(double, angle);
    QFETCH(double, cosine);
    QFETCH(double, sine);
    // Plain == because QCOMPARE on doubles tolerates a small relative error; -0.0 still passes as
    // 0.0. On failure, 17 digits show even a last-bit difference.
    QVERIFY2(
        degrees::cos(angle) == cosine, qPrintable(QString::number(degrees::cos(angle), 'g', 17)));
    QVERIFY2(
        degrees::sin(angle) == sine, qPrintable(QString::number(degrees::sin(angle), 'g', 17)));
}

QTEST_GUILESS_MAIN(TestDegrees)
#include "tst_degrees.moc"
