#include "fixedpoint.h"
#include "parameters.h"
#include "refusalsentences.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QTest>

// Metric typing, showing and sampling. Expected values are worked by hand from
// the units' definitions (1 in = 25.4 mm, 1 gr = 64.79891 mg, 1 ft = 0.3048 m,
// 1 mph = 0.44704 m/s) or come from an independent run of the classic flight's
// formulas sampled every metre.
class TestMetric : public QObject {
    Q_OBJECT

private slots:
    void typedValuesStoredImperial_data();
    void typedValuesStoredImperial();
    void storedValuesShownMetric_data();
    void storedValuesShownMetric();
    void refusals_data();
    void refusals();
    void rangesRoundedInward_data();
    void rangesRoundedInward();
    void altitudesInWholeMetres();
    void metricRowBracketsTheImperialRows();
    void paneAgreesWithAnIndependentFlight();
    void sightInSurvivesSwitchingUnits_data();
    void sightInSurvivesSwitchingUnits();
    void filesInMetric();
};

void TestMetric::typedValuesStoredImperial_data()
{
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("12.7 mm is 0.5 in") << Parameter::Caliber << 12.7 << 0.5;
    QTest::newRow("38.1 mm is 1.5 in") << Parameter::Caliber << 38.1 << 1.5;
    QTest::newRow("64.79891 g is 1000 gr") << Parameter::Weight << 64.79891 << 1000.0;
    QTest::newRow("10 g") << Parameter::Weight << 10.0 << 154.32358352941432;
    QTest::newRow("304.8 m/s is 1000 ft/s") << Parameter::MuzzleVelocity << 304.8 << 1000.0;
    QTest::newRow("2.54 cm is 1 in") << Parameter::SightHeight << 2.54 << 1.0;
    // 100 / 0.9144 = 109.36132983377..., kept to a billionth of a yard.
    QTest::newRow("100 m is 109.361329834 yd") << Parameter::AimDistance << 100.0 << 109.361329834;
    QTest::newRow("4.4704 m/s is 10 mph") << Parameter::CrossWind << 4.4704 << 10.0;
    QTest::newRow("20 C is 68 F") << Parameter::Temperature << 20.0 << 68.0;
    QTest::newRow("-23.3 C") << Parameter::Temperature << -23.3 << -9.94;
    QTest::newRow("914 m is 3000 ft") << Parameter::Altitude << 914.0 << 3000.0;
    QTest::newRow("4877 m is 16000 ft") << Parameter::Altitude << 4877.0 << 16000.0;
    QTest::newRow("1016 hPa is 30.0025 inHg")
        << Parameter::Pressure << 1016.0 << 30.002459847347723;
    QTest::newRow("40 % is 40 %") << Parameter::Humidity << 40.0 << 40.0;
    QTest::newRow("25.4 mm long is 1 in") << Parameter::BulletLength << 25.4 << 1.0;
    // 711.2 / 25.4 in doubles.
    QTest::newRow("a 1:711.2 mm twist is 1:28 in")
        << Parameter::Twist << 711.2 << 28.000000000000004;
}

void TestMetric::typedValuesStoredImperial()
{
    QFETCH(Parameter, parameter);
    QFETCH(double, typed);
    QFETCH(double, stored);
    QCOMPARE(storedValue(parameter, typed, UnitSystem::Metric), stored);
    // In imperial the typed number passes through unchanged, even one such as 914 that is a metric
    // altitude.
    QCOMPARE(storedValue(parameter, typed, UnitSystem::Imperial), typed);
}

void TestMetric::storedValuesShownMetric_data()
{
    // The default shot, as the metric fields show it.
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("caliber") << Parameter::Caliber << "12.70";
    QTest::newRow("round ball's weight") << Parameter::Weight << "12.15";
    QTest::newRow("velocity") << Parameter::MuzzleVelocity << "427";
    QTest::newRow("sight height") << Parameter::SightHeight << "2.5";
    QTest::newRow("sight-in") << Parameter::AimDistance << "46";
    QTest::newRow("wind") << Parameter::CrossWind << "0.0";
    QTest::newRow("temperature") << Parameter::Temperature << "21.1";
    QTest::newRow("altitude") << Parameter::Altitude << "0";
}

void TestMetric::storedValuesShownMetric()
{
    QFETCH(Parameter, parameter);
    QFETCH(QString, shown);
    const Shot shot;
    QCOMPARE(fixedText(shownValue(shot, parameter, UnitSystem::Metric),
                 shownDecimals(parameter, UnitSystem::Metric)),
        shown);
}

