/*
 * Checks the text the program makes from a shot: the table in the pane, the data file and its
 * name, the force file and the line on the air. A test either flies a real Shot or builds a
 * made-up Flight, hands it to the report functions and compares whole lines or chosen fields. No
 * window is involved, and the expected figures are written out in the tests. The small helpers at
 * the top build flights and number ranges and split file contents into lines.
 */
#include "defaulttable.h"
#include "flownshot.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {

constexpr UnitSystem kImperial = UnitSystem::Imperial;

FlownShot defaultShot()
{
    // A Shot as constructed, flown once, so that the shot and its flight belong together when they
    // are handed to the report functions.
    return flownShot(Shot());
}

// A flight of n made-up samples, so the sampling can be checked at any length.
Flight syntheticFlight(int n)
{
    Flight flight;
    for (int k = 0; k < n; ++k) {
        // The index is the yard, and the lists must stay equally long. The speeds count down from
        // 1000, so they are positive up to index 999 and a test can spoil chosen ones.
        flight.mVelocities.append(1000 - k);
        flight.mDrops.append(k * 0.1);
        flight.mDrifts.append(0);
        flight.mTimes.append(k * 0.001);
    }
    return flight;
}

QList<int> sampledYards(int n)
{
    QList<int> yards;
    // Collects the yards in the order the callback is given them, so a wrong order fails as surely
    // as a wrong yard.
    forEachSampledYard(n, [&](int yard) { yards.append(yard); });
    return yards;
}

QList<int> range(int from, int to, int step)
{
    // The end is left out: range(50, 73, 2) stops at 72. A start at or past the end gives an empty
    // list, and the step must be positive or the loop would not end.
    QList<int> values;
    for (int v = from; v < to; v += step)
        values.append(v);
    return values;
}

QStringList fileLines(const QByteArray &content)
{
    QStringList lines = QString::fromLatin1(content).split(QLatin1Char('\n'));
    // Text that ends in a newline splits into one empty piece too many, which is dropped here.
    // Just one goes, so a blank line at the end of a file would still be counted. Empty content
    // gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once for
// each row.
class TestReport : public QObject {
    Q_OBJECT

private slots:
    void sampling_data();
    void sampling();
    void defaultTable();
    void rowFormatting_data();
    void rowFormatting();
    void rowsSkipSpeedsThatAreNotPositive_data();
    void rowsSkipSpeedsThatAreNotPositive();
    void defaultDataFile();
    void dataFileName_data();
    void dataFileName();
    void forceTable();
    void forceTableScalesWithTheArea();
    void numbersIgnoreTheLocale();
    void airLine_data();
    void airLine();
    void standardPressureFliesAsStandardAir_data();
    void standardPressureFliesAsStandardAir();
};

void TestReport::sampling_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("yards");
    // The yards come in three stages: each one below 50, every second one from 50 to 98, and every
    // fifth one from 100 to 395. The rows cut the flight off before, inside and after these
    // stages.
    QTest::newRow("no samples") << 0 << QList<int> {};
    QTest::newRow("one sample") << 1 << QList<int> { 0 };
    // The second stage ends at 72, the last even yard below 73, and the third has nothing to start
    // on.
    QTest::newRow("73: stage 3 prints nothing") << 73 << range(0, 50, 1) + range(50, 73, 2);
    // Yard 100 would be the 101st sample, so with 100 of them the last yard is 98.
    QTest::newRow("100: stage 3 starts at n") << 100 << range(0, 50, 1) + range(50, 100, 2);
    // This makes 50 + 25 + 60 = 135 yards, the count that defaultDataFile() relies on.
    QTest::newRow("413: the default shot")
        << 413 << range(0, 50, 1) + range(50, 100, 2) + range(100, 400, 5);
    QTest::newRow("2000: never past 395")
        << 2000 << range(0, 50, 1) + range(50, 100, 2) + range(100, 400, 5);
}

void TestReport::sampling()
{
    QFETCH(int, n);
    QFETCH(QList<int>, yards);
    QCOMPARE(sampledYards(n), yards);
}

void TestReport::defaultTable()
{
    const FlownShot flown = defaultShot();
    verifyDefaultTable(tableLines(flown.shot, flown.flight, kImperial));
}

void TestReport::rowFormatting_data()
{
    QTest::addColumn<int>("yard");
    QTest::addColumn<double>("path");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("row");
    // The fields are ten wide with a space between them. Each is rounded: 1200.4 to 1200, 100.2 to
    // 100, -0.93 to -0.9, 1.46 to 1.5 and 0.2496 to 0.250.
    QTest::newRow("small negative path rounds to one decimal")
        << 7 << -0.93 << 1200.4
        << QStringLiteral("         7       1200        100       -0.9        1.5      0.250");
    // The speed has eleven digits for ten places, so the rest of the row moves one place to the
    // right and no digit is lost.
    QTest::newRow("value wider than its field is not cut")
        << 12345678 << 0.0 << 12345678901.0
        << QStringLiteral("  12345678 12345678901        100        0.0        1.5      0.250");
}

