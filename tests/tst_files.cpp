/*
 * Checks the files the window writes: the data file from FIRE! with its box ticked, and the force
 * table from the menu. Each test runs in a new temporary directory made the current one, because
 * the files are looked up there by bare name. Expected contents come from the report functions
 * applied to the same shot, so these tests cover when, where and under which name a file is
 * written, not its format. The last test makes the writes fail and checks the message and what is
 * left on disk.
 */
#include "defaulttable.h"
#include "filesizelimit.h"
#include "readfile.h"
#include "report.h"
#include "windowdriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStatusBar>
#include <QTemporaryDir>

#include <optional>

// Qt Test runs init() and cleanup() around every test and every data row, so the rows of one test
// do not share a directory or a window either.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultShotDataFile_data();
    void defaultShotDataFile();
    void dataFileNamedAfterTheShot();
    void existingDataFileIsReplaced();
    void noDataFileWhenUnticked();
    void forceFile();
    void forceFileFollowsTheCalibre();
    void forceFileClearsTheTable();
    void failedWritesAreReported_data();
    void failedWritesAreReported();

private:
    void tickCreateFile()
    {
        // The click toggles the box, so calling this twice leaves it unticked.
        QTest::mouseClick(mDriver->widget<QCheckBox>("mCreateFile"), Qt::LeftButton);
    }
    void showForceData()
    {
        // Triggers the action without opening the menu. It is looked up by object name, and
        // findChild() returns null if that name changes.
        mDriver->window->findChild<QAction *>(QStringLiteral("mActShowForce"))->trigger();
    }
    QString statusMessage() const
    {
        return mDriver->widget<QStatusBar>("statusBar")->currentMessage();
    }

    QString mStartDir;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<WindowDriver> mDriver;
};

void TestFiles::init()
{
    // Kept so that cleanup() can leave the temporary directory again.
    mStartDir = QDir::currentPath();
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    QVERIFY(QDir::setCurrent(mDir->path()));
    mDriver = std::make_unique<WindowDriver>();
}

void TestFiles::cleanup()
{
    // The order matters: the window goes first, then the process leaves the directory, and only
    // then is it deleted, since some platforms refuse to remove a current directory.
    mDriver.reset();
    QDir::setCurrent(mStartDir);
    mDir.reset();
    // The default locale is shared by the whole process, so the German row would otherwise affect
    // the tests after it.
    QLocale::setDefault(QLocale::c());
}

void TestFiles::defaultShotDataFile_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    // German writes a comma as decimal mark, which would show up in the numbers if the file
    // followed the locale.
    QTest::newRow("German") << QStringLiteral("de_DE");
}

void TestFiles::defaultShotDataFile()
{
    // What the file holds is tst_report's; here, that the window writes the
    // default shot's content, under any locale, and says where.
    const Shot shot;
    // Built before the row's locale is set, so both rows are compared with the same bytes.
    const QByteArray expected
        = dataFileContent(shot, shot.fly(SampleGrid::Yards), UnitSystem::Imperial);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // Widgets take the default locale when they are created, so the window from init() is replaced
    // by one made under the row's locale.
    mDriver = std::make_unique<WindowDriver>();
    tickCreateFile();
    mDriver->fire();
    QCOMPARE(readFile(QStringLiteral("c0d50_w187d5_v1400_x0.csv")), expected);
    // The pane got its table first, and the table alone; the status bar says
    // where the file went.
    QCOMPARE(mDriver->paneText().count(QLatin1Char('\n')), 135);
    // The temporary path may lead through a symbolic link, so the expected text uses the resolved
    // path.
    QCOMPARE(statusMessage(),
        QStringLiteral("Data file written to %1")
            .arg(
                QDir(mDir->path()).canonicalPath() + QStringLiteral("/c0d50_w187d5_v1400_x0.csv")));
}

void TestFiles::dataFileNamedAfterTheShot()
{
    // The calibre has to be typed before the weight, because it resets the weight to that of a
    // round ball.
    mDriver->type("mEditCaliber", QStringLiteral("0.308"));
    mDriver->type("mEditWeight", QStringLiteral("150"));
    mDriver->type("mEditVelocity", QStringLiteral("4000"));
    mDriver->type("mEditWind", QStringLiteral("10"));
    tickCreateFile();
    mDriver->fire();
    // The calibre is rounded to two decimals and the weight to one, with "d" for the point: 0.308
    // becomes c0d31 and 150 becomes w150d0.
    QCOMPARE(QDir().entryList(QDir::Files),
        QStringList { QStringLiteral("c0d31_w150d0_v4000_x10.csv") });
    QCOMPARE(readFile(QStringLiteral("c0d31_w150d0_v4000_x10.csv")),
        dataFileContent(mDriver->shot(), mDriver->flight(), mDriver->units()));
}

