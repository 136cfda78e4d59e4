/*
 * Gives a Sweep its parameters as text, either one value or FROM:TO:STEP, and checks the shots
 * that come out. Each row starts with a fresh Sweep: setParameter accepts or refuses a text, count
 * then tells how many shots all the parameters make together, and shot is asked for each index
 * below that count. The tests cover the order and labels of the shots, the sentence of a refusal,
 * the altitudes that may be swept and the limit on the number of shots.
 */
#include "shot.h"
#include "sweep.h"
#include "sweeplabel.h"

#include <QTest>

#include <utility>

// Lets the two enums be column types in the test tables. The macro has to stand outside any
// namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Parameter)
Q_DECLARE_METATYPE(UnitSystem)

namespace {

using Settings = QList<std::pair<Parameter, QString>>;

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

private slots:
    void shots_data();
    void shots();
    void refusals_data();
    void refusals();
    void altitudeSweepWalksTheList_data();
    void altitudeSweepWalksTheList();
    void count_data();
    void count();
};

// The settings are applied in the order listed, and the labels are expected in the order of the
// shots. sweepLabel({}) is the default shot's label; the pairs given to it name the values that
// differ.
void TestSweep::shots_data()
{
    // Each shot's label tells its values, with as many decimals as tell them apart.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QList<QByteArray>>("labels");
    using P = Parameter;
    QTest::newRow("no option: the default shot")
        << Settings {} << QList<QByteArray> { sweepLabel({}) };
    // In doubles 0.3 / 0.1 comes out just below 3, so plain rounding down would count two steps
    // and lose the shot at 0.3.
    QTest::newRow("an end a rounding error short still counts")
        << Settings { { P::CrossWind, "0:0.3:0.1" } }
        << QList<QByteArray> { sweepLabel({ { "wind", "0.0" } }), sweepLabel({ { "wind", "0.1" } }),
               sweepLabel({ { "wind", "0.2" } }), sweepLabel({ { "wind", "0.3" } }) };
    QTest::newRow("a sweep ending where it starts flies its one shot")
        << Settings { { P::MuzzleVelocity, "1400:1400:10" } }
        << QList<QByteArray> { sweepLabel({}) };
    // The step after 1399.8 would be 1400.4, past TO, so 1400 itself is not flown. The extra
    // decimal goes to all shots of the sweep, 1398.0 included.
    QTest::newRow("a step finer than the field's decimals adds one")
        << Settings { { P::MuzzleVelocity, "1398:1400:0.6" } }
        << QList<QByteArray> { sweepLabel({ { "velocity", "1398.0" } }),
               sweepLabel({ { "velocity", "1398.6" } }), sweepLabel({ { "velocity", "1399.2" } }),
               sweepLabel({ { "velocity", "1399.8" } }) };
    // The order of the settings does not decide the nesting: altitude is set first, yet caliber is
    // the outer loop. Weight and temperature are not set at all, but become 96.0 at caliber 0.40
    // and 66 at 1000 ft.
    QTest::newRow("the first parameter varies slowest; weight and temperature follow")
        << Settings { { P::Altitude, "0:1000:1000" }, { P::Caliber, "0.40:0.50:0.10" } }
        << QList<QByteArray> { sweepLabel({ { "caliber", "0.40" }, { "weight", "96.0" } }),
               sweepLabel({ { "caliber", "0.40" }, { "weight", "96.0" }, { "altitude", "1000" },
                   { "temperature", "66" } }),
               sweepLabel({}), sweepLabel({ { "altitude", "1000" }, { "temperature", "66" } }) };
    // Temperature and weight are set before the caliber and altitude they would follow, so a value
    // given must survive whatever is set after it.
    QTest::newRow("a weight and temperature given replace the derived ones")
        << Settings { { P::Temperature, "40" }, { P::Weight, "150" }, { P::Caliber, "0.3:0.4:0.1" },
               { P::Altitude, "5000" } }
        << QList<QByteArray> {
               sweepLabel({ { "caliber", "0.30" }, { "weight", "150.0" }, { "altitude", "5000" },
                   { "temperature", "40" } }),
               sweepLabel({ { "caliber", "0.40" }, { "weight", "150.0" }, { "altitude", "5000" },
                   { "temperature", "40" } }),
           };
    QTest::newRow("altitude sweep along the list")
        << Settings { { P::Altitude, "8000:10000:1000" }, { P::Temperature, "40" } }
        << QList<QByteArray> { sweepLabel({ { "altitude", "8000" }, { "temperature", "40" } }),
               sweepLabel({ { "altitude", "9000" }, { "temperature", "40" } }),
               sweepLabel({ { "altitude", "10000" }, { "temperature", "40" } }) };
    // The last setting of a parameter wins: the 13 velocities from 1200 to 1800 give way to a
    // single shot.
    QTest::newRow("a later value replaces a sweep")
        << Settings { { P::MuzzleVelocity, "1200:1800:50" }, { P::MuzzleVelocity, "1250.5" } }
        << QList<QByteArray> { sweepLabel({ { "velocity", "1250.5" } }) };
}

