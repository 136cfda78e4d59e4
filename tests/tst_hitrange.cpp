#include "hitfields.h"
#include "hitrange.h"
#include "shot.h"

#include <QTest>

#include <cmath>

namespace {

// Flights worked by hand: level sight (slope 0, height 0), so a path is minus
// its drop; 10 ft/s faster rides 1 in higher and slower 1 in lower at every
// distance (dY/dV = 0.1 in per ft/s), a 1 mph stronger wind drifts 1 in more,
// and 1000 ft/s of a 450.436 gr ball is 1000 ft-lb.
struct Fixture {
    QList<double> drops = QList<double>(301, 0.0);
    QList<double> drifts = QList<double>(301, 0.0);
    QList<double> velocities = QList<double>(301, 1000.0);
    QList<double> faster = QList<double>(301, -1.0);
    QList<double> slower = QList<double>(301, 1.0);
    QList<double> windier = QList<double>(301, 1.0);

    HitFlights flights() const
    {
        return { drops, drifts, velocities, faster, slower, windier, 0, 0, 450.436 };
    }
};

// A group of 3.06 in is one inch of aim per 100; 20 ft/s of velocity spread
// gives 2 in up and down, a 1 mph wind call 1 in sideways.
Dispersion hunter()
{
    Dispersion dispersion;
    dispersion.zone = 8;
    dispersion.group = 3.06;
    dispersion.velocitySd = 20;
    dispersion.windSd = 1;
    return dispersion;
}

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-9;
}

} // namespace

class TestHitRange : public QObject {
    Q_OBJECT

private slots:
    void rowsWorkedByHand();
    void ethicalRange_data();
    void ethicalRange();
    void flownSensitivities_data();
    void flownSensitivities();
    void metricValuesFlyAsTyped_data();
    void metricValuesFlyAsTyped();
};

void TestHitRange::rowsWorkedByHand()
{
    Fixture fixture;
    fixture.drops[100] = -2; // 2 in high at 100, on the hold
    fixture.drops[99] = 0.5;
    fixture.drops[101] = -0.5;
    Dispersion dispersion = hunter();
    HitTable table = hitTable(dispersion, fixture.flights(), 50, 100, 50);
    QCOMPARE(table.rows.size(), 2);
    // At 50: aim 0.5, sy = sqrt(0.25 + 4), sx = sqrt(0.25 + 1); P by 30-digit
    // quadrature of the zone's integral.
    const HitRow &near50 = table.rows[0];
    QCOMPARE(near50.distance, 50);
    QVERIFY(near(near50.sigmaY, std::sqrt(4.25)));
    QVERIFY(near(near50.sigmaX, std::sqrt(1.25)));
    QVERIFY(near(near50.probability, 0.934304364339061));
    QCOMPARE(near50.energy, 1000.0);
    // At 100, held dead on: biased 2 in high, sy = sqrt(1 + 4), sx = sqrt(2).
    const HitRow &dead = table.rows[1];
    QVERIFY(near(dead.bias, 2));
    QVERIFY(near(dead.sigmaY, std::sqrt(5.0)));
    QVERIFY(near(dead.probability, 0.767746555396287));
    // Held for the judged range: no bias, but the path climbs 0.5 in a yard
    // there and a 4 yd estimate adds 2 in: sy = sqrt(1 + 4 + 4) = 3.
    dispersion.hold = Hold::Range;
    dispersion.rangeSd = 4;
    table = hitTable(dispersion, fixture.flights(), 100, 100, 1);
    QCOMPARE(table.rows.size(), 1);
    QCOMPARE(table.rows[0].bias, 0.0);
    QVERIFY(near(table.rows[0].sigmaY, 3));
    QVERIFY(near(table.rows[0].probability, 0.778491631535826));
}

void TestHitRange::ethicalRange_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("minimumEnergy");
    QTest::addColumn<int>("slowFrom");    // the speed falls to 900 ft/s from here
    QTest::addColumn<int>("windierSize"); // the stronger wind's flight ends here
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ethical"); // -1: none
    // P is 0.9343 at 50 and 0.8944 at 100 (rowsWorkedByHand), and falls
    // with the distance in between.
    QTest::newRow("90 %: ends before 100") << 0.9 << 0.0 << 301 << 301 << 6 << 90;
    QTest::newRow("95 %: the first row fails") << 0.95 << 0.0 << 301 << 301 << 6 << -1;
    QTest::newRow("85 %: every row") << 0.85 << 0.0 << 301 << 301 << 6 << 100;
    QTest::newRow("the energy ends it: 810 ft-lb from 70") << 0.85 << 900.0 << 70 << 301 << 6 << 60;
    QTest::newRow("a flight falls short of 80") << 0.85 << 0.0 << 301 << 80 << 3 << 70;
}

