#include "dragfit.h"
#include "samplegrid.h"
#include "shot.h"

#include <QTest>

#include <cmath>

namespace {

// The shots the rows fit; every one with the point-mass model.
// The metric ones are sampled at whole metres and sighted in at 50 m.
enum class Scenario {
    DefaultBall,
    Ball530,
    Ball530ThinAirInWind,
    SlowBall,
    ConicalG1,
    SabotG7,
    MetricBall,
    MetricSlowBall,
    MetricConicalG1
};

Shot pointMassShot(Scenario flight)
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    switch (flight) {
    case Scenario::DefaultBall:
        break;
    case Scenario::Ball530ThinAirInWind:
        shot.mCrossWind = 10;
        shot.setAltitude(5000);
        shot.mTemperature = 40;
        [[fallthrough]];
    case Scenario::Ball530:
        shot.mCaliber = 0.53;
        shot.mWeight = 223.5;
        shot.mMuzzleVelocity = 1800;
        shot.mAimDistance = 100;
        shot.mSightHeight = 0.8;
        break;
    case Scenario::SlowBall:
        shot.mMuzzleVelocity = 400;
        break;
    case Scenario::ConicalG1:
        shot.mWeight = 370;
        shot.mMuzzleVelocity = 1450;
        shot.mDragFunction = DragFunction::G1;
        break;
    case Scenario::SabotG7:
        shot.mWeight = 300;
        shot.mMuzzleVelocity = 1600;
        shot.mAimDistance = 100;
        shot.mDragFunction = DragFunction::G7;
        break;
    case Scenario::MetricConicalG1:
        shot.mWeight = 370;
        shot.mMuzzleVelocity = 1450;
        shot.mDragFunction = DragFunction::G1;
        shot.mAimDistance = sightInYards(50, SampleGrid::Metres);
        break;
    case Scenario::MetricSlowBall:
        shot.mMuzzleVelocity = 400;
        [[fallthrough]];
    case Scenario::MetricBall:
        shot.mAimDistance = sightInYards(50, SampleGrid::Metres);
        break;
    }
    return shot;
}

UnitSystem unitsOf(Scenario flight)
{
    switch (flight) {
    case Scenario::MetricBall:
    case Scenario::MetricSlowBall:
    case Scenario::MetricConicalG1:
        return UnitSystem::Metric;
    default:
        return UnitSystem::Imperial;
    }
}

// The speed or path at the distance as the shot's table shows it: m/s and cm
// by the units' definitions in metric.
double flownValue(Shot shot, UnitSystem units, double knob, Measure measure, int distance)
{
    shot.*dragKnob(shot).member = knob;
    const double flown = valueAt(shot, shot.fly(sampleGrid(units)), measure, distance);
    if (units == UnitSystem::Imperial)
        return flown;
    return measure == Measure::Speed ? flown * 0.3048 : flown * 2.54;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Measure)
Q_DECLARE_METATYPE(BallisticModel)

class TestDragFit : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void matchesAnIndependentRun_data();
    void matchesAnIndependentRun();
    void valueShownInsideTheRangeIsFitted_data();
    void valueShownInsideTheRangeIsFitted();
    void refusals_data();
    void refusals();
};