void TestSweep::shots()
{
    QFETCH(Settings, settings);
    QFETCH(QList<QByteArray>, labels);
    Sweep sweep;
    for (const auto &[parameter, text] : settings)
        QVERIFY(sweep.setParameter(parameter, text).ok());
    // Compared before the loop, so that a wrong count ends the test here and no shot past the
    // sweep's end is asked for.
    QCOMPARE(sweep.count(), std::optional<qsizetype>(labels.size()));
    QList<QByteArray> shown;
    for (qsizetype n = 0; n < labels.size(); ++n) {
        QByteArray line;
        // The sweep writes the label, since the decimals depend on its step: the shot at 1398
        // cannot tell by itself that it must read 1398.0.
        sweep.appendLabel(line, sweep.shot(n));
        shown.append(line);
    }
    QCOMPARE(shown, labels);
}

void TestSweep::refusals_data()
{
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    using P = Parameter;
    const QString form = QStringLiteral("give a value or FROM:TO:STEP.");
    const QString step = QStringLiteral("the step must be a positive number.");
    const QString tooMany = QStringLiteral("the sweep would fly more than 1000000 shots.");
    // Only one part or three are accepted; two and four get the same sentence.
    QTest::newRow("sweep without a step") << P::MuzzleVelocity << "1200:1800" << form;
    QTest::newRow("sweep of four parts") << P::MuzzleVelocity << "1200:1800:50:1" << form;
    QTest::newRow("sweep starting out of range") << P::MuzzleVelocity << "50:1800:50"
                                                 << "MV must be greater than 100 fps";
    QTest::newRow("sweep ending out of range") << P::MuzzleVelocity << "1200:4100:50"
                                               << "MV must be less than 4000 fps";
    QTest::newRow("sweep start not a number") << P::Temperature << "cold:100:10"
                                              << "Temperature is not a valid number";
    QTest::newRow("sweep step zero") << P::MuzzleVelocity << "1200:1800:0" << step;
    QTest::newRow("sweep step negative") << P::MuzzleVelocity << "1200:1800:-50" << step;
    // Both nan and inf can be read as numbers, so a step needs more than a parse check. A nan also
    // slips through a test such as step <= 0, because every ordered comparison with it is false.
    QTest::newRow("sweep step nan") << P::MuzzleVelocity << "1200:1800:nan" << step;
    QTest::newRow("sweep step inf") << P::MuzzleVelocity << "1200:1800:inf" << step;
    QTest::newRow("sweep step in words") << P::MuzzleVelocity << "1200:1800:ten" << step;
    QTest::newRow("sweep ending below its start") << P::MuzzleVelocity << "1800:1200:50"
                                                  << "the sweep must not end below its start.";
    // TO must be on the list even though no shot would land on it: from 0 in steps of 1000 the
    // sweep would stop at 1000.
    QTest::newRow("altitude sweep ending off the list")
        << P::Altitude << "0:1500:1000"
        << "Altitude must be one of 0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, "
           "10000, 12000, 14000, 16000 ft.";
    // Both ends pass the range check here, so the length is what is refused: 3900 / 0.001 is
    // 3900000 steps.
    QTest::newRow("one sweep too long") << P::MuzzleVelocity << "100:4000:0.001" << tooMany;
    // 3900 / 1e-300 is about 3.9e303, far beyond any integer type, so the limit has to be tested
    // before the number of steps is converted to one.
    QTest::newRow("a step too small to count") << P::MuzzleVelocity << "100:4000:1e-300" << tooMany;
}

void TestSweep::refusals()
{
    QFETCH(Parameter, parameter);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    Sweep sweep;
    const Outcome<void> set = sweep.setParameter(parameter, text);
    QVERIFY(!set.ok());
    QCOMPARE(set.reason(), sentence);
}

