/*
 * Checks the point-mass ballistic model through Shot, Flight and the report functions: drag force,
 * sampled trajectories, bullet stability, spin drift and the text of tables and files. Qt Test
 * runs a slot once per row of its matching _data slot, so the streamed values must follow the
 * column order and types that QFETCH reads back. Expected numbers are of two kinds: results of
 * independent runs, compared exactly or nearly so, and published figures, compared within a
 * tolerance. Reordering floating-point operations in the model can therefore break the exact rows
 * while the tolerant ones still pass. The tests build their own shots and share no mutable state,
 * so they can run in any order.
 */
#include "pointmass.h"
#include "report.h"
#include "shot.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The peer rows set this weight explicitly; it rounds to the 187.5 gr that the default shot's file
// name carries as w187d5.
constexpr double kBallWeight = 187.52019810416664; // gr, a 0.5 in round ball

// The shots the rows fly; every one with the point-mass model.
enum class Scenario {
    DefaultBall,
    DefaultBallInWind,
    Ball530,
    FastThinAir,
    G1Bullet,
    G7UphillWindFromRight,
    DownhillHeadWind,
    QuarteringWind,
    TailWind,
    LightWideBall,
};

// Starts from a default Shot and sets just what differs, so a change to Shot's defaults moves the
// expected figures of these rows too.
Shot pointMassShot(Scenario flight)
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    switch (flight) {
    case Scenario::DefaultBall:
        break;
    case Scenario::DefaultBallInWind:
        shot.mCrossWind = 10;
        break;
    case Scenario::Ball530:
        shot.mCaliber = 0.530;
        shot.mWeight = 223.5;
        shot.mMuzzleVelocity = 1800;
        break;
    case Scenario::FastThinAir:
        shot.mMuzzleVelocity = 4000;
        shot.mCrossWind = 7;
        shot.mFormFactor = 0.8;
        // The altitude must come before the temperature: setAltitude also fills in the standard
        // temperature for that height (52.25 degrees F at 5000 ft), which would otherwise
        // overwrite the 40 set next.
        shot.setAltitude(5000);
        shot.mTemperature = 40;
        break;
    case Scenario::G1Bullet:
        shot.mCaliber = 0.451;
        shot.mWeight = 250;
        shot.mMuzzleVelocity = 1800;
        shot.mDragFunction = DragFunction::G1;
        // With a standard projectile's drag function the ballistic coefficient scales the drag,
        // and the form factor plays no part.
        shot.mBallisticCoefficient = 0.190;
        break;
    case Scenario::G7UphillWindFromRight:
        shot.mCaliber = 0.308;
        shot.mWeight = 168;
        shot.mMuzzleVelocity = 2750;
        shot.mDragFunction = DragFunction::G7;
        shot.mBallisticCoefficient = 0.223;
        shot.mShootingAngle = 20;
        shot.mCrossWind = 5;
        shot.mWindDirection = 90;
        shot.mAimDistance = 100;
        shot.mSightHeight = 2;
        break;
    case Scenario::DownhillHeadWind:
        shot.mShootingAngle = -30;
        shot.mCrossWind = 10;
        // Wind direction is where the wind comes from relative to the shot: 0 is from ahead, 90
        // from the right, 180 from behind.
        shot.mWindDirection = 0;
        break;
    case Scenario::QuarteringWind:
        shot.mCrossWind = 10;
        shot.mWindDirection = 45;
        shot.mFormFactor = 1.2;
        break;
    case Scenario::TailWind:
        shot.mCrossWind = 10;
        shot.mWindDirection = 180;
        break;
    case Scenario::LightWideBall:
        shot.mCaliber = 1.5;
        shot.mWeight = 1;
        shot.mMuzzleVelocity = 4000;
        break;
    }
    return shot;
}

} // namespace

// QFETCH and addColumn carry values through QVariant, which needs these types declared. The macro
// has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Shot)

