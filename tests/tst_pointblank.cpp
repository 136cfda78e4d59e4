/*
 * Checks analysePointBlank, which finds the sight-in that keeps a ball within a vital zone for the
 * longest distance, and the entry rules for the zone and the minimum energy. Expected figures come
 * from three sources: rows written out as numbers, a small case worked by hand, and a plain search
 * that tries each sight-in against each sample. The first and last go through differences(), which
 * compares exactly and names the figures that disagree. Shots in the rows are flown first by
 * flown(), so those results depend on the flight as well as on the analysis.
 */
#include "flightvalues.h"
#include "flownshot.h"
#include "parameters.h"
#include "pointblank.h"
#include "shot.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Negative, so it cannot be mistaken for a real weight. flown() compares with it exactly, which
// works because the rows use this same constant.
constexpr double kRoundBall = -1; // a weight that stands for the calibre's ball

// A shot as a row gives it.
struct Ball {
    double velocity;
    double caliber;
    double weight; // gr, or kRoundBall
    double sightHeight;
};

// Builds the shot and flies it, returning the two together. The weight is written after setCaliber
// so that a row's own weight is the one that stays; with kRoundBall the weight is left as
// setCaliber leaves it.
FlownShot flown(const Ball &ball)
{
    Shot shot;
    shot.mMuzzleVelocity = ball.velocity;
    shot.setCaliber(ball.caliber);
    if (ball.weight != kRoundBall)
        shot.mWeight = ball.weight;
    shot.mSightHeight = ball.sightHeight;
    return flownShot(shot);
}

// The figures written out as the outside script gives them.
struct Expected {
    PointBlank::Finding finding = PointBlank::Finding::SightInFound;
    // Empty when no sight-in is expected, just as an empty range below means that no range is
    // expected.
    std::optional<PointBlankSightIn> best;
    std::optional<int> energyRange;
    std::optional<int> effectiveRange;
};

constexpr std::nullopt_t none = std::nullopt;

// Every figure of the definitions, trying every sight-in against every yard.
PointBlank tryingEverySightIn(
    const Shot &shot, const Flight &flown, double zone, double minimumEnergy)
{
    // The zone is centred on the aim, so a 6 in zone allows heights from -3 in to 3 in.
    const double half = zone / 2;
    const int count = int(flown.mDrops.size());
    PointBlank result;
    if (count > 0) {
        // Walks out from the muzzle and stops before the first sample under the floor, so a later
        // sample that rose above it again would not count. A floor of 0 or less keeps all samples:
        // 413 of them give an energy range of 412. If the muzzle itself is under the floor, last
        // stays -1 and the range stays empty.
        int last = -1;
        while (last + 1 < count
            && (minimumEnergy <= 0
                || energyOf(flown.mVelocities[last + 1], shot.mWeight) >= minimumEnergy))
            ++last;
        if (last >= 0)
            result.energyRange = last;
    }
    // A sight-in needs at least one sample beyond the muzzle. The energy range is already set by
    // now, so a single sample still reports it.
    if (count < 2)
        return result;
    // Holds unless the loop finds a sight-in that qualifies.
    result.finding = PointBlank::Finding::NoUsableSightIn;
    // Starts at 1 because sample 0 is the muzzle and the slope is divided by k.
    for (int k = 1; k < count; ++k) {
        // The slope is the rise per yard that brings the ball back to the aim at yard k. With a
        // sight height of 1.4, a drop of 1.5 at 2 yd and k = 2, it is 2.9 / 2 = 1.45. The path is
        // then -1.4 at the muzzle, 1.45 - 1.9 = -0.45 at 1 yd when the drop there is 0.5, and 0 at
        // 2 yd.
        const double slope = (flown.mDrops[k] + shot.mSightHeight) / k;
        std::vector<double> path(count);
        for (int n = 0; n < count; ++n)
            path[n] = n * slope - (shot.mSightHeight + flown.mDrops[n]);
        // max_element returns the first of equal maxima, so highestAt is the nearest yard that
        // reaches the top.
        const auto top = std::max_element(path.begin(), path.end());
        // Tests the lower edge alone. The upper edge is covered for the whole path by the check of
        // *top below, which rejects the sight-in if the ball rises above the zone anywhere.
        const auto within = [half](double p) { return p >= -half; };
        const auto nearLimit = std::find_if(path.begin(), path.end(), within);
        if (*top > half || nearLimit == path.end())
            continue;
        // The far limit is the last sample before the path first leaves the zone again; a later
        // return is not counted. If the path never leaves, beyond is the end and the far limit is
        // the last sample.
        const auto beyond = std::find_if_not(nearLimit, path.end(), within);
        PointBlankSightIn figures;
        figures.sightIn = k;
        figures.nearLimit = int(nearLimit - path.begin());
        figures.farLimit = int(beyond - path.begin()) - 1;
        figures.highest = *top;
        figures.highestAt = int(top - path.begin());
        // The near zero is the first sample at or above the aim and the far zero the last. Whole
        // samples are used with no interpolation, and both stay empty if rounding leaves the path
        // below 0 throughout.
        for (int n = 0; n < count; ++n) {
            if (path[n] >= 0) {
                if (!figures.nearZero)
                    figures.nearZero = n;
                figures.farZero = n;
            }
        }
        // Sample 50 exists only from 51 samples on, so shorter flights leave the height empty. The
        // same goes for sample 100.
        if (count > 50)
            figures.at50 = path[50];
        if (count > 100)
            figures.at100 = path[100];
        // A longer far limit wins, then a lower highest point. Both comparisons are strict, so if
        // the two are equal the earlier and therefore shorter sight-in is kept.
        const bool better = !result.best || figures.farLimit > result.best->farLimit
            || (figures.farLimit == result.best->farLimit
                && figures.highest < result.best->highest);
        if (better) {
            result.best = figures;
            result.finding = PointBlank::Finding::SightInFound;
        }
    }
    // The ball is effective only while it is both in the zone and above the floor, so the nearer
    // limit counts. Without either one there is no effective range.
    if (result.best && result.energyRange)
        result.effectiveRange = std::min(result.best->farLimit, *result.energyRange);
    return result;
}

