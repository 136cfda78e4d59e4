/*
 * Checks the flight simulation in Shot against fixed figures: the drag law, the ball's weight, the
 * series of samples a flight returns and the slope of the sights. Many flight tests go through
 * flown(), which sets three fields and flies on the yard grid; the others fill in a Shot
 * themselves to reach further fields. Expected values are held either by QCOMPARE, which for
 * doubles allows a relative error of about 1e-12, or by near() with a tolerance of its own. No
 * state passes between tests, as each builds its own Shot, and a Flight is read by sample number,
 * with sample 0 at the muzzle.
 */
#include "shot.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The fields not passed keep Shot's defaults. The default weight is that of a 0.5 in ball and does
// not follow the caliber argument, so a call with another calibre has to pass its own weight too.
Flight flown(double velocity, double caliber = 0.5, double weight = Shot::roundBallWeight(0.5))
{
    Shot shot;
    shot.mMuzzleVelocity = velocity;
    shot.mCaliber = caliber;
    shot.mWeight = weight;
    return shot.fly(SampleGrid::Yards);
}

// The bound is inclusive, so a tolerance of 0.0 demands the exact value. A NaN on either side
// makes the comparison false and fails the check.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test itself: it fills the rows for the test of the same name, which then runs once per row and
// reads the columns with QFETCH by name and type.
class TestShot : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void retardation_data();
    void retardation();
    void bandBoundsTakeTheLowerBand_data();
    void bandBoundsTakeTheLowerBand();
    void dragForce();
    void roundBallWeight_data();
    void roundBallWeight();
    void defaultShotSamples_data();
    void defaultShotSamples();
    void defaultShotSightSlope();
    void stillAirDropFollowsTime_data();
    void stillAirDropFollowsTime();
    void stillAirHasNoDrift();
    void crossWind();
    void sampleCount_data();
    void sampleCount();
    void samplesLagAboveThreeThousandFeetPerSecond();
    void collapsedFlightKeepsOneSample_data();
    void collapsedFlightKeepsOneSample();
    void sightSlope_data();
    void sightSlope();
    void sightInOnTheMetreGrid_data();
    void sightInOnTheMetreGrid();
    void rerunStartsAfresh();
    void everyCornerOfTheAcceptedRanges();
};

void TestShot::defaults()
{
    Shot shot;
    QCOMPARE(shot.air().densityRatio(), 1.0);
    QCOMPARE(shot.mWeight, Shot::roundBallWeight(shot.mCaliber));
}

void TestShot::retardation_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("standing still") << 0.0 << 0.0 << 0.0;
    // The exponent is 3 in this band, so the figure can be worked by hand: 1000^3 * 5.9939e-08 =
    // 59.939.
    QTest::newRow("band 2 at 1000") << 1000.0 << 59.939 << 1e-9;
    QTest::newRow("band 4 at 1400") << 1400.0 << 261.80 << 0.005;
    QTest::newRow("bound 840") << 840.0 << 35.53 << 0.005;
    QTest::newRow("bound 1040") << 1040.0 << 67.42 << 0.005;
    QTest::newRow("bound 1190") << 1190.0 << 160.77 << 0.005;
    QTest::newRow("bound 1460") << 1460.0 << 296.92 << 0.005;
    QTest::newRow("bound 2000") << 2000.0 << 523.19 << 0.005;
    QTest::newRow("bound 2600") << 2600.0 << 775.52 << 0.005;
    QTest::newRow("band 7 at 3000") << 3000.0 << 984.81 << 0.005;
}

void TestShot::retardation()
{
    QFETCH(double, speed);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double actual = Shot::retardation(speed);
    QVERIFY2(near(actual, expected, tolerance), qPrintable(QString::number(actual, 'g', 17)));
}

void TestShot::bandBoundsTakeTheLowerBand_data()
{
    QTest::addColumn<double>("bound");
    QTest::addColumn<double>("lowerExponent");
    QTest::addColumn<double>("lowerCoefficient");
    QTest::addColumn<double>("upperExponent");
    QTest::addColumn<double>("upperCoefficient");
    // Each row's upper law is the next row's lower law, so a changed exponent or coefficient has
    // to be changed in both rows.
    QTest::newRow("840") << 840.0 << 1.6 << 0.00074422 << 3.0 << 5.9939e-08;
    QTest::newRow("1040") << 1040.0 << 3.0 << 5.9939e-08 << 6.45 << 2.3385e-18;
    QTest::newRow("1190") << 1190.0 << 6.45 << 2.3385e-18 << 3.0 << 9.5408e-08;
    QTest::newRow("1460") << 1460.0 << 3.0 << 9.5408e-08 << 1.8 << 0.00059814;
    QTest::newRow("2000") << 2000.0 << 1.8 << 0.00059814 << 1.5 << 0.0058497;
    QTest::newRow("2600") << 2600.0 << 1.5 << 0.0058497 << 1.67 << 0.0015366;
}