class TestPointMass : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests by these private slots and pairs them by name: a slot ending in
    // _data fills the table for the slot without that ending.
    void dragForce_data();
    void dragForce();
    void samplesMatchAnIndependentRun_data();
    void samplesMatchAnIndependentRun();
    void agreesWithPublishedFigures_data();
    void agreesWithPublishedFigures();
    void ballisticCoefficientTakesTheFormFactorsPlace_data();
    void ballisticCoefficientTakesTheFormFactorsPlace();
    void lightWideBallsStayBounded();
    void classicShotIgnoresTheFormFactor();
    void reportsNameTheModel();
    void bulletStability_data();
    void bulletStability();
    void spinDriftAddsToTheDrift_data();
    void spinDriftAddsToTheDrift();
    void stabilityLine_data();
    void stabilityLine();
    void stabilityLineFollowsTheModelsLine();
};

void TestPointMass::dragForce_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("expected");
    // Default ball in reference air, from an independent run of the same
    // formula in the same order.
    QTest::newRow("100 ft/s") << 100.0 << 0.007476517852166174;
    QTest::newRow("800 ft/s") << 800.0 << 0.6075615527977254;
    // The force is in pounds. 3.017 lb on a ball of 187.5 gr (0.02679 lb) is about 112.6 g or 3623
    // ft/s², which takes some 7.2 ft/s in 0.002 s; the yard 1 sample below falls from 1400 to
    // 1392.78 in that time.
    QTest::newRow("1400 ft/s") << 1400.0 << 3.0168539071641347;
    QTest::newRow("3000 ft/s") << 3000.0 << 13.922184338982689;
}

void TestPointMass::dragForce()
{
    QFETCH(double, speed);
    QFETCH(double, expected);
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    // QCOMPARE on doubles is fuzzy, allowing a relative difference of about 1e-12, unlike the
    // exact checks on the samples.
    QCOMPARE(shot.dragForce(speed), expected);
    // The force asked of the Shot and the one asked of the flight model with the shot's input must
    // be the same, so the force table and the trajectory cannot drift apart.
    QCOMPARE(pointMassFlight().dragForce(shot.flightInput(), speed), expected);
    // The force table writes that force.
    shot.mFormFactor = 2;
    // The form factor multiplies the sphere's drag: at 1400 ft/s the force goes from 3.0169 to
    // 6.0337.
    QCOMPARE(shot.dragForce(speed), expected * 2);
}