void TestHitRange::ethicalRange()
{
    QFETCH(double, threshold);
    QFETCH(double, minimumEnergy);
    QFETCH(int, slowFrom);
    QFETCH(int, windierSize);
    QFETCH(int, rows);
    QFETCH(int, ethical);
    Fixture fixture;
    for (int i = slowFrom; i < fixture.velocities.size(); ++i)
        fixture.velocities[i] = 900;
    fixture.windier.resize(windierSize);
    Dispersion dispersion = hunter();
    dispersion.threshold = threshold;
    dispersion.minimumEnergy = minimumEnergy;
    const HitTable table = hitTable(dispersion, fixture.flights(), 50, 100, 10);
    QCOMPARE(table.rows.size(), rows);
    QCOMPARE(table.ethicalRange.value_or(-1), ethical);
}

void TestHitRange::flownSensitivities_data()
{
    QTest::addColumn<double>("velocitySd");
    QTest::addColumn<double>("windSd");
    QTest::addColumn<double>("sigmaY");
    QTest::addColumn<double>("sigmaX");
    QTest::addColumn<double>("tolerance");
    // The default ball at 200 yd, from vellaro-table's plain tables: a 1 mph
    // wind drifts it 4.1 in; at 1390 and 1410 ft/s it takes 0.663 and 0.659 s,
    // and the classic model's drop is free fall, half of 32.174 ft/s^2 (193.044
    // in/s^2) times t^2: 84.86 against 83.84 in, 0.051 in per ft/s (the times'
    // last digit makes that good to 0.013).
    QTest::newRow("velocity only: vertical") << 10.0 << 0.0 << 0.51 << 0.0 << 0.15;
    QTest::newRow("wind only: horizontal") << 0.0 << 1.0 << 0.0 << 4.1 << 0.06;
}

void TestHitRange::flownSensitivities()
{
    QFETCH(double, velocitySd);
    QFETCH(double, windSd);
    QFETCH(double, sigmaY);
    QFETCH(double, sigmaX);
    QFETCH(double, tolerance);
    Dispersion dispersion;
    dispersion.group = 0;
    dispersion.velocitySd = velocitySd;
    dispersion.windSd = windSd;
    const HitTable table = flyHitTable(Shot(), dispersion, SampleGrid::Yards, 200, 200, 1);
    QCOMPARE(table.rows.size(), 1);
    QVERIFY2(std::fabs(table.rows[0].sigmaY - sigmaY) <= tolerance,
        qPrintable(QString::number(table.rows[0].sigmaY)));
    QVERIFY2(std::fabs(table.rows[0].sigmaX - sigmaX) <= tolerance,
        qPrintable(QString::number(table.rows[0].sigmaX)));
}

void TestHitRange::metricValuesFlyAsTyped_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("stored");
    // cm / 2.54, m/s / 0.3048, m/s / 0.44704, percent / 100; metres keep
    // their digits on the metric grid.
    QTest::newRow("group 5 cm") << int(HitValue::Group) << 5.0 << 5 / 2.54;
    QTest::newRow("velocity 3 m/s") << int(HitValue::VelocitySd) << 3.0 << 3 / 0.3048;
    QTest::newRow("wind 1.5 m/s") << int(HitValue::WindSd) << 1.5 << 1.5 / 0.44704;
    QTest::newRow("range 10 m") << int(HitValue::RangeSd) << 10.0 << 10.936132983;
    QTest::newRow("range 17.3 m") << int(HitValue::RangeSd) << 17.3 << 18.919510061;
    QTest::newRow("threshold 95 %") << int(HitValue::Threshold) << 95.0 << 0.95;
}

void TestHitRange::metricValuesFlyAsTyped()
{
    QFETCH(int, value);
    QFETCH(double, typed);
    QFETCH(double, stored);
    const auto hit = static_cast<HitValue>(value);
    const double kept = storedHitValue(hit, typed, UnitSystem::Metric);
    QVERIFY2(near(kept, stored), qPrintable(QString::number(kept, 'g', 17)));
    QCOMPARE(shownHitValue(hit, kept, UnitSystem::Metric), typed);
}

QTEST_GUILESS_MAIN(TestHitRange)
#include "tst_hitrange.moc"