void TestShot::bandBoundsTakeTheLowerBand()
{
    QFETCH(double, bound);
    QFETCH(double, lowerExponent);
    QFETCH(double, lowerCoefficient);
    QFETCH(double, upperExponent);
    QFETCH(double, upperCoefficient);
    // Power first, then the coefficient, with the library's pow.
    QCOMPARE(Shot::retardation(bound), std::pow(bound, lowerExponent) * lowerCoefficient);
    // The next double above the bound must already follow the upper law, which pins the comparison
    // in retardation() to "up to and including". At 1190 the upper law gives about 160.778 against
    // 160.77 from the lower, far more than QCOMPARE lets pass.
    const double above = std::nextafter(bound, 1e9);
    QCOMPARE(Shot::retardation(above), std::pow(above, upperExponent) * upperCoefficient);
    // The bands meet to within 0.01 %.
    const double lower = std::pow(bound, lowerExponent) * lowerCoefficient;
    const double upper = std::pow(bound, upperExponent) * upperCoefficient;
    QVERIFY(std::fabs(upper - lower) / lower < 1e-4);
}

void TestShot::dragForce()
{
    Shot shot;
    QVERIFY(near(Shot::crossSection(shot.mCaliber), 0.196, 0.0005));
    QVERIFY(near(shot.dragForce(1400), 3.881, 0.0005));
    // Twice the calibre, four times the area and the force; thinner air, less.
    Shot wide = shot;
    // The copy keeps the 0.5 in ball's weight, so only the calibre differs: 1.0^2 / 0.5^2 = 4.
    wide.mCaliber = 1.0;
    QVERIFY(near(wide.dragForce(1400) / shot.dragForce(1400), 4.0, 1e-12));
    Shot thin = shot;
    thin.mAltitude = 16000;
    QVERIFY(thin.dragForce(1400) < shot.dragForce(1400));
}

void TestShot::roundBallWeight_data()
{
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The tolerance of zero asks for this very double. Weight goes with the cube of the calibre,
    // so the next row is 0.729 of it, about 136.70.
    QTest::newRow("0.5 in, the default weight") << 0.5 << 187.52019810416664 << 0.0;
    QTest::newRow("0.45 in") << 0.45 << 136.7 << 0.05;
    QTest::newRow("0.05 in, below the weight field's bound") << 0.05 << 0.188 << 0.0005;
}

void TestShot::roundBallWeight()
{
    QFETCH(double, caliber);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double weight = Shot::roundBallWeight(caliber);
    QVERIFY2(near(weight, expected, tolerance), qPrintable(QString::number(weight, 'g', 17)));
}

void TestShot::defaultShotSamples_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("time");
    QTest::newRow("muzzle") << 0 << 1400.0 << 0.0 << 0.0;
    // A speed or drop of -1 marks a figure that is not checked. At 1400 ft/s the ball covers about
    // 1.4 ft in each 0.001 s step, so it is still short of 3 ft at 0.002 s and passes the yard
    // during the step that starts then.
    QTest::newRow("sample 1 in the second step") << 1 << -1.0 << -1.0 << 0.002;
    QTest::newRow("sight-in yard") << 50 << -1.0 << 3.016 << 0.125;
    QTest::newRow("100 yd") << 100 << 904.5 << 15.027 << 0.279;
    QTest::newRow("200 yd") << 200 << 683.7 << 84.345 << 0.661;
    QTest::newRow("395 yd") << 395 << 358.2 << 658.552 << 1.847;
}