void TestPointMass::samplesMatchAnIndependentRun_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("slope");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("drift");
    QTest::addColumn<double>("time");
    // Every figure from a separate script doing the same operations in the
    // same order in IEEE doubles; they must agree to the last bit.
    const auto row = [](const char *name, Scenario flight, int count, double slope, int index,
                         double speed, double drop, double drift, double time) {
        // The order here must be that of the addColumn calls above; Qt Test asserts when a
        // streamed type does not match its column.
        QTest::newRow(name) << flight << count << slope << index << speed << drop << drift << time;
    };
    // The sight slope is in inches of rise per yard. It depends on the air, wind and load, so the
    // still-air default rows share it and the others bring their own.
    const double defaultSlope = 0.07344612029404046;
    // The drop at the muzzle is written as -0.0, but 0.0 and -0.0 compare equal, so the sign of
    // zero is not tested.
    row("default ball, muzzle", Scenario::DefaultBall, 408, defaultSlope, 0, 1400.0, -0.0, 0.0,
        0.0);
    row("default ball, yard 1", Scenario::DefaultBall, 408, defaultSlope, 1, 1392.7775392707827,
        0.0011572688694029003, 0.0, 0.002);
    row("default ball, yard 100", Scenario::DefaultBall, 408, defaultSlope, 100, 887.8299644186966,
        12.713425987009, 0.0, 0.275);
    row("default ball, yard 300", Scenario::DefaultBall, 408, defaultSlope, 300, 482.073978559317,
        215.44784215962545, 0.0, 1.22);
    // The speed over the ground: a cross wind moves it by hundredths.
    row("10 mph wind, yard 100", Scenario::DefaultBallInWind, 408, 0.07344577915248003, 100,
        887.8181950343486, 12.713309087241063, 10.811457871850795, 0.275);
    row("10 mph wind, yard 200", Scenario::DefaultBallInWind, 408, 0.07344577915248003, 200,
        640.5084508068159, 70.63646642710395, 43.898525730370096, 0.677);
    row(".530 ball, yard 125", Scenario::Ball530, 453, 0.052305271267818094, 125, 982.9952024782219,
        13.609343830558586, 0.0, 0.291);
    // The index counts samples, not yards, at this speed: sample 44 is reached in 0.044 s, and at
    // 3283 to 4000 ft/s that is 48 to 58 yards. One step of 0.001 s covers more than a yard here,
    // so samples come one per step.
    row("4000 ft/s at 5000 ft, sample 44", Scenario::FastThinAir, 686, 0.029171710841613435, 44,
        3283.435365829083, 0.358880065356166, 0.52660356002288, 0.044);
    row("4000 ft/s at 5000 ft, sample 300", Scenario::FastThinAir, 686, 0.029171710841613435, 300,
        1266.6250425311819, 24.4083354360836, 24.133980666475633, 0.42);
    row("G1 .451 250 gr, muzzle", Scenario::G1Bullet, 681, 0.0485646492518668, 0, 1800.0, -0.0, 0.0,
        0.0);
    row("G1 .451 250 gr, yard 100", Scenario::G1Bullet, 681, 0.0485646492518668, 100,
        1456.270078789196, 6.199713775457781, 0.0, 0.185);
    row("G1 .451 250 gr, yard 300", Scenario::G1Bullet, 681, 0.0485646492518668, 300,
        1031.8527101477275, 76.31111099957137, 0.0, 0.686);
    // Sighted in level, flown 20 degrees up: the wind from the right drifts it left.
    row("G7 uphill, wind from 3 o'clock, yard 100", Scenario::G7UphillWindFromRight, 1090,
        0.044253483818772414, 100, 2546.9780677291637, 2.279088919945579, -0.3752648446019079,
        0.113);
    row("G7 uphill, wind from 3 o'clock, yard 500", Scenario::G7UphillWindFromRight, 1090,
        0.044253483818772414, 500, 1817.3993729106887, 71.6951900565598, -11.022784727870713,
        0.671);
    row("30 degrees down, head wind, yard 50", Scenario::DownhillHeadWind, 405, 0.07338113364304752,
        50, 1082.9168436528084, 2.3112499532262567, 0.0, 0.122);
    row("30 degrees down, head wind, yard 150", Scenario::DownhillHeadWind, 405,
        0.07338113364304752, 150, 735.659822267745, 29.753601577111596, 0.0, 0.464);
    // The wind has a part from the right, so the drift is negative, as in the row with wind from 3
    // o'clock. The form factor of 1.2 adds drag and leaves 371 samples instead of 408.
    row("wind from 45 degrees, yard 100", Scenario::QuarteringWind, 371, 0.07528906897948358, 100,
        815.2846106974806, 13.8255743625399, -9.406597723579202, 0.29);
    // The drift must be exactly zero. The sine of 180 degrees in doubles is about 1.2e-16, and
    // carrying that remainder into the drift would fail this row.
    row("tail wind, yard 100", Scenario::TailWind, 416, 0.07266805027413425, 100, 900.4531160873953,
        12.55945066949609, 0.0, 0.273);
    // The drag would more than stop it in the first step: it is stopped
    // there, after its sample, instead of flying off to infinity.
    row("light wide ball, stopped", Scenario::LightWideBall, 1, 0.0, 0, 4000.0, -0.0, 0.0, 0.0);
}

void TestPointMass::samplesMatchAnIndependentRun()
{
    QFETCH(Scenario, flight);
    QFETCH(int, count);
    QFETCH(double, slope);
    QFETCH(int, index);
    QFETCH(double, speed);
    QFETCH(double, drop);
    QFETCH(double, drift);
    QFETCH(double, time);
    const Flight shot = pointMassShot(flight).fly(SampleGrid::Yards);
    // The sizes are checked first because QCOMPARE leaves the function on failure, so the indexing
    // below stays inside the four parallel lists as long as a row's index is below its count.
    QCOMPARE(shot.mVelocities.size(), count);
    QCOMPARE(shot.mDrops.size(), count);
    QCOMPARE(shot.mDrifts.size(), count);
    QCOMPARE(shot.mTimes.size(), count);
    // QVERIFY with == is used on purpose in place of QCOMPARE, whose fuzzy comparison would let
    // the last bits differ.
    QVERIFY(shot.mSightSlope == slope);
    QVERIFY(shot.mVelocities[index] == speed);
    QVERIFY(shot.mDrops[index] == drop);
    QVERIFY(shot.mDrifts[index] == drift);
    QVERIFY(shot.mTimes[index] == time);
}