void TestMetric::refusals_data()
{
    addRefusalSentenceRows(kMetricRefusalFields);
    // A bullet's, at the limits worked out in rangesRoundedInward.
    QTest::newRow("length below its range")
        << QStringLiteral("mEditBulletLength") << QStringLiteral("length") << QStringLiteral("2.5")
        << QStringLiteral("Bullet length must be greater than 2.6 mm.");
    QTest::newRow("length above its range")
        << QStringLiteral("mEditBulletLength") << QStringLiteral("length") << QStringLiteral("76.3")
        << QStringLiteral("Bullet length must be less than 76.2 mm.");
    QTest::newRow("twist at 3 in, below its range")
        << QStringLiteral("mEditTwist") << QStringLiteral("twist") << QStringLiteral("76.2")
        << QStringLiteral("Twist must be greater than 77 mm.");
    QTest::newRow("twist above its range")
        << QStringLiteral("mEditTwist") << QStringLiteral("twist") << QStringLiteral("5081")
        << QStringLiteral("Twist must be less than 5080 mm.");
}

void TestMetric::refusals()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    for (const ParameterField &field : parameterFields()) {
        if (QLatin1String(field.option) != option)
            continue;
        const Outcome<double> parsed = parseParameter(field.parameter, text, UnitSystem::Metric);
        QVERIFY(!parsed);
        QCOMPARE(parsed.reason(), sentence);
        // Leaves at the matching field, so getting past the loop means the row names an option no
        // field has; that fails instead of passing with nothing checked.
        return;
    }
    QFAIL("no such parameter");
}

void TestMetric::rangesRoundedInward_data()
{
    // Each imperial bound converted by hand and rounded inward to the field's
    // decimals: 100 ft/s is 30.48 m/s, 7000 gr 453.59237 g, 12 in 30.48 cm,
    // 5 yd 4.572 m and 200 yd 182.88 m, 60 mph 26.8224 m/s, -10 and 120
    // degrees F -23.33 and 48.89 degrees C. The angles and ratios are the
    // same in both systems.
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("caliber") << Parameter::Caliber << QStringLiteral("1.27 to 38.1");
    QTest::newRow("weight") << Parameter::Weight << QStringLiteral("0.07 to 453.59");
    QTest::newRow("velocity") << Parameter::MuzzleVelocity << QStringLiteral("31 to 1219");
    QTest::newRow("sight height") << Parameter::SightHeight << QStringLiteral("0 to 30.4");
    QTest::newRow("sight-in") << Parameter::AimDistance << QStringLiteral("5 to 182");
    QTest::newRow("wind") << Parameter::CrossWind << QStringLiteral("0 to 26.8");
    QTest::newRow("temperature") << Parameter::Temperature << QStringLiteral("-23.3 to 48.8");
    // 15 and 32.5 inHg are 507.958 and 1100.576 hPa.
    QTest::newRow("pressure") << Parameter::Pressure << QStringLiteral("508 to 1100.5");
    QTest::newRow("humidity") << Parameter::Humidity << QStringLiteral("0 to 100");
    QTest::newRow("form factor") << Parameter::FormFactor << QStringLiteral("0.5 to 2");
    QTest::newRow("coefficient") << Parameter::BallisticCoefficient << QStringLiteral("0.01 to 2");
    QTest::newRow("angle") << Parameter::ShootingAngle << QStringLiteral("-60 to 60");
    QTest::newRow("wind from") << Parameter::WindDirection << QStringLiteral("0 to 359.9");
    // 0.1 in is 2.54 mm and 3 in 76.2 mm, to a tenth; 3 and 200 in are 76.2
    // and 5080 mm, in whole millimetres.
    QTest::newRow("bullet length") << Parameter::BulletLength << QStringLiteral("2.6 to 76.2");
    QTest::newRow("twist") << Parameter::Twist << QStringLiteral("77 to 5080");
}

void TestMetric::rangesRoundedInward()
{
    QFETCH(Parameter, parameter);
    QFETCH(QString, accepted);
    QCOMPARE(acceptedValues(parameter, UnitSystem::Metric), accepted);
}

void TestMetric::altitudesInWholeMetres()
{
    // Each list entry's feet times 0.3048, rounded by hand.
    const QList<double> metres { 0, 305, 610, 914, 1219, 1524, 1829, 2134, 2438, 2743, 3048, 3658,
        4267, 4877 };
    QCOMPARE(altitudeChoices(UnitSystem::Metric), metres);
    // Parsing gives back the metres as typed; turning 305 into 1000 ft is left to storedValue.
    QCOMPARE(parseParameter(Parameter::Altitude, QStringLiteral("305"), UnitSystem::Metric).value(),
        305.0);
    // A value between two entries is refused, not moved to the nearest one.
    const Outcome<double> between
        = parseParameter(Parameter::Altitude, QStringLiteral("300"), UnitSystem::Metric);
    QVERIFY(!between);
    QCOMPARE(between.reason(),
        QStringLiteral("Altitude must be one of 0, 305, 610, 914, 1219, 1524, 1829, 2134, 2438, "
                       "2743, 3048, 3658, 4267, 4877 m."));
}

