#include "bookedit.h"
#include "filesizelimit.h"
#include "parserequest.h"
#include "refusalsentences.h"
#include "report.h"
#include "shot.h"
#include "svgdrawing.h"
#include "sweeplabel.h"
#include "tablecommand.h"
#include "tablerun.h"
#include "temporarydirectory.h"
#include "windowdriver.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <utility>

#include <csignal>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &name)
{
    // An unreadable file gives a text of its own and not empty bytes, so it cannot pass for a file
    // that is expected to be empty.
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Each use of the book, the only file of its folder, ends in status 1 with
// one line on standard error that names the book and gives the reason (when
// one is given), prints nothing and leaves the file as it was.
void verifyBookRefused(const QString &book, const QList<QStringList> &uses, const QString &reason)
{
    // Read once, before the first use, and compared after each one, so a use that changes the book
    // fails in its own pass and not in a later one.
    const QByteArray content = readFile(book);
    for (const QStringList &use : uses) {
        const Run refused = run(QStringList { "--book", book } + use);
        QCOMPARE(refused.status, kTableBookFailed);
        QCOMPARE(refused.out, QByteArray());
        const QByteArray prefix = "vellaro-table: load book '" + book.toUtf8() + "': ";
        // These three conditions together mean exactly one line. An empty reason leaves open what
        // follows the prefix, for rows where the wording is not laid down.
        QVERIFY2(refused.err.startsWith(prefix) && refused.err.endsWith('\n')
                && refused.err.count('\n') == 1,
            refused.err.constData());
        if (!reason.isEmpty())
            QCOMPARE(refused.err, prefix + reason.toUtf8() + '\n');
        QCOMPARE(readFile(book), content);
        // Names the folder's whole content, so a journal or temporary file left beside the book
        // would fail here. Callers must therefore name the book loads.sqlite and keep it alone in
        // its folder.
        QCOMPARE(QFileInfo(book).dir().entryList(QDir::Files), QStringList { "loads.sqlite" });
    }
}

// What a terminal shows after the bytes, line by line: CR goes back to the
// start of the line, ESC [K clears from there to its end, LF starts the next.
QList<QByteArray> screenOf(const QByteArray &bytes)
{
    // Begins with one empty line so that lines.last() is valid from the first byte. Empty input
    // therefore gives a list of one empty line, which progressErasedBySignal relies on. As an
    // example, "ab", CR, "c" gives "cb", while "ab", CR, ESC [K, "c" gives "c".
    QList<QByteArray> lines { QByteArray() };
    qsizetype column = 0;
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        // Taken anew for each byte, because appending a line may move the list's elements and
        // leave an older reference dangling.
        QByteArray &line = lines.last();
        if (bytes[n] == '\r') {
            column = 0;
        } else if (bytes[n] == '\n') {
            // LF sets the column to 0 as well, so output with CR LF, as a terminal passes it on,
            // and output with a bare LF give the same lines.
            lines.append(QByteArray());
            column = 0;
        } else if (bytes.mid(n, 3) == "\x1b[K") {
            line.truncate(column);
            // The sequence is three bytes long; the loop's own step passes the last of them.
            n += 2;
        } else {
            // The column is never beyond the end of the line: it grows by one with each byte
            // stored and goes back to 0 otherwise. So a byte either overwrites one that is there
            // or goes right at the end.
            if (column < line.size())
                line[column] = bytes[n];
            else
                line.append(bytes[n]);
            ++column;
        }
    }
    return lines;
}

// Shots of very different lengths: light balls of a wide calibre stall
// within a few yards, the heavier ones fly on.
const QStringList kMixedSweep { "--caliber", "0.5:1.5:0.5", "--weight", "1:401:100", "--velocity",
    "100:1300:600" };

bool writeFile(const QString &name, const QByteArray &bytes)
{
    // The file is closed when this function returns, so the bytes are on disk for the run that
    // reads them next. A short write counts as a failure.
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The header of --point-blank's output, and of --list-loads'.
const QByteArray kPointBlankHeader
    = "caliber\tweight\tvelocity\tsight-height\tsight-distance\twind\taltitude\ttemperature\t"
      "zone\tmin-energy\tsight-in\tnear-limit\tfar-limit\thighest\thighest-at\tnear-zero\t"
      "far-zero\tat-50\tat-100\tenergy-range\teffective-range\n";
// The time saved is the last of the twelve columns, which lets withoutSavedTimes cut it off at the
// last tab of a line.
const QByteArray kLoadsHeader = "name\tcaliber\tweight\tvelocity\tsight-height\tsight-distance\t"
                                "wind\taltitude\ttemperature\tmodel\tnotes\tsaved\n";

// --list-loads' lines without the time each load was saved, which a test
// cannot know.
QByteArray withoutSavedTimes(const QByteArray &listing)
{
    // A listing ends in LF, so the split leaves an empty piece at the end, which is skipped. The
    // other lines lose their last tab and what follows it, the header included: "a\tb\tT" becomes
    // "a\tb".
    QByteArray out;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.isEmpty())
            continue;
        out += line.left(line.lastIndexOf('\t')) + '\n';
    }
    return out;
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void matchesTheWindow_data();
    void matchesTheWindow();
    void refusals_data();
    void refusals();
    void refusalSentences_data();
    void refusalSentences();
    void airRefusalSentences_data();
    void airRefusalSentences();
    void measuredAir_data();
    void measuredAir();
    void sweeps_data();
    void sweeps();
    void writtenFiles_data();
    void writtenFiles();
    void writeFailureIsReported();
    void chartOfEachShot_data();
    void chartOfEachShot();
    void chartFileNamedOrRefused();
    void chartNeedsNoDisplay_data();
    void chartNeedsNoDisplay();
    void parsedWithoutPrinting();
    void help_data();
    void help();
    void version_data();
    void version();
    void executable_data();
    void executable();
    void executableWriteFailures_data();
    void executableWriteFailures();
    void closedPipeEndsQuietly();
    void parallelSweepPrintsTheSerialOutput_data();
    void parallelSweepPrintsTheSerialOutput();
    void shardsJoinIntoTheWholeSweep_data();
    void shardsJoinIntoTheWholeSweep();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void progressLeavesOutputOnTheSameTerminalClean_data();
    void progressLeavesOutputOnTheSameTerminalClean();
    void progressErasedBySignal_data();
    void progressErasedBySignal();
    void closedStandardOutput_data();
    void closedStandardOutput();
    void models_data();
    void models();
    void formFactorScalesTheDrag();
    void pointMassSettingsAreNamed_data();
    void pointMassSettingsAreNamed();
    void pointBlank_data();
    void pointBlank();
    void stability_data();
    void stability();
    void bulletSavedWithTheLoad();
    void pointBlankNamesTheTwist();
    void fits_data();
    void fits();
    void fitSavedWithTheLoad();
    void loadBookRoundTrip();
    void exportImportRoundTrip();
    void malformedImportRefusedUntouched_data();
    void malformedImportRefusedUntouched();
    void refusedCommandLeavesAFirstFormatBook_data();
    void refusedCommandLeavesAFirstFormatBook();
    void brokenBookRefusedUntouched_data();
    void brokenBookRefusedUntouched();
    void editedLoadRefusedUntouched_data();
    void editedLoadRefusedUntouched();
    void bookBehindSymbolicLinks();
    void twoProcessesSavingAtOnce();
    void metricRefusalSentences_data();
    void metricRefusalSentences();
    void metricUnits_data();
    void metricUnits();
    void metricPointBlankMatchesItsTable();
    void metricLoads();
    void loadKeepsItsAir();
    void importBesideAnotherSaveIsAllOrNone();
};

void TestCli::matchesTheWindow_data()
{
    // The window's fields in its order of entry; an empty text leaves the field alone.
    QTest::addColumn<QString>("caliber");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("sightHeight");
    QTest::addColumn<QString>("sightDistance");
    QTest::addColumn<QString>("wind");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("temperature");
    QTest::newRow("defaults") << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << "";
    // The temperature is left alone while the altitude is not, so window and command must both
    // arrive at the same temperature for 5000 ft.
    QTest::newRow("rifle bullet in wind at altitude, standard temperature") << "0.308"
                                                                            << "150"
                                                                            << "2800"
                                                                            << "1.5"
                                                                            << "100"
                                                                            << "10"
                                                                            << "5000"
                                                                            << "";
    // With the weight left alone it follows the calibre, and both sides have to derive the same
    // ball. The temperature given stands in place of the one that goes with the altitude.
    QTest::newRow("round ball of the calibre in cold thin air") << "0.75"
                                                                << ""
                                                                << "1000"
                                                                << "0.5"
                                                                << "25"
                                                                << "20"
                                                                << "16000"
                                                                << "-10";
    // The text goes to the window and to the command as it is, blanks and exponent included, so
    // the row fails if the two read numbers differently.
    QTest::newRow("spaces and exponents as typed") << " 0.45 "
                                                   << ""
                                                   << "1.2e3"
                                                   << ""
                                                   << ""
                                                   << " 5"
                                                   << ""
                                                   << "95.5";
    QTest::newRow("light wide ball stalls short of the sight-in distance") << "1.5"
                                                                           << "1"
                                                                           << "100"
                                                                           << ""
                                                                           << "200"
                                                                           << ""
                                                                           << ""
                                                                           << "";
}

// Enters one shot twice, in the window's fields and as options, fires it once in the window, and
// then compares the pane, the data file and the force file with the command's four kinds of
// output, byte for byte.
void TestCli::matchesTheWindow()
{
    QFETCH(QString, caliber);
    QFETCH(QString, weight);
    QFETCH(QString, velocity);
    QFETCH(QString, sightHeight);
    QFETCH(QString, sightDistance);
    QFETCH(QString, wind);
    QFETCH(QString, altitude);
    QFETCH(QString, temperature);

    WindowDriver window;

    QStringList options;
    const auto enter = [&](const char *fieldName, const char *option, const QString &text) {
        // An empty text skips both sides, so the window's default is compared with the command's
        // default and not with a value spelled out here.
        if (text.isEmpty())
            return;
        window.type(fieldName, text);
        options << QStringLiteral("--%1").arg(QLatin1String(option)) << text;
    };
    enter("mEditCaliber", "caliber", caliber);
    enter("mEditWeight", "weight", weight);
    enter("mEditVelocity", "velocity", velocity);
    enter("mEditSight", "sight-height", sightHeight);
    enter("mEditAim", "sight-distance", sightDistance);
    enter("mEditWind", "wind", wind);
    if (!altitude.isEmpty()) {
        auto *altitudes = window.widget<QComboBox>("mAltitude");
        const int index = altitudes->findData(altitude.toDouble());
        // The altitude is chosen from a list, reached from its first entry with the Down key. An
        // index of -1 means that the list lacks the value, and 0 would need no key at all, so both
        // are refused as test data.
        QVERIFY(index > 0);
        altitudes->setFocus();
        for (int k = 0; k < index; ++k)
            QTest::keyClick(altitudes, Qt::Key_Down);
        QCOMPARE(altitudes->currentIndex(), index);
        options << QStringLiteral("--altitude") << altitude;
    }
    enter("mEditTemp", "temperature", temperature);

    auto *createFile = window.widget<QCheckBox>("mCreateFile");
    QTest::keyClick(createFile, Qt::Key_Space);
    QVERIFY(createFile->isChecked());

    // Entered before the shot is fired, because the window writes its data file into the current
    // directory. The check below expects exactly one file there.
    InTemporaryDirectory windowDir;
    QVERIFY(windowDir.isValid());
    window.fire();
    const QString pane = window.paneText();
    const QStringList written = windowDir.files();
    QCOMPARE(written.size(), 1);
    const QByteArray dataFile = readFile(written.first());
    // The action leaves forces.csv in the same directory. The list of written files was taken
    // before this, so it still holds the data file alone.
    window.window->findChild<QAction *>(QStringLiteral("mActShowForce"))->trigger();
    const QByteArray forceFile = readFile(QStringLiteral("forces.csv"));

    const Run table = run(options);
    QCOMPARE(table.status, kTableDone);
    QCOMPARE(table.err, QByteArray());
    QVERIFY(table.out.endsWith('\n'));
    // The command ends its output with LF and the pane's text has none, so that one byte is taken
    // off before comparing.
    QCOMPARE(table.out.chopped(1), pane.toUtf8());

    const Run data = run(options + QStringList { QStringLiteral("--data") });
    QCOMPARE(data.out, dataFile);
    const Run forces = run(options + QStringList { QStringLiteral("--forces") });
    QCOMPARE(forces.out, forceFile);

    // A second directory, so that the window's file of the same name is not there already and the
    // bare name read at the end means the command's file. The window's bytes were read into
    // dataFile before the change.
    InTemporaryDirectory cliDir;
    QVERIFY(cliDir.isValid());
    const Run write = run(options + QStringList { QStringLiteral("--write") });
    QCOMPARE(write.status, kTableDone);
    QCOMPARE(write.out, written.first().toUtf8() + '\n');
    QCOMPARE(cliDir.files(), written);
    QCOMPARE(readFile(written.first()), dataFile);
}