void TestDragFit::roundTrip_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<double>("knob"); // the form factor, or G1's or G7's coefficient
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("pathTolerance"); // in, or cm in metric
    const auto speed = Measure::Speed;
    const auto path = Measure::Path;
    QTest::newRow("speed, default ball, 50 yd")
        << Scenario::DefaultBall << 1.234 << speed << 50 << 0.1;
    QTest::newRow("speed, default ball, 1 yd")
        << Scenario::DefaultBall << 0.777 << speed << 1 << 0.1;
    QTest::newRow("speed, the lower limit") << Scenario::DefaultBall << 0.5 << speed << 100 << 0.1;
    QTest::newRow("speed, the upper limit") << Scenario::DefaultBall << 2.0 << speed << 25 << 0.1;
    QTest::newRow("speed, .530 in, thin air, wind, 300 yd")
        << Scenario::Ball530ThinAirInWind << 0.871 << speed << 300 << 0.1;
    QTest::newRow("speed, slow ball near the end of its flight")
        << Scenario::SlowBall << 1.5 << speed << 150 << 0.1;
    QTest::newRow("speed, G1, 120 yd") << Scenario::ConicalG1 << 0.19 << speed << 120 << 0.1;
    QTest::newRow("speed, G1, the upper limit") << Scenario::ConicalG1 << 2.0 << speed << 60 << 0.1;
    QTest::newRow("speed, G7, the lower limit") << Scenario::SabotG7 << 0.01 << speed << 30 << 0.1;
    QTest::newRow("path, default ball, 100 yd")
        << Scenario::DefaultBall << 1.234 << path << 100 << 0.1;
    QTest::newRow("path, default ball, 20 yd past the sight-in")
        << Scenario::DefaultBall << 0.9 << path << 70 << 0.1;
    QTest::newRow("path, .530 in sighted at 100 yd, 250 yd")
        << Scenario::Ball530 << 0.65 << path << 250 << 0.1;
    // Far out, a step more or less before the sight-in's own sample moves the
    // sight line, and with it the path at 300 yd by about a quarter inch
    // (from an independent run: -232.734 in at 1.90095, -232.508 at 1.901).
    QTest::newRow("path, thin air and wind, 300 yd")
        << Scenario::Ball530ThinAirInWind << 1.9 << path << 300 << 0.25;
    // A low coefficient: between 0.122 and 0.1225 the path at 200 yd jumps by
    // 0.14 in (-19.168 in at 0.122, -19.029 at 0.1225), as the sight-in's row
    // moves a step.
    QTest::newRow("path, G7, 200 yd") << Scenario::SabotG7 << 0.123 << path << 200 << 0.15;
    // Metric: the measurement in m/s or cm at a whole metre.
    QTest::newRow("metric speed, default ball, 50 m")
        << Scenario::MetricBall << 1.234 << speed << 50 << 0.254;
    QTest::newRow("metric speed, default ball, 1 m")
        << Scenario::MetricBall << 0.777 << speed << 1 << 0.254;
    QTest::newRow("metric speed, slow ball, 200 m")
        << Scenario::MetricSlowBall << 0.6 << speed << 200 << 0.254;
    QTest::newRow("metric speed, G1, 120 m")
        << Scenario::MetricConicalG1 << 0.19 << speed << 120 << 0.254;
    QTest::newRow("metric path, default ball, 100 m")
        << Scenario::MetricBall << 1.234 << path << 100 << 0.254;
    QTest::newRow("metric path, G1, 150 m")
        << Scenario::MetricConicalG1 << 0.15 << path << 150 << 0.254;
}

// The model's own speed at a yard gives its knob back. A row is the first
// step past its yard, so the path at a yard moves in small steps as the drag
// changes (its own row's and the sight-in's): a path gives a knob whose path
// there is within about a tenth of an inch, not necessarily the knob flown.
void TestDragFit::roundTrip()
{
    QFETCH(Scenario, flight);
    QFETCH(double, knob);
    QFETCH(Measure, measure);
    QFETCH(int, distance);
    QFETCH(double, pathTolerance);
    const Shot shot = pointMassShot(flight);
    const UnitSystem units = unitsOf(flight);
    const double measured = flownValue(shot, units, knob, measure, distance);
    const Outcome<DragFit> fit = fitDrag(shot, { measure, distance, measured }, units);
    QVERIFY2(fit, qPrintable(fit.reason()));
    QCOMPARE(fit.value().model, flownValue(shot, units, fit.value().knob, measure, distance));
    if (measure == Measure::Speed)
        QCOMPARE(std::lround(fit.value().knob * 1000), std::lround(knob * 1000));
    else
        QVERIFY2(std::abs(fit.value().model - measured) <= pathTolerance,
            qPrintable(QStringLiteral("%1 against %2, knob %3")
                           .arg(fit.value().model)
                           .arg(measured)
                           .arg(fit.value().knob)));
}