// Exact comparisons: every figure is the table's own double.
QString differences(const PointBlank &actual, const Expected &expected)
{
    // Collects the names of the figures that differ; an empty result means that the two agree.
    QStringList found;
    // Uses == because QCOMPARE would let nearly equal doubles pass. Optionals compare by presence
    // as well as value, and a NaN counts as a difference even against another NaN.
    const auto check = [&found](const char *name, auto a, auto e) {
        if (!(a == e))
            found.append(QString::fromLatin1(name));
    };
    check("finding", actual.finding, expected.finding);
    check("energy range", actual.energyRange, expected.energyRange);
    check("effective range", actual.effectiveRange, expected.effectiveRange);
    check("has a sight-in", actual.best.has_value(), expected.best.has_value());
    // Dereferenced only when both sides have a sight-in. If just one has, the check above has
    // already reported it.
    if (actual.best && expected.best) {
        const PointBlankSightIn &a = *actual.best;
        const PointBlankSightIn &e = *expected.best;
        check("sight-in", a.sightIn, e.sightIn);
        check("near limit", a.nearLimit, e.nearLimit);
        check("far limit", a.farLimit, e.farLimit);
        check("highest", a.highest, e.highest);
        check("highest at", a.highestAt, e.highestAt);
        check("near zero", a.nearZero, e.nearZero);
        check("far zero", a.farZero, e.farZero);
        check("at 50", a.at50, e.at50);
        check("at 100", a.at100, e.at100);
    }
    return found.join(QStringLiteral(", "));
}

// Gives the plain search's result the type that differences() expects. The values have to stay in
// the order in which Expected declares its members.
Expected asExpected(const PointBlank &result)
{
    return { result.finding, result.best, result.energyRange, result.effectiveRange };
}

} // namespace

// These stand outside the unnamed namespace because the macro specialises a template of Qt's and
// has to be used at global scope.
Q_DECLARE_METATYPE(Ball)
Q_DECLARE_METATYPE(Expected)

class TestPointBlank : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void noUsableSightIn();
    void equalsTryingEverySightIn();
    void ruleOfThumb_data();
    void ruleOfThumb();
    void entryRules_data();
    void entryRules();
};