void TestCli::refusals_data()
{
    // The message after "vellaro-table: ": a value refused by the window's rule
    // names its option, then the window's sentence; arguments not understood
    // point to --help.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString altitudes = QStringLiteral("--altitude: Altitude must be one of 0, 1000, 2000, "
                                             "3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, "
                                             "12000, 14000, 16000 ft.");
    const QString tooMany = QStringLiteral("the sweep would fly more than 1000000 shots.");
    const QString step = QStringLiteral("--velocity: the step must be a positive number.");
    QTest::newRow("caliber below its range")
        << QStringList { "--caliber", "0.04" } << "--caliber: Caliber must be greater than 0.05";
    QTest::newRow("weight above its range")
        << QStringList { "--weight", "7000.5" } << "--weight: Weight must be less than 7000 gr.";
    QTest::newRow("velocity in words")
        << QStringList { "--velocity", "fast" } << "--velocity: MV is not a valid number";
    QTest::newRow("velocity nan") << QStringList { "--velocity=nan" }
                                  << "--velocity: MV is not a valid number";
    QTest::newRow("sight height inf") << QStringList { "--sight-height", "inf" }
                                      << "--sight-height: Sight height is not a valid number";
    QTest::newRow("sight distance below its range") << QStringList { "--sight-distance",
        "4.9" } << "--sight-distance: Aim point must be greater than 5 yds.";
    QTest::newRow("negative wind")
        << QStringList { "--wind", "-1" } << "--wind: Wind must be greater than 0";
    QTest::newRow("temperature above its range") << QStringList { "--temperature",
        "121" } << "--temperature: Temp. must be less than 120 deg.";
    QTest::newRow("altitude between the list's entries")
        << QStringList { "--altitude", "1500" } << altitudes;
    QTest::newRow("altitude by the list's label")
        << QStringList { "--altitude", "Sea Level" } << altitudes;
    QTest::newRow("altitude sweep stepping off the list")
        << QStringList { "--altitude", "8000:12000:1000" }
        << "--altitude: the sweep steps to 11000 ft, which is not one of 0, 1000, 2000, 3000, "
           "4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000 ft.";
    QTest::newRow("metric altitude sweep stepping off the list")
        << QStringList { "--units", "metric", "--altitude", "0:4877:305" }
        << "--altitude: the sweep steps to 915 m, which is not one of 0, 305, 610, 914, 1219, "
           "1524, 1829, 2134, 2438, 2743, 3048, 3658, 4267, 4877 m.";
    QTest::newRow("unknown option") << QStringList { "--speed", "1200" }
                                    << "unknown option 'speed'; see 'vellaro-table --help'.";
    QTest::newRow("unknown short option")
        << QStringList { "-x" } << "unknown option 'x'; see 'vellaro-table --help'.";
    QTest::newRow("two unknown options") << QStringList { "--speed", "1", "--range",
        "2" } << "unknown options: speed, range; see 'vellaro-table --help'.";
    QTest::newRow("option without its value") << QStringList { "--velocity" }
                                              << "missing value after '--velocity'; see "
                                                 "'vellaro-table --help'.";
    QTest::newRow("value given to a switch") << QStringList { "--data=yes" }
                                             << "unexpected value after '--data'; see "
                                                "'vellaro-table --help'.";
    QTest::newRow("stray argument")
        << QStringList { "1200" } << "unexpected argument '1200'; see 'vellaro-table --help'.";
    QTest::newRow("data and forces together")
        << QStringList { "--data", "--forces" } << "choose one of --data and --forces.";
    QTest::newRow("sweep step zero") << QStringList { "--velocity", "1200:1800:0" } << step;
    QTest::newRow("one sweep too long")
        << QStringList { "--velocity", "100:4000:0.001" } << "--velocity: " + tooMany;
    QTest::newRow("two sweeps too long together")
        << QStringList { "--velocity", "100:4000:1", "--temperature", "-10:120:0.1" } << tooMany;
    QTest::newRow("written sweep of a value the file name leaves out")
        << QStringList { "--write", "--altitude", "0:2000:1000" }
        << "shots 1 and 2 would both be written to c0d50_w187d5_v1400_x0.csv.";
    QTest::newRow("written sweep of a value the file name rounds away")
        << QStringList { "--write", "--velocity", "1398:1400:0.6" }
        << "shots 2 and 3 would both be written to c0d50_w187d5_v1399_x0.csv.";
    const QString jobs = QStringLiteral("--jobs: give a whole number from 1 to 1024.");
    QTest::newRow("no jobs") << QStringList { "--jobs", "0" } << jobs;
    QTest::newRow("negative jobs") << QStringList { "--jobs=-2" } << jobs;
    QTest::newRow("jobs in words") << QStringList { "--jobs", "all" } << jobs;
    QTest::newRow("fractional jobs") << QStringList { "--jobs", "1.5" } << jobs;
    QTest::newRow("empty jobs") << QStringList { "--jobs=" } << jobs;
    QTest::newRow("more jobs than threads can be had") << QStringList { "--jobs", "1025" } << jobs;
    const QString shardForm = QStringLiteral("--shard: give K/N, two whole numbers: part K of N.");
    const QString shardRange
        = QStringLiteral("--shard: N must be from 1 to 1000000, and K from 1 to N.");
    QTest::newRow("shard without its count") << QStringList { "--shard", "2" } << shardForm;
    QTest::newRow("shard with an empty count") << QStringList { "--shard", "2/" } << shardForm;
    QTest::newRow("shard in words") << QStringList { "--shard", "one/two" } << shardForm;
    QTest::newRow("shard of three numbers") << QStringList { "--shard", "1/2/3" } << shardForm;
    QTest::newRow("negative shard") << QStringList { "--shard", "-1/2" } << shardForm;
    QTest::newRow("shard with spaces") << QStringList { "--shard", "1 / 2" } << shardForm;
    QTest::newRow("shard beyond 64 bits")
        << QStringList { "--shard", "1/99999999999999999999" } << shardForm;
    QTest::newRow("shard 0 of N") << QStringList { "--shard", "0/3" } << shardRange;
    QTest::newRow("shard past the count") << QStringList { "--shard", "4/3" } << shardRange;
    QTest::newRow("shard of no parts") << QStringList { "--shard", "0/0" } << shardRange;
    QTest::newRow("shard 1 of no parts") << QStringList { "--shard", "1/0" } << shardRange;
    QTest::newRow("more parts than shots can be")
        << QStringList { "--shard", "1/1000001" } << shardRange;
    QTest::newRow("chart of more shots than it tells apart")
        << QStringList { "--chart", "c.svg", "--velocity", "1200:1800:50" }
        << "--chart: a chart shows at most 12 shots; this run flies 13.";
    QTest::newRow("chart in a format by an unknown extension") << QStringList { "--chart",
        "c.jpg" } << "--chart: 'c.jpg' does not end in .png, .svg or .pdf.";
    QTest::newRow("chart without an extension")
        << QStringList { "--chart=chart" }
        << "--chart: 'chart' does not end in .png, .svg or .pdf.";
    QTest::newRow("chart of force tables")
        << QStringList { "--forces", "--chart", "c.png" } << "choose one of --forces and --chart.";
    QTest::newRow("written force tables of two shots") << QStringList { "--write", "--forces",
        "--caliber", "0.4:0.5:0.1" } << "shots 1 and 2 would both be written to forces.csv.";
    QTest::newRow("a model not known")
        << QStringList { "--model", "pm" } << "--model: give classic or point-mass.";
    const QString classicFactor = QStringLiteral(
        "--form-factor: the classic model has no form factor; give --model point-mass as well.");
    QTest::newRow("form factor with the default model")
        << QStringList { "--form-factor", "1.2" } << classicFactor;
    QTest::newRow("form factor with the classic model named")
        << QStringList { "--model", "classic", "--form-factor", "1" } << classicFactor;
    QTest::newRow("form factor below its range") << QStringList { "--model", "point-mass",
        "--form-factor", "0.49" } << "--form-factor: Form factor must be greater than 0.5";
    QTest::newRow("form factor above its range") << QStringList { "--model", "point-mass",
        "--form-factor", "2.01" } << "--form-factor: Form factor must be less than 2";
    QTest::newRow("form factor nan") << QStringList { "--model", "point-mass", "--form-factor",
        "nan" } << "--form-factor: Form factor is not a valid number";
    // The point-mass settings, refused with the classic model as the form factor is.
    const QString classicTail = QStringLiteral("; give --model point-mass as well.");
    QTest::newRow("drag table with the classic model") << QStringList { "--drag", "g1", "--bc",
        "0.2" } << "--drag: the classic model has no drag table" + classicTail;
    QTest::newRow("coefficient with the classic model") << QStringList { "--model", "classic",
        "--bc", "0.2" } << "--bc: the classic model has no ballistic coefficient" + classicTail;
    QTest::newRow("angle with the classic model") << QStringList { "--angle",
        "10" } << "--angle: the classic model has no shooting angle" + classicTail;
    QTest::newRow("wind direction with the classic model") << QStringList { "--wind-from",
        "90:180:90" } << "--wind-from: the classic model has no wind direction" + classicTail;
    const QStringList pointMass { "--model", "point-mass" };
    QTest::newRow("a drag table not known")
        << pointMass + QStringList { "--drag", "G1" } << "--drag: give sphere, g1 or g7.";
    QTest::newRow("G1 without a coefficient") << pointMass + QStringList { "--drag", "g1" }
                                              << "--drag: a G1 table needs the bullet's "
                                                 "ballistic coefficient; give --bc as well.";
    QTest::newRow("coefficient with the sphere")
        << pointMass + QStringList { "--bc", "0.2" }
        << "--bc: the sphere table has no ballistic coefficient; give --drag g1 or g7 as well.";
    QTest::newRow("form factor with G7")
        << pointMass + QStringList { "--drag", "g7", "--bc", "0.2", "--form-factor", "1" }
        << "--form-factor: a G7 table has no form factor; its --bc takes the form factor's "
           "place.";
    QTest::newRow("coefficient below its range")
        << pointMass + QStringList { "--drag", "g1", "--bc", "0.009" }
        << "--bc: Ballistic coefficient must be greater than 0.01";
    QTest::newRow("coefficient sweep above its range")
        << pointMass + QStringList { "--drag", "g1", "--bc", "1:2.1:0.1" }
        << "--bc: Ballistic coefficient must be less than 2";
    QTest::newRow("angle below its range")
        << pointMass + QStringList { "--angle", "-60.1" }
        << "--angle: Shooting angle must be greater than -60 deg.";
    QTest::newRow("angle in words") << pointMass + QStringList { "--angle", "up" }
                                    << "--angle: Shooting angle is not a valid number";
    QTest::newRow("wind direction of a full turn")
        << pointMass + QStringList { "--wind-from", "360" }
        << "--wind-from: Wind direction must be less than 359.9 deg.";
    QTest::newRow("wind direction below zero")
        << pointMass + QStringList { "--wind-from", "-1" }
        << "--wind-from: Wind direction must be greater than 0 deg.";
    QTest::newRow("zone below its range") << QStringList { "--point-blank", "0.9" }
                                          << "--point-blank: Vital zone must be greater than 1 in.";
    QTest::newRow("zone above its range") << QStringList { "--point-blank", "48.1" }
                                          << "--point-blank: Vital zone must be less than 48 in.";
    QTest::newRow("zone in words") << QStringList { "--point-blank", "deer" }
                                   << "--point-blank: Vital zone is not a valid number";
    QTest::newRow("minimum energy below its range")
        << QStringList { "--point-blank", "6", "--min-energy", "-1" }
        << "--min-energy: Minimum energy must be 0 ft\u00b7lb (no floor) or more.";
    QTest::newRow("minimum energy above its range")
        << QStringList { "--point-blank", "6", "--min-energy", "10001" }
        << "--min-energy: Minimum energy must be less than 10000 ft\u00b7lb.";
    QTest::newRow("minimum energy without a zone")
        << QStringList { "--min-energy", "500" } << "--min-energy: give it with --point-blank.";
    for (const char *output : { "--data", "--forces", "--write" })
        QTest::addRow("point-blank with %s", output)
            << QStringList { "--point-blank", "6", output }
            << QStringLiteral("choose one of --point-blank and %1.").arg(QLatin1String(output));
    QTest::newRow("saving a sweep") << QStringList { "--save-load", "a", "--velocity",
        "1200:1300:100" } << "--save-load: give one shot, not a sweep.";
    QTest::newRow("saving without a name")
        << QStringList { "--save-load", "" } << "--save-load: a load needs a name.";
    QTest::newRow("saving and printing data")
        << QStringList { "--save-load", "a", "--data" } << "choose one of --save-load and --data.";
    QTest::newRow("saving a load with --point-blank") << QStringList { "--save-load", "a",
        "--point-blank", "6" } << "choose one of --save-load and --point-blank.";
    QTest::newRow("two of the book's commands") << QStringList { "--list-loads", "--export-loads" }
                                                << "choose one of --list-loads and --export-loads.";
    QTest::newRow("listing with a shot's value") << QStringList { "--list-loads", "--velocity",
        "1200" } << "--list-loads takes no --velocity.";
    QTest::newRow("deleting a load taken as well")
        << QStringList { "--delete-load", "a", "--load", "a" } << "--delete-load takes no --load.";
    QTest::newRow("replace with nothing to replace")
        << QStringList { "--replace" } << "--replace: give it with --save-load or --import-loads.";
    QTest::newRow("notes with nothing saved")
        << QStringList { "--notes", "x" } << "--notes: give it with --save-load.";
    QTest::newRow("range card of a sweep") << QStringList { "--range-card", "c.pdf", "--velocity",
        "1200:1300:100" } << "--range-card: give one shot, not a sweep.";
    QTest::newRow("range card in a format by an unknown extension") << QStringList { "--range-card",
        "c.jpg" } << "--range-card: 'c.jpg' does not end in .pdf, .svg, .png or .tsv.";
    for (const char *other : { "--data", "--write", "--forces" })
        QTest::addRow("range card with %s", other)
            << QStringList { "--range-card", "c.pdf", other }
            << QStringLiteral("choose one of --range-card and %1.").arg(QLatin1String(other));
    for (const auto &[fit, measured] :
        { std::pair { "--fit-speed", "1050@50" }, std::pair { "--fit-path", "-10@100" } })
        QTest::addRow("range card with %s", fit)
            << QStringList { "--model", "point-mass", "--range-card", "c.pdf", fit, measured }
            << QStringLiteral("choose one of --range-card and %1.").arg(QLatin1String(fit));
    QTest::newRow("range card with a chart") << QStringList { "--range-card", "c.pdf", "--chart",
        "c.png" } << "choose one of --range-card and --chart.";
    QTest::newRow("range card's zone above its range") << QStringList { "--range-card", "c.pdf",
        "--point-blank", "48.1" } << "--point-blank: Vital zone must be less than 48 in.";
    QTest::newRow("range card's floor without a zone") << QStringList { "--range-card", "c.pdf",
        "--min-energy", "300" } << "--min-energy: give it with --point-blank.";
    QTest::newRow("range card of a shard") << QStringList { "--range-card", "c.pdf", "--shard",
        "1/1" } << "choose one of --range-card and --shard.";
    QTest::newRow("range card and saving a load") << QStringList { "--range-card", "c.pdf",
        "--save-load", "a" } << "choose one of --range-card and --save-load.";
    QTest::newRow("card distances without a card") << QStringList { "--card-range", "25:300:25" }
                                                   << "--card-range: give it with --range-card.";
    QTest::newRow("click without a card")
        << QStringList { "--click", "0.25moa" } << "--click: give it with --range-card.";
    QTest::newRow("card distances from the muzzle") << QStringList { "--range-card", "c.pdf",
        "--card-range", "0:300:25" } << "--card-range: distances are whole yd from 1 to 3000.";
    QTest::newRow("card distances too many")
        << QStringList { "--range-card", "c.pdf", "--card-range", "5:300:5" }
        << "--card-range: a card holds at most 30 rows; these distances give 60.";
    QTest::newRow("click without a unit") << QStringList { "--range-card", "c.pdf", "--click",
        "0.25" } << "--click: give a click and its unit, such as 0.25moa or 0.1mil.";
    QTest::newRow("click too coarse") << QStringList { "--range-card", "c.pdf", "--click", "12mil" }
                                      << "--click: Click must be less than 10 mil";
    const QStringList metricCard { "--units", "metric", "--range-card", "c.pdf" };
    QTest::newRow("metric card distances from the muzzle")
        << metricCard + QStringList { "--card-range", "0:300:25" }
        << "--card-range: distances are whole m from 1 to 3000.";
    QTest::newRow("metric card distances in tenths")
        << metricCard + QStringList { "--card-range", "22.86:91.44:22.86" }
        << "--card-range: give FROM:TO:STEP in whole m, such as 25:300:25.";
    QTest::newRow("metric card distances too many")
        << metricCard + QStringList { "--card-range", "10:320:10" }
        << "--card-range: a card holds at most 30 rows; these distances give 32.";
    QTest::newRow("metric card's zone above its range")
        << metricCard + QStringList { "--point-blank", "122" }
        << "--point-blank: Vital zone must be less than 121.9 cm.";
    QTest::newRow("metric card's floor above its range")
        << metricCard + QStringList { "--point-blank", "15", "--min-energy", "13559" }
        << "--min-energy: Minimum energy must be less than 13558 J.";
    QTest::newRow("fitting both") << pointMass
            + QStringList { "--fit-speed", "1050@50", "--fit-path", "-10@100" }
                                  << "choose one of --fit-speed and --fit-path.";
    QTest::newRow("fitting a sweep")
        << pointMass + QStringList { "--fit-speed", "1050@50", "--velocity", "1400:1500:100" }
        << "--fit-speed: give one shot, not a sweep.";
    QTest::newRow("fitting the classic model") << QStringList { "--fit-path", "-10@100" }
                                               << "--fit-path: The classic model has no drag to "
                                                  "fit; choose the point-mass model.";
    QTest::newRow("fitting a sweep of the angle")
        << pointMass + QStringList { "--fit-speed", "1050@50", "--angle", "0:10:5" }
        << "--fit-speed: give one shot, not a sweep.";
    QTest::newRow("fitting and printing data")
        << pointMass + QStringList { "--fit-speed", "1050@50", "--data" }
        << "choose one of --fit-speed and --data.";
    QTest::newRow("fitting and charting")
        << pointMass + QStringList { "--fit-speed", "1050@50", "--chart", "a.png" }
        << "choose one of --fit-speed and --chart.";
    QTest::newRow("fit without a distance")
        << pointMass + QStringList { "--fit-speed", "1050" }
        << "--fit-speed: give the value and the distance in yards as VALUE@DISTANCE, e.g. "
           "1050@50.";
    QTest::newRow("fit at part of a yard")
        << pointMass + QStringList { "--fit-speed", "1050@50.5" }
        << "--fit-speed: Distance is not a whole number of yards";
    QTest::newRow("fit past the table") << pointMass + QStringList { "--fit-speed", "300@400" }
                                        << "--fit-speed: Distance must be less than 395 yd.";
    QTest::newRow("fit speed in words") << pointMass + QStringList { "--fit-speed", "fast@50" }
                                        << "--fit-speed: Speed is not a valid number";
    QTest::newRow("fit a group at the sight-in")
        << pointMass + QStringList { "--fit-path", "0@50" }
        << "--fit-path: A group's height fits the drag only past the sight-in distance "
           "(50 yd).";
    // The limits' speeds from an independent run: 1227.09 and 888.15 ft/s.
    QTest::newRow("fit out of reach") << pointMass + QStringList { "--fit-speed", "1300@50" }
                                      << "--fit-speed: No form factor from 0.500 to 2.000 gives "
                                         "1300 ft/s at 50 yd; they give 888 to 1227 ft/s.";
    // No flight that still reaches 300 yd within its two seconds is slower
    // there than 224 ft/s (the table at a form factor of 1.93522).
    QTest::newRow("fit slower than the flights reaching the distance")
        << pointMass + QStringList { "--fit-speed", "200@300" }
        << "--fit-speed: No form factor from 0.500 to 2.000 gives 200 ft/s at 300 yd; they give "
           "224 to 747 ft/s.";
    // In metric, at whole metres in m/s or cm: 369.48 and 261.58 m/s at 50 m
    // from an independent run.
    const QStringList metricPointMass = pointMass + QStringList { "--units", "metric" };
    QTest::newRow("metric fit out of reach")
        << metricPointMass + QStringList { "--fit-speed", "370@50" }
        << "--fit-speed: No form factor from 0.500 to 2.000 gives 370 m/s at 50 m; they give "
           "262 to 369 m/s.";
    QTest::newRow("metric fit without a distance")
        << metricPointMass + QStringList { "--fit-path", "-16.5" }
        << "--fit-path: give the value and the distance in metres as VALUE@DISTANCE, e.g. "
           "-16.5@100.";
    QTest::newRow("metric fit at part of a metre")
        << metricPointMass + QStringList { "--fit-speed", "320@45.72" }
        << "--fit-speed: Distance is not a whole number of metres";
    QTest::newRow("metric fit past the table")
        << metricPointMass + QStringList { "--fit-speed", "100@396" }
        << "--fit-speed: Distance must be less than 395 m.";
    QTest::newRow("metric fit faster than a muzzle velocity may be")
        << metricPointMass + QStringList { "--fit-speed", "1220@50" }
        << "--fit-speed: Speed must be less than 1219 m/s";
    QTest::newRow("metric fit a group at the sight-in")
        << metricPointMass + QStringList { "--sight-distance", "60", "--fit-path", "-5@60" }
        << "--fit-path: A group's height fits the drag only past the sight-in distance (60 m).";
    QTest::newRow("notes of 10001 characters") << QStringList { "--save-load", "x", "--notes",
        QString(10001, QLatin1Char('n')) } << "--notes: notes longer than 10000 characters.";
    // Where several rules refuse a run, the one the user is told, as the
    // program has always told it.
    QTest::newRow("two outputs and a value refused: the value") << QStringList { "--range-card",
        "c.pdf", "--data", "--velocity", "5000" } << "--velocity: MV must be less than 4000 fps";
    QTest::newRow("a chart of force tables and a value refused: the value")
        << QStringList { "--forces", "--chart", "c.png", "--velocity", "5000" }
        << "--velocity: MV must be less than 4000 fps";
    QTest::newRow("a chart of force tables and a model not known: the model")
        << QStringList { "--forces", "--chart", "c.png", "--model", "pm" }
        << "--model: give classic or point-mass.";
    QTest::newRow("a card's click without the card and a value refused: the value")
        << QStringList { "--click", "0.1mil", "--velocity", "5000" }
        << "--velocity: MV must be less than 4000 fps";
    QTest::newRow("a fit and a save of a sweep: the fit") << pointMass
            + QStringList { "--save-load", "a", "--fit-speed", "1050@50", "--velocity",
                  "1200:1300:100" } << "--fit-speed: give one shot, not a sweep.";
    QTest::newRow("a card and a fit of a sweep: the fit") << pointMass
            + QStringList { "--range-card", "c.pdf", "--fit-speed", "1050@50", "--velocity",
                  "1200:1300:100" } << "--fit-speed: give one shot, not a sweep.";
    QTest::newRow("a card of a sweep into an unknown format: the sweep")
        << QStringList { "--range-card", "c.jpg", "--velocity", "1200:1300:100" }
        << "--range-card: give one shot, not a sweep.";
    QTest::newRow("two of the book's commands with --replace: the commands")
        << QStringList { "--list-loads", "--delete-load", "a", "--replace" }
        << "choose one of --list-loads and --delete-load.";
    QTest::newRow("a listing with --replace: --replace") << QStringList { "--list-loads",
        "--replace" } << "--replace: give it with --save-load or --import-loads.";
    QTest::newRow("a save with data and notes too long: the notes")
        << QStringList { "--save-load", "a", "--data", "--notes", QString(10001, QLatin1Char('n')) }
        << "--notes: notes longer than 10000 characters.";
    QTest::newRow("jobs refused and a fit with data: the jobs") << QStringList { "--jobs", "0",
        "--fit-speed", "x", "--data" } << "--jobs: give a whole number from 1 to 1024.";
    QTest::newRow("data and forces with units not known: data and forces")
        << QStringList { "--units", "si", "--data", "--forces" }
        << "choose one of --data and --forces.";
    QTest::newRow("a form factor and a table with the classic model: the form factor")
        << QStringList { "--form-factor", "1", "--drag", "g1" }
        << "--form-factor: the classic model has no form factor; give --model point-mass as "
           "well.";
    QTest::newRow("a coefficient out of range with the classic model: the range")
        << QStringList { "--bc", "5" } << "--bc: Ballistic coefficient must be less than 2";
    QTest::newRow("a table not known and a form factor out of range: the table")
        << pointMass + QStringList { "--drag", "G1", "--bc", "0.2", "--form-factor", "3" }
        << "--drag: give sphere, g1 or g7.";
    // A bullet's length and twist: a bullet's table only, and both together.
    const QStringList bullet = pointMass + QStringList { "--drag", "g1", "--bc", "0.2" };
    const QStringList spun { "--length", "1", "--twist", "28" };
    QTest::newRow("a length and twist with the classic model")
        << spun
        << "--length: a round ball needs no spin to fly point first; give --model point-mass and "
           "--drag g1 or g7 for a bullet.";
    QTest::newRow("a twist with the sphere")
        << pointMass + QStringList { "--twist", "28" }
        << "--twist: a round ball needs no spin to fly point first; give --drag g1 or g7 for a "
           "bullet.";
    QTest::newRow("a left twist with the classic model")
        << QStringList { "--twist-left" }
        << "--twist-left: a round ball needs no spin to fly point first; give --model point-mass "
           "and --drag g1 or g7 for a bullet.";
    QTest::newRow("a length without a twist") << bullet + QStringList { "--length", "1" }
                                              << "--length: give the barrel's --twist as well.";
    QTest::newRow("a twist sweep without a length")
        << bullet + QStringList { "--twist", "28:48:10" }
        << "--twist: give the bullet's --length as well.";
    QTest::newRow("a left twist without a twist")
        << bullet + QStringList { "--length", "1", "--twist-left" }
        << "--length: give the barrel's --twist as well.";
    QTest::newRow("a left hand alone") << bullet + QStringList { "--twist-left" }
                                       << "--twist-left: give the barrel's --twist as well.";
    QTest::newRow("a length past 3 in")
        << bullet + QStringList { "--length", "3.5", "--twist", "28" }
        << "--length: Bullet length must be less than 3 in.";
    QTest::newRow("a twist below 1:3") << bullet + QStringList { "--length", "1", "--twist", "2.5" }
                                       << "--twist: Twist must be greater than 3 in.";
    // 3 in is 76.2 mm, the metric field's whole millimetres from 77.
    QTest::newRow("a metric twist of 76.2 mm")
        << bullet + QStringList { "--units", "metric", "--length", "25", "--twist", "76.2" }
        << "--twist: Twist must be greater than 77 mm.";
    QTest::newRow("a length refused before the round ball") << QStringList { "--length", "0",
        "--twist", "28" } << "--length: Bullet length must be greater than 0.1 in.";
    QTest::newRow("stability without a twist") << bullet + QStringList { "--stability" }
                                               << "--stability: give the bullet's --length and "
                                                  "--twist, with --model point-mass and --drag g1 "
                                                  "or g7.";
    QTest::newRow("stability with the data file")
        << bullet + spun + QStringList { "--stability", "--data" }
        << "choose one of --stability and --data.";
    QTest::newRow("stability with a point-blank line")
        << bullet + spun + QStringList { "--stability", "--point-blank", "6" }
        << "choose one of --stability and --point-blank.";
}