void TestReport::rowFormatting()
{
    QFETCH(int, yard);
    QFETCH(double, path);
    QFETCH(double, speed);
    QFETCH(QString, row);
    QCOMPARE(tableRow(yard, RowValues { speed, 100.2, path, 1.46, 0.2496 }), row);
}

void TestReport::rowsSkipSpeedsThatAreNotPositive_data()
{
    QTest::addColumn<double>("speed");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    // Comparing NaN with anything is false, so a check for "zero or less" would let it through.
    // The row has to be kept out for not being above zero.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestReport::rowsSkipSpeedsThatAreNotPositive()
{
    QFETCH(double, speed);
    const Shot shot;
    Flight flight = syntheticFlight(60);
    // Yard 3 lies in the stage of single yards and yard 52 in the stage of every second one. An
    // odd yard past 50 would prove nothing, as it isn't sampled.
    flight.mVelocities[3] = speed;
    flight.mVelocities[52] = speed;
    const QStringList lines = tableLines(shot, flight, kImperial);
    // The header, yards 0 to 49, and 50, 52, 54, 56, 58, less the two spoiled ones: 54 lines.
    QCOMPARE(lines.size(), 1 + 50 + 5 - 2);
    QVERIFY(lines[3].startsWith(QStringLiteral("         2 ")));
    QVERIFY(lines[4].startsWith(QStringLiteral("         4 ")));
    QVERIFY(lines[50].startsWith(QStringLiteral("        50 ")));
    QVERIFY(lines[51].startsWith(QStringLiteral("        54 ")));
    // The data file keeps a line for every sampled yard.
    const QStringList data = fileLines(dataFileContent(shot, flight, kImperial));
    QCOMPARE(data.size(), 1 + 50 + 5);
    QVERIFY(data[4].startsWith(QStringLiteral("3\t")));
}

void TestReport::defaultDataFile()
{
    const FlownShot flown = defaultShot();
    const QByteArray content = dataFileContent(flown.shot, flown.flight, kImperial);
    QVERIFY(!content.contains('\r'));
    QVERIFY(content.endsWith("\t1.847\n"));
    const QStringList lines = fileLines(content);
    // The header and the 135 sampled yards of the default flight, the last of them 395.
    QCOMPARE(lines.size(), 136);
    QCOMPARE(lines[0], QStringLiteral("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF"));
    QCOMPARE(lines[1], QStringLiteral("0\t1400\t816.0\t-1.0\t0.0\t0.000"));
    QVERIFY(lines[2].startsWith(QStringLiteral("1\t")));
    QVERIFY(lines[2].endsWith(QStringLiteral("\t805.2\t-0.9\t0.0\t0.002")));
    QCOMPARE(lines[135], QStringLiteral("395\t358\t53.4\t-627.8\t0.0\t1.847"));
    // A flight without samples still gives the header, so the file is never empty.
    QCOMPARE(dataFileContent(Shot(), Flight(), kImperial),
        QByteArray("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF\n"));
}

void TestReport::dataFileName_data()
{
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("wind");
    QTest::addColumn<QString>("name");
    // In the name a "d" takes the place of the decimal point. The caliber has two decimals, the
    // weight one, and the velocity and wind none, so 187.5 becomes "w187d5".
    QTest::newRow("defaults") << 0.5 << Shot::roundBallWeight(0.5) << 1400.0 << 0.0
                              << QStringLiteral("c0d50_w187d5_v1400_x0.csv");
    QTest::newRow(".308 at 4000 in a 10 mph wind")
        << 0.308 << 150.0 << 4000.0 << 10.0 << QStringLiteral("c0d31_w150d0_v4000_x10.csv");
    // Every field here rounds up, and in three of them the carry runs through: 1.499 to 1.50,
    // 6999.96 to 7000.0 and 3999.5 to 4000. The wind goes from 59.5 to 60.
    QTest::newRow("rounded, not cut")
        << 1.499 << 6999.96 << 3999.5 << 59.5 << QStringLiteral("c1d50_w7000d0_v4000_x60.csv");
}

void TestReport::dataFileName()
{
    QFETCH(double, caliber);
    QFETCH(double, weight);
    QFETCH(double, velocity);
    QFETCH(double, wind);
    QFETCH(QString, name);
    Shot shot;
    shot.mCaliber = caliber;
    shot.mWeight = weight;
    shot.mMuzzleVelocity = velocity;
    shot.mCrossWind = wind;
    // The base name has no extension; csvFileName() puts it on.
    QCOMPARE(csvFileName(dataFileBaseName(shot, kImperial)), name);
}

void TestReport::forceTable()
{
    const QByteArray content = forceFileContent(Shot(), kImperial);
    QVERIFY(!content.contains('\r'));
    const QStringList lines = fileLines(content);
    QCOMPARE(lines.size(), 60);
    QCOMPARE(lines[0], QStringLiteral("Velocity\tForce"));
    QCOMPARE(lines[1], QStringLiteral("100\t0.02"));
    QCOMPARE(lines[15], QStringLiteral("800\t0.49"));
    QCOMPARE(lines[59], QStringLiteral("3000\t14.60"));
    QVERIFY(content.endsWith("3000\t14.60\n"));
}

void TestReport::forceTableScalesWithTheArea()
{
    Shot narrow;
    Shot wide;
    // Twice the default caliber of 0.5 is four times the area, so the last force goes from 14.60
    // to 58.40.
    wide.mCaliber = 1.0;
    const QStringList narrowLines = fileLines(forceFileContent(narrow, kImperial));
    const QStringList wideLines = fileLines(forceFileContent(wide, kImperial));
    QCOMPARE(wideLines.size(), 60);
    QCOMPARE(wideLines[59], QStringLiteral("3000\t58.40"));
    for (int line = 1; line < 60; ++line) {
        const QStringList n = narrowLines[line].split(QLatin1Char('\t'));
        const QStringList w = wideLines[line].split(QLatin1Char('\t'));
        QCOMPARE(w[0], n[0]);
        const double v = n[0].toDouble();
        // The forces are compared before they are rounded for print: at two decimals, four times a
        // small force such as 0.02 needn't match the printed one.
        QCOMPARE(wide.dragForce(v), narrow.dragForce(v) * 4);
    }
}

void TestReport::numbersIgnoreTheLocale()
{
    // The binding takes the members in the order FlownShot declares them, so a new order there
    // would change what these names hold.
    const auto [shot, flight, units] = defaultShot();
    const QStringList table = tableLines(shot, flight, units);
    const QByteArray data = dataFileContent(shot, flight, units);
    const QByteArray forces = forceFileContent(shot, units);
    // The expected texts were made above, before the default locale changes. German and French
    // write a decimal comma, which would show in nearly every row if a number were formatted by
    // the locale.
    for (const char *name : { "de_DE", "fr_FR", "ar_EG" }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(tableLines(shot, flight, units), table);
        QCOMPARE(dataFileContent(shot, flight, units), data);
        QCOMPARE(forceFileContent(shot, units), forces);
    }
    // The default locale belongs to the whole process, so it is set to the C locale for the tests
    // that follow.
    QLocale::setDefault(QLocale::c());
}

// Densities and density altitudes by an independent script of the CIPM-2007
// formula and the density altitude's power law.
void TestReport::airLine_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("line");
    // Returns a reference, so that the values streamed after the call go into the new row.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // The pressure and humidity are filled in but must not matter: with standard air the line is
    // empty.
    row("standard air: no line") << int(AirPressure::Standard) << 25.12 << 40.0 << 0.0 << 70.0
                                 << kImperial << QString();
    row("station pressure") << int(AirPressure::Station) << 25.12 << 40.0 << 0.0 << 70.0
                            << kImperial
                            << QStringLiteral(
                                   "Air: station pressure 25.12 inHg, humidity 40 %, "
                                   "density 1.0029 kg/m\u00b3, density altitude 6678 ft");
    row("sea-level pressure at 5000 ft")
        << int(AirPressure::SeaLevel) << 30.01 << 40.0 << 5000.0 << 52.25 << kImperial
        << QStringLiteral("Air: sea-level pressure 30.01 inHg at 5000 ft, "
                          "humidity 40 %, density 1.0334 kg/m\u00b3, density "
                          "altitude 5699 ft");
    // 25.12 inHg is 850.661 hPa; 6678 ft is 2035 m.
    row("metric station pressure")
        << int(AirPressure::Station) << 25.12 << 40.0 << 0.0 << 70.0 << UnitSystem::Metric
        << QStringLiteral("Air: station pressure 850.7 hPa, humidity 40 %, "
                          "density 1.0029 kg/m\u00b3, density altitude 2035 m");
    // The same air as in the row before, in metric units: 30.01 inHg is 1016.3 hPa, 5000 ft is
    // 1524 m and 5699 ft is 1737 m. The density is in kg/m³ in both.
    row("metric sea-level pressure at 1524 m")
        << int(AirPressure::SeaLevel) << 30.01 << 40.0 << 5000.0 << 52.25 << UnitSystem::Metric
        << QStringLiteral("Air: sea-level pressure 1016.3 hPa at 1524 m, humidity 40 %, density "
                          "1.0334 kg/m\u00b3, density altitude 1737 m");
    // The altitude isn't in the line, because a station pressure is already the one at the
    // shooter's place; a sea-level pressure is given with its altitude. The pressure has two
    // decimals, so 23.1 reads 23.10.
    row("a cold hunt at 7000 ft") << int(AirPressure::Station) << 23.1 << 0.0 << 7000.0 << 30.0
                                  << kImperial
                                  << QStringLiteral(
                                         "Air: station pressure 23.10 inHg, humidity 0 "
                                         "%, density 1.0022 kg/m\u00b3, density altitude "
                                         "6700 ft");
}