void TestPointBlank::figures_data()
{
    QTest::addColumn<Ball>("ball");
    QTest::addColumn<double>("zone");
    QTest::addColumn<double>("minimumEnergy");
    // The number of samples in the flight, checked apart from the figures so that a changed flight
    // is told from a changed analysis.
    QTest::addColumn<int>("samples");
    QTest::addColumn<Expected>("expected");
    using O = PointBlank::Finding;
    // From an independent script that flies the shot and tries every sight-in.
    const PointBlankSightIn defaultShot { 89, 0, 104, 2.9534347866516852, 48, 8, 89,
        2.949448823595506, -2.095215356808991 };
    QTest::newRow("default shot, 6 in zone, 500 ft-lb") << Ball { 1400, 0.5, kRoundBall,
        1 } << 6.0 << 500.0 << 413 << Expected { O::SightInFound, defaultShot, 41, 41 };
    // With no floor the energy range is the last sample, 412, and the zone alone limits the
    // effective range: min(104, 412) = 104.
    QTest::newRow("default shot, no energy floor") << Ball { 1400, 0.5, kRoundBall,
        1 } << 6.0 << 0.0 << 413 << Expected { O::SightInFound, defaultShot, 412, 104 };
    // A floor that the ball misses at the muzzle does not stop the search; the sight-in is still
    // reported, but neither range is.
    QTest::newRow("floor above the muzzle energy") << Ball { 1400, 0.5, kRoundBall,
        1 } << 6.0 << 1000.0 << 413 << Expected { O::SightInFound, defaultShot, none, none };
    // The sight is 1 in above the bore and half the zone is 0.5 in, so the ball starts below the
    // zone and enters it at 7 yd. The height at 50 yd has to be exactly 0.0.
    QTest::newRow("default shot, 1 in zone, zeroed on a sample at 50 yd")
        << Ball { 1400, 0.5, kRoundBall, 1 } << 1.0 << 500.0 << 413
        << Expected { O::SightInFound,
               PointBlankSightIn {
                   50, 7, 57, 0.4762865540000001, 33, 16, 50, 0.0, -7.994113004000003 },
               41, 41 };
    QTest::newRow("sight height above half the zone")
        << Ball { 1400, 0.5, kRoundBall, 4 } << 6.0 << 500.0 << 413
        << Expected { O::SightInFound,
               PointBlankSightIn { 101, 6, 115, 2.942899215049506, 64, 24, 101, 2.5637028742574266,
                   0.13329274451485063 },
               41, 41 };
    // With 23 samples the flight ends at 22 yd, so the heights at 50 and 100 yd are empty.
    QTest::newRow("short stalled series")
        << Ball { 100, 0.05, kRoundBall, 1 } << 6.0 << 0.0 << 23
        << Expected { O::SightInFound,
               PointBlankSightIn { 6, 0, 7, 2.329065166666666, 4, 1, 6, none, none }, 22, 7 };
    QTest::newRow("stalled ball, sight height above half the zone")
        << Ball { 100, 0.05, kRoundBall, 4 } << 6.0 << 0.0 << 23
        << Expected { O::SightInFound,
               PointBlankSightIn { 6, 1, 7, 1.329065166666667, 4, 3, 6, none, none }, 22, 7 };
    QTest::newRow("4000 ft/s, samples lag the yard marks")
        << Ball { 4000, 0.5, kRoundBall, 1 } << 6.0 << 500.0 << 553
        << Expected { O::SightInFound,
               PointBlankSightIn { 165, 0, 185, 2.9120818382060603, 106, 19, 165,
                   1.4248178557575757, 2.8844157115151514 },
               205, 185 };
    // The analysis may choose a sight-in beyond the 200 yd that the form accepts as an aim point;
    // that limit is not applied here.
    QTest::newRow("4000 ft/s, 48 in zone, sight-in past 200 yd")
        << Ball { 4000, 0.5, kRoundBall, 1 } << 48.0 << 10000.0 << 553
        << Expected { O::SightInFound,
               PointBlankSightIn { 278, 0, 315, 23.931536828964035, 175, 5, 278, 8.635019298561152,
                   17.304818597122303 },
               none, none };
    // The muzzle is sample 0, so with no floor the energy range is 0, which is different from none
    // in the next row.
    QTest::newRow("single sample") << Ball { 100, 1.5, 1, 1 } << 6.0 << 0.0 << 1
                                   << Expected { O::SingleSample, none, 0, none };
    QTest::newRow("single sample below the floor") << Ball { 100, 1.5, 1,
        1 } << 6.0 << 1.0 << 1 << Expected { O::SingleSample, none, none, none };
}