void TestCli::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run refused = run(arguments);
    QCOMPARE(refused.status, kTableRefused);
    QCOMPARE(refused.err, "vellaro-table: " + message.toUtf8() + '\n');
    QCOMPARE(refused.out, QByteArray());
    // Together with the empty output this shows that a request is refused as a whole, before a
    // table is printed or a file is made, even where the first shots of a sweep would have been
    // fine.
    QCOMPARE(dir.files(), QStringList());
}

void TestCli::refusalSentences_data()
{
    // Fills the columns option, text and sentence that the test fetches.
    // metricRefusalSentences_data calls the same function with the metric fields.
    addRefusalSentenceRows();
}

void TestCli::refusalSentences()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    // Both as a value and as a sweep's start.
    for (const QString &value : { text, text + QStringLiteral(":1:1") }) {
        const Run refused = run({ QStringLiteral("--") + option, value });
        QCOMPARE(refused.status, kTableRefused);
        // One sentence serves both forms of the value, so a value refused alone must be refused in
        // the same words where it begins a sweep.
        QCOMPARE(refused.err,
            QStringLiteral("vellaro-table: --%1: %2\n").arg(option, sentence).toUtf8());
        QCOMPARE(refused.out, QByteArray());
    }
}

// The measured air's values as --pressure, --sea-level-pressure and
// --humidity (given with a pressure) give them, in both unit systems.
void TestCli::airRefusalSentences_data()
{
    QTest::addColumn<QStringList>("before"); // the other options
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    const auto add = [](const QStringList &before, const RefusalField &f, const char *option) {
        const QString units
            = before.contains(QStringLiteral("metric")) ? QStringLiteral("metric ") : QString();
        QTest::addRow("%s%s not a number", qPrintable(units), option)
            << before << QString::fromLatin1(option) << QStringLiteral("abc")
            << QString::fromUtf8(f.notANumber);
        QTest::addRow("%s%s below its range", qPrintable(units), option)
            << before << QString::fromLatin1(option) << QString::fromLatin1(f.below)
            << QString::fromUtf8(f.belowLower);
        QTest::addRow("%s%s above its range", qPrintable(units), option)
            << before << QString::fromLatin1(option) << QString::fromLatin1(f.above)
            << QString::fromUtf8(f.aboveUpper);
    };
    const QStringList withPressure { "--pressure", "25" };
    const QStringList metric { "--units", "metric" };
    add({}, kAirRefusalFields[0], "pressure");
    add({}, kAirRefusalFields[0], "sea-level-pressure");
    add(withPressure, kAirRefusalFields[1], "humidity");
    add(metric, kMetricAirRefusalFields[0], "pressure");
    add(metric, kMetricAirRefusalFields[0], "sea-level-pressure");
    add(metric + QStringList { "--pressure", "900" }, kMetricAirRefusalFields[1], "humidity");
}

void TestCli::airRefusalSentences()
{
    QFETCH(QStringList, before);
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    // Both as a value and as a sweep's start.
    for (const QString &value : { text, text + QStringLiteral(":2000:1") }) {
        InTemporaryDirectory dir;
        const Run refused = run(before + QStringList { QStringLiteral("--") + option, value });
        QCOMPARE(refused.status, kTableRefused);
        QCOMPARE(refused.err,
            QStringLiteral("vellaro-table: --%1: %2\n").arg(option, sentence).toUtf8());
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(dir.files(), QStringList());
    }
}

// What a run with a measured air prints: the lines given, whole, must be
// among its output's, and the refusals of the options that do not go
// together. Densities by an independent script of the CIPM-2007 formula.
void TestCli::measuredAir_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines"); // of standard output, or the refusal
    const QString air = QStringLiteral(
        "Air: station pressure 25.12 inHg, humidity 40 %, density 1.0029 kg/m\u00b3, density "
        "altitude 6678 ft");
    QTest::newRow("a station pressure's line before the header")
        << QStringList { "--pressure", "25.12", "--humidity", "40" } << kTableDone
        << QStringList { air,
               QStringLiteral(
                   "     Yards        Vel        Fpe       Drop      Drift        TOF") };
    QTest::newRow("the sweep's shot line names the pressure and humidity")
        << QStringList { "--pressure", "25.12", "--humidity", "40:50:10" } << kTableDone
        << QStringList { QStringLiteral("# caliber 0.50 weight 187.5 velocity 1400 sight-height "
                                        "1.0 sight-distance 50 wind 0 altitude 0 temperature 70 "
                                        "pressure 25.12 humidity 40"),
               air };
    QTest::newRow("a sea-level pressure's shot line names it")
        << QStringList { "--sea-level-pressure", "30.01:30.02:0.01", "--altitude", "5000",
               "--humidity", "40" }
        << kTableDone
        << QStringList { QStringLiteral("# caliber 0.50 weight 187.5 velocity 1400 sight-height "
                                        "1.0 sight-distance 50 wind 0 altitude 5000 temperature "
                                        "52 sea-level-pressure 30.01 humidity 40"),
               QStringLiteral("Air: sea-level pressure 30.01 inHg at 5000 ft, humidity 40 %, "
                              "density 1.0334 kg/m\u00b3, density altitude 5699 ft") };
    QTest::newRow("metric: hPa and metres, after the units' line")
        << QStringList { "--units", "metric", "--sea-level-pressure", "1016.3", "--altitude",
               "1524", "--humidity", "40" }
        << kTableDone
        << QStringList { QStringLiteral("Metres, metres per second, joules, centimetres, seconds"),
               QStringLiteral("Air: sea-level pressure 1016.3 hPa at 1524 m, humidity 40 %, "
                              "density 1.0334 kg/m\u00b3, density altitude 1737 m") };
    QTest::newRow("--point-blank's columns name the air after the temperature")
        << QStringList { "--pressure", "25.12", "--humidity", "40", "--point-blank", "6" }
        << kTableDone
        << QStringList { QStringLiteral(
               "caliber\tweight\tvelocity\tsight-height\tsight-distance\twind\taltitude\t"
               "temperature\tpressure\thumidity\tzone\tmin-energy\tsight-in\tnear-limit\t"
               "far-limit\thighest\thighest-at\tnear-zero\tfar-zero\tat-50\tat-100\t"
               "energy-range\teffective-range") };
    QTest::newRow("a humidity alone")
        << QStringList { "--humidity", "40" } << kTableRefused
        << QStringList { QStringLiteral("vellaro-table: --humidity: the altitude's standard air "
                                        "has no humidity; give --pressure or --sea-level-pressure "
                                        "as well.") };
    QTest::newRow("both pressures")
        << QStringList { "--pressure", "25", "--sea-level-pressure", "30" } << kTableRefused
        << QStringList { QStringLiteral(
               "vellaro-table: choose one of --pressure and --sea-level-pressure.") };
}

void TestCli::measuredAir()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    InTemporaryDirectory dir;
    const Run ran = run(arguments);
    QCOMPARE(ran.status, status);
    const QStringList printed
        = QString::fromUtf8(status == kTableDone ? ran.out : ran.err).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line));
    if (status != kTableDone)
        QCOMPARE(ran.out, QByteArray());
}

void TestCli::sweeps_data()
{
    // Each shot's output must be its label followed by what the shot alone prints.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<QStringList>>("shots");
    QTest::addColumn<QList<QByteArray>>("labels");

    QList<QStringList> shots;
    QList<QByteArray> labels;
    for (int velocity = 1200; velocity <= 1800; velocity += 50) {
        const QString text = QString::number(velocity);
        shots.append({ QStringLiteral("--velocity"), text });
        labels.append(sweepLabel({ { QStringLiteral("velocity"), text } }));
    }
    QCOMPARE(shots.size(), 13);
    QTest::newRow("velocity 1200:1800:50 flies 13 shots")
        << QStringList { "--velocity", "1200:1800:50" } << shots << labels;

    QTest::newRow("an end a rounding error short still counts")
        << QStringList { "--wind", "0:0.3:0.1" }
        << QList<QStringList> { { "--wind", "0" }, { "--wind", "0.1" }, { "--wind", "0.2" },
               { "--wind", "0.3" } }
        << QList<QByteArray> { sweepLabel({ { "wind", "0.0" } }), sweepLabel({ { "wind", "0.1" } }),
               sweepLabel({ { "wind", "0.2" } }), sweepLabel({ { "wind", "0.3" } }) };

    QTest::newRow("the first option varies slowest; weight and temperature follow")
        << QStringList { "--caliber", "0.40:0.50:0.10", "--altitude", "0:1000:1000", "--data" }
        << QList<QStringList> { { "--caliber", "0.4", "--data" },
               { "--caliber", "0.4", "--altitude", "1000", "--data" },
               { "--caliber", "0.5", "--data" },
               { "--caliber", "0.5", "--altitude", "1000", "--data" } }
        << QList<QByteArray> { sweepLabel({ { "caliber", "0.40" }, { "weight", "96.0" } }),
               sweepLabel({ { "caliber", "0.40" }, { "weight", "96.0" }, { "altitude", "1000" },
                   { "temperature", "66" } }),
               sweepLabel({}), sweepLabel({ { "altitude", "1000" }, { "temperature", "66" } }) };

    QTest::newRow("altitude sweep along the list's wide steps")
        << QStringList { "--altitude", "8000:12000:2000", "--temperature", "40" }
        << QList<QStringList> { { "--altitude", "8000", "--temperature", "40" },
               { "--altitude", "10000", "--temperature", "40" },
               { "--altitude", "12000", "--temperature", "40" } }
        << QList<QByteArray> { sweepLabel({ { "altitude", "8000" }, { "temperature", "40" } }),
               sweepLabel({ { "altitude", "10000" }, { "temperature", "40" } }),
               sweepLabel({ { "altitude", "12000" }, { "temperature", "40" } }) };

    QTest::newRow("force tables of a calibre sweep")
        << QStringList { "--forces", "--caliber", "0.5:0.6:0.1" }
        << QList<QStringList> { { "--forces" }, { "--forces", "--caliber", "0.6" } }
        << QList<QByteArray> { sweepLabel({}),
               sweepLabel({ { "caliber", "0.60" }, { "weight", "324.0" } }) };

    QTest::newRow("a sweep of one shot has no label")
        << QStringList { "--velocity", "1200:1249:50" }
        << QList<QStringList> { { "--velocity", "1200" } } << QList<QByteArray> { "" };
}

void TestCli::sweeps()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<QStringList>, shots);
    QFETCH(QList<QByteArray>, labels);
    // Joins each label to the output of its shot flown alone, with nothing between them, so an
    // extra blank line or a heading left out in the sweep would fail.
    QByteArray expected;
    for (qsizetype n = 0; n < shots.size(); ++n)
        expected += labels[n] + run(shots[n]).out;
    const Run sweep = run(arguments);
    QCOMPARE(sweep.status, kTableDone);
    QCOMPARE(sweep.err, QByteArray());
    QCOMPARE(sweep.out, expected);
}

