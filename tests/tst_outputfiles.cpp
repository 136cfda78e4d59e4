/*
 * Compares checkFileNamesDiffer(), which refuses a sweep whose shots would share an output file,
 * with a slow but simple search. A row's settings build a Request, firstClash() walks its shots
 * and gives the expected refusal or an empty string, and the quick check must give the same text.
 * Where a row has a refusal worked by hand, firstClash() is held to that first, so the reference
 * is itself tested.
 */
#include "outputfiles.h"
#include "request.h"
#include "shot.h"

#include <QHash>
#include <QTest>

#include <utility>

// Lets Output be stored in a QVariant, which the test data columns are built on.
Q_DECLARE_METATYPE(Output)

namespace {

using Settings = QList<std::pair<Parameter, QString>>;

// Every shot's file name against every earlier one's: slow on a long sweep,
// but plainly right, so the quick check must refuse exactly as it does.
QString firstClash(const Request &request)
{
    // Maps a file name to the first shot that takes it, counted from 0.
    QHash<QString, qsizetype> shotOfFile;
    // Shots go in sweep order and the search stops at the first repeat, so the later shot reported
    // is the earliest one to reuse a name.
    for (qsizetype n = 0; n < request.count; ++n) {
        const QString fileName = fileNameFor(request, request.sweep.shot(n));
        const auto found = shotOfFile.constFind(fileName);
        // The sentence counts from 1: with velocities 1398, 1398.6 and 1399.2, n = 2 finds the
        // v1399 name held by index 1 and reports shots 2 and 3.
        if (found != shotOfFile.constEnd())
            return QStringLiteral("shots %1 and %2 would both be written to %3.")
                .arg(*found + 1)
                .arg(n + 1)
                .arg(fileName);
        shotOfFile.insert(fileName, n);
    }
    return {};
}

} // namespace

class TestOutputFiles : public QObject {
    Q_OBJECT

private slots:
    void clashesAsEveryPairWouldShow_data();
    void clashesAsEveryPairWouldShow();
};