void TestShot::defaultShotSamples()
{
    QFETCH(int, index);
    QFETCH(double, speed);
    QFETCH(double, drop);
    QFETCH(double, time);
    const Flight shot = flown(1400);
    // This also guards the indexing below: QCOMPARE leaves the test on a failure, so index 395 is
    // read only from a series of the full length.
    QCOMPARE(shot.mVelocities.size(), 413);
    if (speed >= 0)
        QVERIFY2(near(shot.mVelocities[index], speed, 0.05),
            qPrintable(QString::number(shot.mVelocities[index], 'f', 4)));
    if (drop >= 0)
        QVERIFY2(near(shot.mDrops[index], drop, 0.0005),
            qPrintable(QString::number(shot.mDrops[index], 'f', 4)));
    // Times are multiples of 0.001 s, so half a step of tolerance rejects a sample taken one step
    // early or late.
    QVERIFY(near(shot.mTimes[index], time, 0.0005));
}

void TestShot::defaultShotSightSlope()
{
    const Flight shot = flown(1400);
    // (3.0163125 + 1) / 50, the drop at 0.125 s plus the sight height.
    QCOMPARE(shot.mDrops[50], 3.0163125);
    QCOMPARE(shot.mSightSlope, 0.08032625);
    QVERIFY(near(shot.mSightSlope, 0.080, 0.0005));
}

void TestShot::stillAirDropFollowsTime_data()
{
    // Flown at 2800 ft/s by an independent script from the written formulas;
    // the drop is a free fall from the time alone, so a wrong half g or a
    // wrong inches-per-foot shows in every row.
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("drop");
    // Every drop here is 193.044 in/s^2 times the time squared, 193.044 being 16.087 ft/s^2 times
    // 12. At 0.011 s that is 193.044 * 0.000121 = 0.023358324 in.
    QTest::newRow("sample 1") << 1 << 0.001 << 0.000193044;
    QTest::newRow("sample 10") << 10 << 0.011 << 0.023358324;
    QTest::newRow("sample 50") << 50 << 0.062 << 0.742061136;
    QTest::newRow("sample 100") << 100 << 0.151 << 4.401596244;
    QTest::newRow("sample 300") << 300 << 0.809 << 126.343630164;
    QTest::newRow("last sample, 496") << 496 << 1.997 << 769.861209396;
}

void TestShot::stillAirDropFollowsTime()
{
    QFETCH(int, index);
    QFETCH(double, time);
    QFETCH(double, drop);
    const Flight shot = flown(2800);
    QCOMPARE(shot.mVelocities.size(), 497);
    QCOMPARE(shot.mTimes[index], time);
    // The tolerance is relative because the drops run from about 0.0002 in to 770 in; one absolute
    // bound would be too loose for the first or too tight for the last.
    QVERIFY2(near(shot.mDrops[index], drop, drop * 1e-12),
        qPrintable(QString::number(shot.mDrops[index], 'g', 17)));
}

void TestShot::stillAirHasNoDrift()
{
    const Flight shot = flown(2800);
    double drops = 0;
    for (qsizetype k = 0; k < shot.mVelocities.size(); ++k) {
        // Against 0.0 the fuzzy comparison has no slack, so the drift must be exactly zero and not
        // merely small.
        QCOMPARE(shot.mDrifts[k], 0.0);
        drops += shot.mDrops[k];
    }
    // Every sample's drop, summed in order by the same script.
    QVERIFY2(near(drops, 81759.78497701201, 1e-7), qPrintable(QString::number(drops, 'g', 17)));
}

void TestShot::crossWind()
{
    const Flight calm = flown(1400);
    Shot shot;
    // The wind is given in miles per hour: 10 * 5280 / 3600 = 14.6667 ft/s, the figure used below.
    shot.mCrossWind = 10;
    const Flight windy = shot.fly(SampleGrid::Yards);
    // Speed through the air, not over the ground: the root of 1400 squared
    // plus 14.6667 squared.
    QCOMPARE(windy.mVelocities[0], 1400.076823638221);
    QVERIFY(windy.mVelocities[0] > 1400);
    QVERIFY2(
        near(windy.mDrifts[50], 3.261, 0.0005), qPrintable(QString::number(windy.mDrifts[50])));
    QVERIFY2(
        near(windy.mDrifts[100], 11.463, 0.0005), qPrintable(QString::number(windy.mDrifts[100])));
    // The calm flight sets 1400 ft/s and a 0.5 in ball by hand, while the windy one relies on
    // Shot's defaults being the same. The slope comes from the drop at the sight-in, which a wind
    // from the side must leave alone.
    QCOMPARE(windy.mSightSlope, calm.mSightSlope);
}