void TestPointMass::agreesWithPublishedFigures_data()
{
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("wind");
    QTest::addColumn<int>("yard");
    QTest::addColumn<double>("path");  // in; NaN where the source gives none
    QTest::addColumn<double>("speed"); // ft/s; NaN where the source gives none
    QTest::addColumn<double>("drift"); // in; NaN where the source gives none
    // NaN marks a figure to skip; the within check below accepts whatever is measured against it.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // A published muzzleloading chart (.530 in, 223.5 gr, 1800 ft/s, 50 yd
    // zero); it states no air, so the window's default air is used.
    const auto chart = [none](const char *name, int yard, double path) {
        QTest::newRow(name) << 0.530 << 223.5 << 1800.0 << 70.0 << 0.0 << yard << path << none
                            << none;
    };
    chart("chart .530, 38 yd", 38, 0.13);
    chart("chart .530, 100 yd", 100, -3.77);
    // The path is measured from the line of sight, negative below it. Here 0.2 + 0.005 * 8.15 =
    // 0.24 in is allowed, so -8.39 to -7.91 passes.
    chart("chart .530, 125 yd", 125, -8.15);
    // A peer ballistic library with the sphere table in its standard air at
    // sea level and 59 degrees F.
    const auto peer
        = [none](const char *name, double wind, int yard, double path, double speed, double drift) {
              QTest::newRow(name) << 0.5 << kBallWeight << 1400.0 << 59.0 << wind << yard << path
                                  << speed << drift;
          };
    peer("peer ball, 100 yd", 0, 100, -6.5, 878, none);
    peer("peer ball, 150 yd", 0, 150, -24.4, 736, none);
    peer("peer ball, 200 yd", 0, 200, -58.4, 629, none);
    peer("peer ball, 300 yd", 0, 300, -200.1, 471, none);
    // The wind rows compare the drift alone: 11.1 in may be off by 0.2 + 0.0555 in.
    peer("peer ball, 10 mph, 100 yd", 10, 100, none, none, 11.1);
    peer("peer ball, 10 mph, 200 yd", 10, 200, none, none, 45.3);
}

void TestPointMass::agreesWithPublishedFigures()
{
    QFETCH(double, caliber);
    QFETCH(double, weight);
    QFETCH(double, velocity);
    QFETCH(double, temperature);
    QFETCH(double, wind);
    QFETCH(int, yard);
    QFETCH(double, path);
    QFETCH(double, speed);
    QFETCH(double, drift);
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mCaliber = caliber;
    shot.mWeight = weight;
    shot.mMuzzleVelocity = velocity;
    shot.mCrossWind = wind;
    shot.mTemperature = temperature;
    // The comparison goes through rowValues, the values for one row at a yard, because the sources
    // give the path against the line of sight while Flight holds the drop.
    const RowValues row = rowValues(shot, shot.fly(SampleGrid::Yards), yard);
    // 0.2 in plus 0.5 % for lengths, 0.5 % for speeds.
    const auto within = [](double actual, double expected, double absolute) {
        // The NaN test is on the expected value only. A NaN result against a real figure fails,
        // since comparisons with NaN are false.
        return std::isnan(expected)
            || std::fabs(actual - expected) <= absolute + 0.005 * std::fabs(expected);
    };
    // Lengths get a fixed 0.2 in on top of the percentage because near the zero the path is close
    // to nothing: for 0.13 in at 38 yd, 0.5 % alone would allow less than 0.001 in.
    QVERIFY2(within(row.path, path, 0.2), qPrintable(QString::number(row.path)));
    QVERIFY2(within(row.speed, speed, 0), qPrintable(QString::number(row.speed)));
    QVERIFY2(within(row.drift, drift, 0.2), qPrintable(QString::number(row.drift)));
}

void TestPointMass::ballisticCoefficientTakesTheFormFactorsPlace_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("expected");
    // .451 in, 250 gr, G1 0.190 in reference air, from an independent run.
    QTest::newRow("1800 ft/s") << 1800.0 << 2.505075072555135;
    QTest::newRow("1100 ft/s, transonic") << 1100.0 << 0.6421740750431226;
}

