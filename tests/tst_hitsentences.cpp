/*
 * Checks the sentence that tells a shooter how far the shots still hit often enough and hard
 * enough, and the reduced "hits in shots" fraction that it quotes. Flat, made-up flights go
 * through hitTable, and the resulting table, the same Dispersion and a unit system go to
 * hitSentence, whose whole text is compared. The flights are simple enough for each probability to
 * be worked by hand, so a wrong sentence points to the table's arithmetic or to the wording. Each
 * data row picks what ends the range: the share of hits, the energy, the last row or the flights'
 * own length.
 */
#include "hitrange.h"
#include "hitsentences.h"

#include <QTest>

namespace {

// Flights worked by hand: level sight, no drop, and no change with the
// velocity or the wind, so each row's only spread is the aim's. A group of
// 3.06 in is 1 in of aim per 100, so at D the spread is D/100 in each way
// around the zone's centre, and P = 1 - exp(-r^2 / (2 (D/100)^2)) for a zone
// of radius r. A 450.436 gr ball at 1000 ft/s keeps 1000 ft-lb.
struct Flights {
    // Index is distance, so 302 samples run from 0 to 301 and the last row asked for, 300, still
    // has a sample on either side.
    QList<double> zeros = QList<double>(302, 0.0);
    QList<double> velocities = QList<double>(302, 1000.0);

    // The one list of zeros serves as drops, drifts and the faster, slower and windier flights, so
    // resizing it shortens all five together.
    HitFlights flights() const
    {
        return { zeros, zeros, velocities, zeros, zeros, zeros, 0, 0, 450.436 };
    }
};

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with its _data slot, so renaming
// one means renaming both.
class TestHitSentences : public QObject {
    Q_OBJECT

private slots:
    void shotsInReduced_data();
    void shotsInReduced();
    void sentence_data();
    void sentence();
};

// The share is taken in percent and reduced: 95 in 100 divides by 5 to 19 in 20, while 99 in 100
// has no common factor and stays.
void TestHitSentences::shotsInReduced_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("shots");
    QTest::newRow("90 %") << 0.9 << 9 << 10;
    QTest::newRow("95 %") << 0.95 << 19 << 20;
    QTest::newRow("75 %") << 0.75 << 3 << 4;
    QTest::newRow("50 %") << 0.5 << 1 << 2;
    QTest::newRow("99 %") << 0.99 << 99 << 100;
    QTest::newRow("80 %") << 0.8 << 4 << 5;
}

void TestHitSentences::shotsInReduced()
{
    // QFETCH finds a column by its name and type at run time, so a mismatch with the _data slot
    // compiles but aborts the test.
    QFETCH(double, threshold);
    QFETCH(int, hits);
    QFETCH(int, shots);
    const ShotsIn share = shotsIn(threshold);
    QCOMPARE(share.hits, hits);
    QCOMPARE(share.shots, shots);
}