void TestFiles::existingDataFileIsReplaced()
{
    tickCreateFile();
    mDriver->fire();
    const QByteArray first = readFile(QStringLiteral("c0d50_w187d5_v1400_x0.csv"));
    // Another sight height keeps the name; the later shot replaces the file.
    mDriver->type("mEditSight", QStringLiteral("3"));
    mDriver->fire();
    const QByteArray second = readFile(QStringLiteral("c0d50_w187d5_v1400_x0.csv"));
    // Guards the next check: had the sight height not changed the content, a file that was never
    // rewritten would pass as well.
    QVERIFY(second != first);
    QCOMPARE(second, dataFileContent(mDriver->shot(), mDriver->flight(), mDriver->units()));
    QCOMPARE(QDir().entryList(QDir::Files).size(), 1);
}

void TestFiles::noDataFileWhenUnticked()
{
    // Covers both the box as it starts and the box ticked and then unticked.
    mDriver->fire();
    tickCreateFile();
    tickCreateFile();
    mDriver->fire();
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

void TestFiles::forceFile()
{
    // The table's content is tst_report's; here, that the menu writes the
    // default shot's table, and writes it again on the next choice.
    showForceData();
    const QByteArray first = readFile(QStringLiteral("forces.csv"));
    QCOMPARE(first, forceFileContent(Shot(), UnitSystem::Imperial));
    QCOMPARE(mDriver->paneText(), QStringLiteral("Force file created as 'forces.csv'"));

    showForceData();
    QCOMPARE(readFile(QStringLiteral("forces.csv")), first);
    // Still a single line after the second choice, so the message replaces the pane's text and is
    // not appended.
    QCOMPARE(mDriver->paneText(), QStringLiteral("Force file created as 'forces.csv'"));
}

void TestFiles::forceFileFollowsTheCalibre()
{
    mDriver->type("mEditCaliber", QStringLiteral("1.0"));
    showForceData();
    Shot wide;
    // Only the calibre is set here, while typing it in the window also changes the weight; the two
    // tables agree as long as the weight has no part in the force table.
    wide.mCaliber = 1.0;
    QCOMPARE(readFile(QStringLiteral("forces.csv")), forceFileContent(wide, UnitSystem::Imperial));
}

void TestFiles::forceFileClearsTheTable()
{
    mDriver->fire();
    QVERIFY(mDriver->paneText().startsWith(QStringLiteral("     Yards")));
    showForceData();
    QCOMPARE(mDriver->paneText(), QStringLiteral("Force file created as 'forces.csv'"));
}

void TestFiles::failedWritesAreReported_data()
{
    QTest::addColumn<bool>("forceFile"); // else the data file, FIRE! with the box ticked
    QTest::addColumn<bool>("directory"); // in the file's place; else a file-size limit
    QTest::addColumn<QString>("error");
    // The ends of the messages are the system's own error texts, in the wording used on Unix-like
    // systems.
    QTest::newRow("data file with a directory in its place")
        << false << true
        << QStringLiteral("Error Could not write 'c0d50_w187d5_v1400_x0.csv': Is a directory");
    QTest::newRow("data file beyond the file-size limit")
        << false << false
        << QStringLiteral("Error Could not write 'c0d50_w187d5_v1400_x0.csv': File too large");
    QTest::newRow("force file with a directory in its place")
        << true << true << QStringLiteral("Error Could not write 'forces.csv': Is a directory");
    QTest::newRow("force file beyond the file-size limit")
        << true << false << QStringLiteral("Error Could not write 'forces.csv': File too large");
}

void TestFiles::failedWritesAreReported()
{
    QFETCH(bool, forceFile);
    QFETCH(bool, directory);
    QFETCH(QString, error);
    const QString name
        = forceFile ? QStringLiteral("forces.csv") : QStringLiteral("c0d50_w187d5_v1400_x0.csv");
    // At 16 bytes this is well under the limit of 100, and it is written before the limit is set.
    const QByteArray earlier("an earlier file\n");
    if (directory) {
        QVERIFY(QDir().mkdir(name));
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    if (!forceFile)
        tickCreateFile();
    {
        // The optional creates a limit only for the rows that need one, and the block ends it
        // before the results are read.
        std::optional<FileSizeLimit> limit;
        if (!directory)
            limit.emplace(100);
        if (forceFile)
            showForceData();
        else
            mDriver->fire();
    }

    // The force file's line stands alone; the data file's follows a whole table.
    QStringList lines = mDriver->paneText().split(QLatin1Char('\n'));
    // Taking the error off the end leaves what came before it, which the branches below check.
    QCOMPARE(lines.takeLast(), error);
    if (forceFile)
        QVERIFY(lines.isEmpty());
    else
        verifyDefaultTable(lines);
    // The status bar names a file only after a successful write.
    QVERIFY(statusMessage().isEmpty());
    // QDir::Files leaves out the directory made above, so an empty list means that no partial or
    // temporary file remains. In the other rows the earlier file must survive the failed write
    // unchanged.
    if (directory)
        QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    else
        QCOMPARE(readFile(name), earlier);
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