void TestOutputFiles::clashesAsEveryPairWouldShow_data()
{
    // Every row is checked against every pair of the sweep's file names, and
    // against the refusal worked by hand where the row gives one.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<Output>("output");
    // Empty means that no refusal was worked by hand, not that the names all differ.
    QTest::addColumn<QString>("byHand");
    using P = Parameter;
    QTest::newRow("the default shot") << Settings {} << Output::Data << QString();
    QTest::newRow("one force table") << Settings {} << Output::Forces << QString();
    QTest::newRow("force tables of two shots")
        << Settings { { P::Caliber, "0.4:0.5:0.1" } } << Output::Forces
        << "shots 1 and 2 would both be written to forces.csv.";
    // Whole steps give 1000 shots the names v1000 to v1999, without a repeat.
    QTest::newRow("velocity steps of the name's rounding")
        << Settings { { P::MuzzleVelocity, "1000:1999:1" } } << Output::Data << QString();
    // 1398, 1398.6 and 1399.2 round to 1398, 1399 and 1399.
    QTest::newRow("velocity steps finer than the name's rounding")
        << Settings { { P::MuzzleVelocity, "1398:1400:0.6" } } << Output::Table
        << "shots 2 and 3 would both be written to c0d50_w187d5_v1399_x0.csv.";
    // The velocity falls a hundredth further behind the whole numbers with each shot, so the first
    // repeat comes only some fifty shots in.
    QTest::newRow("velocity steps a little finer: a late repeat")
        << Settings { { P::MuzzleVelocity, "1000:1200:0.99" } } << Output::Data << QString();
    // Whether 1000.5 and 1001.5 clash with their neighbours depends on how ties round, so the
    // quick check has to round as the file name does.
    QTest::newRow("velocity on the halves, where rounding ties")
        << Settings { { P::MuzzleVelocity, "1000.5:1010:1" } } << Output::Data << QString();
    // 1000.5 must round to 1000 or to 1001, both of which are shots here, so a clash is certain
    // either way.
    QTest::newRow("velocity halves")
        << Settings { { P::MuzzleVelocity, "1000:1010:0.5" } } << Output::Data << QString();
    // 150 and 150.04 both become 150.0 in the name.
    QTest::newRow("weight steps finer than a tenth")
        << Settings { { P::Weight, "150:151:0.04" } } << Output::Data << QString();
    QTest::newRow("wind in tenths")
        << Settings { { P::CrossWind, "0:3:0.1" } } << Output::Data << QString();
    // A hundredth of an inch more adds about a grain to a round ball.
    QTest::newRow("calibre finer than its rounding, told apart by the ball's weight")
        << Settings { { P::Caliber, "0.5:0.51:0.001" } } << Output::Data << QString();
    // A step of 0.00001 in adds about 0.01 gr to the ball, too little to change the tenth in the
    // name.
    QTest::newRow("calibre finer than the ball's weight shows")
        << Settings { { P::Caliber, "0.5:0.5001:0.00001" } } << Output::Data << QString();
    // With the weight fixed at 150 it no longer follows the calibre, so 0.300 and 0.301 share a
    // name.
    QTest::newRow("calibre finer than its rounding, the weight given")
        << Settings { { P::Weight, "150" }, { P::Caliber, "0.3:0.31:0.001" } } << Output::Data
        << QString();
    // The name has no part for altitude, so the shots of this sweep share one file.
    QTest::newRow("an altitude sweep")
        << Settings { { P::Altitude, "0:2000:1000" } } << Output::Data
        << "shots 1 and 2 would both be written to "
           "c0d50_w187d5_v1400_x0.csv.";
    // Temperature is not in the name either: shots of equal velocity clash even though the
    // velocities differ from one another.
    QTest::newRow("a temperature sweep under a velocity sweep")
        << Settings { { P::MuzzleVelocity, "1000:1003:1" }, { P::Temperature, "40:60:10" } }
        << Output::Data << QString();
    // The sight height varies faster than the velocity.
    QTest::newRow("a sight height sweep under a velocity sweep")
        << Settings { { P::SightHeight, "1:3:1" }, { P::MuzzleVelocity, "1000:1003:1" } }
        << Output::Data << "shots 1 and 2 would both be written to c0d50_w187d5_v1000_x0.csv.";
    // Shots 7 and 13: velocity 1398.6 and 1399.2, each with wind 0.
    QTest::newRow("a clash on the slower of two axes")
        << Settings { { P::MuzzleVelocity, "1398:1400:0.6" }, { P::CrossWind, "0:5:1" } }
        << Output::Data << "shots 7 and 13 would both be written to c0d50_w187d5_v1399_x0.csv.";
    // Velocities 1398.6 and 1399.2 clash as well, but winds 0 and 0.4 do so sooner, and the
    // earliest repeat is the one to report.
    QTest::newRow("clashes on both axes, the faster one first")
        << Settings { { P::MuzzleVelocity, "1398:1400:0.6" }, { P::CrossWind, "0:2:0.4" } }
        << Output::Data << "shots 1 and 2 would both be written to c0d50_w187d5_v1398_x0.csv.";
    // 5 calibres x 5 weights x 6 velocities x 3 winds make 450 shots with 450 names.
    QTest::newRow("several axes, none clashing") << Settings { { P::Caliber, "0.3:0.5:0.05" },
        { P::Weight, "100:200:25" }, { P::MuzzleVelocity, "1000:1500:100" },
        { P::CrossWind, "0:10:5" }, { P::Altitude, "0" }, { P::Temperature, "50" } }
                                                 << Output::Data << QString();
    QTest::newRow("several axes, the wind's halves clashing")
        << Settings { { P::Caliber, "0.3:0.5:0.1" }, { P::MuzzleVelocity, "1000:1002:1" },
               { P::CrossWind, "0:60:0.5" } }
        << Output::Data << QString();
}

void TestOutputFiles::clashesAsEveryPairWouldShow()
{
    QFETCH(Settings, settings);
    QFETCH(Output, output);
    QFETCH(QString, byHand);
    Request request;
    for (const auto &[parameter, text] : settings)
        QVERIFY(request.sweep.setParameter(parameter, text).ok());
    // Set after the parameters, since they decide the number of shots, and before firstClash(),
    // which loops up to it.
    request.count = request.sweep.count().value();
    request.output = output;
    request.write = true;
    const QString everyPair = firstClash(request);
    if (!byHand.isEmpty())
        QCOMPARE(everyPair, byHand);
    const Outcome<void> checked = checkFileNamesDiffer(request);
    // An accepted request counts as an empty string, the same as firstClash() finding nothing, so
    // one comparison covers both the verdict and the wording.
    QCOMPARE(checked.ok() ? QString() : checked.reason(), everyPair);
}

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