void TestCli::writtenFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    // For each file, the options whose printed output it must hold.
    QTest::addColumn<QList<QStringList>>("contents");
    // Names are built from calibre, weight, velocity and wind, with d for the decimal point: 0.50
    // in, 187.5 gr, 1200 ft/s and 7 mph give c0d50_w187d5_v1200_x7.csv.
    QTest::newRow("one data file per shot of a sweep")
        << QStringList { "--write", "--velocity", "1200:1300:50", "--wind", "7" }
        << QStringList { "c0d50_w187d5_v1200_x7.csv", "c0d50_w187d5_v1250_x7.csv",
               "c0d50_w187d5_v1300_x7.csv" }
        << QList<QStringList> { { "--data", "--velocity", "1200", "--wind", "7" },
               { "--data", "--velocity", "1250", "--wind", "7" },
               { "--data", "--velocity", "1300", "--wind", "7" } };
    // --write without --forces writes the data files, so adding --data changes neither the name
    // nor the content.
    QTest::newRow("--data changes nothing")
        << QStringList { "--write", "--data", "--caliber", "0.36" }
        << QStringList { "c0d36_w70d0_v1400_x0.csv" }
        << QList<QStringList> { { "--data", "--caliber", "0.36" } };
    QTest::newRow("force table of one shot")
        << QStringList { "--write", "--forces", "--altitude", "9000" }
        << QStringList { "forces.csv" }
        << QList<QStringList> { { "--forces", "--altitude", "9000" } };
}

void TestCli::writtenFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QList<QStringList>, contents);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run write = run(arguments);
    QCOMPARE(write.status, kTableDone);
    QCOMPARE(write.err, QByteArray());
    // The same list is compared with the names printed and with the directory, so a row must hold
    // its files in an order that is both the order of the shots and the order of files().
    QCOMPARE(write.out, files.join(QLatin1Char('\n')).toUtf8() + '\n');
    QCOMPARE(dir.files(), files);
    for (qsizetype n = 0; n < files.size(); ++n)
        QCOMPARE(readFile(files[n]), run(contents[n]).out);
}

void TestCli::writeFailureIsReported()
{
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    // A directory in the way cannot be opened as a file, even by root.
    QVERIFY(QDir::current().mkdir(QStringLiteral("c0d50_w187d5_v1450_x0.csv")));
    const Run write = run({ "--write", "--velocity", "1400:1500:50" });
    QCOMPARE(write.status, kTableWriteFailed);
    // The first of three shots is written and its name printed before the second fails. The third
    // is not tried: its file is missing in the last check, and the error names the second alone.
    QCOMPARE(write.out, QByteArray("c0d50_w187d5_v1400_x0.csv\n"));
    QCOMPARE(write.err,
        QByteArray("vellaro-table: could not write 'c0d50_w187d5_v1450_x0.csv': Is a directory\n"));
    QCOMPARE(dir.files(), QStringList { "c0d50_w187d5_v1400_x0.csv" });
}

void TestCli::chartOfEachShot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("names");  // each shot's in the legend
    QTest::addColumn<QStringList>("titles"); // of the range axis and the speed panel
    const QStringList imperial { "Range (yd)", "Speed (ft/s)" };
    QTest::newRow("one shot") << QStringList {} << QStringList { "0.50 in · 187.5 gr · 1400 ft/s" }
                              << imperial;
    QTest::newRow("a sweep of three velocities")
        << QStringList { "--velocity", "1200:1600:200" }
        << QStringList { "1200 ft/s", "1400 ft/s", "1600 ft/s" } << imperial;
    // 1200 to 1750 in steps of 50 is 12 shots.
    QStringList twelve;
    for (int velocity = 1200; velocity <= 1750; velocity += 50)
        twelve.append(QStringLiteral("%1 ft/s").arg(velocity));
    QTest::newRow("twelve shots, the most a chart takes")
        << QStringList { "--velocity", "1200:1750:50" } << twelve << imperial;
    QStringList secondHalf;
    for (int velocity = 1500; velocity <= 1800; velocity += 50)
        secondHalf.append(QStringLiteral("%1 ft/s").arg(velocity));
    // The whole sweep has 13 shots, more than a chart takes, but the limit counts the shots this
    // run flies. Half 2 of 2 holds shots 6 to 12 counted from 0, that is 1500 to 1800 ft/s, seven
    // in all.
    QTest::newRow("the shots of one shard of a longer sweep")
        << QStringList { "--velocity", "1200:1800:50", "--shard", "2/2" } << secondHalf << imperial;
    // The legend names what differs between the shots. The velocity is the same in all four, so it
    // is left out here, while a single shot is named by calibre, weight and velocity.
    QTest::newRow("two calibres in two winds")
        << QStringList { "--caliber", "0.4:0.5:0.1", "--wind", "0:10:10", "--data" }
        << QStringList { "0.40 in · 96.0 gr · wind 0 mph", "0.40 in · 96.0 gr · wind 10 mph",
               "0.50 in · 187.5 gr · wind 0 mph", "0.50 in · 187.5 gr · wind 10 mph" }
        << imperial;
    QTest::newRow("metric units") << QStringList { "--units", "metric", "--velocity",
        "400:500:100" } << QStringList { "400 m/s", "500 m/s" }
                                  << QStringList { "Range (m)", "Speed (m/s)" };
}

void TestCli::chartOfEachShot()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, names);
    QFETCH(QStringList, titles);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run charted = run(arguments + QStringList { "--chart", "chart.svg" });
    QCOMPARE(charted.status, kTableDone);
    QCOMPARE(charted.err, QByteArray());
    // The chart comes on top of what the run prints anyway.
    QCOMPARE(charted.out, run(arguments).out);
    QCOMPARE(dir.files(), QStringList { "chart.svg" });

    const SvgDrawing drawing = readSvg(QStringLiteral("chart.svg"));
    const QList<SvgLine> series = seriesLines(drawing);
    const int shots = int(names.size());
    // Three panels with one line per shot each. The lines come panel by panel, so the first block
    // of them holds the path line of every shot.
    QCOMPARE(series.size(), 3 * shots); // path, drift and speed
    // A set drops duplicates, so its size equals the number of shots only if no two path lines
    // share both colour and dash pattern.
    QSet<QString> styles;
    for (int n = 0; n < shots; ++n)
        styles.insert(series[n].stroke + QLatin1Char('/') + series[n].dashes);
    QCOMPARE(styles.size(), shots);
    for (const QString &text : names + titles)
        QVERIFY2(drawing.texts.contains(text), qPrintable(text));
}

void TestCli::chartFileNamedOrRefused()
{
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    // With --write the chart's name follows the data files'.
    const Run written = run({ "--write", "--velocity", "1200:1300:100", "--chart", "c.PDF" });
    QCOMPARE(written.status, kTableDone);
    // The extension is accepted in capitals and the name is kept as typed. The test for the file's
    // first bytes shows that the content is a PDF and not just named so.
    QCOMPARE(
        written.out, QByteArray("c0d50_w187d5_v1200_x0.csv\nc0d50_w187d5_v1300_x0.csv\nc.PDF\n"));
    QVERIFY(readFile(QStringLiteral("c.PDF")).startsWith("%PDF-"));
    // A chart that cannot be written comes after the table, which stands.
    const Run failed = run({ "--chart", "missing/c.png" });
    QCOMPARE(failed.status, kTableWriteFailed);
    // The table was printed in full before the chart was tried, so the output is that of a run
    // without a chart even though the status reports a failure.
    QCOMPARE(failed.out, run({}).out);
    QCOMPARE(failed.err,
        QByteArray("vellaro-table: could not write 'missing/c.png': No such file or directory\n"));
}

void TestCli::chartNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("image");         // the file the run must draw, if any
    QTest::addColumn<bool>("runtimeDirectory"); // XDG_RUNTIME_DIR set
    QTest::newRow("a table starts no GUI")
        << QStringList { "--velocity", "1300" } << QString() << true;
    QTest::newRow("a chart draws offscreen") << QStringList { "--velocity", "1300", "--chart",
        "c.png" } << QStringLiteral("c.png") << true;
    // As from cron: Qt would warn and make runtime-USER in the temporary
    // directory.
    QTest::newRow("a chart without a runtime directory, quietly") << QStringList { "--velocity",
        "1300", "--chart", "c.png" } << QStringLiteral("c.png") << false;
}

void TestCli::chartNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, image);
    QFETCH(bool, runtimeDirectory);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A platform that cannot start here: any GUI application would abort.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Selects the X11 platform and then takes the display away, so a program that started a GUI
    // with the platform from its environment would end with an error.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (runtimeDirectory) {
        // The temporary directory serves as the runtime directory too. QTemporaryDir makes it
        // accessible to its owner alone, as Qt asks of a runtime directory.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    } else {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Points the place where Qt would make its own runtime directory at dir, so that such a
        // directory would show up in the listing at the end of the test.
        environment.insert(QStringLiteral("TMPDIR"), dir.path());
    }
    // And a table alone must not even look for a platform plugin.
    if (image.isEmpty())
        environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(VELLARO_TABLE_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    // With QT_DEBUG_PLUGINS set Qt reports its search for plugins on standard error, so for the
    // row without an image an empty stream also means that none was looked for.
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), kTableDone);
    QVERIFY(process.readAllStandardOutput().startsWith("     Yards"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        image.isEmpty() ? QStringList() : QStringList { image });
    if (!image.isEmpty())
        QCOMPARE(QImage(dir.filePath(image)).size(), QSize(960, 720));
}

void TestCli::parsedWithoutPrinting()
{
    // The request as read, before anything is flown or printed.
    const ParsedRequest shard = parseRequest({ "vellaro-table", "--write", "--jobs", "3",
        "--velocity", "1000:1600:100", "--shard", "2/3", "--chart", "c.svg" });
    // The parsed result holds one of two types, a Request to fly or an EarlyExit. get_if gives
    // null for the one it does not hold, so the pointer is checked before it is used.
    const Request *request = std::get_if<Request>(&shard);
    QVERIFY(request);
    // --data was not given: --write by itself means data files.
    QCOMPARE(request->output, Output::Data);
    QVERIFY(request->write);
    QCOMPARE(request->jobs, 3);
    // 7 shots in 3 parts: 0-1, 2-3, 4-6.
    QCOMPARE(request->count, qsizetype(7));
    // first is included and end is not, both counted from 0 over the whole sweep. Part 2 of 3
    // holds shots 2 and 3, so first is 2 and end is 4, while count stays at the 7 shots of the
    // sweep.
    QCOMPARE(request->first, qsizetype(2));
    QCOMPARE(request->end, qsizetype(4));
    QCOMPARE(request->chartFile, QStringLiteral("c.svg"));

    // How a run ends instead: the bytes, their stream and the status.
    const ParsedRequest version = parseRequest({ "vellaro-table", "--wind", "61", "--version" });
    const EarlyExit *printed = std::get_if<EarlyExit>(&version);
    QVERIFY(printed);
    // A wind of 61 is out of range, yet --version wins and the run ends well. The same wind
    // without it is refused below.
    QCOMPARE(printed->status, kTableDone);
    QCOMPARE(printed->stream, Stream::Out);
    QCOMPARE(printed->text, QByteArray("vellaro-table " VELLARO_PROJECT_VERSION "\n"));
    const ParsedRequest refused = parseRequest({ "vellaro-table", "--wind", "61" });
    const EarlyExit *refusal = std::get_if<EarlyExit>(&refused);
    QVERIFY(refusal);
    QCOMPARE(refusal->status, kTableRefused);
    QCOMPARE(refusal->stream, Stream::Err);
    QCOMPARE(refusal->text, QByteArray("vellaro-table: --wind: Wind must be less than 60 mph\n"));
}

void TestCli::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each must stand in the help, where runs of white space count as one space.
    QTest::addColumn<QStringList>("passages");
    QTest::newRow("options and sweeps")
        << QStringList { "--help" } << QStringList { "--sight-distance <value>", "FROM:TO:STEP" };
    QTest::newRow("the altitudes")
        << QStringList { "--help" }
        << QStringList { "--altitude <value> Altitude in feet, one of 0, "
                         "1000, 2000, 3000, 4000, 5000, 6000, 7000, "
                         "8000, 9000, 10000, 12000, 14000, 16000;" };
    // Each passage ends with a blank so that the number before it is complete: without it, "0.05
    // to 1.5" would also be found in a help that said 0.05 to 1.55.
    QTest::newRow("the range of each typed value")
        << QStringList { "-h" }
        << QStringList { "--caliber <value> Calibre in inches, 0.05 to 1.5 ",
               "--weight <value> Weight in grains, 1 to 7000 ",
               "--velocity <value> Muzzle velocity in ft/s, 100 to 4000 ",
               "--sight-height <value> Front sight above the bore centre in inches, 0 to 12 ",
               "--sight-distance <value> Sight-in distance in yards, 5 to 200 ",
               "--wind <value> Cross wind in mph, 0 to 60 ",
               "--temperature <value> Temperature in degrees F, -10 to 120 " };
    QTest::newRow("models, point-blank and the load book")
        << QStringList { "--help" }
        << QStringList { "--model <name>",
               "--form-factor <F> Scales the point-mass model's sphere drag, "
               "0.5 to 2 (default 1).",
               "--drag <table>", "--bc <value>", "0.01 to 2", "--angle <value>", "-60 to 60",
               "--wind-from <value>", "0 to 359.9", "--point-blank <ZONE>", "(1 to 48)",
               "--min-energy <E>", "0 to 10000", "--load <name>", "--save-load <name>",
               "--list-loads", "--delete-load <name>", "--export-loads", "--import-loads <file>",
               "--book <file>", "--replace", "ending in ' model point-mass'" };
    QTest::newRow("the range card")
        << QStringList { "--help" }
        << QStringList { "--range-card <file>", "--card-range <FROM:TO:STEP>", "default 25:300:25",
               "--click <value>", "0.25moa or 0.1mil" };
    // The value is refused when it stands alone, so this row shows that a request for help is met
    // before the values are judged.
    QTest::newRow("help before a refused value")
        << QStringList { "--velocity", "nan", "--help" } << QStringList { "--velocity <value>" };
}

void TestCli::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, passages);
    const Run help = run(arguments);
    QCOMPARE(help.status, kTableDone);
    QCOMPARE(help.err, QByteArray());
    // The help is broken into lines and indented. simplified() turns each run of white space into
    // one blank, so a passage is found wherever its lines happen to break.
    const QString text = QString::fromUtf8(help.out).simplified();
    for (const QString &passage : passages)
        QVERIFY2(text.contains(passage), qPrintable(passage));
}

void TestCli::version_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("long") << QStringList { "--version" };
    QTest::newRow("short") << QStringList { "-v" };
    QTest::newRow("before a refused value") << QStringList { "--wind", "61", "--version" };
}

void TestCli::version()
{
    QFETCH(QStringList, arguments);
    const Run version = run(arguments);
    QCOMPARE(version.status, kTableDone);
    QCOMPARE(version.err, QByteArray());
    // The version CMake's project() gives.
    QCOMPARE(version.out, QByteArray("vellaro-table " VELLARO_PROJECT_VERSION "\n"));
}

void TestCli::executable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("a sweep of tables")
        << QStringList { "--velocity", "1200:1800:300" } << kTableDone;
    QTest::newRow("a refused value") << QStringList { "--wind", "61" } << kTableRefused;
    QTest::newRow("an unknown option") << QStringList { "--bogus" } << kTableRefused;
    // Qt's own options are not vellaro-table's, with a chart or without.
    QTest::newRow("Qt's -platform, with a chart")
        << QStringList { "-platform", "xcb", "--chart", "c.png" } << kTableRefused;
    QTest::newRow("Qt's -reverse") << QStringList { "-reverse" } << kTableRefused;
    QTest::newRow("Qt's -reverse, with a chart")
        << QStringList { "-reverse", "--chart", "c.png" } << kTableRefused;
    QTest::newRow("a refused chart")
        << QStringList { "--velocity", "0:4000:100", "--chart", "c.png" } << kTableRefused;
}

void TestCli::executable()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // As from cron: no runtime directory, where Qt would warn and make one
    // under the temporary directory.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(VELLARO_TABLE_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // The same arguments run within this process must give the same bytes on both streams. This is
    // what lets the other tests use run() in place of a process.
    const Run inProcess = run(arguments);
    QCOMPARE(process.readAllStandardOutput(), inProcess.out);
    QCOMPARE(process.readAllStandardError(), inProcess.err);
    // No row leaves a file: the one that succeeds prints tables, and the ones that ask for a chart
    // are refused before it is drawn.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

// Where a test sends a program's standard output.
enum class StandardOutput { Pipe, Null, FullDevice, File };