// Checks the sample count first, then all figures at once, with the names of the wrong ones as the
// failure message.
void TestPointBlank::figures()
{
    QFETCH(Ball, ball);
    QFETCH(double, zone);
    QFETCH(double, minimumEnergy);
    QFETCH(int, samples);
    QFETCH(Expected, expected);
    const FlownShot shot = flown(ball);
    QCOMPARE(shot.flight.mDrops.size(), samples);
    const QString wrong
        = differences(analysePointBlank(shot.shot, shot.flight, zone, minimumEnergy), expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestPointBlank::noUsableSightIn()
{
    // Worked by hand: drops 0, 0.5, 1.5 and 2.5 in under a 1.4 in sight. With
    // no zone at all, each sight-in's path rounds above the aim somewhere:
    // 1 yd: 2 * 1.9 - 2.9 = 0.9; 2 yd: 3 * 1.45 - 3.9 > 0; 3 yd: 3 * (3.9 / 3)
    // rounds to 3.9000000000000004.
    Shot shot;
    shot.mSightHeight = 1.4;
    Flight flight;
    // Hand-made samples for yards 0 to 3. With a zone of 0 a path qualifies only if it never rises
    // above 0, which a rounding error in the last bit is enough to break.
    flight.mDrops = { 0, 0.5, 1.5, 2.5 };
    flight.mVelocities = { 1400, 1300, 1200, 1100 };
    const PointBlank result = analysePointBlank(shot, flight, 0, 0);
    QCOMPARE(result.finding, PointBlank::Finding::NoUsableSightIn);
    QVERIFY(!result.best);
    // The energy range does not depend on a sight-in: with no floor it reaches the last sample,
    // index 3. The effective range needs both and stays empty.
    QCOMPARE(result.energyRange, 3);
    QCOMPARE(result.effectiveRange, none);
    // A floor equal to a sample's energy keeps that sample.
    QCOMPARE(analysePointBlank(shot, flight, 0, energyOf(1100, shot.mWeight)).energyRange, 3);
}

void TestPointBlank::equalsTryingEverySightIn()
{
    // Flown shots across the accepted ranges, and series of random drops whose
    // paths are far from concave, against the definitions tried naively.
    int compared = 0;
    // Returns an empty string when both searches agree. Otherwise it gives the shot's inputs with
    // the differing figures, so that a failure can be repeated.
    const auto compare
        = [&compared](const Shot &shot, const Flight &flight, double zone, double energy) {
              const QString wrong = differences(analysePointBlank(shot, flight, zone, energy),
                  asExpected(tryingEverySightIn(shot, flight, zone, energy)));
              ++compared;
              return wrong.isEmpty() ? QString()
                                     : QStringLiteral("%1 ft/s, %2 in, sight %3 in, zone %4: %5")
                                           .arg(shot.mMuzzleVelocity)
                                           .arg(shot.mCaliber)
                                           .arg(shot.mSightHeight)
                                           .arg(zone)
                                           .arg(wrong);
          };
    // 8 velocities, 4 calibres and 4 sight heights make 128 flights, each tried with 5 zones and a
    // floor of 300, or 640 comparisons.
    for (double velocity : { 100.0, 250.0, 600.0, 1100.0, 1400.0, 2200.0, 3100.0, 4000.0 }) {
        for (double caliber : { 0.05, 0.36, 0.5, 1.5 }) {
            for (double sight : { 0.0, 1.0, 4.5, 12.0 }) {
                const FlownShot shot = flown({ velocity, caliber, kRoundBall, sight });
                for (double zone : { 1.0, 2.5, 6.0, 17.3, 48.0 }) {
                    const QString wrong = compare(shot.shot, shot.flight, zone, 300);
                    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
                }
            }
        }
    }
    // The fixed seed gives the same series on each run, so a failing trial number can be found
    // again.
    QRandomGenerator random(22);
    for (int trial = 0; trial < 300; ++trial) {
        Shot shot;
        Flight flight;
        // Tenths, and often none: equal slopes and equal highest points, so
        // that every tie rule is needed.
        shot.mSightHeight = trial % 3 == 0 ? 0 : int(random.bounded(40)) / 10.0;
        // From 2 to 121 samples: enough for a search to take place, with some series too short to
        // have a height at 50 or 100 yd.
        const int count = 2 + int(random.bounded(120));
        double drop = 0;
        for (int n = 0; n < count; ++n) {
            flight.mDrops.append(drop);
            flight.mVelocities.append(1000 - n);
            // Uneven steps, some of them back up, and values that round.
            drop += random.bounded(3.0) - 0.4 + 0.05 * n;
            // Rounded to tenths before the next step is added. The step is at least 0.05 * n -
            // 0.4, so the drop can fall back only in the first few samples.
            drop = std::round(drop * 10) / 10;
        }
        for (double zone : { 0.0, 0.6, 2.0, 6.0 }) {
            const QString wrong = compare(shot, flight, zone, 0);
            QVERIFY2(
                wrong.isEmpty(), qPrintable(QStringLiteral("trial %1, %2").arg(trial).arg(wrong)));
        }
    }
    // 640 + 1200 = 1840 comparisons. Counting them shows that no loop was cut short without
    // notice.
    QCOMPARE(compared, 8 * 4 * 4 * 5 + 300 * 4);
}

void TestPointBlank::ruleOfThumb_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("caliber");
    for (double velocity : { 800.0, 1000.0, 1200.0, 1400.0 })
        for (double caliber : { 0.36, 0.5, 0.69 })
            QTest::addRow("%.0f ft/s, %.2f in ball", velocity, caliber) << velocity << caliber;
}

void TestPointBlank::ruleOfThumb()
{
    // A round ball's point-blank range for a 6 in zone is about a tenth of its
    // muzzle velocity in yards, less a fifth: a sanity range, not a figure.
    QFETCH(double, velocity);
    QFETCH(double, caliber);
    const FlownShot shot = flown({ velocity, caliber, kRoundBall, 1 });
    const PointBlank result = analysePointBlank(shot.shot, shot.flight, 6, 0);
    QVERIFY(result.best);
    // At 1400 ft/s this is 140 * 0.8 = 112 yd, and a quarter either way accepts 84 to 140 yd,
    // which takes in the default shot's 104 yd.
    const double thumb = velocity / 10 * 0.8;
    QVERIFY2(result.best->farLimit >= 0.75 * thumb && result.best->farLimit <= 1.25 * thumb,
        qPrintable(QStringLiteral("%1 yd against %2").arg(result.best->farLimit).arg(thumb)));
}

void TestPointBlank::entryRules_data()
{
    // Chooses the field whose rule is tested, so one table serves both entries.
    QTest::addColumn<bool>("zone"); // else the minimum energy
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("zone at its lower bound") << true << " 1 " << true << 1.0 << QString();
    QTest::newRow("zone at its upper bound") << true << "48" << true << 48.0 << QString();
    QTest::newRow("zone below its range")
        << true << "0.99" << false << 0.0 << "Vital zone must be greater than 1 in.";
    QTest::newRow("zone above its range")
        << true << "48.01" << false << 0.0 << "Vital zone must be less than 48 in.";
    QTest::newRow("zone not a number")
        << true << "inf" << false << 0.0 << "Vital zone is not a valid number";
    QTest::newRow("no energy floor") << false << "0" << true << 0.0 << QString();
    QTest::newRow("energy at its upper bound") << false << "10000" << true << 10000.0 << QString();
    // Zero is a valid entry that means no floor, so this sentence says "0 or more" where the
    // zone's lower bound says "greater than".
    QTest::newRow("energy below its range")
        << false << "-1" << false << 0.0
        << QString::fromUtf8("Minimum energy must be 0 ft\u00b7lb (no floor) or more.");
    QTest::newRow("energy above its range")
        << false << "10001" << false << 0.0
        << QString::fromUtf8("Minimum energy must be less than 10000 ft\u00b7lb.");
    QTest::newRow("energy not a number")
        << false << "500 ft-lb" << false << 0.0 << "Minimum energy is not a valid number";
}

void TestPointBlank::entryRules()
{
    QFETCH(bool, zone);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QFETCH(QString, sentence);
    const AnalysisField &field = zone ? vitalZoneField() : minimumEnergyField();
    const Outcome<double> parsed = parseEntry(field.rule, text);
    QCOMPARE(parsed.ok(), accepted);
    // value() is read only after success; a refused text gives 0.0, which is what its rows hold.
    QCOMPARE(parsed.ok() ? parsed.value() : 0.0, value);
    // Compared for accepted rows too, so a success has to come with an empty reason.
    QCOMPARE(parsed.reason(), sentence);
}

QTEST_GUILESS_MAIN(TestPointBlank)
#include "tst_pointblank.moc"
