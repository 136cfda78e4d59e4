#include "defaulttable.h"
#include "flownshot.h"
#include "report.h"
#include "shot.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {

constexpr UnitSystem kImperial = UnitSystem::Imperial;

FlownShot defaultShot()
{
    return flownShot(Shot());
}

// A flight of n made-up samples, so the sampling can be checked at any length.
Flight syntheticFlight(int n)
{
    Flight flight;
    for (int k = 0; k < n; ++k) {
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
    forEachSampledYard(n, [&](int yard) { yards.append(yard); });
    return yards;
}

QList<int> range(int from, int to, int step)
{
    QList<int> values;
    for (int v = from; v < to; v += step)
        values.append(v);
    return values;
}

QStringList fileLines(const QByteArray &content)
{
    QStringList lines = QString::fromLatin1(content).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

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
};

void TestReport::sampling_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("yards");
    QTest::newRow("no samples") << 0 << QList<int> {};
    QTest::newRow("one sample") << 1 << QList<int> { 0 };
    QTest::newRow("73: stage 3 prints nothing") << 73 << range(0, 50, 1) + range(50, 73, 2);
    QTest::newRow("100: stage 3 starts at n") << 100 << range(0, 50, 1) + range(50, 100, 2);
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
    QTest::newRow("small negative path rounds to one decimal")
        << 7 << -0.93 << 1200.4
        << QStringLiteral("         7       1200        100       -0.9        1.5      0.250");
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
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestReport::rowsSkipSpeedsThatAreNotPositive()
{
    QFETCH(double, speed);
    const Shot shot;
    Flight flight = syntheticFlight(60);
    flight.mVelocities[3] = speed;
    flight.mVelocities[52] = speed;
    const QStringList lines = tableLines(shot, flight, kImperial);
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
    QCOMPARE(lines.size(), 136);
    QCOMPARE(lines[0], QStringLiteral("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF"));
    QCOMPARE(lines[1], QStringLiteral("0\t1400\t816.0\t-1.0\t0.0\t0.000"));
    QVERIFY(lines[2].startsWith(QStringLiteral("1\t")));
    QVERIFY(lines[2].endsWith(QStringLiteral("\t805.2\t-0.9\t0.0\t0.002")));
    QCOMPARE(lines[135], QStringLiteral("395\t358\t53.4\t-627.8\t0.0\t1.847"));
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
    QTest::newRow("defaults") << 0.5 << Shot::roundBallWeight(0.5) << 1400.0 << 0.0
                              << QStringLiteral("c0d50_w187d5_v1400_x0.csv");
    QTest::newRow(".308 at 4000 in a 10 mph wind")
        << 0.308 << 150.0 << 4000.0 << 10.0 << QStringLiteral("c0d31_w150d0_v4000_x10.csv");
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
        QCOMPARE(wide.dragForce(v), narrow.dragForce(v) * 4);
    }
}

void TestReport::numbersIgnoreTheLocale()
{
    const auto [shot, flight, units] = defaultShot();
    const QStringList table = tableLines(shot, flight, units);
    const QByteArray data = dataFileContent(shot, flight, units);
    const QByteArray forces = forceFileContent(shot, units);
    for (const char *name : { "de_DE", "fr_FR", "ar_EG" }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(tableLines(shot, flight, units), table);
        QCOMPARE(dataFileContent(shot, flight, units), data);
        QCOMPARE(forceFileContent(shot, units), forces);
    }
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