void TestCli::executableWriteFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StandardOutput>("output");
    QTest::addColumn<int>("sizeLimit"); // the bytes a file may hold, when not 0
    QTest::addColumn<QByteArray>("err");
    // What c0d50_w187d5_v1400_x0.csv holds afterwards; it held "earlier\n".
    QTest::addColumn<QByteArray>("dataFile");
    // The text of the system's error for a full device. The rows with StandardOutput::FullDevice
    // share it, whichever output was being written.
    const QByteArray full(
        "vellaro-table: could not write standard output: No space left on device\n");
    const QByteArray earlier("earlier\n");
    QTest::newRow("data file beyond the file-size limit")
        << QStringList { "--write" } << StandardOutput::Pipe << 100
        << QByteArray(
               "vellaro-table: could not write 'c0d50_w187d5_v1400_x0.csv': File too large\n")
        << earlier;
    QTest::newRow("chart beyond the file-size limit")
        << QStringList { "--chart", "c.pdf" } << StandardOutput::Null << 100
        << QByteArray("vellaro-table: could not write 'c.pdf': File too large\n") << earlier;
    // Here the table itself meets the limit, since standard output goes to a regular file. The
    // data file from before the run is not touched.
    QTest::newRow("table into a file beyond the file-size limit")
        << QStringList {} << StandardOutput::File << 100
        << QByteArray("vellaro-table: could not write standard output: File too large\n")
        << earlier;
    QTest::newRow("table into a full device")
        << QStringList {} << StandardOutput::FullDevice << 0 << full << earlier;
    // Thirteen tables meet the same full device, but the error is expected once.
    QTest::newRow("sweep into a full device, said once")
        << QStringList { "--velocity", "1200:1800:50" } << StandardOutput::FullDevice << 0 << full
        << earlier;
    QTest::newRow("help into a full device")
        << QStringList { "--help" } << StandardOutput::FullDevice << 0 << full << earlier;
    // The data file is written in full before its name is printed, so it holds the new data
    // although the run ends with the status of a failed write.
    QTest::newRow("names of written files into a full device")
        << QStringList { "--write" } << StandardOutput::FullDevice << 0 << full
        << run({ "--data" }).out;
}

void TestCli::executableWriteFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(StandardOutput, output);
    QFETCH(int, sizeLimit);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, dataFile);
    // The device exists on Linux and refuses each write as if the disk were full. Where it is
    // missing these rows are skipped and not failed.
    if (output == StandardOutput::FullDevice && !QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("No /dev/full here");
    // A directory apart from the one the program runs in, so that a file receiving standard output
    // does not appear in the listing checked at the end.
    QTemporaryDir outputDir;
    QVERIFY(outputDir.isValid());
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    QFile earlier(QStringLiteral("c0d50_w187d5_v1400_x0.csv"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    QCOMPARE(earlier.write("earlier\n"), 8);
    earlier.close();

    QProcess process;
    if (output == StandardOutput::Null)
        process.setStandardOutputFile(QProcess::nullDevice());
    if (output == StandardOutput::FullDevice)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == StandardOutput::File)
        process.setStandardOutputFile(outputDir.filePath(QStringLiteral("out.txt")));
    // The modifier runs in the child between fork and exec, so the limit holds for the program
    // started and not for this test, which still has to write files.
    if (sizeLimit)
        process.setChildProcessModifier([sizeLimit] { limitFileSize(sizeLimit); });
    process.start(QStringLiteral(VELLARO_TABLE_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), kTableWriteFailed);
    QCOMPARE(process.readAllStandardError(), err);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(readFile(earlier.fileName()), dataFile);
    // The earlier data file is the one file left: neither a piece of the failed chart nor a
    // temporary file may remain.
    QCOMPARE(dir.files(), QStringList { earlier.fileName() });
}

void TestCli::closedPipeEndsQuietly()
{
    // head stops reading after the first line of a long sweep; the shell then
    // says how vellaro-table ended: 141 is death by SIGPIPE, as for cat or seq,
    // even when the caller ignores SIGPIPE.
    QProcess shell;
    // The argument after the script becomes the shell's $0, here the program under test. An
    // ignored signal stays ignored across exec, so trap passes the ignored SIGPIPE on to the
    // program. The status goes to standard error because standard output of the group is the pipe
    // to head. A sweep of 3901 tables is far more than a pipe holds, so the program is still
    // writing when head leaves.
    shell.start(QStringLiteral("/bin/sh"),
        { "-c",
            R"(trap '' PIPE; { "$0" --velocity 100:4000:1; echo "status $?" >&2; } | head -n 1)",
            QStringLiteral(VELLARO_TABLE_EXECUTABLE) });
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.readAllStandardOutput(), sweepLabel({ { "velocity", "100" } }));
    QCOMPARE(shell.readAllStandardError(), QByteArray("status 141\n"));
}

void TestCli::parallelSweepPrintsTheSerialOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("jobs");
    QTest::newRow("stalled and flying shots on 2 threads") << kMixedSweep << 2;
    // The sweep has 45 shots: 3 calibres by 5 weights by 3 velocities. With 64 jobs some threads
    // have nothing to fly.
    QTest::newRow("stalled and flying shots on more threads than shots") << kMixedSweep << 64;
    QTest::newRow("data files of stalled and flying shots on 3 threads")
        << kMixedSweep + QStringList { "--data" } << 3;
    QTest::newRow("force tables on 4 threads")
        << QStringList { "--forces", "--caliber", "0.05:1.5:0.01" } << 4;
    // 40 velocities by 4 winds give 160 files, so the list of names alone is long enough for the
    // check of more than 100 lines.
    QTest::newRow("written data files on 3 threads")
        << QStringList { "--write", "--velocity", "100:4000:100", "--wind", "0:60:20" } << 3;
    QTest::newRow("point-mass shots with a form factor on 3 threads")
        << kMixedSweep + QStringList { "--model", "point-mass", "--form-factor", "1.3" } << 3;
    QTest::newRow("point-blank lines on 2 threads")
        << QStringList { "--point-blank", "6", "--velocity", "100:4000:20" } << 2;
}

// Flies one sweep with a single job and again with several, each in a directory of its own, and
// expects the same output, the same files and the same bytes in them. The mixed sweeps put shots
// of very unequal cost side by side, so shots finish in another order than they must be printed
// in.
void TestCli::parallelSweepPrintsTheSerialOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, jobs);
    InTemporaryDirectory serialDir;
    QVERIFY(serialDir.isValid());
    const Run serial = run(arguments + QStringList { "--jobs", "1" });
    QCOMPARE(serial.status, kTableDone);
    // Guards against a sweep so short that the order of the threads could hardly show.
    QVERIFY(serial.out.count('\n') > 100);
    // Read before the second directory is entered, because the names have no path and mean
    // whatever directory is current.
    QMap<QString, QByteArray> serialFiles;
    for (const QString &file : serialDir.files())
        serialFiles.insert(file, readFile(file));

    InTemporaryDirectory parallelDir;
    QVERIFY(parallelDir.isValid());
    const Run parallel = run(arguments + QStringList { "--jobs", QString::number(jobs) });
    QCOMPARE(parallel.status, kTableDone);
    QCOMPARE(parallel.err, QByteArray());
    QCOMPARE(parallel.out, serial.out);
    // QMap keeps its keys sorted, so this relies on files() giving the names in the same order.
    QCOMPARE(parallelDir.files(), serialFiles.keys());
    for (const QString &file : parallelDir.files())
        QCOMPARE(readFile(file), serialFiles.value(file));
}

void TestCli::shardsJoinIntoTheWholeSweep_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("parts");
    // 45 does not divide by 4, so the parts cannot all be of the same size.
    QTest::newRow("45 shots in 4 parts") << kMixedSweep << 4;
    // A part that holds one shot still prints that shot's label, because the label depends on the
    // whole sweep having more than one. The last check of sweeps_data is the contrast: a whole
    // sweep of one shot has none.
    QTest::newRow("3 shots in 3 parts of one shot each, labels kept")
        << QStringList { "--velocity", "1200:1800:300" } << 3;
    // Three shots cannot fill five parts. An empty part still ends well and prints nothing.
    QTest::newRow("3 shots in 5 parts, two of them empty")
        << QStringList { "--data", "--velocity", "1200:1800:300" } << 5;
    QTest::newRow("a single shot in 2 parts, no label")
        << QStringList { "--velocity", "1500" } << 2;
    QTest::newRow("7 written data files in 3 parts")
        << QStringList { "--write", "--velocity", "1000:1600:100" } << 3;
    QTest::newRow("point-mass shots in 4 parts")
        << kMixedSweep + QStringList { "--model", "point-mass" } << 4;
    // The header must come from exactly one part, even though two of the five have no shots. Were
    // it printed by each part, the joined output would hold it five times.
    QTest::newRow("point-blank lines of 3 shots in 5 parts, one header")
        << QStringList { "--point-blank", "6", "--velocity", "1200:1800:300" } << 5;
}

void TestCli::shardsJoinIntoTheWholeSweep()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, parts);
    InTemporaryDirectory wholeDir;
    QVERIFY(wholeDir.isValid());
    const Run whole = run(arguments);
    QCOMPARE(whole.status, kTableDone);
    const QStringList wholeFiles = wholeDir.files();

    InTemporaryDirectory shardDir;
    QVERIFY(shardDir.isValid());
    QByteArray joined;
    for (int part = 1; part <= parts; ++part) {
        const Run shard = run(
            arguments + QStringList { "--shard", QStringLiteral("%1/%2").arg(part).arg(parts) });
        QCOMPARE(shard.status, kTableDone);
        QCOMPARE(shard.err, QByteArray());
        joined += shard.out;
    }
    // The parts are joined in order with nothing between them, as cat would do, and must equal the
    // whole run byte for byte. A part must therefore not print a heading or a blank line of its
    // own.
    QCOMPARE(joined, whole.out);
    QCOMPARE(shardDir.files(), wholeFiles);
}

void TestCli::progressOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::newRow("standard error a pipe") << false << false;
    QTest::newRow("standard error a terminal") << true << false;
    QTest::newRow("standard error a terminal, --quiet") << true << true;
}

void TestCli::progressOnlyOnATerminal()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    // A clock a second later at every reading makes any sweep look long.
    std::atomic<qint64> now { 0 };
    // Adding returns the new value, so the readings are 1000, 2000, 3000 and so on, in
    // milliseconds. The counter is atomic because with two jobs the clock may be read from more
    // than one thread.
    const ProgressClock slowClock = [&now] { return now += 1000; };
    // 1200 to 1290 in steps of 10. The pattern below needs the same total, so change the two
    // together.
    const qsizetype shots = 10;
    QStringList arguments { "vellaro-table", "--jobs", "2", "--velocity", "1200:1290:10" };
    if (quiet)
        arguments.append(QStringLiteral("--quiet"));
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // Calls runTable directly and not run(), because the test has to supply the clock and to say
    // whether standard error counts as a terminal; a buffer is none by itself.
    QCOMPARE(runTable(arguments, out, err, Terminals { terminal }, slowClock), kTableDone);
    const QByteArray shown = err.data();
    if (!terminal || quiet) {
        QCOMPARE(shown, QByteArray());
        return;
    }
    // Each drawing returns to the start of the line and clears it, and so
    // does the end; in between, shots done of the total, the rate and the
    // time left, the count growing.
    const QStringList drawings = QString::fromLatin1(shown).split(QStringLiteral("\r\x1b[K"));
    // With n drawings, each begun by the separator, and one more separator at the end, the split
    // gives n + 2 pieces of which the first and the last are empty. Three pieces thus mean at
    // least one drawing.
    QVERIFY2(drawings.size() >= 3 && drawings.first().isEmpty() && drawings.last().isEmpty(),
        shown.constData());
    // A line such as "4/10 shots, 1 shots/s, 6 s left" matches. From a minute on the time left
    // reads like "2 min 05 s", with two digits for the seconds.
    const QRegularExpression line(
        QStringLiteral("^(\\d+)/%1 shots, \\d+ shots/s, (\\d+ s|\\d+ min \\d\\d s) left$")
            .arg(shots));
    qsizetype lastDone = 0;
    for (const QString &drawing : drawings.mid(1, drawings.size() - 2)) {
        const QRegularExpressionMatch match = line.match(drawing);
        QVERIFY2(match.hasMatch(), qPrintable(drawing));
        const qsizetype done = match.captured(1).toLongLong();
        // The count must grow strictly, so drawing the same count twice would fail, as would a
        // count above the total.
        QVERIFY(done > lastDone && done <= shots);
        lastDone = done;
    }
}

void TestCli::progressLeavesOutputOnTheSameTerminalClean_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("tables") << QStringList { "--velocity", "1200:1290:10" };
    QTest::newRow("names of written files")
        << QStringList { "--write", "--velocity", "1200:1290:10" };
}

void TestCli::progressLeavesOutputOnTheSameTerminalClean()
{
    QFETCH(QStringList, arguments);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const QByteArray alone = run(arguments).out;
    // Standard output and error on one terminal; a clock a second later at
    // every reading draws the line at every shot.
    std::atomic<qint64> now { 0 };
    QBuffer terminal;
    terminal.open(QIODevice::WriteOnly);
    // The same buffer stands for both streams, so the bytes of table and progress line are kept in
    // the order in which a shared terminal would get them.
    QCOMPARE(runTable(QStringList { "vellaro-table", "--jobs", "2" } + arguments, terminal,
                 terminal, Terminals { true, true }, [&now] { return now += 1000; }),
        kTableDone);
    // Without this check the test would also pass if the line were never drawn.
    QVERIFY2(terminal.data().contains(" shots/s, "), terminal.data().constData());
    // The screen holds the output and nothing of the line, which was drawn
    // last below the output so far.
    QCOMPARE(screenOf(terminal.data()), screenOf(alone));
}

void TestCli::progressErasedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("outputOnTheTerminal");
    QTest::newRow("SIGINT, output elsewhere") << SIGINT << false;
    QTest::newRow("SIGTERM, output elsewhere") << SIGTERM << false;
    QTest::newRow("SIGINT, output on the same terminal") << SIGINT << true;
}

void TestCli::progressErasedBySignal()
{
    QFETCH(int, signal);
    QFETCH(bool, outputOnTheTerminal);
    // A sweep of minutes, on a pseudo-terminal; ended by the signal as soon
    // as its progress line shows.
    const QByteArray program(VELLARO_TABLE_EXECUTABLE);
    int terminal = -1;
    // The child gets the new pseudo-terminal as its standard input, output and error. This process
    // keeps the other end in terminal and reads there what the child writes.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    QVERIFY(child >= 0);
    if (child == 0) {
        // Sends the tables away and leaves standard error on the terminal, so the progress line is
        // then the one thing to be seen there.
        if (!outputOnTheTerminal)
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        // 3901 velocities by 61 winds on one thread are 237961 shots, enough for the run to be
        // still going when the signal arrives.
        execl(program.constData(), "vellaro-table", "--velocity", "100:4000:1", "--wind", "0:60:1",
            "--jobs", "1", static_cast<char *>(nullptr));
        // Reached only if the program could not be started. _exit ends the copy of the test
        // process at once, without running its exit handlers or the rest of the tests a second
        // time.
        _exit(127);
    }
    QByteArray shown;
    bool signalled = false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break; // EIO once the program and its terminal are gone
        shown.append(buffer, got);
        // Searches everything received so far and not the last piece alone, because a read may end
        // in the middle of the line. The flag keeps the signal from being sent twice.
        if (!signalled && shown.contains(" shots/s, ")) {
            QCOMPARE(kill(child, signal), 0);
            signalled = true;
        }
    }
    // The loop ends when the program has closed its terminal, so the wait that follows is for a
    // process that is ending. waitpid also collects it, so no zombie is left.
    close(terminal);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // If the program ended before its line was seen, the end of what it wrote is shown with the
    // failure.
    QVERIFY2(signalled, shown.right(200).constData());
    // Ended by the signal itself, as a shell expects (130 for Ctrl+C).
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);
    // Nothing of the line is left; the output, cut anywhere, may be.
    const QList<QByteArray> screen = screenOf(shown);
    // With the output elsewhere the screen must be blank: one line without text, as screenOf gives
    // for a line drawn and then cleared.
    if (!outputOnTheTerminal)
        QCOMPARE(screen, QList<QByteArray> { QByteArray() });
    for (const QByteArray &line : screen)
        QVERIFY2(!line.contains(" shots/s, "), line.constData());
}

void TestCli::closedStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a table") << QStringList {};
    QTest::newRow("the help") << QStringList { "--help" };
}

void TestCli::closedStandardOutput()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    // Runs in the child before the program starts, so the program begins with descriptor 1 closed.
    // The expected error depends on the number staying free: a file opened later gets the lowest
    // free number, and output would then go into that file without an error.
    process.setChildProcessModifier([] { close(STDOUT_FILENO); });
    process.start(QStringLiteral(VELLARO_TABLE_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), kTableWriteFailed);
    QCOMPARE(process.readAllStandardError(),
        QByteArray("vellaro-table: could not write standard output: Bad file descriptor\n"));
}