void TestSweep::altitudeSweepWalksTheList_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("feet"); // the shots' altitudes, stored in feet
    QTest::addColumn<QString>("refusal");    // empty when accepted
    const auto imperial = UnitSystem::Imperial;
    const auto metric = UnitSystem::Metric;
    const QString feetList = QStringLiteral(
        "0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000 ft.");
    const QString metreList = QStringLiteral(
        "0, 305, 610, 914, 1219, 1524, 1829, 2134, 2438, 2743, 3048, 3658, 4267, 4877 m.");
    QTest::newRow("every other thousand feet, the list's wide steps too")
        << imperial << "0:16000:2000"
        << QList<double> { 0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000 } << QString();
    QTest::newRow("the list's wide steps")
        << imperial << "10000:16000:2000" << QList<double> { 10000, 12000, 14000, 16000 }
        << QString();
    // The step after 9000 is 12000, past TO, so the sweep ends there although 10000 is on the
    // list.
    QTest::newRow("a last step short of TO")
        << imperial << "0:10000:3000" << QList<double> { 0, 3000, 6000, 9000 } << QString();
    QTest::newRow("a step between the list's wide steps")
        << imperial << "8000:12000:1000" << QList<double>()
        << "the sweep steps to 11000 ft, which is not one of " + feetList;
    QTest::newRow("a step to the middle of a thousand")
        << imperial << "0:1000:500" << QList<double>()
        << "the sweep steps to 500 ft, which is not one of " + feetList;
    // The refusal names the first value that is off the list: 12000, the step before, is still on
    // it.
    QTest::newRow("a step past the list's wide steps")
        << imperial << "0:16000:3000" << QList<double>()
        << "the sweep steps to 15000 ft, which is not one of " + feetList;
    // The metric entries are the feet's, rounded to whole metres: 3000 ft is
    // 914.4 m, shown 914, and three steps of 305 m are 915.
    QTest::newRow("metres, the first thousands of feet")
        << metric << "0:610:305" << QList<double> { 0, 1000, 2000 } << QString();
    // An entry is matched by its shown metres but flown at the list's feet: 3000, not 914 / 0.3048
    // = 2998.7.
    QTest::newRow("metres, one entry")
        << metric << "914:914:1" << QList<double> { 3000 } << QString();
    QTest::newRow("metres, steps of 305 past 610")
        << metric << "0:4877:305" << QList<double>()
        << "the sweep steps to 915 m, which is not one of " + metreList;
    // 304.8 m is exactly 1000 ft, yet the list shows 305, and a value has to equal the shown
    // entry.
    QTest::newRow("metres, steps of a thousand feet exactly")
        << metric << "0:4877:304.8" << QList<double>()
        << "the sweep steps to 304.8 m, which is not one of " + metreList;
}

// Every value FROM + k * STEP up to TO is flown, or the sweep is refused at
// the first that is not on the list: none is left out unseen.
void TestSweep::altitudeSweepWalksTheList()
{
    QFETCH(UnitSystem, units);
    QFETCH(QString, text);
    QFETCH(QList<double>, feet);
    QFETCH(QString, refusal);
    Sweep sweep(units);
    const Outcome<void> set = sweep.setParameter(Parameter::Altitude, text);
    QCOMPARE(set ? QString() : set.reason(), refusal);
    // A refused row has no shots to compare.
    if (!set)
        return;
    QCOMPARE(sweep.count(), std::optional<qsizetype>(feet.size()));
    QList<double> flown;
    for (qsizetype n = 0; n < feet.size(); ++n)
        flown.append(sweep.shot(n).mAltitude);
    QCOMPARE(flown, feet);
}

void TestSweep::count_data()
{
    // The shots of all sweeps together, counted by hand.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<std::optional<qsizetype>>("count");
    using P = Parameter;
    // 1000 weights times 1000 velocities is exactly the limit, which is still allowed.
    QTest::newRow("a million shots exactly")
        << Settings { { P::Weight, "1:1000:1" }, { P::MuzzleVelocity, "1001:2000:1" } }
        << std::optional<qsizetype>(1000000);
    // Each sweep is accepted alone, with 3901 and 1301 values; only their product, 5075201, is too
    // many. So setParameter succeeds and count comes back without a value.
    QTest::newRow("two sweeps too long together") << Settings { { P::MuzzleVelocity, "100:4000:1" },
        { P::Temperature, "-10:120:0.1" } } << std::optional<qsizetype>();
    // Three velocities times the five altitudes 0, 3000, 6000, 9000 and 12000 make 15; the list's
    // entries between the steps do not count.
    QTest::newRow("an altitude sweep counts the list's entries it steps on")
        << Settings { { P::MuzzleVelocity, "1200:1300:50" }, { P::Altitude, "0:12000:3000" } }
        << std::optional<qsizetype>(15);
}

void TestSweep::count()
{
    QFETCH(Settings, settings);
    QFETCH(std::optional<qsizetype>, count);
    Sweep sweep;
    for (const auto &[parameter, text] : settings)
        QVERIFY(sweep.setParameter(parameter, text).ok());
    QCOMPARE(sweep.count(), count);
}

QTEST_GUILESS_MAIN(TestSweep)
#include "tst_sweep.moc"