void TestShot::sampleCount_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("samples");
    // The muzzle sample is counted, so 413 samples end at index 412.
    QTest::newRow("default 1400 ft/s") << 1400.0 << 413;
    QTest::newRow("4000 ft/s") << 4000.0 << 553;
    QTest::newRow("200 ft/s") << 200.0 << 102;
    QTest::newRow("100 ft/s") << 100.0 << 56;
}

void TestShot::sampleCount()
{
    QFETCH(double, velocity);
    QFETCH(int, samples);
    const Flight shot = flown(velocity);
    QCOMPARE(shot.mVelocities.size(), samples);
    // The four series run in parallel: index k means the same instant in each, and code that reads
    // them together relies on their equal length.
    QCOMPARE(shot.mDrops.size(), samples);
    QCOMPARE(shot.mDrifts.size(), samples);
    QCOMPARE(shot.mTimes.size(), samples);
}

// A step takes at most one sample. At 4000 ft/s a step covers up to 4 ft, more than a yard, so the
// sample number falls behind the yards really flown.
void TestShot::samplesLagAboveThreeThousandFeetPerSecond()
{
    const Flight shot = flown(4000);
    // Above 3 ft per step every step takes a sample, so sample k is step k,
    // and in still air the distance after step k is the sum of the speeds.
    double feet = 0;
    for (int k = 0; k <= 44; ++k) {
        QCOMPARE(shot.mTimes[k], k * 0.001);
        feet += shot.mVelocities[k] * 0.001;
    }
    // The 45 samples from 0 to 44 span about 52 yards, so here an index must not be read as a
    // distance.
    QVERIFY2(near(feet / 3, 52, 1), qPrintable(QString::number(feet / 3)));
    // By 110 yards the ball is slow enough to be back on the yard marks.
    QVERIFY(shot.mTimes[111] - shot.mTimes[110] > 0.0015);
}

void TestShot::collapsedFlightKeepsOneSample_data()
{
    QTest::addColumn<double>("velocity");
    QTest::newRow("reverses in the first step") << 4000.0;
    QTest::newRow("crawls less than a foot") << 100.0;
}

void TestShot::collapsedFlightKeepsOneSample()
{
    QFETCH(double, velocity);
    // A 1.5 in ball of 1 grain is far too light for its area, so the drag stops it almost at once.
    // Only the muzzle sample is left, and with no sample at the default 50 yd sight-in the slope
    // is 0.
    const Flight shot = flown(velocity, 1.5, 1);
    QCOMPARE(shot.mVelocities.size(), 1);
    QCOMPARE(shot.mVelocities[0], velocity);
    QCOMPARE(shot.mTimes[0], 0.0);
    QCOMPARE(shot.mSightSlope, 0.0);
}

void TestShot::sightSlope_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("aim");
    QTest::addColumn<double>("slope"); // from the independent script
    // The drop is read at the whole yard below, while the division uses the full distance:
    // (3.0163125 + 1) / 50.5 = 0.0795309.
    QTest::newRow("fraction of a yard divides by the whole distance")
        << 1400.0 << 50.5 << 0.07953094059405941;
    QTest::newRow("last sample") << 100.0 << 55.0 << 13.917700807272725;
    // This row reads the same sample 55 as the row above and differs only in the divisor. The 56
    // samples end at index 55, so an aim of 56.0 finds none and gives 0.
    QTest::newRow("just short of the end") << 100.0 << 55.9 << 13.693623334525938;
    QTest::newRow("at the sample count: no drop there") << 100.0 << 56.0 << 0.0;
    QTest::newRow("sight-in beyond the series") << 100.0 << 200.0 << 0.0;
}

void TestShot::sightSlope()
{
    QFETCH(double, velocity);
    QFETCH(double, aim);
    QFETCH(double, slope);
    Shot shot;
    shot.mMuzzleVelocity = velocity;
    shot.mAimDistance = aim;
    const Flight flight = shot.fly(SampleGrid::Yards);
    QCOMPARE(flight.mVelocities.size(), velocity == 100 ? 56 : 413);
    QCOMPARE(flight.mSightSlope, slope);
}