// No muzzle velocity is set because dragForce takes the speed as its argument; otherwise this is
// the bullet of Scenario::G1Bullet.
void TestPointMass::ballisticCoefficientTakesTheFormFactorsPlace()
{
    QFETCH(double, speed);
    QFETCH(double, expected);
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mCaliber = 0.451;
    shot.mWeight = 250;
    shot.mDragFunction = DragFunction::G1;
    shot.mBallisticCoefficient = 0.190;
    QCOMPARE(shot.dragForce(speed), expected);
    // A standard projectile has no form factor.
    shot.mFormFactor = 2;
    // The same factor doubles the force on a sphere in the dragForce test; here the force must
    // stay as it was.
    QCOMPARE(shot.dragForce(speed), expected);
}

// Light, wide balls whose drag would take more than their speed away in one
// step: every sample stays a finite speed no faster than the muzzle.
void TestPointMass::lightWideBallsStayBounded()
{
    // The lighter the ball, the larger the share of its speed one step's drag takes, so the sweep
    // runs from the 1 gr extreme up to 20 gr. Whole numbers in a double are exact, so the loop
    // does reach 20.
    for (double weight = 1; weight <= 20; weight += 1) {
        Shot shot;
        shot.mModel = BallisticModel::PointMass;
        shot.mCaliber = 1.5;
        shot.mWeight = weight;
        shot.mMuzzleVelocity = 4000;
        const Flight flight = shot.fly(SampleGrid::Yards);
        for (int i = 0; i < flight.mVelocities.size(); ++i) {
            const QString where = QStringLiteral("%1 gr, sample %2").arg(weight).arg(i);
            // A NaN speed fails this as well, because NaN <= 4000 is false.
            QVERIFY2(flight.mVelocities[i] <= 4000, qPrintable(where));
            QVERIFY2(std::isfinite(flight.mDrops[i]), qPrintable(where));
        }
    }
}

void TestPointMass::classicShotIgnoresTheFormFactor()
{
    // Both shots keep the default model, which is the classic one, and differ in the form factor
    // alone.
    const Shot plain;
    Shot scaled;
    scaled.mFormFactor = 2;
    QCOMPARE(scaled.fly(SampleGrid::Yards).mVelocities, plain.fly(SampleGrid::Yards).mVelocities);
    QCOMPARE(scaled.fly(SampleGrid::Yards).mDrops, plain.fly(SampleGrid::Yards).mDrops);
    QCOMPARE(scaled.dragForce(1400), plain.dragForce(1400));
}

void TestPointMass::reportsNameTheModel()
{
    const UnitSystem imperial = UnitSystem::Imperial;
    Shot shot;
    // A d stands for the decimal point in file names: c0d50 is 0.50 and w187d5 is 187.5.
    QCOMPARE(dataFileBaseName(shot, imperial), QStringLiteral("c0d50_w187d5_v1400_x0"));
    QCOMPARE(forceFileName(shot, imperial), QStringLiteral("forces.csv"));
    // The classic model adds no line to its tables, so its output has no model heading; switching
    // the model below brings in the line and the _pm suffix.
    QVERIFY(modelLine(shot).isEmpty());

    shot.mModel = BallisticModel::PointMass;
    QCOMPARE(csvFileName(dataFileBaseName(shot, imperial)),
        QStringLiteral("c0d50_w187d5_v1400_x0_pm.csv"));
    QCOMPARE(forceFileName(shot, imperial), QStringLiteral("forces_pm.csv"));
    const Flight flight = shot.fly(SampleGrid::Yards);
    const QStringList lines = tableLines(shot, flight, imperial);
    // One model line, one line of column heads and 135 rows. Checking the size first keeps
    // lines[136], the last row, in range.
    QCOMPARE(lines.size(), 137);
    QCOMPARE(lines[0], QStringLiteral("Point-mass model (standard sphere)"));
    QCOMPARE(lines[1],
        QStringLiteral("     Yards        Vel        Fpe       Drop      Drift        TOF"));
    QCOMPARE(lines[2],
        QStringLiteral("         0       1400        816       -1.0        0.0      0.000"));
    QCOMPARE(lines[136],
        QStringLiteral("       395        371         57     -466.4        0.0      1.899"));
    // The data file keeps its classic shape: the model is in its name.
    const QList<QByteArray> file = dataFileContent(shot, flight, imperial).split('\n');
    QCOMPARE(file[0], QByteArray("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF"));
    // The Drop column is the path from the line of sight, not the raw drop: the sight line gains
    // 100 * 0.073446 = 7.34 in, less the 12.71 in drop and the 1.0 in the bore sits below the
    // sight at the muzzle, giving -6.4.
    QVERIFY(file.contains(QByteArray("100\t888\t328.2\t-6.4\t0.0\t0.275")));
    // The newlines on both sides tie the match to a whole line; 3.02 is the 3.0169 that the
    // dragForce test expects at 1400 ft/s.
    QVERIFY(forceFileContent(shot, imperial).contains("\n1400\t3.02\n"));
}