void TestCli::models_data()
{
    // What the run prints must begin with the prefix; the files it writes.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QStringList>("files");
    const QByteArray pointMassTable = run({ "--model", "point-mass" }).out;
    // The heading line marks the point-mass model. The classic table begins with the line of
    // columns at once, as chartNeedsNoDisplay checks.
    QVERIFY(pointMassTable.startsWith("Point-mass model (standard sphere)\n     Yards"));
    QTest::newRow("classic by name is the default, byte for byte")
        << QStringList { "--model", "classic" } << run({}).out << QStringList {};
    // The label ends in LF, which is taken off so that the model can be added to the same line.
    // The first shot has the default velocity, so after its label comes the table of the default
    // point-mass shot.
    QTest::newRow("a point-mass sweep labels each shot with its model, then its table")
        << QStringList { "--model", "point-mass", "--velocity", "1400:1500:100" }
        << sweepLabel({}).chopped(1) + " model point-mass\n" + pointMassTable << QStringList {};
    QTest::newRow("a classic sweep's labels do not name the model") << QStringList { "--model",
        "classic", "--velocity", "1400:1500:100" } << sweepLabel({}) << QStringList {};
    // The ending keeps the files of the two models apart, so flying one shot with both in the same
    // directory overwrites nothing.
    QTest::newRow("point-mass data files are named with _pm")
        << QStringList { "--model", "point-mass", "--write", "--velocity", "1400:1500:100" }
        << QByteArray("c0d50_w187d5_v1400_x0_pm.csv\nc0d50_w187d5_v1500_x0_pm.csv\n")
        << QStringList { "c0d50_w187d5_v1400_x0_pm.csv", "c0d50_w187d5_v1500_x0_pm.csv" };
    QTest::newRow("the point-mass force table is forces_pm.csv")
        << QStringList { "--model", "point-mass", "--forces", "--write" }
        << QByteArray("forces_pm.csv\n") << QStringList { "forces_pm.csv" };
    // The name of the chart is printed after those of the data files, so the output begins with
    // the first data file although c.svg comes first in the directory.
    QTest::newRow("a chart of point-mass shots")
        << QStringList { "--model", "point-mass", "--velocity", "1400:1500:100", "--chart", "c.svg",
               "--write" }
        << QByteArray("c0d50_w187d5_v1400_x0_pm.csv\n")
        << QStringList { "c.svg", "c0d50_w187d5_v1400_x0_pm.csv", "c0d50_w187d5_v1500_x0_pm.csv" };
}

void TestCli::models()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, prefix);
    QFETCH(QStringList, files);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run ran = run(arguments);
    QCOMPARE(ran.status, kTableDone);
    QCOMPARE(ran.err, QByteArray());
    // Compares the beginning only, as a sweep goes on with further shots. Output shorter than the
    // prefix fails as well, since left() then returns what there is.
    QCOMPARE(ran.out.left(prefix.size()), prefix);
    QCOMPARE(dir.files(), files);
}

void TestCli::formFactorScalesTheDrag()
{
    // The data file's speed column at the last sample: more drag, less speed.
    const auto lastSpeed = [](const QStringList &factor) {
        // Takes the second column of the last line. The final LF is trimmed first, otherwise the
        // last line found would be empty. A missing column reads as 0, which the check that unit
        // is above 0 catches.
        const QByteArray data
            = run(QStringList { "--model", "point-mass", "--data" } + factor).out.trimmed();
        return data.mid(data.lastIndexOf('\n') + 1).split('\t').value(1).toDouble();
    };
    // A form factor of 1 is the default, so giving it must not change a byte of the table, its
    // heading included.
    QCOMPARE(run({ "--model", "point-mass", "--form-factor", "1" }).out,
        run({ "--model", "point-mass" }).out);
    const double unit = lastSpeed({});
    QVERIFY(unit > 0);
    QVERIFY(lastSpeed({ "--form-factor", "0.5" }) > unit);
    QVERIFY(lastSpeed({ "--form-factor", "2" }) < unit);
}

void TestCli::pointMassSettingsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // the lines' beginnings, in order, among the output's
    const QString shot = QStringLiteral("# caliber 0.50 weight 187.5 velocity 1400 sight-height "
                                        "1.0 sight-distance 50 wind 0 altitude 0 temperature 70 "
                                        "model point-mass");
    QTest::newRow("coefficient sweep, G1, uphill, wind from the right")
        << QStringList { "--model", "point-mass", "--drag", "g1", "--bc", "0.19:0.2:0.01",
               "--angle", "20", "--wind-from", "90" }
        << QStringList { shot + " drag g1 bc 0.190 angle 20.0 wind-from 90.0",
               QString::fromUtf8("Point-mass model (G1, BC 0.190), 20.0\u00b0 uphill, wind "
                                 "from 90\u00b0"),
               shot + " drag g1 bc 0.200 angle 20.0 wind-from 90.0" };
    QTest::newRow("form factor, downhill sweep, half degrees")
        << QStringList { "--model", "point-mass", "--form-factor", "1.3", "--angle", "-10:-9.5:0.5",
               "--wind-from", "45.5" }
        << QStringList { shot + " form-factor 1.30 angle -10.0 wind-from 45.5",
               QString::fromUtf8("Point-mass model (standard sphere, form factor 1.30), "
                                 "10.0\u00b0 downhill, wind from 45.5\u00b0"),
               shot + " form-factor 1.30 angle -9.5 wind-from 45.5" };
    // 385 gr, 1.00 in long, 1500 ft/s: Sg 2.4437 in 1:28 and 0.8315 in
    // 1:48, 1.5 at 1:35.74, by a separate script following Miller's formula.
    const QStringList conical { "--model", "point-mass", "--drag", "g1", "--bc", "0.2", "--weight",
        "385", "--velocity", "1500", "--length", "1" };
    const QString conicalShot = QStringLiteral(
        "# caliber 0.50 weight 385.0 velocity 1500 sight-height 1.0 sight-distance 50 wind 0 "
        "altitude 0 temperature 70 model point-mass drag g1 bc 0.200 length 1.000");
    QTest::newRow("twist sweep, left")
        << conical + QStringList { "--twist", "28:48:20", "--twist-left" }
        << QStringList { conicalShot + " twist 28.0 twist-left", "Point-mass model (G1, BC 0.200)",
               "Stability 2.44 (stable) in a 1:28 in left-hand twist; 1:35.7 or faster gives 1.5",
               "     Yards", conicalShot + " twist 48.0 twist-left",
               "Point-mass model (G1, BC 0.200)",
               "Stability 0.83 (unstable) in a 1:48 in left-hand twist; 1:35.7 or faster gives "
               "1.5" };
    QTest::newRow("length sweep, right")
        << conical.mid(0, 10)
            + QStringList { "--length", "1:1.25:0.25", "--twist", "28", "--velocity",
                  "1500:1500:1" }
        << QStringList { conicalShot + " twist 28.0", conicalShot.chopped(5) + "1.250 twist 28.0" };
    QTest::newRow("defaults given are not named") << QStringList { "--model", "point-mass",
        "--drag", "sphere", "--angle", "0", "--wind-from", "270:270:1", "--velocity",
        "1400:1500:100" } << QStringList { shot, "Point-mass model (standard sphere)" };
}

void TestCli::pointMassSettingsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const Run table = run(arguments);
    QCOMPARE(table.status, kTableDone);
    const QStringList out = QString::fromUtf8(table.out).split(QLatin1Char('\n'));
    // Not reset between the lines looked for, so each one is sought below the one found before.
    // Other lines may stand between them, but the order must hold.
    qsizetype from = 0;
    for (const QString &line : lines) {
        while (from < out.size() && !out[from].startsWith(line))
            ++from;
        QVERIFY2(from < out.size(), qPrintable(line));
        // Steps past the line just found, so that one line of output cannot satisfy two entries.
        ++from;
    }
}

void TestCli::pointBlank_data()
{
    // Figures from an independent script that flies the shot and tries every
    // sight-in against every yard.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    // The first eight columns, which repeat the shot. found holds the nine from the sight-in to
    // the height at 100 yd; the two ranges at the end differ from row to row, because they depend
    // on the energy floor.
    const QByteArray shot = "0.50\t187.5\t1400\t1.0\t50\t0\t0\t70\t";
    const QByteArray found = "89\t0\t104\t3.0\t48\t8\t89\t2.9\t-2.1\t";
    // The effective range is the shorter of the far limit and the energy range: here 41 yd,
    // although the path stays in the zone to 104. In the next row the energy lasts to 412 yd and
    // the far limit of 104 decides.
    QTest::newRow("default shot, 6 in zone, 500 ft-lb") << QStringList { "--point-blank", "6",
        "--min-energy", "500" } << kPointBlankHeader + shot + "6.0\t500\t" + found + "41\t41\n";
    QTest::newRow("no floor by default: the energy range is the last sample")
        << QStringList { "--point-blank", "6.0" }
        << kPointBlankHeader + shot + "6.0\t0\t" + found + "412\t104\n";
    // 187.5 gr at 1400 ft/s carry about 816 ft-lb, less than the floor of 1000, so there is no
    // distance to report. The fields stay empty, and the figures of the path are not affected.
    QTest::newRow("a floor above the muzzle energy leaves both ranges empty")
        << QStringList { "--point-blank", "6", "--min-energy", "1000" }
        << kPointBlankHeader + shot + "6.0\t1000\t" + found + "\t\n";
    // The bullet leaves 6 in below the line of sight, and a zone of 2 in reaches 1 in to either
    // side of it. It therefore enters the zone only at 32 yd, the near limit, where the default
    // shot has 0.
    QTest::newRow("a high sight and a small zone: the zone starts past the muzzle")
        << QStringList { "--point-blank", "2", "--sight-height", "6" }
        << kPointBlankHeader + "0.50\t187.5\t1400\t6.0\t50\t0\t0\t70\t2.0\t0\t"
            + "42\t32\t94\t0.9\t64\t42\t85\t0.6\t-1.9\t412\t94\n";
    QTest::newRow("a 4000 ft/s shot, its samples lagging the yards")
        << QStringList { "--point-blank", "6", "--velocity", "4000" }
        << kPointBlankHeader + "0.50\t187.5\t4000\t1.0\t50\t0\t0\t70\t6.0\t0\t"
            + "165\t0\t185\t2.9\t106\t19\t165\t1.4\t2.9\t552\t185\n";
    // The nine fields from the sight-in on are empty, the energy range is 0 and the effective
    // range is empty. The tabs are still printed, so the line keeps its 21 columns.
    QTest::newRow("a ball that flies no yard: no sight-in, every field after it empty")
        << QStringList { "--point-blank", "2", "--caliber", "1.5", "--weight", "1", "--velocity",
               "100", "--sight-height", "12" }
        << kPointBlankHeader
            + "1.50\t1.0\t100\t12.0\t50\t0\t0\t70\t2.0\t0\t\t\t\t\t\t\t\t\t\t0\t\n";
    // At 1200 ft/s the path at the sight-in itself rounds to just below zero,
    // so the far zero is a yard short of it.
    QTest::newRow("a sweep: one line per shot, values as the shot lines write them")
        << QStringList { "--point-blank", "6", "--min-energy", "500", "--velocity", "1200:1600:200",
               "--quiet", "--jobs", "2" }
        << kPointBlankHeader + "0.50\t187.5\t1200\t1.0\t50\t0\t0\t70\t6.0\t500\t"
            + "83\t0\t97\t2.9\t46\t7\t82\t2.9\t-3.7\t17\t17\n" + shot + "6.0\t500\t" + found
            + "41\t41\n" + "0.50\t187.5\t1600\t1.0\t50\t0\t0\t70\t6.0\t500\t"
            + "94\t0\t109\t3.0\t54\t9\t93\t2.9\t-1.1\t59\t59\n";
}

void TestCli::pointBlank()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Run ran = run(arguments);
    QCOMPARE(ran.status, kTableDone);
    QCOMPARE(ran.err, QByteArray());
    // Compares the whole output, so the sweep's row also checks that the header comes once and
    // that no shot labels or progress are mixed in.
    QCOMPARE(ran.out, out);
}

void TestCli::stability_data()
{
    // Sg and the twist for 1.5 by a separate script following Miller's
    // formula: 2.4437 and 0.8315, 35.739 in; in metric, 24.95 g (385.04 gr) at
    // 457 m/s in 711.2 mm, 2.4436 and 907.74 mm.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    const QByteArray header = "caliber\tweight\tvelocity\tsight-height\tsight-distance\twind\t"
                              "altitude\ttemperature\tdrag\tform-factor\tbc\tangle\twind-from\t"
                              "length\ttwist\thand\tstability\ttwist-for-1.5\n";
    const QStringList bullet { "--model", "point-mass", "--drag", "g1", "--bc", "0.2",
        "--stability" };
    QTest::newRow("a twist sweep: one line per barrel")
        << bullet
            + QStringList { "--weight", "385", "--velocity", "1500", "--length", "1", "--twist",
                  "28:48:20", "--quiet" }
        << header + "0.50\t385.0\t1500\t1.0\t50\t0\t0\t70\tg1\t1.00\t0.200\t0.0\t270.0\t"
            + "1.000\t28.0\tright\t2.44\t35.7\n"
            + "0.50\t385.0\t1500\t1.0\t50\t0\t0\t70\tg1\t1.00\t0.200\t0.0\t270.0\t"
            + "1.000\t48.0\tright\t0.83\t35.7\n";
    QTest::newRow("in metric, left")
        << bullet
            + QStringList { "--units", "metric", "--weight", "24.95", "--velocity", "457",
                  "--length", "25.4", "--twist", "711.2", "--twist-left" }
        << header + "12.70\t24.95\t457\t2.5\t46\t0.0\t0\t21.1\tg1\t1.00\t0.200\t0.0\t270.0\t"
            + "25.4\t711.2\tleft\t2.44\t908\n";
}

void TestCli::stability()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Run ran = run(arguments);
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, kTableDone);
    QCOMPARE(ran.out, out);
}

// A sweep over the twist tells its lines apart by the bullet's columns.
void TestCli::pointBlankNamesTheTwist()
{
    const Run ran = run({ "--model", "point-mass", "--drag", "g1", "--bc", "0.2", "--length", "1",
        "--twist", "28:48:20", "--twist-left", "--point-blank", "6", "--quiet" });
    QCOMPARE(ran.status, kTableDone);
    const QList<QByteArray> lines = ran.out.split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].contains("\tangle\twind-from\tlength\ttwist\thand\tzone\t"));
    QVERIFY(lines[1].contains("\t0.0\t270.0\t1.000\t28.0\tleft\t6.0\t"));
    QVERIFY(lines[2].contains("\t0.0\t270.0\t1.000\t48.0\tleft\t6.0\t"));
}

void TestCli::bulletSavedWithTheLoad()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList inBook { "--book", dir.filePath(QStringLiteral("loads.sqlite")) };
    const QStringList bullet { "--model", "point-mass", "--drag", "g1", "--bc", "0.2", "--weight",
        "385", "--velocity", "1500", "--length", "1", "--twist", "48" };
    QCOMPARE(run(inBook + bullet + QStringList { "--twist-left", "--save-load", "conical" }).status,
        kTableDone);
    const Run loaded = run(inBook + QStringList { "--load", "conical" });
    QCOMPARE(loaded.out, run(bullet + QStringList { "--twist-left" }).out);
    QCOMPARE(loaded.out.split('\n').value(1),
        "Stability 0.83 (unstable) in a 1:48 in left-hand twist; 1:35.7 or faster gives 1.5");
    // The load's twist in another barrel turns right unless told left; the
    // load's hand alone stays.
    QVERIFY(run(inBook + QStringList { "--load", "conical", "--twist", "28" })
                .out.contains("in a 1:28 in right-hand twist"));
    QVERIFY(run(inBook + QStringList { "--load", "conical", "--length", "1.2" })
                .out.contains("in a 1:48 in left-hand twist"));
    // Another model leaves the bullet's values behind.
    QCOMPARE(run(inBook + QStringList { "--load", "conical", "--model", "classic" }).out,
        run(QStringList { "--weight", "385", "--velocity", "1500" }).out);
    const Run exported = run(inBook + QStringList { "--export-loads" });
    QVERIFY(exported.out.contains("\"bulletLength\": 1,"));
    QVERIFY(exported.out.contains("\"twist\": 48,"));
    QVERIFY(exported.out.contains("\"twistHand\": \"left\","));
}

void TestCli::fits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    // From an independent run of the same flight and bisection.
    QTest::newRow("a chronograph reading") << QStringList { "--fit-speed", "1050@50" }
                                           << QByteArray("form-factor\t1.169\t50\t1050\t1050\n");
    // The form factor of 0.6 does not hold the fit back: the result is found afresh. The last two
    // columns are the value measured and the value the fitted shot gives at that distance, here
    // -10.0 and -9.9.
    QTest::newRow("a group's height, with the form factor given") << QStringList { "--fit-path",
        "-10@100", "--form-factor", "0.6" } << QByteArray("form-factor\t1.923\t100\t-10.0\t-9.9\n");
    QTest::newRow("a shot of its own") << QStringList { "--fit-speed", "900@150", "--caliber",
        "0.53", "--weight", "223.5", "--velocity", "1800", "--wind", "10", "--altitude", "5000",
        "--temperature", "40" } << QByteArray("form-factor\t1.144\t150\t900\t900\n");
    // For a G1 or G7 table the fit looks for the coefficient, and the first column says bc in
    // place of form-factor. --bc, which the table otherwise requires, may be left out because it
    // is what the fit finds.
    QTest::newRow("a G1 coefficient, found without --bc") << QStringList {
        "--drag", "g1", "--weight", "370", "--velocity", "1450", "--fit-speed", "1100@100"
    } << QByteArray("bc\t0.128\t100\t1100\t1100\n");
    QTest::newRow("a G7 coefficient, --bc only a start") << QStringList { "--drag", "g7", "--bc",
        "0.5", "--weight", "300", "--velocity", "1600", "--sight-distance", "100", "--fit-path",
        "-8@150" } << QByteArray("bc\t0.079\t150\t-8.0\t-7.9\n");
    // Metric: typed in m/s or cm at whole metres, printed so.
    QTest::newRow("a chronograph reading in m/s") << QStringList { "--units", "metric",
        "--fit-speed", "320@50" } << QByteArray("form-factor\t1.067\t50\t320\t320\n");
    QTest::newRow("a group's height in cm")
        << QStringList { "--units", "metric", "--sight-distance", "50", "--fit-path", "-25@100" }
        << QByteArray("form-factor\t1.336\t100\t-25.0\t-24.9\n");
}

