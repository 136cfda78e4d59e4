/*
 * Checks the bullet stability functions against numbers worked out apart from them. Each _data
 * slot fills a table, and Qt Test runs the slot of the same name once per row, so a column's name
 * and type must match the QFETCH that reads it. The factor from the first test also goes into the
 * twist calculation, so both are checked on the same bullets. The other tests pin the word for a
 * factor and the signed spin drift.
 */
#include "stability.h"

#include <QTest>

#include <cmath>

class TestStability : public QObject {
    Q_OBJECT

private slots:
    void millersRule_data();
    void millersRule();
    void words_data();
    void words();
    void spinDrift_data();
    void spinDrift();
};

void TestStability::millersRule_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("twist");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("expected");
    // The slowest twist that still gives a factor of 1.5. The factor goes with the inverse square
    // of the twist, so the first row has 7 * sqrt(2.7792 / 1.5) = 9.528.
    QTest::addColumn<double>("twistFor15");
    // Miller's published check: 2.78 (the 17 digits by an independent script).
    QTest::newRow("220 gr .308, 1.630 in, 1:7") << 220.0 << 0.308 << 1.630 << 7.0 << 2600.0 << 59.0
                                                << 29.92 << 2.779215809799067 << 9.52825883640008;
    // By hand at 1:28: t = 56, l = 2, 30 * 385 / (56^2 * 0.125 * 2 * 5) = 2.9464,
    // times (1500/2800)^(1/3) = 0.81218 and 519/519: 2.3930. At 1:48 the twist
    // enters squared, (28/48)^2 = 0.34028: 0.81428.
    QTest::newRow(".50 conical, 385 gr, 1.00 in, 1:28")
        << 385.0 << 0.50 << 1.00 << 28.0 << 1500.0 << 59.0 << 29.92 << 2.3929869291861996
        << 35.36572495587576;
    // The twist started from cancels out: 48 * sqrt(0.81428 / 1.5) and 28 * sqrt(2.39299 / 1.5)
    // are both 35.366, so the slowest twist is that of the row above.
    QTest::newRow("the same in a 1:48 barrel") << 385.0 << 0.50 << 1.00 << 48.0 << 1500.0 << 59.0
                                               << 29.92 << 0.8142802745147486 << 35.36572495587576;
    // Thinner, colder air at 5000 ft (its standard 24.8867 inHg) and 41 F.
    QTest::newRow("1:28 at 5000 ft and 41 F")
        << 385.0 << 0.50 << 1.00 << 28.0 << 1500.0 << 41.0 << 24.886669717312422
        << 2.777189403714106 << 38.099138157460196;
}

void TestStability::millersRule()
{
    QFETCH(double, weight);
    QFETCH(double, caliber);
    QFETCH(double, length);
    QFETCH(double, twist);
    QFETCH(double, velocity);
    QFETCH(double, temperature);
    QFETCH(double, pressure);
    QFETCH(double, expected);
    QFETCH(double, twistFor15);
    const double sg
        = stabilityFactor(weight, caliber, length, twist, velocity, temperature, pressure);
    QVERIFY2(std::fabs(sg - expected) <= 1e-12, qPrintable(QString::number(sg, 'g', 17)));
    const double slowest = twistForStability(twist, sg);
    QVERIFY2(
        std::fabs(slowest - twistFor15) <= 1e-10, qPrintable(QString::number(slowest, 'g', 17)));
}

void TestStability::words_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<QString>("word");
    // The rows stand on both sides of the limits 1.0 and 1.4; a factor exactly on a limit gets the
    // better word.
    QTest::newRow("0.99") << 0.99 << "unstable";
    QTest::newRow("1.0") << 1.0 << "marginal";
    QTest::newRow("1.39") << 1.39 << "marginal";
    QTest::newRow("1.4") << 1.4 << "stable";
}

void TestStability::words()
{
    QFETCH(double, stability);
    QFETCH(QString, word);
    QCOMPARE(QString::fromLatin1(stabilityWord(stability)), word);
}

void TestStability::spinDrift_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("hand");
    QTest::addColumn<double>("expected");
    // 1.25 * (Sg + 1.2) * t^1.83 by hand: at one second t^1.83 is 1.
    QTest::newRow("Sg 2.78, 1 s, right") << 2.78 << 1.0 << int(TwistHand::Right) << 4.975;
    // A left-hand twist only turns the sign: 1.25 * (2.78 + 1.2) = 4.975 either way.
    QTest::newRow("Sg 2.78, 1 s, left") << 2.78 << 1.0 << int(TwistHand::Left) << -4.975;
    QTest::newRow("Sg 2.78, 0.5 s, right")
        << 2.78 << 0.5 << int(TwistHand::Right) << 1.3992914903317066;
    QTest::newRow("at the muzzle") << 2.78 << 0.0 << int(TwistHand::Right) << 0.0;
}

void TestStability::spinDrift()
{
    QFETCH(double, stability);
    QFETCH(double, time);
    QFETCH(int, hand);
    QFETCH(double, expected);
    // The leading :: is needed: inside the class the plain name finds the test slot, not the
    // function under test.
    const double drift = ::spinDrift(stability, time, TwistHand(hand));
    QVERIFY2(std::fabs(drift - expected) <= 1e-12, qPrintable(QString::number(drift, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestStability)
#include "tst_stability.moc"