namespace {

// A .50 conical of 385 gr, 1.00 in long, at 1500 ft/s in standard air at sea
// level, 70 degrees F; a twist of one turn in so many inches.
Shot conical(double twist, TwistHand hand = TwistHand::Right)
{
    // The calibre and the air are not set: they come from Shot's defaults of 0.50 in and 70
    // degrees F.
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mDragFunction = DragFunction::G1;
    shot.mBallisticCoefficient = 0.2;
    shot.mWeight = 385;
    shot.mMuzzleVelocity = 1500;
    shot.mBulletLength = 1;
    shot.mTwist = twist;
    shot.mTwistHand = hand;
    return shot;
}

// Miller's published check: 220 gr, 0.308 in, 1.630 in long, 1:7, 2600 ft/s,
// 59 degrees F, 29.92 inHg.
Shot publishedCheck()
{
    // Built on conical to keep the point-mass model and the G1 function, without which there is no
    // stability. By the formula: t = 7 / 0.308 = 22.727 and l = 1.630 / 0.308 = 5.292 calibres,
    // giving 6600 / 2316.8 = 2.8487; times (2600 / 2800)^(1/3) = 0.9756 that is 2.7792, and the
    // air factor is 1.
    Shot shot = conical(7);
    shot.mCaliber = 0.308;
    shot.mWeight = 220;
    shot.mBulletLength = 1.630;
    shot.mMuzzleVelocity = 2600;
    shot.mTemperature = 59;
    return shot;
}

} // namespace

void TestPointMass::bulletStability_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::addColumn<double>("expected"); // -1: none
    // The 17 digits by a separate script following Miller's formula.
    QTest::newRow("the published check, 2.78") << publishedCheck() << 2.779215809799067;
    // By hand: t = 28 / 0.5 = 56 and l = 1 / 0.5 = 2 calibres; 30 * 385 /
    // (56^2 * 0.5^3 * 2 * 5) = 11550 / 3920 = 2.9464; (1500 / 2800)^(1/3) =
    // 0.8122; (70 + 460) / 519 = 1.0212; 29.92 / 29.92 = 1: Sg = 2.4437.
    QTest::newRow("a .50 conical in 1:28") << conical(28) << 2.443705341943518;
    // Stability falls with the square of the twist length: 2.4437 * (28 / 48)^2 = 0.8315.
    QTest::newRow("in 1:48") << conical(48) << 0.831538623300225;
    // At 5000 ft: 52.25 degrees F and 24.886669717312422 inHg.
    Shot high = conical(28);
    // Temperature and pressure both change: 2.4437 * (512.25 / 530) * (29.92 / 24.8867) = 2.8395.
    // Thinner air makes the same bullet more stable.
    high.setAltitude(5000);
    QTest::newRow("in 1:28 at 5000 ft, its standard air") << high << 2.8395514412226563;
    // From here each row takes the stable 1:28 conical and spoils one condition, showing that this
    // condition alone is enough to leave no stability.
    Shot sphere = conical(28);
    sphere.mDragFunction = DragFunction::Sphere;
    QTest::newRow("a round ball's table") << sphere << -1.0;
    Shot classic = conical(28);
    classic.mModel = BallisticModel::Classic;
    QTest::newRow("the classic model") << classic << -1.0;
    Shot noLength = conical(28);
    noLength.mBulletLength = 0;
    QTest::newRow("no length") << noLength << -1.0;
    QTest::newRow("no twist") << conical(0) << -1.0;
}

