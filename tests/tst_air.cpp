#include "air.h"
#include "shot.h"

#include <QTest>

#include <cmath>

namespace {

bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

class TestAir : public QObject {
    Q_OBJECT

private slots:
    void standardTemperature_data();
    void standardTemperature();
    void densityRatio_data();
    void densityRatio();
    void speedOfSound_data();
    void speedOfSound();
    void shotsAirFollowsItsValues();
};

void TestAir::standardTemperature_data()
{
    // 70 degrees F less 0.00355 a foot, by hand.
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("expected");
    QTest::newRow("sea level") << 0.0 << 70.0;
    QTest::newRow("5000 ft") << 5000.0 << 52.25;
    QTest::newRow("16000 ft") << 16000.0 << 13.2;
}

void TestAir::standardTemperature()
{
    QFETCH(double, altitude);
    QFETCH(double, expected);
    QVERIFY(near(Air::standardTemperature(altitude), expected, 1e-12));
}

void TestAir::densityRatio_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("sea level at 70 F") << 0.0 << 70.0 << 1.0 << 0.0;
    QTest::newRow("16000 ft at its standard 13.2 F") << 16000.0 << 13.2 << 0.541 << 0.0005;
    QTest::newRow("16000 ft at 70 F") << 16000.0 << 70.0 << 0.483 << 0.0005;
    QTest::newRow("sea level at -10 F") << 0.0 << -10.0 << 1.178 << 0.0005;
    QTest::newRow("sea level at 120 F") << 0.0 << 120.0 << 0.914 << 0.0005;
    QTest::newRow("5000 ft at 40 F") << 5000.0 << 40.0 << 0.852 << 0.0005;
    // Away from each altitude's standard temperature, worked out to ten digits
    // with 40-digit decimals: a Rankine offset of 460 misses these by 2e-5 or more.
    QTest::newRow("sea level at -10 F, ten digits") << 0.0 << -10.0 << 1.177896375 << 1e-9;
    QTest::newRow("sea level at 120 F, ten digits") << 0.0 << 120.0 << 0.9137484906 << 1e-9;
    QTest::newRow("8000 ft at 90 F, ten digits") << 8000.0 << 90.0 << 0.6770162275 << 1e-9;
    QTest::newRow("16000 ft at -10 F, ten digits") << 16000.0 << -10.0 << 0.5692790009 << 1e-9;
}

void TestAir::densityRatio()
{
    QFETCH(double, altitude);
    QFETCH(double, temperature);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double ratio = Air { altitude, temperature }.densityRatio();
    QVERIFY2(near(ratio, expected, tolerance), qPrintable(QString::number(ratio, 'g', 17)));
}

void TestAir::speedOfSound_data()
{
    // 49.0223 ft/s times the root of the degrees Rankine (F + 459.7), worked
    // out with 40-digit decimals; the altitude does not enter.
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("expected");
    QTest::newRow("sea level at 70 F") << 0.0 << 70.0 << 1128.258644901298;
    QTest::newRow("16000 ft at 70 F") << 16000.0 << 70.0 << 1128.258644901298;
    QTest::newRow("16000 ft at its standard 13.2 F") << 16000.0 << 13.2 << 1066.051879989169;
    QTest::newRow("sea level at -10 F") << 0.0 << -10.0 << 1039.573324980645;
    QTest::newRow("sea level at 120 F") << 0.0 << 120.0 << 1180.307953315156;
}

void TestAir::speedOfSound()
{
    QFETCH(double, altitude);
    QFETCH(double, temperature);
    QFETCH(double, expected);
    const double speed = Air { altitude, temperature }.speedOfSound();
    QVERIFY2(near(speed, expected, 1e-9), qPrintable(QString::number(speed, 'g', 17)));
}

void TestAir::shotsAirFollowsItsValues()
{
    // Nothing is kept that a changed value could leave behind.
    Shot shot;
    shot.setAltitude(16000);
    QCOMPARE(shot.air().altitude, 16000.0);
    QVERIFY(near(shot.air().temperature, 13.2, 1e-12));
    QVERIFY(near(shot.air().densityRatio(), 0.541, 0.0005));
    shot.mTemperature = -10;
    QVERIFY(near(shot.air().densityRatio(), 0.5692790009, 1e-9));
    shot.mAltitude = 0;
    QVERIFY(near(shot.air().densityRatio(), 1.177896375, 1e-9));
}

QTEST_GUILESS_MAIN(TestAir)
#include "tst_air.moc"
