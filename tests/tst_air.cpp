/*
 * Holds the air model to figures worked out apart from the program: standard temperature, density
 * ratio, speed of sound, station pressure, and the density and density altitude of measured air.
 * Each _data function fills a table, and the test of the same name runs once per row, builds an
 * Air from the row and compares through near(). One test has no table: it changes a Shot step by
 * step and reads its air after each change. A new column has to be added, filled in each row and
 * fetched under the same name and type.
 */
#include "air.h"
#include "shot.h"

#include <QTest>

#include <cmath>

namespace {

// The bound itself passes, so a tolerance of 0 demands the exact value. A NaN fails, since a
// comparison with it is false.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data to
// supply the rows of its namesake, not as a test.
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
    void standardPressure_data();
    void standardPressure();
    void measuredAir_data();
    void measuredAir();
};

void TestAir::standardTemperature_data()
{
    // 70 degrees F less 0.00355 a foot, by hand.
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("expected");
    QTest::newRow("sea level") << 0.0 << 70.0;
    // 5000 * 0.00355 is 17.75, and 70 - 17.75 leaves 52.25.
    QTest::newRow("5000 ft") << 5000.0 << 52.25;
    QTest::newRow("16000 ft") << 16000.0 << 13.2;
}

void TestAir::standardTemperature()
{
    QFETCH(double, altitude);
    QFETCH(double, expected);
    // The slack covers binary rounding only: 0.00355 and 13.2 have no exact double.
    QVERIFY(near(Air::standardTemperature(altitude), expected, 1e-12));
}

void TestAir::densityRatio_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("expected");
    // Each row brings its own tolerance, because the expected values are given to different
    // numbers of digits.
    QTest::addColumn<double>("tolerance");
    // The reference condition of the ratio, which has to come out as exactly 1.
    QTest::newRow("sea level at 70 F") << 0.0 << 70.0 << 1.0 << 0.0;
    // Expected values with three decimals get half a unit of the third, 0.0005.
    QTest::newRow("16000 ft at its standard 13.2 F") << 16000.0 << 13.2 << 0.541 << 0.0005;
    QTest::newRow("16000 ft at 70 F") << 16000.0 << 70.0 << 0.483 << 0.0005;
    QTest::newRow("sea level at -10 F") << 0.0 << -10.0 << 1.178 << 0.0005;
    QTest::newRow("sea level at 120 F") << 0.0 << 120.0 << 0.914 << 0.0005;
    QTest::newRow("5000 ft at 40 F") << 5000.0 << 40.0 << 0.852 << 0.0005;
    // Away from each altitude's standard temperature, worked out to ten digits
    // with 40-digit decimals: a Rankine offset of 460 misses these by 2e-5 or more.
    QTest::newRow("sea level at -10 F, ten digits") << 0.0 << -10.0 << 1.177896375 << 1e-9;
    // At sea level only the temperatures count: (70 + 459.7) / (120 + 459.7) = 529.7 / 579.7 =
    // 0.91374849. With 460 it would be 530 / 580 = 0.91379, which the 0.0005 rows would let
    // through.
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
    // Only altitude and temperature are given; the pressure source, pressure and humidity stay as
    // Air starts them.
    const double ratio = Air { altitude, temperature }.densityRatio();
    // Seventeen significant digits identify a double, so a failure message shows even a miss near
    // 1e-9.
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
    // The same expected speed as at sea level: a dependence on altitude would show here.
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
    // Sets the temperature as well, to the standard one of the new altitude: 70 - 56.8 = 13.2 at
    // 16000 ft.
    shot.setAltitude(16000);
    QCOMPARE(shot.air().altitude, 16000.0);
    QVERIFY(near(shot.air().temperature, 13.2, 1e-12));
    QVERIFY(near(shot.air().densityRatio(), 0.541, 0.0005));
    // Written straight to the field, so the altitude stays at 16000 ft and the ratio is that of
    // the 16000 ft, -10 F row of densityRatio.
    shot.mTemperature = -10;
    QVERIFY(near(shot.air().densityRatio(), 0.5692790009, 1e-9));
    // Going round setAltitude() keeps the temperature at -10, which gives the ratio 529.7 / 449.7
    // = 1.1779.
    shot.mAltitude = 0;
    QVERIFY(near(shot.air().densityRatio(), 1.177896375, 1e-9));
}