void TestShot::sightInOnTheMetreGrid_data()
{
    // The sight-in is kept in yards; a whole number of metres typed is kept
    // to a billionth of a yard, and comes back as typed.
    QTest::addColumn<double>("yards");
    QTest::addColumn<double>("metres");
    QTest::newRow("the default 50 yd") << 50.0 << 45.72;
    QTest::newRow("29 yd") << 29.0 << 26.5176;
    // 46 / 0.9144 is kept as 50.306211724, and multiplying back gives 46.0000000004. That is
    // outside QCOMPARE's margin, so this row passes only if sightInOnGrid() restores the whole
    // number.
    QTest::newRow("46 m typed") << 50.306211724 << 46.0;
    QTest::newRow("200 m typed") << 218.722659668 << 200.0;
}

void TestShot::sightInOnTheMetreGrid()
{
    QFETCH(double, yards);
    QFETCH(double, metres);
    QCOMPARE(sightInOnGrid(yards, SampleGrid::Metres), metres);
    QCOMPARE(sightInOnGrid(yards, SampleGrid::Yards), yards);
    // Only the rows with whole metres are converted back to yards; 45.72 and 26.5176 skip this
    // check.
    if (metres == std::round(metres))
        QCOMPARE(sightInYards(metres, SampleGrid::Metres), yards);
    Shot shot;
    shot.mAimDistance = yards;
    const Flight flight = shot.fly(SampleGrid::Metres);
    QCOMPARE(flight.mGrid, SampleGrid::Metres);
    // The bore climbs through the drop at the sample of the whole metres.
    const auto k = static_cast<qsizetype>(metres);
    QCOMPARE(flight.mSightSlope, (flight.mDrops[k] + shot.mSightHeight) / metres);
}

// The same Shot flies 4000, 1400 and 4000 ft/s again. The flight between has fewer samples, 413
// against 553, so anything carried over from one run to the next would make the last differ from
// the first.
void TestShot::rerunStartsAfresh()
{
    Shot shot;
    shot.mMuzzleVelocity = 4000;
    const Flight first = shot.fly(SampleGrid::Yards);
    shot.mMuzzleVelocity = 1400;
    QCOMPARE(shot.fly(SampleGrid::Yards).mVelocities.size(), 413);
    shot.mMuzzleVelocity = 4000;
    const Flight again = shot.fly(SampleGrid::Yards);
    QCOMPARE(again.mVelocities, first.mVelocities);
    QCOMPARE(again.mDrops, first.mDrops);
    QCOMPARE(again.mDrifts, first.mDrifts);
    QCOMPARE(again.mTimes, first.mTimes);
    QCOMPARE(again.mSightSlope, first.mSightSlope);
}

// Crosses the end values to make 1344 flights and checks only that each result is well formed, not
// its figures. The first failure ends the test.
void TestShot::everyCornerOfTheAcceptedRanges()
{
    const double altitudes[]
        = { 0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000 };
    for (double caliber : { 0.05, 1.5 })
        for (double weight : { Shot::roundBallWeight(0.05), 1.0, 7000.0 })
            for (double velocity : { 100.0, 4000.0 })
                for (double aim : { 5.0, 200.0 })
                    for (double wind : { 0.0, 60.0 })
                        for (double temperature : { -10.0, 120.0 })
                            for (double altitude : altitudes) {
                                Shot shot;
                                shot.mCaliber = caliber;
                                shot.mWeight = weight;
                                shot.mMuzzleVelocity = velocity;
                                shot.mAimDistance = aim;
                                shot.mCrossWind = wind;
                                shot.mTemperature = temperature;
                                // The sight height is tied to the aim instead of having a loop of
                                // its own: 0 goes with 5 yd and 12 with 200 yd.
                                shot.mSightHeight = aim == 5 ? 0 : 12;
                                shot.mAltitude = altitude;
                                const Flight flight = shot.fly(SampleGrid::Yards);
                                const qsizetype n = flight.mVelocities.size();
                                // Even a flight that collapses at once must keep its muzzle
                                // sample, and the upper bound catches a flight that runs on
                                // without end.
                                QVERIFY(n >= 1 && n <= 2000);
                                QCOMPARE(flight.mDrops.size(), n);
                                QCOMPARE(flight.mDrifts.size(), n);
                                QCOMPARE(flight.mTimes.size(), n);
                                // The slope may be 0 when the ball falls short of the sight-in,
                                // but never infinite or NaN.
                                QVERIFY(std::isfinite(flight.mSightSlope));
                            }
}

// Runs with a QCoreApplication, so no display is needed. The moc include has to stay below the
// class, because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestShot)
#include "tst_shot.moc"