void TestReport::airLine()
{
    QFETCH(int, source);
    QFETCH(double, pressure);
    QFETCH(double, humidity);
    QFETCH(double, altitude);
    QFETCH(double, temperature);
    QFETCH(UnitSystem, units);
    QFETCH(QString, line);
    Shot shot;
    shot.setAltitude(altitude);
    // Set after setAltitude(), so that the row's temperature stands whatever the altitude brings
    // with it.
    shot.mTemperature = temperature;
    shot.mPressureSource = AirPressure(source);
    shot.mPressure = pressure;
    shot.mHumidity = humidity;
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the function.
    QCOMPARE(::airLine(shot, units), line);
    // The pane's line before the header, after the units' line.
    const QStringList lines = tableLines(shot, shot.fly(sampleGrid(units)), units);
    const int header = int(lines.indexOf(tableHeader(units)));
    // For standard air this also makes sure that no blank line is left where the air line would
    // have been.
    QCOMPARE(lines.contains(line), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(lines[header - 1], line);
}

// The altitude's standard pressure given as a station pressure, dry: the
// density ratio becomes CIPM's dry air against the program's reference air.
// At sea level and 70 degrees F that is 1.00011992 (1.1999458 kg/m^3 against
// 0.0023280 slug/ft^3, 1.1998019 kg/m^3): the table's rows stay as they are.
// At 5000 ft the standard air is the pressure's ratio alone (0.8317737, at its
// standard 52.25 degrees F), and CIPM's dry air is 1.0348257 times as dense,
// the reference's 70 degrees F against 52.25.
void TestReport::standardPressureFliesAsStandardAir_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("sameRows");
    QTest::newRow("sea level, classic")
        << 0.0 << int(BallisticModel::Classic) << 1.0001199217016021 << true;
    QTest::newRow("sea level, point mass")
        << 0.0 << int(BallisticModel::PointMass) << 1.0001199217016021 << true;
    QTest::newRow("5000 ft, classic")
        << 5000.0 << int(BallisticModel::Classic) << 1.0348257227605293 << false;
}