void TestPointMass::bulletStability()
{
    QFETCH(Shot, shot);
    QFETCH(double, expected);
    const std::optional<double> stability = shot.stability();
    QCOMPARE(stability.has_value(), expected >= 0);
    // hasTwist and stability must agree: a shot counts as having a twist exactly when a stability
    // can be computed. -1 can mean none because a real value is positive.
    QCOMPARE(shot.hasTwist(), expected >= 0);
    // This tests whether a value is present, not whether it is nonzero. On failure 17 digits are
    // printed, enough to identify the double exactly.
    if (stability)
        QVERIFY2(*stability == expected, qPrintable(QString::number(*stability, 'g', 17)));
}

void TestPointMass::spinDriftAddsToTheDrift_data()
{
    QTest::addColumn<Scenario>("flight");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("twist");
    // The hand goes through the table as an int and is cast back in the test, so TwistHand needs
    // no metatype declaration here.
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("drift");
    // The drift of samplesMatchAnIndependentRun's rows plus s * 1.25 * (Sg +
    // 1.2) * t^1.83 at their time, by a separate script: G1 Sg
    // 2.1042203369073498, G7 2.542464920666581.
    const int right = int(TwistHand::Right);
    const int left = int(TwistHand::Left);
    QTest::newRow("G1 .451, 1.2 in in 1:18 right, yard 100")
        << Scenario::G1Bullet << 1.2 << 18.0 << right << 100 << 0.18832296182638247;
    // s is 1 for a right-hand twist: 1.25 * (2.1042 + 1.2) * 0.686^1.83 = 4.1303 * 0.50173 =
    // 2.0723 in to the right, with no wind drift to add to.
    QTest::newRow("G1 .451, yard 300")
        << Scenario::G1Bullet << 1.2 << 18.0 << right << 300 << 2.072297698328977;
    // s is -1 for a left-hand twist, so the spin adds to the leftward wind drift: 1.25 * (2.5425 +
    // 1.2) * 0.113^1.83 = 0.0865, and -0.3753 - 0.0865 = -0.4618.
    QTest::newRow("G7 uphill, wind from the right, 1:10 left, yard 100")
        << Scenario::G7UphillWindFromRight << 1.215 << 10.0 << left << 100 << -0.46180173849804673;
    QTest::newRow("G7 uphill, yard 500")
        << Scenario::G7UphillWindFromRight << 1.215 << 10.0 << left << 500 << -13.276868036911758;
    QTest::newRow("at the muzzle") << Scenario::G1Bullet << 1.2 << 18.0 << right << 0 << 0.0;
}

void TestPointMass::spinDriftAddsToTheDrift()
{
    QFETCH(Scenario, flight);
    QFETCH(double, length);
    QFETCH(double, twist);
    QFETCH(int, hand);
    QFETCH(int, index);
    QFETCH(double, drift);
    const Shot plain = pointMassShot(flight);
    // A copy, so that the two flights differ in nothing but the length, twist and hand.
    Shot spun = plain;
    spun.mBulletLength = length;
    spun.mTwist = twist;
    spun.mTwistHand = TwistHand(hand);
    const Flight without = plain.fly(SampleGrid::Yards);
    const Flight with = spun.fly(SampleGrid::Yards);
    QVERIFY2(
        with.mDrifts[index] == drift, qPrintable(QString::number(with.mDrifts[index], 'g', 17)));
    // Only the drift: the path, speed, time and sight-in are the bullet's as before.
    QCOMPARE(with.mVelocities, without.mVelocities);
    QCOMPARE(with.mDrops, without.mDrops);
    QCOMPARE(with.mTimes, without.mTimes);
    // The sight-in leaves spin drift out, so the slope must be the same to the last bit.
    QVERIFY(with.mSightSlope == without.mSightSlope);
    // The tables show it: the data file's drift column at that yard.
    if (index == 300) {
        // Of the rows above, the G1 one reaches this with index 300: its speed of 1031.85 prints
        // as 1032 and its drift of 2.0723 as 2.1.
        const QByteArray file = dataFileContent(spun, with, UnitSystem::Imperial);
        QVERIFY(file.contains("\n300\t1032\t"));
        QVERIFY(file.contains("\t2.1\t0.686\n"));
    }
}