void TestMetric::metricRowBracketsTheImperialRows()
{
    // 100 m is 109.36 yd: a row is the first 1 ms step past its mark, so the
    // ball reaches row 100 m no sooner than row 109 yd and no later than 110 yd.
    for (const BallisticModel model : { BallisticModel::Classic, BallisticModel::PointMass }) {
        Shot shot;
        shot.mModel = model;
        const Flight imperial = shot.fly(SampleGrid::Yards);
        const Flight metric = shot.fly(SampleGrid::Metres);
        QVERIFY(imperial.mTimes[109] <= metric.mTimes[100]);
        QVERIFY(metric.mTimes[100] <= imperial.mTimes[110]);
        QVERIFY(imperial.mVelocities[109] >= metric.mVelocities[100]);
        QVERIFY(metric.mVelocities[100] >= imperial.mVelocities[110]);
        // And the steps are the same flight's: each metric sample is one of
        // the imperial samples' steps or between two of them.
        QVERIFY(metric.mTimes[100] - imperial.mTimes[109] < 0.005);
    }
}

void TestMetric::paneAgreesWithAnIndependentFlight()
{
    const UnitSystem metric = UnitSystem::Metric;
    const Shot shot;
    const QStringList lines = tableLines(shot, shot.fly(SampleGrid::Metres), metric);
    QCOMPARE(lines[0], QStringLiteral("Metres, metres per second, joules, centimetres, seconds"));
    QCOMPARE(lines[1],
        QStringLiteral("    Metres        Vel     Joules       Drop      Drift        TOF"));
    QCOMPARE(lines[2],
        QStringLiteral("         0        427       1106       -2.5        0.0      0.000"));
    QCOMPARE(lines[52],
        QStringLiteral("        50        318        613       -1.0        0.0      0.138"));
    QCOMPARE(lines[77],
        QStringLiteral("       100        269        438      -27.9        0.0      0.310"));

    // Sighted in at 100 m in a 10 mph wind: the path is zero there.
    Shot sighted;
    sighted.mAimDistance = storedValue(Parameter::AimDistance, 100, metric);
    sighted.mCrossWind = storedValue(Parameter::CrossWind, 4.4704, metric);
    QVERIFY(tableLines(sighted, sighted.fly(SampleGrid::Metres), metric)
                .contains(QStringLiteral(
                    "       100        269        440        0.0       34.3      0.310")));
}

void TestMetric::sightInSurvivesSwitchingUnits_data()
{
    QTest::addColumn<double>("yards");
    // 29, 45 and 178 yd do not come back from 0.9144 and back unrounded.
    for (const double yards : { 29.0, 45.0, 50.0, 178.0, 12.5 })
        QTest::addRow("%g yd", yards) << yards;
}

void TestMetric::sightInSurvivesSwitchingUnits()
{
    QFETCH(double, yards);
    // Kept in yards; the metric field shows it in metres and stores back
    // the very yards.
    const double metres = shownValue(Parameter::AimDistance, yards, UnitSystem::Metric);
    QCOMPARE(metres, yards * 0.9144);
    QVERIFY(storedValue(Parameter::AimDistance, metres, UnitSystem::Metric) == yards);
}

void TestMetric::filesInMetric()
{
    const UnitSystem metric = UnitSystem::Metric;
    Shot shot;
    QCOMPARE(
        csvFileName(dataFileBaseName(shot, metric)), QStringLiteral("c0d50_w187d5_v1400_x0_m.csv"));
    QCOMPARE(forceFileName(shot, metric), QStringLiteral("forces_m.csv"));
    const QByteArray data = dataFileContent(shot, shot.fly(SampleGrid::Metres), metric);
    QVERIFY(
        data.startsWith("Metres\tVelocity\tJoules\tDrop\tDrift\tTOF\n0\t427\t1106.3\t-2.5\t0.0\t"
                        "0.000\n"));
    QVERIFY(data.contains("\n50\t318\t612.9\t-1.0\t0.0\t0.138\n"));
    // 100 ft/s is 30.48 m/s; the force, worked from the classic drag law, in newtons.
    const QByteArray forces = forceFileContent(shot, metric);
    QVERIFY(forces.startsWith("Velocity\tForce\n30.5\t0.08\n"));
    QVERIFY(forces.endsWith("\n914.4\t64.94\n"));

    shot.mModel = BallisticModel::PointMass;
    QCOMPARE(csvFileName(dataFileBaseName(shot, metric)),
        QStringLiteral("c0d50_w187d5_v1400_x0_pm_m.csv"));
    QCOMPARE(forceFileName(shot, metric), QStringLiteral("forces_pm_m.csv"));
}

// Runs the tests without a GUI application, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMetric)
#include "tst_metric.moc"