void TestCli::fits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    const Run fitted = run(QStringList { "--model", "point-mass" } + arguments);
    QCOMPARE(fitted.err, QByteArray());
    QCOMPARE(fitted.status, kTableDone);
    QCOMPARE(fitted.out, "knob\tvalue\tdistance\tmeasured\tmodel\n" + line);
}

void TestCli::fitSavedWithTheLoad()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList inBook { "--book", dir.filePath(QStringLiteral("loads.sqlite")) };
    const QStringList shot { "--model", "point-mass", "--velocity", "1500" };
    const Run fitted
        = run(inBook + shot + QStringList { "--fit-speed", "1100@60", "--save-load", "chrono" });
    QCOMPARE(fitted.status, kTableDone);
    const QList<QByteArray> fields = fitted.out.split('\n').value(1).split('\t');
    QCOMPARE(fields.value(0), "form-factor");
    QCOMPARE(run(inBook + QStringList { "--load", "chrono" }).out,
        run(shot + QStringList { "--form-factor", QString::fromLatin1(fields.value(1)) }).out);
    // A coefficient found for a G1 table is saved with the table.
    const QStringList bullet { "--model", "point-mass", "--drag", "g1", "--weight", "370",
        "--velocity", "1450" };
    const Run coefficient
        = run(inBook + bullet + QStringList { "--fit-speed", "1100@100", "--save-load", "g1" });
    QCOMPARE(coefficient.status, kTableDone);
    QCOMPARE(coefficient.out.split('\n').value(1), "bc\t0.128\t100\t1100\t1100");
    QCOMPARE(run(inBook + QStringList { "--load", "g1" }).out,
        run(bullet + QStringList { "--bc", "0.128" }).out);
    // Refused as any fit is, nothing is saved.
    QCOMPARE(
        run(inBook + shot + QStringList { "--fit-speed", "2000@60", "--save-load", "fast" }).status,
        kTableRefused);
    QCOMPARE(run(inBook + QStringList { "--load", "fast" }).status, kTableRefused);
    // So is a value only a flight stopping short of the distance would give.
    const Run beyondReach = run(inBook
        + QStringList { "--model", "point-mass", "--fit-speed", "100@395", "--save-load", "far" });
    QCOMPARE(beyondReach.status, kTableRefused);
    QCOMPARE(beyondReach.out, QByteArray());
    QCOMPARE(run(inBook + QStringList { "--load", "far" }).status, kTableRefused);
}

void TestCli::loadBookRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    const QStringList inBook { "--book", book };
    // Quotes, a semicolon and letters beyond ASCII go through as they are.
    const QString name = QStringLiteral("Hawken's .530; Ölmühle \u2014 patched");
    const QStringList hawken { "--caliber", "0.53", "--weight", "223.5", "--velocity", "1800",
        "--model", "point-mass", "--form-factor", "1.1" };

    // A book that does not exist lists as an empty one: the header alone and no error.
    QCOMPARE(run(inBook + QStringList { "--list-loads" }).out, kLoadsHeader);
    QVERIFY(!QFileInfo::exists(book)); // listing creates nothing
    // The tab in the notes would split them into two columns, so the listing below is expected to
    // show a blank in its place.
    Run saved = run(inBook + hawken + QStringList { "--save-load", name, "--notes", "90 gr\tFFg" });
    QCOMPARE(saved.status, kTableDone);
    QCOMPARE(saved.out + saved.err, QByteArray());
    saved = run(inBook + QStringList { "--save-load", "plain", "--wind", "10" });
    QCOMPARE(saved.status, kTableDone);

    const Run listed = run(inBook + QStringList { "--list-loads" });
    QCOMPARE(listed.status, kTableDone);
    QCOMPARE(withoutSavedTimes(listed.out),
        kLoadsHeader.left(kLoadsHeader.lastIndexOf('\t')) + '\n' + name.toUtf8()
            + "\t0.53\t223.5\t1800\t1.0\t50\t0\t0\t70\tpoint-mass\t90 gr FFg\n"
            + "plain\t0.50\t187.5\t1400\t1.0\t50\t10\t0\t70\tclassic\t\n");
    // A UTC time to the second, such as 2020-01-02T00:00:00Z. The header is passed over, since it
    // ends in the word saved.
    const QRegularExpression savedTime(
        QStringLiteral("\\t\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    for (const QByteArray &line : listed.out.trimmed().split('\n').mid(1))
        QVERIFY2(savedTime.match(QString::fromUtf8(line)).hasMatch(), line.constData());

    // A load's values, model and form factor, with a field given replacing its own.
    QCOMPARE(run(inBook + QStringList { "--load", name }).out, run(hawken).out);
    // An option given beside --load replaces that one field of the load; the others, the model and
    // its form factor among them, stay as saved.
    QCOMPARE(run(inBook + QStringList { "--load", name, "--velocity", "1700", "--data" }).out,
        run(hawken + QStringList { "--velocity", "1700", "--data" }).out);
    QCOMPARE(run(inBook + QStringList { "--load", name, "--model", "classic" }).out,
        run({ "--caliber", "0.53", "--weight", "223.5", "--velocity", "1800" }).out);
    // Switched to the classic model, the load leaves its form factor behind.
    QCOMPARE(run(inBook + QStringList { "--load", name, "--model", "classic", "--save-load", "c" })
                 .status,
        kTableDone);
    // Had the form factor of 1.1 been kept out of sight in the classic load, switching back to the
    // point-mass model would bring it out again. The table must be the one with the default
    // factor.
    QCOMPARE(run(inBook + QStringList { "--load", "c", "--model", "point-mass" }).out,
        run({ "--caliber", "0.53", "--weight", "223.5", "--velocity", "1800", "--model",
                "point-mass" })
            .out);
    QCOMPARE(run(inBook + QStringList { "--delete-load", "c" }).status, kTableDone);
    // The wind comes from the load and the velocities from the sweep, so a saved load can be the
    // base of a sweep, labels included.
    QCOMPARE(run(inBook + QStringList { "--load", "plain", "--velocity", "1200:1300:100" }).out,
        run({ "--wind", "10", "--velocity", "1200:1300:100" }).out);

    // A name already taken is refused and not overwritten in silence. --replace, used just below,
    // is the way to overwrite it on purpose.
    const Run taken = run(inBook + QStringList { "--save-load", "plain" });
    QCOMPARE(taken.status, kTableRefused);
    QCOMPARE(taken.err,
        QStringLiteral("vellaro-table: --save-load: the load book '%1' already holds a load named "
                       "'plain'; delete it first, or add --replace.\n")
            .arg(book)
            .toUtf8());
    QCOMPARE(run(inBook + QStringList { "--save-load", "plain", "--replace" }).status, kTableDone);

    QCOMPARE(run(inBook + QStringList { "--delete-load", name }).status, kTableDone);
    for (const char *option : { "--load", "--delete-load" }) {
        // Both options meet a name that is not in the book and must refuse it in the same words,
        // differing only in the option named.
        const Run unknown = run(inBook + QStringList { option, name });
        QCOMPARE(unknown.status, kTableRefused);
        QCOMPARE(unknown.out, QByteArray());
        QCOMPARE(unknown.err,
            QStringLiteral("vellaro-table: %1: the load book '%2' holds no load named '%3'.\n")
                .arg(QLatin1String(option), book, name)
                .toUtf8());
    }
    // Two lines: the header and plain. The other two loads were deleted on the way, and replacing
    // plain did not add a second one.
    QCOMPARE(withoutSavedTimes(run(inBook + QStringList { "--list-loads" }).out).count('\n'), 2);
}

void TestCli::exportImportRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = dir.filePath(QStringLiteral("from.sqlite"));
    const QString to = dir.filePath(QStringLiteral("to.sqlite"));
    const QString json = dir.filePath(QStringLiteral("loads.json"));
    QCOMPARE(run({ "--book", from, "--save-load", "a", "--velocity", "1500" }).status, kTableDone);
    QCOMPARE(
        run({ "--book", from, "--save-load", "b", "--model", "point-mass", "--form-factor", "0.8" })
            .status,
        kTableDone);
    const Run exported = run({ "--book", from, "--export-loads" });
    QCOMPARE(exported.status, kTableDone);
    QVERIFY(writeFile(json, exported.out));

    // The second book has a b of its own, the plain default shot, so that the import clashes on
    // that name while a is free.
    QCOMPARE(run({ "--book", to, "--save-load", "b" }).status, kTableDone);
    const QByteArray before = readFile(to);
    const Run clash = run({ "--book", to, "--import-loads", json });
    QCOMPARE(clash.status, kTableRefused);
    QCOMPARE(clash.err,
        QStringLiteral("vellaro-table: --import-loads: the load book '%1' already holds 'b'; "
                       "delete them first, or add --replace.\n")
            .arg(to)
            .toUtf8());
    // Even a, which was free, must not have been added: a refused import leaves every byte of the
    // book as it was.
    QCOMPARE(readFile(to), before);
    QCOMPARE(run({ "--book", to, "--import-loads", json, "--replace" }).status, kTableDone);
    // Everything, the times saved included, as it was.
    QCOMPARE(
        run({ "--book", to, "--list-loads" }).out, run({ "--book", from, "--list-loads" }).out);
    // Exporting the copy gives the same bytes, so nothing is lost or rounded on the way through
    // the file.
    QCOMPARE(run({ "--book", to, "--export-loads" }).out, exported.out);
    // The load imported has taken the place of the default shot that stood under this name.
    QCOMPARE(run({ "--book", to, "--load", "b" }).out,
        run({ "--model", "point-mass", "--form-factor", "0.8" }).out);
}

void TestCli::malformedImportRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray("name,caliber\nHawken,0.53\n")
                              << "it is not JSON (illegal value at byte 1)";
    QTest::newRow("a foreign format")
        << QByteArray(R"({"format": "other-loads", "version": 1, "loads": []})")
        << "it is not a list of Vellaro loads (its \"format\" is not \"vellaro-loads\")";
    QTest::newRow("a load missing a number")
        << QByteArray(R"({"format": "vellaro-loads", "version": 1, "loads": [{"name": "x",
            "caliber": 0.5, "weight": 187.5, "sightHeight": 1, "sightDistance": 50,
            "crossWind": 0, "altitude": 0, "temperature": 70}]})")
        << "the load 'x' has no number for \"muzzleVelocity\"";
}

// Refused as an argument is, before the book is opened: the book keeps every
// byte, and nothing else is made beside it.
void TestCli::malformedImportRefusedUntouched()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    QTemporaryDir bookDir;
    QTemporaryDir documentDir;
    QVERIFY(bookDir.isValid() && documentDir.isValid());
    const QString book = bookDir.filePath(QStringLiteral("loads.sqlite"));
    const QString json = documentDir.filePath(QStringLiteral("loads.json"));
    QCOMPARE(run({ "--book", book, "--save-load", "a" }).status, kTableDone);
    QVERIFY(writeFile(json, document));
    const QByteArray before = readFile(book);
    const Run refused = run({ "--book", book, "--import-loads", json });
    QCOMPARE(refused.status, kTableRefused);
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.err,
        QStringLiteral("vellaro-table: --import-loads: '%1': %2.\n").arg(json, reason).toUtf8());
    QCOMPARE(readFile(book), before);
    QCOMPARE(QDir(bookDir.path()).entryList(QDir::Files), QStringList { "loads.sqlite" });
}

void TestCli::refusedCommandLeavesAFirstFormatBook_data()
{
    QTest::addColumn<QStringList>("options"); // after --book BOOK; IMPORT names the document
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("refusal"); // BOOK and IMPORT are the paths
    const QByteArray old = R"({"name": "old", "caliber": 0.5, "weight": 187.5,
        "muzzleVelocity": 1400, "sightHeight": 1, "sightDistance": 50, "crossWind": 0,
        "altitude": 0, "temperature": 70)";
    QTest::newRow("--save-load of a name it holds")
        << QStringList { "--save-load", "old" } << QByteArray()
        << "vellaro-table: --save-load: the load book 'BOOK' already holds a load named 'old'; "
           "delete it first, or add --replace.";
    QTest::newRow("--delete-load of a name it does not hold")
        << QStringList { "--delete-load", "missing" } << QByteArray()
        << "vellaro-table: --delete-load: the load book 'BOOK' holds no load named 'missing'.";
    QTest::newRow("--import-loads of a name it holds")
        << QStringList { "--import-loads", "IMPORT" }
        << R"({"format": "vellaro-loads", "version": 1, "loads": [)" + old + "}]}"
        << "vellaro-table: --import-loads: the load book 'BOOK' already holds 'old'; delete "
           "them first, or add --replace.";
    QTest::newRow("--import-loads of a version-2 document lacking a key")
        << QStringList { "--import-loads", "IMPORT" }
        << R"({"format": "vellaro-loads", "version": 2, "loads": [)" + old
            + R"(, "model": "classic", "formFactor": 1, "ballisticCoefficient": 0.2,
        "shootingAngle": 0, "windDirection": 270, "notes": ""}]})"
        << "vellaro-table: --import-loads: 'IMPORT': the load 'old' has no text for \"drag\".";
}

// Refused with status 2, the command writes nothing: not even the upgrade
// of the book's format, which would come with its write.
void TestCli::refusedCommandLeavesAFirstFormatBook()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, document);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    const QString json = dir.filePath(QStringLiteral("import.json"));
    QStringList files { "loads.sqlite" };
    if (!document.isEmpty()) {
        QVERIFY(writeFile(json, document));
        files.prepend(QStringLiteral("import.json"));
    }
    options.replaceInStrings(QStringLiteral("IMPORT"), json);
    makeFirstFormatBook(book, QStringLiteral("wal"));
    const QByteArray before = readFile(book);

    const Run refused = run(QStringList { "--book", book } + options);
    QCOMPARE(refused.status, kTableRefused);
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.err,
        refusal.replace(QStringLiteral("BOOK"), book)
                .replace(QStringLiteral("IMPORT"), json)
                .toUtf8()
            + '\n');
    QCOMPARE(readFile(book), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

void TestCli::brokenBookRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database")
        << QByteArray("name,caliber\nHawken,0.53\n") << "it is not an SQLite database";
    // A real book, with its format's number raised past this program's, or
    // with its table of loads overwritten.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    QCOMPARE(run({ "--book", book, "--save-load", "a" }).status, kTableDone);
    const QByteArray real = readFile(book);
    QVERIFY(real.startsWith("SQLite format 3") && real.size() >= 8192);
    QByteArray newer = real;
    newer[63] = char(99); // PRAGMA user_version, big-endian at offset 60
    QTest::newRow("a newer book") << newer << "";
    QByteArray damaged = real;
    damaged.replace(4096, 4096, QByteArray(4096, '\xff'));
    QTest::newRow("a damaged book") << damaged << "";
    QByteArray unknown = real;
    unknown.replace(60, 4, QByteArray(4, '\xff')); // user_version -1
    QTest::newRow("a book of format -1")
        << unknown
        << "it is a load book of an unknown format (book format -1, which no version of Vellaro "
           "writes)";
    // A book lacking one of its columns: --delete-load must not write it either.
    const QString lacking = dir.filePath(QStringLiteral("lacking.sqlite"));
    QCOMPARE(run({ "--book", lacking, "--save-load", "a" }).status, kTableDone);
    execOn(lacking, { QStringLiteral("ALTER TABLE loads DROP COLUMN saved") });
    QTest::newRow("a book lacking a column")
        << readFile(lacking) << "it is corrupt (its table of loads lacks the column 'saved')";
}

void TestCli::brokenBookRefusedUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    QVERIFY(writeFile(book, content));
    verifyBookRefused(book,
        { { "--list-loads" }, { "--save-load", "x" }, { "--load", "x" }, { "--delete-load", "x" },
            { "--delete-load", "a" }, { "--export-loads" } },
        reason);
}

void TestCli::editedLoadRefusedUntouched_data()
{
    // Fills the columns set and reason that the test fetches.
    addEditedLoadRows();
}

void TestCli::editedLoadRefusedUntouched()
{
    QFETCH(QString, set);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    QCOMPARE(run({ "--book", book, "--save-load", "x" }).status, kTableDone);
    // Changes the load by SQL, past the checks --save-load makes, so the book holds a value that
    // this program would not have saved. The text of set goes into the statement as it is, as the
    // assignment after SET.
    execOn(book, { QStringLiteral("UPDATE loads SET %1 WHERE name = 'x'").arg(set) });
    // The load is refused even when options replace some of its fields, and one such load is
    // enough to refuse the listing and the export of the whole book.
    verifyBookRefused(book,
        { { "--load", "x" }, { "--load", "x", "--model", "point-mass", "--velocity", "1500" },
            { "--list-loads" }, { "--export-loads" } },
        reason);
    // The way out: the load can still be deleted by name.
    QCOMPARE(run({ "--book", book, "--delete-load", "x" }).status, kTableDone);
    // With that load gone the book can be used again, so the fault lay in the one row.
    QCOMPARE(run({ "--book", book, "--list-loads" }).status, kTableDone);
}