void TestDragFit::matchesAnIndependentRun_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("knob");
    QTest::addColumn<double>("model");
    // From a throwaway script that flies the same formulas and bisects the
    // same way, the fitted value rounded half up.
    QTest::newRow("speed, default ball")
        << Scenario::DefaultBall << Measure::Speed << 50 << 1050.0 << 1.169 << 1050.0539389039263;
    QTest::newRow("speed, thin air and wind") << Scenario::Ball530ThinAirInWind << Measure::Speed
                                              << 150 << 900.0 << 1.144 << 899.9029857878601;
    QTest::newRow("speed, the most drag falls short")
        << Scenario::SlowBall << Measure::Speed << 200 << 300.0 << 0.543 << 300.0076891556826;
    QTest::newRow("path, default ball")
        << Scenario::DefaultBall << Measure::Path << 100 << -10.0 << 1.923 << -9.946500334463186;
    QTest::newRow("path, sighted at 100 yd")
        << Scenario::Ball530 << Measure::Path << 150 << -12.0 << 1.322 << -11.909579859299967;
    QTest::newRow("speed, G1 coefficient")
        << Scenario::ConicalG1 << Measure::Speed << 100 << 1100.0 << 0.128 << 1100.1810014122814;
    QTest::newRow("path, G7 coefficient")
        << Scenario::SabotG7 << Measure::Path << 150 << -8.0 << 0.079 << -7.934219614002483;
    // Metric: the target is the typed value over 0.3048 or 2.54, the model's
    // value the flown one times it.
    QTest::newRow("metric speed, default ball")
        << Scenario::MetricBall << Measure::Speed << 50 << 320.0 << 1.067 << 320.0010065611962;
    QTest::newRow("metric path, default ball")
        << Scenario::MetricBall << Measure::Path << 100 << -25.0 << 1.336 << -24.919894347849535;
    QTest::newRow("metric speed, G1 coefficient") << Scenario::MetricConicalG1 << Measure::Speed
                                                  << 100 << 335.0 << 0.139 << 334.7744800401974;
}

void TestDragFit::matchesAnIndependentRun()
{
    QFETCH(Scenario, flight);
    QFETCH(Measure, measure);
    QFETCH(int, distance);
    QFETCH(double, measured);
    QFETCH(double, knob);
    QFETCH(double, model);
    const Outcome<DragFit> fit
        = fitDrag(pointMassShot(flight), { measure, distance, measured }, unitsOf(flight));
    QVERIFY2(fit, qPrintable(fit.reason()));
    QCOMPARE(fit.value().knob, knob);
    QCOMPARE(fit.value().model, model);
}

void TestDragFit::valueShownInsideTheRangeIsFitted_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("knob");
    QTest::addColumn<QString>("model"); // as the table shows it
    // Just outside the range the knobs give, shown as its end: the limits
    // give 1227.09 and 888.15 ft/s at 50 yd, -4.79 and -10.31 in at 100 yd,
    // 369.48 m/s at 50 m (the script of the refusals).
    QTest::newRow("faster, shown as the least drag's speed")
        << Scenario::DefaultBall << Measure::Speed << 50 << 1227.4 << 0.5 << "1227";
    QTest::newRow("slower, shown as the most drag's speed")
        << Scenario::DefaultBall << Measure::Speed << 50 << 888.1 << 2.0 << "888";
    QTest::newRow("a group shown as the least drag's")
        << Scenario::DefaultBall << Measure::Path << 100 << -4.76 << 0.5 << "-4.8";
    QTest::newRow("a group shown as the most drag's")
        << Scenario::DefaultBall << Measure::Path << 100 << -10.34 << 2.0 << "-10.3";
    QTest::newRow("metric, faster, shown as the least drag's speed")
        << Scenario::MetricBall << Measure::Speed << 50 << 369.49 << 0.5 << "369";
    // Shown as the speed at the edge of the reach (224, 343 and 117 ft/s, as
    // the refusals' rows), and fitted to the nearest thousandth that still
    // reaches: the table gives 224 ft/s at 300 yd at 1.935, 343 at 395 yd at
    // 1.074 (1.075 falls short), 120 at 200 yd with a coefficient of 0.012.
    QTest::newRow("shown as the speed at the edge of the reach")
        << Scenario::DefaultBall << Measure::Speed << 300 << 223.5 << 1.935 << "224";
    QTest::newRow("the edge of the reach nearer the thousandth past it")
        << Scenario::DefaultBall << Measure::Speed << 395 << 342.5 << 1.074 << "343";
    QTest::newRow("a coefficient at the edge of the reach")
        << Scenario::ConicalG1 << Measure::Speed << 200 << 116.5 << 0.012 << "120";
}

