/*
 * Checks hitProbability() against known values for a circular zone, given its radius, the height
 * of the spread's centre, and the spread sideways and up and down. The rows run from closed
 * formulas through numerical integrals to the limits where one or both spreads are zero.
 */
#include "hitprobability.h"

#include <QTest>

#include <cmath>

class TestHitProbability : public QObject {
    Q_OBJECT

private slots:
    void inTheZone_data();
    void inTheZone();
};

void TestHitProbability::inTheZone_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("bias");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<double>("expected");
    // A centred round spread: 1 - exp(-r^2 / (2 s^2)), by hand.
    QTest::newRow("radius 4, spread 2") << 4.0 << 0.0 << 2.0 << 2.0 << 1 - std::exp(-2.0);
    // Here r^2 / (2 s^2) is 4 / 8 = 0.5, which gives about 0.393.
    QTest::newRow("radius 2, spread 2") << 2.0 << 0.0 << 2.0 << 2.0 << 1 - std::exp(-0.5);
    // Off centre and uneven, by 30-digit quadrature of the integral in x.
    QTest::newRow("high, taller than wide") << 3.0 << 1.5 << 1.0 << 2.0 << 0.725404272162281;
    QTest::newRow("mostly below the zone") << 3.0 << -4.0 << 0.5 << 1.2 << 0.192784558296064;
    QTest::newRow("far wider than the zone") << 3.0 << 0.0 << 10.0 << 0.3 << 0.234669088825614;
    QTest::newRow("a thin vertical streak") << 0.5 << 0.2 << 0.01 << 0.5 << 0.644893578999887;
    QTest::newRow("a flat streak near the top") << 3.0 << 2.5 << 1.0 << 0.05 << 0.901274108919322;
    // One way without spread: a single normal band, by hand.
    QTest::newRow("no sideways spread") << 3.0 << 1.0 << 0.0 << 2.0 << 0.818594614120364;
    // At height 1 the circle reaches sqrt(9 - 1) = 2.83 to either side, or 1.41 spreads, which
    // gives 0.8427.
    QTest::newRow("no vertical spread") << 3.0 << 1.0 << 2.0 << 0.0 << 0.842700792949715;
    QTest::newRow("no spread, inside") << 3.0 << 1.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("no spread, above the zone") << 3.0 << 3.5 << 0.0 << 0.0 << 0.0;
}

void TestHitProbability::inTheZone()
{
    QFETCH(double, radius);
    QFETCH(double, bias);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(double, expected);
    const double p = hitProbability(radius, bias, sx, sy);
    // A result that is not a number fails too, since its comparison is false. The message prints
    // 17 digits, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(p - expected) <= 1e-9, qPrintable(QString::number(p, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestHitProbability)
#include "tst_hitprobability.moc"