void TestReport::standardPressureFliesAsStandardAir()
{
    QFETCH(double, altitude);
    QFETCH(int, model);
    QFETCH(double, ratio);
    QFETCH(bool, sameRows);
    Shot standard;
    standard.mModel = BallisticModel(model);
    standard.setAltitude(altitude);
    // Copied once the model and altitude are set, so the two shots differ in nothing but where the
    // pressure comes from and its value.
    Shot measured = standard;
    measured.mPressureSource = AirPressure::Station;
    measured.mPressure = Air::standardPressure(altitude);
    // The expected ratio is divided out, so the limit of 1e-12 is a relative error.
    QVERIFY(
        qAbs(measured.air().densityRatio() / standard.air().densityRatio() / ratio - 1) < 1e-12);
    // Flown on the yard grid, so that the yards asked for below are valid indexes into the flight.
    const Flight standardFlight = standard.fly(SampleGrid::Yards);
    const Flight measuredFlight = measured.fly(SampleGrid::Yards);
    // The data file has no air line: its columns and rows only.
    QCOMPARE(fileLines(dataFileContent(measured, measuredFlight, kImperial)).first(),
        QStringLiteral("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF"));
    QCOMPARE(fileLines(dataFileContent(measured, measuredFlight, kImperial)).size(),
        fileLines(dataFileContent(standard, standardFlight, kImperial)).size());
    for (int yard : { 100, 200 }) {
        const QString standardRow = tableRow(yard, rowValues(standard, standardFlight, yard));
        const QString measuredRow = tableRow(yard, rowValues(measured, measuredFlight, yard));
        // Compares two truths, so the 5000 ft row demands that the printed rows differ at both
        // distances: air 3.5 % denser must show. At sea level 0.012 % has to vanish in the
        // rounding.
        QCOMPARE(standardRow == measuredRow, sameRows);
    }
}

// Text and numbers need no window system, so a QCoreApplication is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