// A value the refusal would show inside the range it gives is fitted, to the
// knob nearest to it whose flight reaches the distance.
void TestDragFit::valueShownInsideTheRangeIsFitted()
{
    QFETCH(Scenario, flight);
    QFETCH(Measure, measure);
    QFETCH(int, distance);
    QFETCH(double, measured);
    QFETCH(double, knob);
    QFETCH(QString, model);
    const Outcome<DragFit> fit
        = fitDrag(pointMassShot(flight), { measure, distance, measured }, unitsOf(flight));
    QVERIFY2(fit, qPrintable(fit.reason()));
    QCOMPARE(fit.value().knob, knob);
    QCOMPARE(QString::number(fit.value().model, 'f', measure == Measure::Speed ? 0 : 1), model);
}

void TestDragFit::refusals_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<BallisticModel>("model");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("sentence");
    const auto pointMass = BallisticModel::PointMass;
    // The limits' values from the same script: 1227.09 and 888.15 ft/s at
    // 50 yd, -4.79 and -10.31 in at 100 yd.
    QTest::newRow("faster than the least drag gives")
        << Scenario::DefaultBall << pointMass << Measure::Speed << 50 << 1227.5
        << "No form factor from 0.500 to 2.000 gives 1228 ft/s at 50 yd; they give 888 to "
           "1227 ft/s.";
    QTest::newRow("slower than the most drag gives")
        << Scenario::DefaultBall << pointMass << Measure::Speed << 50 << 880.0
        << "No form factor from 0.500 to 2.000 gives 880 ft/s at 50 yd; they give 888 to "
           "1227 ft/s.";
    QTest::newRow("a group higher than the least drag gives")
        << Scenario::DefaultBall << pointMass << Measure::Path << 100 << -4.7
        << "No form factor from 0.500 to 2.000 gives -4.7 in at 100 yd; they give -10.3 to "
           "-4.8 in.";
    QTest::newRow("the most drag falls short")
        << Scenario::SlowBall << pointMass << Measure::Speed << 200 << 310.0
        << "No form factor from 0.500 to 2.000 gives 310 ft/s at 200 yd; they give at most "
           "307 ft/s.";
    QTest::newRow("no knob reaches the distance")
        << Scenario::SlowBall << pointMass << Measure::Speed << 300 << 200.0
        << "No form factor from 0.500 to 2.000 carries the ball to 300 yd.";
    // 307.55 and 1421.34 ft/s at 100 yd for coefficients of 0.01 and 2.
    QTest::newRow("a coefficient's range")
        << Scenario::ConicalG1 << pointMass << Measure::Speed << 100 << 1425.0
        << "No ballistic coefficient from 0.010 to 2.000 gives 1425 ft/s at 100 yd; they give "
           "308 to 1421 ft/s.";
    // Slower than the flights that still reach the distance within their
    // two seconds: the bisection closes on the edge of the reach. From the
    // table flown at knobs close to the edge: at 300 yd 224 ft/s and -474.6 in
    // at a form factor of 1.93522, nothing at 1.93525, 747 ft/s and -115.8 in
    // at 0.5; at 395 yd 343 ft/s at 1.0746, nothing at 1.0748, 646 ft/s at
    // 0.5; the G1 bullet 117 ft/s at 200 yd with 0.011865, nothing at
    // 0.01186, 1393 ft/s at 2.
    QTest::newRow("slower than the flights that reach the distance give")
        << Scenario::DefaultBall << pointMass << Measure::Speed << 300 << 200.0
        << "No form factor from 0.500 to 2.000 gives 200 ft/s at 300 yd; they give 224 to "
           "747 ft/s.";
    QTest::newRow("slower than any flight gives at the table's last yard")
        << Scenario::DefaultBall << pointMass << Measure::Speed << 395 << 100.0
        << "No form factor from 0.500 to 2.000 gives 100 ft/s at 395 yd; they give 343 to "
           "646 ft/s.";
    QTest::newRow("a group lower than the flights that reach the distance give")
        << Scenario::DefaultBall << pointMass << Measure::Path << 300 << -1000.0
        << "No form factor from 0.500 to 2.000 gives -1000.0 in at 300 yd; they give -474.6 to "
           "-115.8 in.";
    QTest::newRow("a coefficient too low to reach the distance")
        << Scenario::ConicalG1 << pointMass << Measure::Speed << 200 << 100.0
        << "No ballistic coefficient from 0.010 to 2.000 gives 100 ft/s at 200 yd; they give "
           "117 to 1393 ft/s.";
    QTest::newRow("a group at the sight-in")
        << Scenario::DefaultBall << pointMass << Measure::Path << 50 << -1.0
        << "A group's height fits the drag only past the sight-in distance (50 yd).";
    QTest::newRow("the classic model")
        << Scenario::DefaultBall << BallisticModel::Classic << Measure::Speed << 50 << 1050.0
        << "The classic model has no drag to fit; choose the point-mass model.";
    QTest::newRow("distance 0") << Scenario::DefaultBall << pointMass << Measure::Speed << 0
                                << 1300.0 << "Distance must be greater than 1 yd.";
    QTest::newRow("distance 396") << Scenario::DefaultBall << pointMass << Measure::Speed << 396
                                  << 500.0 << "Distance must be less than 395 yd.";
    QTest::newRow("speed 0") << Scenario::DefaultBall << pointMass << Measure::Speed << 50 << 0.0
                             << "Speed must be greater than 1 ft/s";
    QTest::newRow("speed 4001") << Scenario::DefaultBall << pointMass << Measure::Speed << 50
                                << 4001.0 << "Speed must be less than 4000 ft/s";
    // Metric, from the same script: 369.48 and 261.58 m/s at 50 m, -15.36 and
    // -34.68 cm at 100 m; the slow ball reaches 207 m at the least drag, 149 m
    // at the most; 82.26 and 432.40 m/s at 100 m for G1's limits.
    QTest::newRow("metric, faster than the least drag gives")
        << Scenario::MetricBall << pointMass << Measure::Speed << 50 << 370.0
        << "No form factor from 0.500 to 2.000 gives 370 m/s at 50 m; they give 262 to 369 m/s.";
    QTest::newRow("metric, a group higher than the least drag gives")
        << Scenario::MetricBall << pointMass << Measure::Path << 100 << -15.0
        << "No form factor from 0.500 to 2.000 gives -15.0 cm at 100 m; they give -34.7 to "
           "-15.4 cm.";
    QTest::newRow("metric, the most drag falls short")
        << Scenario::MetricSlowBall << pointMass << Measure::Speed << 180 << 95.0
        << "No form factor from 0.500 to 2.000 gives 95 m/s at 180 m; they give at most 94 m/s.";
    QTest::newRow("metric, no knob reaches the distance")
        << Scenario::MetricSlowBall << pointMass << Measure::Speed << 300 << 50.0
        << "No form factor from 0.500 to 2.000 carries the ball to 300 m.";
    // 70 m/s at 180 m at a form factor of 1.064, nothing at 1.066 (the table).
    QTest::newRow("metric, slower than the flights that reach the distance give")
        << Scenario::MetricSlowBall << pointMass << Measure::Speed << 180 << 50.0
        << "No form factor from 0.500 to 2.000 gives 50 m/s at 180 m; they give 70 to 94 m/s.";
    QTest::newRow("metric, a coefficient's range")
        << Scenario::MetricConicalG1 << pointMass << Measure::Speed << 100 << 435.0
        << "No ballistic coefficient from 0.010 to 2.000 gives 435 m/s at 100 m; they give "
           "82 to 432 m/s.";
    QTest::newRow("metric, a group at the sight-in")
        << Scenario::MetricBall << pointMass << Measure::Path << 50 << -1.0
        << "A group's height fits the drag only past the sight-in distance (50 m).";
    QTest::newRow("metric, distance 396") << Scenario::MetricBall << pointMass << Measure::Speed
                                          << 396 << 100.0 << "Distance must be less than 395 m.";
    QTest::newRow("metric, speed past the muzzle velocity's limit")
        << Scenario::MetricBall << pointMass << Measure::Speed << 50 << 1220.0
        << "Speed must be less than 1219 m/s";
    QTest::newRow("metric, path below its limit")
        << Scenario::MetricBall << pointMass << Measure::Path << 100 << -25401.0
        << "Path must be greater than -25400 cm.";
}

// Each refusal names what the knob can reach, and nothing is fitted.
void TestDragFit::refusals()
{
    QFETCH(Scenario, flight);
    QFETCH(BallisticModel, model);
    QFETCH(Measure, measure);
    QFETCH(int, distance);
    QFETCH(double, measured);
    QFETCH(QString, sentence);
    Shot shot = pointMassShot(flight);
    shot.mModel = model;
    const Outcome<DragFit> fit = fitDrag(shot, { measure, distance, measured }, unitsOf(flight));
    QVERIFY(!fit);
    QCOMPARE(fit.reason(), sentence);
}

QTEST_GUILESS_MAIN(TestDragFit)
#include "tst_dragfit.moc"