// The range named is the last row that passes, not the exact crossing. With r = 4 in the share
// falls to 0.9 near 186 yd, so rows 25 apart give 175.
void TestHitSentences::sentence_data()
{
    QTest::addColumn<double>("zone"); // in
    QTest::addColumn<double>("threshold");
    QTest::addColumn<Hold>("hold");
    QTest::addColumn<double>("minimumEnergy"); // ft-lb
    // 302, the number of samples, means the ball is never weak.
    QTest::addColumn<int>("weakFrom");         // 400 ft-lb from here on
    QTest::addColumn<int>("samples");          // the flights end here
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("expected");
    const UnitSystem imperial = UnitSystem::Imperial;
    // r = 4 in: P is 0.9266 at 175 and 0.8647 at 200 (1 - e^-2).
    QTest::newRow("dead on, the share ends it")
        << 8.0 << 0.9 << Hold::DeadOn << 500.0 << 302 << 302 << imperial
        << QStringLiteral("9 shots in 10 land in the 8.0 in zone out to 175 yd, holding dead on; "
                          "past 175 yd practise or get closer.");
    // 95 %: 0.9714 at 150, 0.9266 at 175.
    QTest::newRow("held for the range, 19 in 20")
        << 8.0 << 0.95 << Hold::Range << 500.0 << 302 << 302 << imperial
        << QStringLiteral("19 shots in 20 land in the 8.0 in zone out to 150 yd, holding for the "
                          "range; past 150 yd practise or get closer.");
    // 75 %: 0.7941 at 225, 0.7220 at 250.
    QTest::newRow("3 in 4") << 8.0 << 0.75 << Hold::DeadOn << 0.0 << 302 << 302 << imperial
                            << QStringLiteral("3 shots in 4 land in the 8.0 in zone out to 225 "
                                              "yd, holding dead on; past 225 yd practise or get "
                                              "closer.");
    // 50 %, r = 3 in: 0.5132 at 250, 0.4485 at 275.
    QTest::newRow("1 in 2") << 6.0 << 0.5 << Hold::DeadOn << 500.0 << 302 << 302 << imperial
                            << QStringLiteral("1 shot in 2 lands in the 6.0 in zone out to 250 "
                                              "yd, holding dead on; past 250 yd practise or get "
                                              "closer.");
    // r = 0.5 in: 0.8647 at 25 already.
    QTest::newRow("none, dead on")
        << 1.0 << 0.9 << Hold::DeadOn << 500.0 << 302 << 302 << imperial
        << QStringLiteral("Even at 25 yd fewer than 9 shots in 10 land in the 1.0 in zone, "
                          "holding dead on; practise or get closer.");
    // With no drop both holds centre the shots, so the numbers equal the case above and only the
    // words about the hold differ.
    QTest::newRow("none, held for the range")
        << 1.0 << 0.9 << Hold::Range << 500.0 << 302 << 302 << imperial
        << QStringLiteral("Even at 25 yd fewer than 9 shots in 10 land in the 1.0 in zone, "
                          "holding for the range; practise or get closer.");
    // 0.994 at 125, but 400 ft-lb there.
    QTest::newRow("the energy ends it")
        << 8.0 << 0.9 << Hold::Range << 500.0 << 101 << 302 << imperial
        << QString::fromUtf8("9 shots in 10 land in the 8.0 in zone out to 100 yd, holding for "
                             "the range; past 100 yd the ball keeps less than 500 ft\u00b7lb.");
    // The share is nearly 1 at 25 yd with r = 4 in, so the energy alone rules out the first row.
    QTest::newRow("too weak at the first row")
        << 8.0 << 0.9 << Hold::DeadOn << 500.0 << 0 << 302 << imperial
        << QString::fromUtf8("At 25 yd the ball keeps less than 500 ft\u00b7lb already, so no "
                             "distance is ethical.");
    // r = 10 in: 0.9961 at 300.
    QTest::newRow("every row") << 20.0 << 0.9 << Hold::DeadOn << 500.0 << 302 << 302 << imperial
                               << QStringLiteral("9 shots in 10 land in the 20.0 in zone at every "
                                                 "distance reckoned, out to 300 yd, holding dead "
                                                 "on.");
    // 20 samples end at 19, short of the first row at 25, so the table is empty.
    QTest::newRow("no row") << 8.0 << 0.9 << Hold::DeadOn << 500.0 << 302 << 20 << imperial
                            << QStringLiteral(
                                   "The ball does not reach the first distance asked for.");
    // 15 cm is r = 2.9528 in: 0.9386 at 125 m, 0.8559 at 150 m; 680 J is
    // 501.5 ft-lb, kept everywhere.
    QTest::newRow("metric") << 15 / 2.54 << 0.9 << Hold::DeadOn << 680 / 1.3558179483314004 << 302
                            << 302 << UnitSystem::Metric
                            << QStringLiteral("9 shots in 10 land in the 15.0 cm zone out to 125 "
                                              "m, holding dead on; past 125 m practise or get "
                                              "closer.");
    // Weak from 60: the row at 50 keeps 1000 ft-lb and the one at 75 has 400, under the 501.5
    // floor, though its share is still above 0.99.
    QTest::newRow("metric, the energy ends it")
        << 15 / 2.54 << 0.9 << Hold::DeadOn << 680 / 1.3558179483314004 << 60 << 302
        << UnitSystem::Metric
        << QStringLiteral("9 shots in 10 land in the 15.0 cm zone out to 50 m, holding dead on; "
                          "past 50 m the ball keeps less than 680 J.");
}

void TestHitSentences::sentence()
{
    QFETCH(double, zone);
    QFETCH(double, threshold);
    QFETCH(Hold, hold);
    QFETCH(double, minimumEnergy);
    QFETCH(int, weakFrom);
    QFETCH(int, samples);
    QFETCH(UnitSystem, units);
    QFETCH(QString, expected);
    Flights flights;
    // Energy goes with the square of the speed: 0.63246 squared is 0.4, hence 400 of the 1000
    // ft-lb.
    for (int i = weakFrom; i < flights.velocities.size(); ++i)
        flights.velocities[i] = 632.4555320336759; // 400 ft-lb
    // The velocities keep their 302 samples, so the table has to stop at the shortest list.
    flights.zeros.resize(samples);
    // The velocity, wind and range spreads stay at their defaults: on flat, identical flights they
    // add nothing.
    Dispersion dispersion;
    dispersion.zone = zone;
    // Makes the aim's sigma exactly 1 in per 100 of distance, which the worked probabilities rest
    // on.
    dispersion.group = kFiveShotSpreadInSigmas;
    dispersion.hold = hold;
    dispersion.threshold = threshold;
    dispersion.minimumEnergy = minimumEnergy;
    // Metric cases use the same call, their samples read as metres; the units matter only to the
    // sentence.
    const HitTable table = hitTable(dispersion, flights.flights(), 25, 300, 25);
    QCOMPARE(hitSentence(table, dispersion, units), expected);
}

QTEST_GUILESS_MAIN(TestHitSentences)
#include "tst_hitsentences.moc"