void TestAir::standardPressure_data()
{
    // 29.92 inHg times (1 - 6.8877e-6 ft^-1 * altitude)^5.25588, by an
    // independent script; a station or sea-level pressure brings its own.
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("expected");
    // The enum passes through the table as an int, and the test turns it back into an AirPressure.
    const int standard = int(AirPressure::Standard);
    // The pressure of 0 in the standard rows shows that an entered value is ignored for this
    // source.
    QTest::newRow("standard, sea level") << standard << 0.0 << 0.0 << 29.92;
    QTest::newRow("standard, 5000 ft") << standard << 5000.0 << 0.0 << 24.886669717312422;
    // A station pressure is already the one at the shooter's altitude, so 5000 ft must not reduce
    // it.
    QTest::newRow("a station's barometer") << int(AirPressure::Station) << 5000.0 << 25.12 << 25.12;
    QTest::newRow("30.01 inHg at sea level, brought to 5000 ft")
        << int(AirPressure::SeaLevel) << 5000.0 << 30.01 << 24.961529352157278;
}

void TestAir::standardPressure()
{
    QFETCH(int, source);
    QFETCH(double, altitude);
    QFETCH(double, pressure);
    QFETCH(double, expected);
    // The 59 degrees F has no part in the expected pressures, which depend on source, altitude and
    // entered pressure.
    Air air { altitude, 59 };
    air.source = AirPressure(source);
    air.pressure = pressure;
    QVERIFY2(near(air.stationPressure(), expected, 1e-12),
        qPrintable(QString::number(air.stationPressure(), 'g', 17)));
}

// The rows give pressure in inHg and temperature in degrees F, so the published hPa and Celsius
// conditions are converted: 1013 / 33.86389 is about 29.914 inHg, and 20 degrees C is 68 degrees
// F.
void TestAir::measuredAir_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("temperature"); // degrees F
    QTest::addColumn<double>("pressure");    // inHg
    QTest::addColumn<double>("humidity");    // percent
    QTest::addColumn<double>("density");     // kg/m^3
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("densityAltitude"); // ft
    const int station = int(AirPressure::Station);
    // The two published CIPM-2007 checks, 20 degrees C and 1013 hPa; the rest
    // by an independent script of the same formulas. The ratio is against
    // 0.0023280 slug/ft^3 (1.19979 kg/m^3).
    QTest::newRow("20 C, 1013 hPa, dry") << station << 0.0 << 68.0 << 1013 / 33.86389 << 0.0
                                         << 1.20426 << 1.0037157347348284 << 582.3773801544708;
    // Differs from the dry row in humidity alone. Water vapour is lighter than dry air, so the
    // density falls from 1.20426 to 1.19379 and the density altitude rises from 582 to 879 ft.
    QTest::newRow("20 C, 1013 hPa, saturated")
        << station << 0.0 << 68.0 << 1013 / 33.86389 << 100.0 << 1.1937899 << 0.9949892096493654
        << 879.2966200922384;
    QTest::newRow("7000 ft, 30 F, 23.1 inHg, 40 %")
        << station << 7000.0 << 30.0 << 23.1 << 40.0 << 1.0011333751536715 << 0.8344155682167099
        << 6735.709670713048;
    // The sea-level reading is first brought to 5000 ft, about 24.96 inHg as in standardPressure's
    // last row, and the density follows from that.
    QTest::newRow("30.01 inHg at sea level, at 5000 ft and 41 F")
        << int(AirPressure::SeaLevel) << 5000.0 << 41.0 << 30.01 << 0.0 << 1.0591652766917898
        << 0.882783471333707 << 4887.007442585518;
    QTest::newRow("100 F, 29.5 inHg, 90 %")
        << station << 0.0 << 100.0 << 29.5 << 90.0 << 1.0946609348047722 << 0.9123680706175178
        << 3794.123077901953;
}

void TestAir::measuredAir()
{
    QFETCH(int, source);
    QFETCH(double, altitude);
    QFETCH(double, temperature);
    QFETCH(double, pressure);
    QFETCH(double, humidity);
    QFETCH(double, density);
    QFETCH(double, ratio);
    QFETCH(double, densityAltitude);
    Air air { altitude, temperature };
    air.source = AirPressure(source);
    air.pressure = pressure;
    air.humidity = humidity;
    // The published densities have five and seven decimals.
    QVERIFY2(
        near(air.density(), density, 5e-6), qPrintable(QString::number(air.density(), 'g', 17)));
    // Much tighter than the density check above, whose 5e-6 is half a unit of the fifth decimal;
    // an error too small for that one still shows here.
    QVERIFY2(near(air.densityRatio(), ratio, 1e-12),
        qPrintable(QString::number(air.densityRatio(), 'g', 17)));
    // In feet: 1e-8 on some thousands of feet is a relative error of about 1e-12.
    QVERIFY2(near(air.densityAltitude(), densityAltitude, 1e-8),
        qPrintable(QString::number(air.densityAltitude(), 'g', 17)));
}

// The air needs no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(TestAir)
#include "tst_air.moc"