void TestPointMass::stabilityLine_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("line");
    const int imperial = int(UnitSystem::Imperial);
    const int metric = int(UnitSystem::Metric);
    // Stability and the twist for 1.5 (twist * sqrt(Sg / 1.5)) by a separate
    // script: 2.7792 and 9.528 in; 2.4437, 0.8315 and 1.1974 and 35.739 in
    // (907.76 mm) for the conical.
    QTest::newRow("the published check")
        << publishedCheck() << imperial
        << QStringLiteral(
               "Stability 2.78 (stable) in a 1:7 in right-hand twist; 1:9.5 or faster gives 1.5");
    QTest::newRow("a conical in 1:28")
        << conical(28) << imperial
        << QStringLiteral(
               "Stability 2.44 (stable) in a 1:28 in right-hand twist; 1:35.7 or faster gives 1.5");
    // The twist suggested for 1.5 does not depend on the twist fitted, since stability goes with
    // its inverse square: 40 * sqrt(1.1974 / 1.5) and 28 * sqrt(2.4437 / 1.5) both give 35.7.
    QTest::newRow("in 1:40, marginal")
        << conical(40) << imperial
        << QStringLiteral("Stability 1.20 (marginal) in a 1:40 in right-hand twist; 1:35.7 or "
                          "faster gives 1.5");
    // The hand changes the wording only; the stability is the 0.83 that the right-hand 1:48 row of
    // bulletStability has.
    QTest::newRow("in 1:48 left, unstable")
        << conical(48, TwistHand::Left) << imperial
        << QStringLiteral("Stability 0.83 (unstable) in a 1:48 in left-hand twist; 1:35.7 or "
                          "faster gives 1.5");
    // The decimal appears when the twist has one: 27.5 is printed as such, while 28 stays 28.
    QTest::newRow("a twist with a decimal")
        << conical(27.5) << imperial
        << QStringLiteral("Stability 2.53 (stable) in a 1:27.5 in right-hand twist; 1:35.7 or "
                          "faster gives 1.5");
    // 28 in is 711.2 mm.
    QTest::newRow("in millimetres")
        << conical(28) << metric
        << QStringLiteral("Stability 2.44 (stable) in a 1:711 mm right-hand twist; 1:908 or "
                          "faster gives 1.5");
    Shot sphere = conical(28);
    sphere.mDragFunction = DragFunction::Sphere;
    // Where stability() has no value the line is empty, and tableLines then has nothing to put
    // below the model's line.
    QTest::newRow("none for a round ball's table") << sphere << imperial << QString();
    QTest::newRow("none without a twist") << conical(0) << imperial << QString();
}

void TestPointMass::stabilityLine()
{
    QFETCH(Shot, shot);
    QFETCH(int, units);
    QFETCH(QString, line);
    // The :: is needed: inside the class the plain name finds this test slot, which takes no
    // arguments, and hides the report function.
    QCOMPARE(::stabilityLine(shot, UnitSystem(units)), line);
}

void TestPointMass::stabilityLineFollowsTheModelsLine()
{
    const Shot shot = conical(28);
    // The sample grid has to match the unit system passed to tableLines below, metres with metric.
    const Flight flight = shot.fly(SampleGrid::Metres);
    const QStringList lines = tableLines(shot, flight, UnitSystem::Metric);
    // The order is model, stability, units, column heads. In the imperial table of the round ball
    // the heads come right after the model's line.
    QCOMPARE(lines[0], QStringLiteral("Point-mass model (G1, BC 0.200)"));
    QVERIFY(lines[1].startsWith(QStringLiteral("Stability 2.44 (stable) in a 1:711 mm")));
    QCOMPARE(lines[2], QStringLiteral("Metres, metres per second, joules, centimetres, seconds"));
    QCOMPARE(lines[3],
        QStringLiteral("    Metres        Vel     Joules       Drop      Drift        TOF"));
}

// Makes a main with a QCoreApplication, so the test runs without a display. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestPointMass)
#include "tst_pointmass.moc"