void TestCli::bookBehindSymbolicLinks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two links that lead to each other are refused alike by every use.
    const QString loop = dir.filePath(QStringLiteral("loop"));
    // The second argument is the link's own name, so loop leads to back and, after the next line,
    // back to loop. The first link points at nothing for a moment, which a symbolic link allows.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("back")), loop));
    QVERIFY(QFile::link(loop, dir.filePath(QStringLiteral("back"))));
    for (const QStringList &use : { QStringList { "--list-loads" },
             QStringList { "--save-load", "x" }, QStringList { "--load", "x" },
             QStringList { "--delete-load", "x" }, QStringList { "--export-loads" } }) {
        const Run refused = run(QStringList { "--book", loop } + use);
        QCOMPARE(refused.status, kTableBookFailed);
        QCOMPARE(refused.err,
            QStringLiteral("vellaro-table: load book '%1': it cannot be opened (Too many levels "
                           "of symbolic links)\n")
                .arg(loop)
                .toUtf8());
    }
    // A link into a folder yet to be made: the book is made where it leads.
    const QString link = dir.filePath(QStringLiteral("link"));
    const QString target = dir.filePath(QStringLiteral("new/folder/loads.sqlite"));
    QVERIFY(QFile::link(target, link));
    // The folder the link leads to does not exist yet. Listing takes this for an empty book and
    // prints the header, one line.
    QCOMPARE(run({ "--book", link, "--list-loads" }).out.count('\n'), 1);
    const Run saved = run({ "--book", link, "--save-load", "x" });
    QCOMPARE(saved.err, QByteArray());
    QCOMPARE(saved.status, kTableDone);
    // Shows that both missing folders were made and that the book lies at the end of the link.
    QVERIFY(QFileInfo(target).isFile());
    QVERIFY(run({ "--book", link, "--list-loads" }).out.contains("\nx\t"));
}

void TestCli::twoProcessesSavingAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    // Each shell saves 50 loads, one vellaro-table after another, while the
    // other does the same.
    const QString script = QStringLiteral(
        R"(i=1; while [ $i -le 50 ]; do "$0" --book "$1" --save-load "$2$i" --velocity $((1000 + i)) || exit 1; i=$((i + 1)); done)");
    QProcess first;
    QProcess second;
    // The shell sees the program as $0, the book as $1 and the prefix as $2, so the processes save
    // a1 to a50 and b1 to b50. A failed save ends its loop with status 1, so status 0 below means
    // that all 50 went through.
    for (auto [process, prefix] : { std::pair { &first, "a" }, std::pair { &second, "b" } })
        process->start(QStringLiteral("/bin/sh"),
            { "-c", script, QStringLiteral(VELLARO_TABLE_EXECUTABLE), book,
                QLatin1String(prefix) });
    for (QProcess *process : { &first, &second }) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitCode(), 0);
        // Nothing on standard error: a process that finds the book held by the other has to wait
        // for it and not complain.
        QCOMPARE(process->readAllStandardError(), QByteArray());
    }
    const QByteArray listed = run({ "--book", book, "--list-loads" }).out;
    QSet<QByteArray> names;
    for (const QByteArray &line : listed.trimmed().split('\n').mid(1))
        names.insert(line.left(line.indexOf('\t')));
    // The names go into a set, so 100 means 100 different loads. Had one process overwritten the
    // other's changes, some would be missing.
    QCOMPARE(names.size(), 100);
    for (int i = 1; i <= 50; ++i) {
        QVERIFY(names.contains("a" + QByteArray::number(i)));
        QVERIFY(names.contains("b" + QByteArray::number(i)));
    }
}

void TestCli::metricRefusalSentences_data()
{
    addRefusalSentenceRows(kMetricRefusalFields);
}

void TestCli::metricRefusalSentences()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    for (const QString &value : { text, text + QStringLiteral(":100:1") }) {
        // --units comes first here, but the value is judged by the metric limits and the sentence
        // names metric units.
        const Run refused = run({ "--units", "metric", QStringLiteral("--") + option, value });
        QCOMPARE(refused.status, kTableRefused);
        QCOMPARE(refused.err,
            QStringLiteral("vellaro-table: --%1: %2\n").arg(option, sentence).toUtf8());
        QCOMPARE(refused.out, QByteArray());
    }
}

void TestCli::metricUnits_data()
{
    // What a metric run prints: the lines given must be among its output's.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("the table") << QStringList { "--units", "metric" } << kTableDone
                               << QByteArrayList {
                                      "Metres, metres per second, joules, centimetres, seconds",
                                      "    Metres        Vel     Joules       Drop      Drift    "
                                      "    TOF",
                                      "       100        269        438      -27.9        0.0    "
                                      "  0.310",
                                  };
    QTest::newRow("imperial as without") << QStringList { "--units", "imperial" } << kTableDone
                                         << QByteArrayList { "     Yards        Vel        Fpe   "
                                                             "    Drop      Drift        TOF" };
    // 12.7 mm is 0.5 in and weighs 12.15 g. At 13.7 mm the ball weighs 12.15 * (13.7 / 12.7)^3 =
    // 15.25 g, so in metric too the weight follows the calibre.
    QTest::newRow("a sweep's labels in metric")
        << QStringList { "--units", "metric", "--caliber", "12.7:13.7:1", "--altitude", "914",
               "--temperature", "15" }
        << kTableDone
        << QByteArrayList {
               "# caliber 12.70 weight 12.15 velocity 427 sight-height 2.5 sight-distance 46 "
               "wind 0.0 altitude 914 temperature 15.0",
               "# caliber 13.70 weight 15.25 velocity 427 sight-height 2.5 sight-distance 46 "
               "wind 0.0 altitude 914 temperature 15.0",
           };
    // The altitudes are those of the list in feet, shown in whole metres: 0, 1000 and 2000 ft are
    // 0, 305 and 610 m. The temperature follows them, from 21.1 to 17.2 degrees C.
    QTest::newRow("an altitude sweep over the metric list")
        << QStringList { "--units", "metric", "--altitude", "0:610:305", "--data" } << kTableDone
        << QByteArrayList {
               "# caliber 12.70 weight 12.15 velocity 427 sight-height 2.5 sight-distance 46 "
               "wind 0.0 altitude 0 temperature 21.1",
               "# caliber 12.70 weight 12.15 velocity 427 sight-height 2.5 sight-distance 46 "
               "wind 0.0 altitude 610 temperature 17.2",
               "Metres\tVelocity\tJoules\tDrop\tDrift\tTOF",
           };
    QTest::newRow("the force table") << QStringList { "--units", "metric",
        "--forces" } << kTableDone << QByteArrayList { "Velocity\tForce", "30.5\t0.08" };
    // A round number of metres, but the metric list holds the same heights as the one in feet,
    // such as 914 m for 3000 ft and 1219 m for 4000 ft.
    QTest::newRow("an altitude off the metric list") << QStringList { "--units", "metric",
        "--altitude", "1000" } << kTableRefused << QByteArrayList {};
    // The smallest zone is 1 in, which is 2.54 cm.
    QTest::newRow("a zone below the metric rule") << QStringList { "--units", "metric",
        "--point-blank", "2.4" } << kTableRefused << QByteArrayList {};
    QTest::newRow("an energy above the metric rule")
        << QStringList { "--units", "metric", "--point-blank", "15", "--min-energy", "13559" }
        << kTableRefused << QByteArrayList {};
    QTest::newRow("no such units")
        << QStringList { "--units", "si" } << kTableRefused << QByteArrayList {};
}

void TestCli::metricUnits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArrayList, lines);
    const Run ran = run(arguments);
    QCOMPARE(ran.status, status);
    const QByteArrayList printed = ran.out.split('\n');
    // Looks for whole lines anywhere in the output, so an expected line must be complete, with its
    // leading blanks, but the order is not checked.
    for (const QByteArray &line : lines)
        QVERIFY2(printed.contains(line), line.constData());
    if (status == kTableRefused)
        QVERIFY(!ran.err.isEmpty());
}

void TestCli::metricPointBlankMatchesItsTable()
{
    // The analysis on the metric series, with the zone and floor converted:
    // its heights at 50 and 100 m and its highest point are the metric
    // table's path, sighted in where it says, and its ranges are metres.
    const Run found = run({ "--units", "metric", "--point-blank", "15.24", "--min-energy", "678" });
    QCOMPARE(found.status, kTableDone);
    const QByteArrayList fields = found.out.split('\n').value(1).split('\t');
    // The same 21 columns as in imperial units. The numbers used below count from 0: 8 and 9 are
    // the zone and the floor, 10 the sight-in, 13 and 14 the highest point and where it is, 17 and
    // 18 the heights at 50 and 100, and 19 the energy range.
    QCOMPARE(fields.size(), 21);
    // 6 in is 15.24 cm, printed with one decimal.
    QCOMPARE(fields[8], QByteArray("15.2"));
    QCOMPARE(fields[9], QByteArray("678"));
    const QByteArray sightIn = fields[10];
    // Flies the same shot sighted in at the distance the analysis found, so that the heights of
    // the analysis can be looked up in an ordinary table.
    const Run table
        = run({ "--units", "metric", "--sight-distance", QString::fromLatin1(sightIn) });
    const auto pathAt = [&table](int metres) {
        for (const QByteArray &line : table.out.split('\n')) {
            const QByteArrayList columns = line.simplified().split(' ');
            // A row has six columns: metres, velocity, joules, drop, drift and time, so the height
            // is number 3. Headings are passed over because their first word is not the number
            // sought. If there is no such row the result is empty and cannot equal a printed
            // height.
            if (columns.size() == 6 && columns[0] == QByteArray::number(metres))
                return columns[3];
        }
        return QByteArray();
    };
    QCOMPARE(fields[17], pathAt(50));
    QCOMPARE(fields[18], pathAt(100));
    // The highest point is looked up at the distance the analysis gives for it, so this ties two
    // of its fields to one row of the table.
    QCOMPARE(fields[13], pathAt(fields[14].toInt()));
    // Half of 15.24 cm is 7.62 cm: the highest point stays within it.
    QVERIFY(fields[13].toDouble() <= 7.62);
    // 678 J is 500 ft-lb: the energy range ends where the joules fall below it.
    const int energyRange = fields[19].toInt();
    QVERIFY(energyRange > 0);
}

void TestCli::metricLoads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList inBook { "--book", dir.filePath(QStringLiteral("loads.sqlite")) };
    // Saved in metric, kept imperial: 11.43 mm is 0.45 in, 100 m is 109.36 yd.
    QCOMPARE(run(inBook
                 + QStringList { "--units", "metric", "--save-load", "metric", "--caliber", "11.43",
                     "--sight-distance", "100" })
                 .status,
        kTableDone);
    // Saved in yards beside the metric load, so that each is listed both in the units it was saved
    // in and in the other ones.
    QCOMPARE(
        run(inBook + QStringList { "--save-load", "imperial", "--sight-distance", "29" }).status,
        kTableDone);
    // 29 yd shows as 26.5176 m; 100 m as 109.36 yd.
    QCOMPARE(withoutSavedTimes(run(inBook + QStringList { "--list-loads" }).out),
        withoutSavedTimes(kLoadsHeader
            + "imperial\t0.50\t187.5\t1400\t1.0\t29\t0\t0\t70\tclassic\t\tT\n"
              "metric\t0.45\t136.7\t1400\t1.0\t109\t0\t0\t70\tclassic\t\tT\n"));
    // Both listings have imperial first although metric was saved first, so they do not follow the
    // order of saving. 29 yd is 26.5 m and shows as 27; the last check shows that the rounding is
    // in the listing alone, as the load still flies at 29 yd. The T stands where the time would be
    // and is cut off with it.
    QCOMPARE(
        withoutSavedTimes(run(inBook + QStringList { "--units", "metric", "--list-loads" }).out),
        withoutSavedTimes(kLoadsHeader
            + "imperial\t12.70\t12.15\t427\t2.5\t27\t0.0\t0\t21.1\tclassic\t\tT\n"
              "metric\t11.43\t8.86\t427\t2.5\t100\t0.0\t0\t21.1\tclassic\t\tT\n"));
    // A load flown in metric is the metric shot that was saved.
    QCOMPARE(run(inBook + QStringList { "--units", "metric", "--load", "metric" }).out,
        run({ "--units", "metric", "--caliber", "11.43", "--sight-distance", "100" }).out);
    // And one saved in yards comes back to the same yards.
    QCOMPARE(run(inBook + QStringList { "--load", "imperial" }).out,
        run({ "--sight-distance", "29" }).out);
}

// A saved load keeps where its pressure comes from: run again, it flies the
// same air, takes a humidity alone and a pressure of the other source; the
// listing keeps its columns.
void TestCli::loadKeepsItsAir()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList inBook { "--book", dir.filePath(QStringLiteral("loads.sqlite")) };
    const auto air = [](const char *humidity) {
        return QStringList { "--altitude", "7000", "--temperature", "30", "--sea-level-pressure",
            "30.01", "--humidity", humidity };
    };
    QCOMPARE(run(inBook + QStringList { "--save-load", "hunt" } + air("40")).status, kTableDone);
    QCOMPARE(run(inBook + QStringList { "--load", "hunt" }).out, run(air("40")).out);
    QCOMPARE(
        run(inBook + QStringList { "--load", "hunt", "--humidity", "0" }).out, run(air("0")).out);
    QCOMPARE(run(inBook + QStringList { "--load", "hunt", "--pressure", "23.1" }).out,
        run({ "--altitude", "7000", "--temperature", "30", "--pressure", "23.1", "--humidity",
                "40" })
            .out);
    QCOMPARE(withoutSavedTimes(run(inBook + QStringList { "--list-loads" }).out),
        withoutSavedTimes(
            kLoadsHeader + "hunt\t0.50\t187.5\t1400\t1.0\t50\t0\t7000\t30\tclassic\t\tT\n"));
}

void TestCli::importBesideAnotherSaveIsAllOrNone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("loads.sqlite"));
    const QString json = dir.filePath(QStringLiteral("loads.json"));
    QCOMPARE(run({ "--book", book, "--save-load", "first" }).status, kTableDone);
    QByteArray loads;
    // 300 loads, imp0 to imp299, with a comma before each one but the first. imp5 among them is
    // the name that the other program saves.
    for (int i = 0; i < 300; ++i)
        loads += (i ? ",\n" : "")
            + QStringLiteral(R"({"name": "imp%1", "caliber": 0.5,
            "weight": 187.5, "muzzleVelocity": 1400, "sightHeight": 1, "sightDistance": 50,
            "crossWind": 0, "altitude": 0, "temperature": 70})")
                  .arg(i)
                  .toUtf8();
    QVERIFY(
        writeFile(json, R"({"format": "vellaro-loads", "version": 1, "loads": [)" + loads + "]}"));

    // Another program is saving imp5 and holds the book's write lock while
    // the import starts; the import must see that save when it gets the lock.
    const QString connection = QStringLiteral("other program");
    {
        // A connection of its own, made inside a block so that it and the query on it are gone
        // before removeDatabase is called. Qt warns about a connection that is still in use at
        // that point.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(book);
        QVERIFY(other.open());
        QSqlQuery query(other);
        // Takes the write lock at once, where a plain BEGIN would wait for the first statement
        // that writes. The import started below is thus sure to find the book locked.
        QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO loads (name, caliber, weight, muzzle_velocity, sight_height, "
            "sight_distance, cross_wind, altitude, temperature, saved) VALUES ('imp5', 0.5, "
            "187.5, 1400, 1, 50, 0, 0, 70, '2020-01-02T00:00:00Z')")));
        // Until the commit the new row is not visible to other connections, so an import that
        // looked for clashes before it had the lock would find the name imp5 free.
        QProcess import;
        import.start(
            QStringLiteral(VELLARO_TABLE_EXECUTABLE), { "--book", book, "--import-loads", json });
        QVERIFY(import.waitForStarted());
        // Time to read the book and wait for the lock; the commit comes well
        // within the import's patience for a busy book.
        QVERIFY(!import.waitForFinished(1500));
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        QVERIFY(import.waitForFinished(30000));
        QCOMPARE(import.exitCode(), kTableRefused);
        QCOMPARE(import.readAllStandardError(),
            QStringLiteral("vellaro-table: --import-loads: the load book '%1' already holds "
                           "'imp5'; delete them first, or add --replace.\n")
                .arg(book)
                .toUtf8());
        // Ends the statement before the connection is closed, so that nothing of it keeps the
        // database in use.
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(connection);
    const QByteArray listed = run({ "--book", book, "--list-loads" }).out;
    // Three lines: the header, first and imp5. None of the other 299 loads may be there, although
    // their names were free.
    QCOMPARE(listed.count('\n'), 3);
    QVERIFY(listed.contains("\nfirst\t") && listed.contains("\nimp5\t"));
}

// Sets up the Qt application that the tests driving the window need. The include below brings in
// moc's output for the class, which is defined in this source file and not in a header.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
