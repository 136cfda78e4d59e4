/*
 * Tests the load book, an SQLite file of named loads, and the JSON document that carries loads
 * from one book to another. The usual path turns a shot into a load with loadFromShot, stores it
 * by a save or an import, reads it back, gives it to a fresh shot with applyLoad and compares the
 * two without rounding. Refusals arrive as Outcome values, and tests of them check the wording
 * and, where a file exists, that its bytes did not change. The program is also its own helper:
 * main first looks for two private arguments that make it a child process saving or listing loads,
 * which the tests of simultaneous writers, killed writers and read-only folders start. Each test
 * row gets a temporary directory of its own from init, so no row sees another's book.
 */
#include "bookedit.h"
#include "load.h"
#include "loadbook.h"
#include "loadexchange.h"
#include "parameters.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <grp.h>
#include <unistd.h>

namespace {

// The test runs itself with this argument to be a second process saving loads:
// tst_loadbook --save-loads BOOK PREFIX COUNT
constexpr char kSaveLoadsArgument[] = "--save-loads";

// tst_loadbook --list-names BOOK: prints the book's names, one a line.
constexpr char kListNamesArgument[] = "--list-names";

// Prints the names on standard output and exits with 0, or prints the reason on standard error and
// exits with 1. readOnlyFolderIsReadAndLeftAsItWas compares both streams byte for byte, so
// anything else printed here would fail it.
int listNames(const QString &path)
{
    const Outcome<QStringList> names = LoadBook(path).names();
    if (!names) {
        std::fprintf(stderr, "%s\n", qPrintable(names.reason()));
        return 1;
    }
    for (const QString &name : names.value())
        std::printf("%s\n", qPrintable(name));
    return 0;
}

// Saves COUNT loads "PREFIX 1", "PREFIX 2", ..., each in a save of its own,
// and prints the number of each once it is saved.
int saveLoads(const QString &path, const QString &prefix, int count)
{
    LoadBook book(path);
    for (int i = 1; i <= count; ++i) {
        Shot shot;
        // The velocity follows the number in the name: save 37 gets 1037. twoProcessesSaveAtOnce
        // uses this to see that a name kept its own values.
        shot.mMuzzleVelocity = 1000 + i;
        const Outcome<LoadBook::Saved> saved
            = book.save(loadFromShot(QStringLiteral("%1 %2").arg(prefix).arg(i), shot),
                LoadBook::IfNameTaken::Keep);
        // The value is looked at only after a success. A name already taken is a success to the
        // book but an error here, so the prefix has to be new to the book.
        if (!saved || saved.value() != LoadBook::Saved::Added) {
            std::fprintf(stderr, "save %d: %s\n", i,
                qPrintable(saved ? QStringLiteral("name taken") : saved.reason()));
            return 1;
        }
        // Printed after the save has returned, so every number the parent reads stands for a load
        // already stored. Standard output to a pipe is buffered in blocks; without the flush the
        // numbers would arrive late and in batches, and the parent could not count saves as they
        // happen.
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}

// Starts this same executable in its saving mode and returns without waiting for it. The process
// object belongs to the parent given, so the caller does not delete it.
QProcess *startSaving(QObject *parent, const QString &path, const QString &prefix, int count)
{
    auto *process = new QProcess(parent);
    // The child's errors go to the test's own error output, where a failed save explains itself.
    // Its standard output stays with the process object for the parent to read line by line.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(kSaveLoadsArgument), path, prefix, QString::number(count) });
    return process;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a marker text and not an empty array, so that a missing file does
    // not pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncated on opening, or the end of a longer old file would remain behind the new bytes. A
    // failed check returns from this helper and marks the running test as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A shot as a user would set it: through the parameters' own rules, in the
// order given.
Shot shotOf(const QList<QPair<Parameter, double>> &values)
{
    Shot shot;
    // The order matters because setting one parameter can set another: the caliber brings its
    // ball's weight and the altitude its temperature. Rows that want a weight or temperature of
    // their own therefore list it after the caliber or the altitude.
    for (const auto &[parameter, value] : values)
        applyParameter(shot, parameter, value);
    return shot;
}

// The default shot with a velocity of its own, and notes made from the name so that a test can see
// that notes and name stayed together. Its saved time is not set, and the book fills it in on
// saving.
Load namedLoad(const QString &name, double velocity = 1400)
{
    Shot shot;
    shot.mMuzzleVelocity = velocity;
    return loadFromShot(name, shot, QStringLiteral("notes of %1").arg(name));
}

// Checks two loads field by field, doubles included, without tolerance. The saved time is part of
// it, so a test comparing with a load it has just stored has to take that time from the stored
// copy.
void compareLoads(const Load &actual, const Load &expected)
{
    QCOMPARE(actual.name, expected.name);
    for (int i = 0; i < kParameterCount; ++i) {
        // Exactly the same double, not a near one.
        QVERIFY2(actual.values[i] == expected.values[i],
            qPrintable(QStringLiteral("value %1: %2 against %3")
                           .arg(i)
                           .arg(actual.values[i], 0, 'g', 17)
                           .arg(expected.values[i], 0, 'g', 17)));
    }
    QCOMPARE(actual.model, expected.model);
    QCOMPARE(actual.drag, expected.drag);
    QCOMPARE(actual.pressureSource, expected.pressureSource);
    QCOMPARE(actual.twistHand, expected.twistHand);
    // Whether both have a dispersion is settled first, and a difference returns from here. Only
    // then may the two be dereferenced below.
    QCOMPARE(actual.dispersion.has_value(), expected.dispersion.has_value());
    if (expected.dispersion) {
        QCOMPARE(actual.dispersion->hold, expected.dispersion->hold);
        // Goes through the program's own table of dispersion values by pointer to member, so a
        // value added to that table is compared without a change here.
        for (const DispersionValue &value : dispersionValues())
            QVERIFY2(actual.dispersion->values.*value.member
                    == expected.dispersion->values.*value.member,
                value.key);
    }
    QCOMPARE(actual.notes, expected.notes);
    QCOMPARE(actual.saved, expected.saved);
}

// A shooter's dispersion of awkward doubles, held for the range.
LoadDispersion awkwardDispersion()
{
    // Quotients such as 20.0 / 3, and sums such as 0.1 + 0.2, need all the digits of a double.
    // Rounding at any step between shot, book and document would change them and show in an exact
    // comparison.
    Dispersion values;
    values.zone = 20.0 / 3;
    values.group = 0.1 + 0.2;
    values.velocitySd = 12.345678901234567;
    values.windSd = 1.0 / 7;
    values.rangeSd = 50.8 / 0.9144;
    values.hold = Hold::Range;
    values.threshold = 0.99;
    values.minimumEnergy = 1000.0 / 3;
    // The hold is given twice, as the shot's enum value above and as the text a load carries. The
    // two have to agree, since thirdFormatBookTakesADispersionWhenWritten compares both forms.
    return { values, QStringLiteral("range") };
}

// Turns a refusal into a list no test expects, with the reason in the log. An empty list would let
// a test of an emptied book pass although the book could not be read.
QStringList namesOf(const LoadBook &book)
{
    const Outcome<QStringList> names = book.names();
    if (!names) {
        qWarning("%s", qPrintable(names.reason()));
        return { QStringLiteral("(refused)") };
    }
    return names.value();
}

} // namespace

// Qt Test finds the tests among the private slots and runs them in the order declared. A test with
// rows needs its _data slot declared here too, under the same name.
class TestLoadBook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void savedShotGivesTheSameTable_data();
    void savedShotGivesTheSameTable();
    void savedWeightAndTemperatureSurviveTheirRules();
    void metricBoundsSave_data();
    void metricBoundsSave();
    void bothProgramsShareTheDefaultBook();
    void readingAnAbsentBookCreatesNothing();
    void savingUnderATakenNameAsksFirst();
    void namesAreKeptAsTyped_data();
    void namesAreKeptAsTyped();
    void namesRefused_data();
    void namesRefused();
    void notesLimitCountsCharacters_data();
    void notesLimitCountsCharacters();
    void listIsOrderedByName();
    void listingGivesTheOrderPageByPage_data();
    void listingGivesTheOrderPageByPage();
    void twoProcessesSaveAtOnce();
    void killedWhileSavingKeepsEverySavedLoad();
    void refusedFileStaysUnchanged_data();
    void refusedFileStaysUnchanged();
    void firstFormatBookIsUpgradedWhenWritten();
    void secondFormatBookIsUpgradedWhenWritten();
    void secondFormatBookTakesABulletWhenWritten();
    void thirdFormatBookTakesADispersionWhenWritten();
    void tableIsTheFileFormat();
    void writeThatChangesNothingLeavesAFirstFormatBook_data();
    void writeThatChangesNothingLeavesAFirstFormatBook();
    void firstVersionDocumentImports();
    void readOnlyFolderIsReadAndLeftAsItWas();
    void readOnlyBookListsSavesStillInItsLog_data();
    void readOnlyBookListsSavesStillInItsLog();
    void exportThenImportKeepsEveryValue();
    void documentIsLaidOutAsQtLaysItOut_data();
    void documentIsLaidOutAsQtLaysItOut();
    void importWithAClashingName_data();
    void importWithAClashingName();
    void unusedNameAvoidsTakenOnes_data();
    void unusedNameAvoidsTakenOnes();
    void keepBothRenamesOnlyClashes_data();
    void keepBothRenamesOnlyClashes();
    void editedLoadIsNeitherAppliedNorExported_data();
    void editedLoadIsNeitherAppliedNorExported();
    void refusedDocuments_data();
    void refusedDocuments();

private:
    // Names the file without creating it. A test starts with no book until it saves one or makes
    // one itself.
    QString bookPath() const { return mDir->filePath(QStringLiteral("loads.sqlite")); }
    // Replaced by init for each row. Replacing it destroys the directory before it together with
    // what is in it, which needs that directory to be writable again by then.
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestLoadBook::initTestCase()
{
    // Never the user's own book.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLoadBook::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void TestLoadBook::savedShotGivesTheSameTable_data()
{
    using P = Parameter;
    QTest::addColumn<Shot>("shot");
    QTest::newRow("defaults") << Shot();
    // Weight comes after the caliber and temperature after the altitude, so the typed values stand
    // and not the ball's weight or the standard temperature.
    QTest::newRow("0.45 ball of a typed weight, wind, 5000 ft at a typed temperature")
        << shotOf({ { P::Caliber, 0.45 }, { P::Weight, 142.3 }, { P::MuzzleVelocity, 1650 },
               { P::CrossWind, 12 }, { P::Altitude, 5000 }, { P::Temperature, 31.7 } });
    // Weight goes with the cube of the caliber: 187.5 grains at 0.5 in makes about 0.19 grains at
    // 0.05 in, below the 1 grain the weight field accepts. The load must be saved all the same,
    // since that is the ball's own weight.
    QTest::newRow("smallest calibre, its ball below the weight field's range")
        << shotOf({ { P::Caliber, 0.05 }, { P::MuzzleVelocity, 4000 }, { P::Altitude, 16000 } });
    // Doubles no short decimal gives, to show nothing rounds them on the way.
    QTest::newRow("values with every bit used")
        << shotOf({ { P::Caliber, 1.0 / 3 }, { P::Weight, 0.1 + 0.2 + 100 },
               { P::MuzzleVelocity, 1234.5678901234567 }, { P::SightHeight, 0.1 + 0.2 },
               { P::AimDistance, 99.6 }, { P::CrossWind, 59.999999999999993 },
               { P::Altitude, 3000 }, { P::Temperature, -9.9999999999999982 } });
}

void TestLoadBook::savedShotGivesTheSameTable()
{
    QFETCH(Shot, shot);
    LoadBook book(bookPath());
    const Outcome<LoadBook::Saved> saved
        = book.save(loadFromShot(QStringLiteral("my load"), shot), LoadBook::IfNameTaken::Keep);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    QCOMPARE(saved.value(), LoadBook::Saved::Added);

    // Another book object, as another run of the program would have.
    const Outcome<std::optional<Load>> found = LoadBook(bookPath()).find(QStringLiteral("my load"));
    QVERIFY2(found.ok(), qPrintable(found.reason()));
    QVERIFY(found.value().has_value());
    // Starts as the default shot, so a value the book failed to carry would show as the default in
    // the comparison that follows, except in the row of defaults.
    Shot opened;
    QVERIFY(applyLoad(opened, *found.value()).ok());
    // Every parameter is compared through the program's table of fields, exactly, and a failure
    // names the field's option.
    for (const ParameterField &field : parameterFields())
        QVERIFY2(opened.*field.member == shot.*field.member, field.option);
    // The density ratio is worked out from the shot's air, so this shows that the stored altitude
    // and temperature give the same air again.
    QCOMPARE(opened.air().densityRatio(), shot.air().densityRatio());

    // Both shots are flown and the whole tables compared, which is what a user would see of any
    // difference.
    QCOMPARE(tableContent(opened, opened.fly(SampleGrid::Yards), UnitSystem::Imperial),
        tableContent(shot, shot.fly(SampleGrid::Yards), UnitSystem::Imperial));
}

void TestLoadBook::savedWeightAndTemperatureSurviveTheirRules()
{
    // A 0.45 in round ball weighs 136.7 gr and 5000 ft is 52.25 degrees F;
    // the load's own values must win over both.
    Load load = namedLoad(QStringLiteral("conical"));
    // Were the caliber applied after the weight, the shot would end with 136.7 grains and not 200;
    // were the altitude applied after the temperature, with 52.25 degrees and not 40. The checks
    // below tell these cases apart.
    load.setValue(Parameter::Caliber, 0.45);
    load.setValue(Parameter::Weight, 200);
    load.setValue(Parameter::Altitude, 5000);
    load.setValue(Parameter::Temperature, 40);
    LoadBook book(bookPath());
    QVERIFY(book.save(load, LoadBook::IfNameTaken::Keep).ok());

    Shot shot; // a 0.5 in ball at sea level until the load is applied
    // The book is asked afresh for the load, so the values have passed through the file before
    // they reach the shot.
    QVERIFY(applyLoad(shot, *book.find(QStringLiteral("conical")).value()).ok());
    QCOMPARE(shot.mCaliber, 0.45);
    QCOMPARE(shot.mWeight, 200.0);
    QCOMPARE(shot.mAltitude, 5000.0);
    QCOMPARE(shot.mTemperature, 40.0);
    // The density of 5000 ft at 40 degrees F, worked by hand:
    // (1 - 5000 * 6.8877e-6)^5.25588 * (52.25 + 459.7) / (459.7 + 40) = 0.852164...
    QVERIFY(qAbs(shot.air().densityRatio() - 0.852164) < 5e-6);
}

void TestLoadBook::metricBoundsSave_data()
{
    // Values at the ends of the metric ranges, typed as text: each converts
    // into the imperial range, or past it by no more than the conversion's
    // last bit (38.1 mm is stored as 1.5000000000000002 in).
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("typed");
    QTest::newRow("38.1 mm") << Parameter::Caliber << QStringLiteral("38.1");
    QTest::newRow("1.27 mm") << Parameter::Caliber << QStringLiteral("1.27");
    // 0.07 g is about 1.08 grains and 453.59 g about 6999.96, just inside the weight's range of 1
    // to 7000 grains.
    QTest::newRow("0.07 g") << Parameter::Weight << QStringLiteral("0.07");
    QTest::newRow("453.59 g") << Parameter::Weight << QStringLiteral("453.59");
    // 31 m/s is about 101.7 ft/s and 1219 m/s about 3999.3, just inside the velocity's range of
    // 100 to 4000 ft/s.
    QTest::newRow("31 m/s") << Parameter::MuzzleVelocity << QStringLiteral("31");
    QTest::newRow("1219 m/s") << Parameter::MuzzleVelocity << QStringLiteral("1219");
    QTest::newRow("30.4 cm") << Parameter::SightHeight << QStringLiteral("30.4");
    QTest::newRow("a 5 m sight-in") << Parameter::AimDistance << QStringLiteral("5");
    QTest::newRow("a 182 m sight-in") << Parameter::AimDistance << QStringLiteral("182");
    QTest::newRow("26.8 m/s wind") << Parameter::CrossWind << QStringLiteral("26.8");
    QTest::newRow("-23.3 C") << Parameter::Temperature << QStringLiteral("-23.3");
    QTest::newRow("48.8 C") << Parameter::Temperature << QStringLiteral("48.8");
}

void TestLoadBook::metricBoundsSave()
{
    QFETCH(Parameter, parameter);
    QFETCH(QString, typed);
    // Parsing from text in metric units takes the same road as a typed value, including the
    // conversion that can leave the last bit too high.
    const Outcome<double> parsed = parseParameter(parameter, typed, UnitSystem::Metric);
    QVERIFY2(parsed.ok(), qPrintable(parsed.reason()));
    Shot shot;
    ParameterValues values;
    // The array is indexed by the parameter's number. The one under test is filled in and the rest
    // are left as they were made.
    values[int(parameter)] = parsed.value();
    applyTypedValues(shot, values, UnitSystem::Metric);
    LoadBook book(bookPath());
    const Load load = loadFromShot(QStringLiteral("edge"), shot);
    const auto saved = book.save(load, LoadBook::IfNameTaken::Keep);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    const Outcome<QList<Load>> read = book.loads();
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(read.value().size(), 1);
    Shot reopened;
    // The range is judged again when a load is applied, so a value let through on saving also has
    // to be let through on the way back.
    const Outcome<void> applied = applyLoad(reopened, read.value().first());
    QVERIFY2(applied.ok(), qPrintable(applied.reason()));
    // The metric value shown has to be the one typed: 38.1 mm, kept as 1.5000000000000002 in, must
    // come back as 38.1.
    QCOMPARE(shownValue(reopened, parameter, UnitSystem::Metric), parsed.value());
}

void TestLoadBook::bothProgramsShareTheDefaultBook()
{
    // The name is process-wide. It is kept first and put back before the comparisons, because a
    // failed QCOMPARE leaves the function at once and would leave the wrong name to the tests
    // after it.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("vellaro-table"));
    const QString ofTheCommand = LoadBook::defaultPath();
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
    const QString ofTheWindow = LoadBook::defaultPath();
    // AppDataLocation depends on the application's name, so it is asked for while the window's
    // name is set. The command's path has to equal it although the command has another name.
    const QString windowData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(name);
    QCOMPARE(ofTheCommand, ofTheWindow);
    QCOMPARE(ofTheWindow, windowData + QStringLiteral("/loads.sqlite"));
}

void TestLoadBook::readingAnAbsentBookCreatesNothing()
{
    // Two folders deep, neither of which exists, so that creating a folder would be noticed as
    // well as creating the file.
    const QString path = mDir->filePath(QStringLiteral("sub/folder/loads.sqlite"));
    LoadBook book(path);
    const Outcome<QList<Load>> loads = book.loads();
    QVERIFY2(loads.ok(), qPrintable(loads.reason()));
    QVERIFY(loads.value().isEmpty());
    // On an absent book nothing is found, nothing is removed and no name clashes, and each of
    // these is a success. Reading value() here relies on that.
    QVERIFY(!book.find(QStringLiteral("x")).value().has_value());
    QCOMPARE(book.remove(QStringLiteral("x")).value(), false);
    QCOMPARE(book.clashes({ namedLoad(QStringLiteral("x")) }).value(), QStringList());
    // Looks at the top directory and not at the book's path: a stray "sub" folder without a book
    // in it would fail as well.
    QVERIFY(QDir(mDir->path()).isEmpty());

    // The first save makes the folders and the file.
    QVERIFY(book.save(namedLoad(QStringLiteral("x")), LoadBook::IfNameTaken::Keep).ok());
    QCOMPARE(namesOf(book), QStringList { QStringLiteral("x") });
    QCOMPARE(book.remove(QStringLiteral("x")).value(), true);
    // A book whose last load is removed stays usable and lists as empty, the same answer an absent
    // one gives.
    QCOMPARE(namesOf(book), QStringList());
}

void TestLoadBook::savingUnderATakenNameAsksFirst()
{
    LoadBook book(bookPath());
    // A second of slack, so that a saved time cut to whole seconds is not taken for one before the
    // save.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QCOMPARE(book.save(namedLoad(QStringLiteral("a"), 1500), LoadBook::IfNameTaken::Keep).value(),
        LoadBook::Saved::Added);
    // A taken name is an answer and not a failure: the outcome succeeds with NameTaken, so that
    // the caller can ask before it replaces. The velocity of 1600 must not have reached the book.
    QCOMPARE(book.save(namedLoad(QStringLiteral("a"), 1600), LoadBook::IfNameTaken::Keep).value(),
        LoadBook::Saved::NameTaken);
    const Load kept = *book.find(QStringLiteral("a")).value();
    QCOMPARE(kept.value(Parameter::MuzzleVelocity), 1500.0);
    QCOMPARE(kept.saved.timeSpec(), Qt::UTC);
    // The saved time comes from the book at the moment of saving, as namedLoad sets none.
    QVERIFY(kept.saved >= before && kept.saved <= QDateTime::currentDateTimeUtc());

    QCOMPARE(
        book.save(namedLoad(QStringLiteral("a"), 1600), LoadBook::IfNameTaken::Replace).value(),
        LoadBook::Saved::Replaced);
    // The new velocity is there and the name is listed once: replacing changes the load and does
    // not add a second one.
    QCOMPARE(book.find(QStringLiteral("a")).value()->value(Parameter::MuzzleVelocity), 1600.0);
    QCOMPARE(namesOf(book), QStringList { QStringLiteral("a") });
}

void TestLoadBook::namesAreKeptAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quotes") << QStringLiteral("O'Brien's \"best\" ''");
    // A name pasted into a statement would end it here and start another. It has to reach SQLite
    // as a value.
    QTest::newRow("semicolons and SQL") << QStringLiteral("x'; DROP TABLE loads; --");
    QTest::newRow("always-true condition") << QStringLiteral("' OR '1'='1");
    // Percent and underscore are wildcards to LIKE, so a search done that way could match more
    // than this name.
    QTest::newRow("percent and underscore") << QStringLiteral("100% _ball_");
    QTest::newRow("non-ASCII") << QStringLiteral("Rehbock Ölpapier 火薬 🦌");
    // 80 characters, 160 UTF-16 units: the limit counts characters.
    QTest::newRow("80 characters outside the BMP") << QString(QStringLiteral("🦌")).repeated(80);
    // A space is a name like any other; trimming would turn it into the empty name, which is
    // refused.
    QTest::newRow("one space") << QStringLiteral(" ");
}

void TestLoadBook::namesAreKeptAsTyped()
{
    QFETCH(QString, name);
    LoadBook book(bookPath());
    // The second load is a witness. If the name under test acted as a condition or a pattern,
    // finding or removing it would touch "other" too.
    QVERIFY(book.save(namedLoad(QStringLiteral("other")), LoadBook::IfNameTaken::Keep).ok());
    const Outcome<LoadBook::Saved> saved = book.save(namedLoad(name), LoadBook::IfNameTaken::Keep);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));

    QCOMPARE(book.find(name).value()->name, name);
    QCOMPARE(book.find(name).value()->notes, QStringLiteral("notes of %1").arg(name));
    QVERIFY(namesOf(book).contains(name));
    QVERIFY(namesOf(book).contains(QStringLiteral("other")));
    // Removing by the same awkward name takes that load and leaves the witness.
    QCOMPARE(book.remove(name).value(), true);
    QCOMPARE(namesOf(book), QStringList { QStringLiteral("other") });
}

void TestLoadBook::namesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QString() << QStringLiteral("a load needs a name");
    // One character over the limit of 80. The message quotes the start of a long name and an
    // ellipsis, not the whole name.
    QTest::newRow("81 characters")
        << QString(QLatin1Char('n')).repeated(81)
        << QStringLiteral("the name 'nnnnnnnnnnnnnnnnnnnn…' is longer than 80 "
                          "characters");
    // The name is quoted as it was given, with the tab in it, so the expected text holds a real
    // tab too.
    QTest::newRow("a tab") << QStringLiteral("a\tb")
                           << QStringLiteral("the name 'a\tb' holds a control character (a tab "
                                             "or a line break, for instance)");
    QTest::newRow("a line feed") << QStringLiteral("a\nb")
                                 << QStringLiteral("the name 'a\nb' holds a control character (a "
                                                   "tab or a line break, for instance)");
}

void TestLoadBook::namesRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    LoadBook book(bookPath());
    const Outcome<LoadBook::Saved> saved = book.save(namedLoad(name), LoadBook::IfNameTaken::Keep);
    QVERIFY(!saved.ok());
    QCOMPARE(saved.reason(), reason);
    // A refused name is turned down before anything is created: no book, no folder, no companion
    // file.
    QVERIFY(QDir(mDir->path()).isEmpty());
}

void TestLoadBook::notesLimitCountsCharacters_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("accepted");
    // A deer is one character and two UTF-16 units.
    const QString deer = QStringLiteral("\U0001F98C");
    QTest::newRow("10000 letters") << QString(10000, QLatin1Char('n')) << true;
    QTest::newRow("10001 letters") << QString(10001, QLatin1Char('n')) << false;
    // 10000 characters but 20000 UTF-16 units, so a limit on QString's size would wrongly refuse
    // it.
    QTest::newRow("10000 deer") << deer.repeated(10000) << true;
    QTest::newRow("10001 deer") << deer.repeated(10001) << false;
    // 19999 units, an odd number: halving the size would not give the count of 10000 characters,
    // so the pairs have to be counted as they come.
    QTest::newRow("9999 deer and a letter") << deer.repeated(9999) + QLatin1Char('n') << true;
}

void TestLoadBook::notesLimitCountsCharacters()
{
    QFETCH(QString, notes);
    QFETCH(bool, accepted);
    Load load = namedLoad(QStringLiteral("x"));
    load.notes = notes;
    LoadBook book(bookPath());
    const Outcome<LoadBook::Saved> saved = book.save(load, LoadBook::IfNameTaken::Keep);
    if (!accepted) {
        QVERIFY(!saved.ok());
        QCOMPARE(
            saved.reason(), QStringLiteral("the load 'x' has notes longer than 10000 characters"));
        // The limit is checked before the book is made, as for names.
        QVERIFY(!QFile::exists(bookPath()));
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    QCOMPARE(book.find(QStringLiteral("x")).value()->notes, notes);
}

void TestLoadBook::listIsOrderedByName()
{
    LoadBook book(bookPath());
    // Saved out of order, so the order of saving cannot be mistaken for the order of names.
    for (const char *name : { "b", "a", "C", "A", "B2", "ä" })
        QVERIFY(book.save(namedLoad(QString::fromUtf8(name)), LoadBook::IfNameTaken::Keep).ok());
    // Case is folded first, which puts b before B2 and both before C. A and a are equal by that
    // rule and go by their bytes, 41 before 61 in hexadecimal. The first byte of ä is above every
    // ASCII letter.
    const QStringList expected { QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("B2"), QStringLiteral("C"), QStringLiteral("ä") };
    QCOMPARE(namesOf(book), expected);
}

void TestLoadBook::listingGivesTheOrderPageByPage_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // SQLite's NOCASE folds A to Z alone and compares UTF-8 bytes; names
    // equal but for case go by their bytes: '_' (5F) before the letters, A
    // before a, and then Ä (C3 84), Ö (C3 96), ä (C3 A4), ö (C3 B6) and the
    // Kelvin sign (E2 84 AA).
    const QString kelvin = QStringLiteral("\u212Aelvin");
    QTest::newRow("no filter") << QString()
                               << QStringList { "_under", "Apple", "apple", "APPLE pie", "banana",
                                      "Zebra", "zebra", "Ärmel", "Ölmühle", "ärger", "ölfarbe",
                                      kelvin };
    // The filter finds its text anywhere in a load's name or notes and does not mind the case, so
    // capitals find "apple" too.
    QTest::newRow("letters of either case")
        << QStringLiteral("APPLE") << QStringList { "Apple", "apple", "APPLE pie" };
    // Unicode's case folding, as the list's filter always had it: Ä is ä,
    // Ö is ö, and the Kelvin sign is k.
    QTest::newRow("a letter beyond ASCII") << QStringLiteral("ärm") << QStringList { "Ärmel" };
    QTest::newRow("beyond ASCII, the other case")
        << QStringLiteral("ÖL") << QStringList { "Ölmühle", "ölfarbe" };
    QTest::newRow("the Kelvin sign") << QStringLiteral("kel") << QStringList { kelvin };
    // "banana" does not contain these words; it is found by the notes that the test gives it,
    // which are in capitals.
    QTest::newRow("in the notes") << QStringLiteral("elk match") << QStringList { "banana" };
    // Both signs have a meaning in SQL, the quote in a literal and the percent sign in a pattern.
    // Taken as text they occur together only in the notes given to "Zebra".
    QTest::newRow("a quote and a percent sign, as text")
        << QStringLiteral("'%") << QStringList { "Zebra" };
    // No match at all: the listing has to reach its end without giving a load.
    QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList();
}

void TestLoadBook::listingGivesTheOrderPageByPage()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QList<Load> loads;
    // Deliberately shuffled. The two lines after the loop address loads by their place in this
    // list, 9 being "banana" and 2 being "Zebra", so a change of order here has to be followed
    // there.
    for (const char *name : { "zebra", "ölfarbe", "Zebra", "apple", "\u212Aelvin", "_under",
             "Ölmühle", "APPLE pie", "ärger", "banana", "Ärmel", "Apple" })
        loads.append(namedLoad(QString::fromUtf8(name)));
    loads[9].notes = QStringLiteral("for the club's ELK MATCH");
    loads[2].notes = QStringLiteral("100% o'clock: '%");
    LoadBook book(bookPath());
    // Stored in one import. With Refuse, one clash would store nothing, but the twelve names are
    // all different to the book, "Apple" and "apple" included.
    QVERIFY(book.import(loads, LoadBook::IfNameTaken::Refuse).ok());

    // With twelve names, a page of 1 makes every neighbouring pair a page boundary, the pairs
    // equal but for case included; 5 gives pages of 5, 5 and 2; 100 takes them all at once. The
    // sequence must be the same each time.
    for (const int page : { 1, 2, 5, 100 }) {
        const Outcome<std::unique_ptr<LoadBook::Listing>> opened = book.listing();
        QVERIFY2(opened.ok(), qPrintable(opened.reason()));
        // A reference into the outcome above, which owns the listing and has to outlive it.
        LoadBook::Listing &listing = *opened.value();
        // Twice, to show that setting the filter starts again.
        for (int round = 0; round < 2; ++round) {
            listing.setFilter(filter);
            QStringList names;
            // The listing's own report of its end stops the loop, not an empty page. A page may
            // hold fewer loads than asked for but not more.
            while (!listing.atEnd()) {
                const Outcome<QList<Load>> next = listing.next(page);
                QVERIFY2(next.ok(), qPrintable(next.reason()));
                QVERIFY(next.value().size() <= page);
                for (const Load &load : next.value())
                    names.append(load.name);
            }
            QCOMPARE(names, expected);
        }
        // countBefore counts within the filter, so it gives the place in the filtered list: with
        // "APPLE" set, "APPLE pie" is at 2.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(listing.countBefore(expected[i]).value(), qint64(i));
    }
    // The same order as every other reading.
    if (filter.isEmpty())
        QCOMPARE(namesOf(book), expected);
}

void TestLoadBook::twoProcessesSaveAtOnce()
{
    // Both start before the book exists, so they race to create it as well.
    QProcess *first = startSaving(this, bookPath(), QStringLiteral("first"), 50);
    QProcess *second = startSaving(this, bookPath(), QStringLiteral("second"), 50);
    // An exit code of 0 means that all fifty saves were stored, for saveLoads stops at its first
    // refusal. A writer turned away because the other held the book would fail here.
    for (QProcess *process : { first, second }) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    QStringList expected;
    for (const char *prefix : { "first", "second" }) {
        for (int i = 1; i <= 50; ++i)
            expected.append(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i));
    }
    QStringList names = namesOf(LoadBook(bookPath()));
    // The book lists "first 10" before "first 2" while the expected names were appended by number.
    // Sorting both the same way compares which names are there, without regard to order.
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    // One load from the middle, checked for its own value: number 37 was saved with 1000 + 37.
    QCOMPARE(LoadBook(bookPath())
                 .find(QStringLiteral("second 37"))
                 .value()
                 ->value(Parameter::MuzzleVelocity),
        1037.0);
}

void TestLoadBook::killedWhileSavingKeepsEverySavedLoad()
{
    // Far more saves than can be finished before the kill, so the process is still at work when it
    // comes.
    QProcess *process = startSaving(this, bookPath(), QStringLiteral("k"), 100000);
    // Killed at some moment after its tenth save, likely in the middle of one.
    int reported = 0;
    // Waiting ends with false when the child stays silent for 30 seconds or exits, and the check
    // after the loop then fails. One wake-up may bring several lines, so the count can pass ten; a
    // line not yet complete waits for the next round.
    while (reported < 10 && process->waitForReadyRead(30000)) {
        while (process->canReadLine()) {
            process->readLine();
            ++reported;
        }
    }
    QVERIFY(reported >= 10);
    // On Unix this is SIGKILL, which gives the child no chance to finish a save or close the book.
    process->kill();
    QVERIFY(process->waitForFinished(30000));

    // Every save the process reported is there, and the saves form an
    // unbroken run from the first: none half-written.
    const QStringList names = namesOf(LoadBook(bookPath()));
    // More names than reported are in order, because a save can be stored before its number is
    // printed or read. Fewer would mean that a save reported as done was lost.
    QVERIFY2(names.size() >= reported, qPrintable(names.join(QLatin1Char(','))));
    // With n names in the book, finding each of "k 1" to "k n" leaves no room for a gap or a
    // stranger.
    for (int i = 1; i <= names.size(); ++i)
        QVERIFY(names.contains(QStringLiteral("k %1").arg(i)));
    // The dead writer must not leave the book locked or in need of repair: the next save goes
    // through.
    LoadBook book(bookPath());
    const Outcome<LoadBook::Saved> saved
        = book.save(namedLoad(QStringLiteral("after")), LoadBook::IfNameTaken::Keep);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
}

// The states a file can be in before the book is asked to use it. refusedFileStaysUnchanged builds
// each of them in its switch, so a new value needs a case there and a row in the table.
enum class Damage {
    TextFile,
    HeaderAlone,
    TablePageOverwritten,
    CutShort,
    NewerFormat,
    FirstFormatNotUpgradable,
    OtherDatabase,
    NoTableOfLoads,
    LacksAColumn,
    FirstFormatLacksAColumn,
    UnknownFormat,
    ReadOnly
};

void TestLoadBook::refusedFileStaysUnchanged_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("readReason"); // empty: reads as usual
    // Both reasons are compared by how the message starts. The row about the duplicate column
    // leaves its parenthesis open, as more words from SQLite may follow.
    QTest::addColumn<QString>("writeReason");
    const QString notSqlite = QStringLiteral("it is not an SQLite database");
    QTest::newRow("a text file") << Damage::TextFile << notSqlite << notSqlite;
    QTest::newRow("SQLite's header and nothing more")
        << Damage::HeaderAlone << notSqlite << notSqlite;
    QTest::newRow("the table's page overwritten")
        << Damage::TablePageOverwritten << QStringLiteral("it is corrupt")
        << QStringLiteral("it is corrupt");
    QTest::newRow("cut short after its table's page")
        << Damage::CutShort << QStringLiteral("it is corrupt") << QStringLiteral("it is corrupt");
    // Format 5 is one above the format this program writes. When the format is raised, this text
    // and the user_version set for NewerFormat have to move with it.
    const QString newer = QStringLiteral("it was written by a newer version of Vellaro (book "
                                         "format 5; this version reads format 4)");
    QTest::newRow("a newer user_version") << Damage::NewerFormat << newer << newer;
    // A first-format book that already holds one of the new columns: it reads,
    // but its upgrade fails, and with it the write it came with.
    QTest::newRow("a first-format book that cannot be upgraded")
        << Damage::FirstFormatNotUpgradable << QString()
        << QStringLiteral("SQLite refused it (duplicate column name: drag");
    const QString other = QStringLiteral("it is an SQLite database but not a load book");
    QTest::newRow("another program's database") << Damage::OtherDatabase << other << other;
    // The file bears the marks of a load book but lacks the table, so it counts as damaged and not
    // as some other program's database.
    const QString noTable
        = QStringLiteral("it is corrupt (a load book without its table of loads)");
    QTest::newRow("a book's marks without its table of loads")
        << Damage::NoTableOfLoads << noTable << noTable;
    // The message names the missing column, which takes a check of the table's columns before any
    // load is read.
    const QString noNotes
        = QStringLiteral("it is corrupt (its table of loads lacks the column 'notes')");
    QTest::newRow("a book lacking a column") << Damage::LacksAColumn << noNotes << noNotes;
    // The point-mass settings' columns are not a first-format book's to have.
    const QString noFormFactor
        = QStringLiteral("it is corrupt (its table of loads lacks the column 'form_factor')");
    QTest::newRow("a first-format book lacking a column")
        << Damage::FirstFormatLacksAColumn << noFormFactor << noFormFactor;
    const QString unknown = QStringLiteral("it is a load book of an unknown format (book format "
                                           "-1, which no version of Vellaro writes)");
    QTest::newRow("a user_version of -1") << Damage::UnknownFormat << unknown << unknown;
    QTest::newRow("a read-only book")
        << Damage::ReadOnly << QString() << QStringLiteral("it is read-only");
}

void TestLoadBook::refusedFileStaysUnchanged()
{
    QFETCH(Damage, damage);
    QFETCH(QString, readReason);
    QFETCH(QString, writeReason);
    const QString path = bookPath();
    // The kinds that start from a sound book get one with three loads. The four left out here
    // write their file from nothing, and with a book already there the two that run SQL would
    // change it and not make a new one.
    if (damage != Damage::TextFile && damage != Damage::HeaderAlone
        && damage != Damage::OtherDatabase && damage != Damage::NoTableOfLoads) {
        LoadBook made(path);
        for (const char *name : { "one", "two", "three" })
            QVERIFY(
                made.save(namedLoad(QString::fromLatin1(name)), LoadBook::IfNameTaken::Keep).ok());
    }
    switch (damage) {
    case Damage::TextFile:
        writeFile(path, "name\tcaliber\nround ball\t0.5\n");
        break;
    case Damage::HeaderAlone:
        // The text is 15 characters long; the count of 16 takes in the zero byte that ends it,
        // which belongs to the signature at the start of an SQLite file.
        writeFile(path, QByteArray("SQLite format 3", 16));
        break;
    case Damage::TablePageOverwritten: {
        // Page 2 (bytes 4096 on) is the loads table's root page.
        QByteArray bytes = readFile(path);
        // More than two pages of 4096 bytes, so that page 2 is there to be overwritten.
        QVERIFY(bytes.size() > 8192);
        // The first 64 bytes of page 2 cover its page header. Page 1, with the file's header and
        // the schema, stays whole, so the file is still recognised as SQLite and the damage shows
        // when the table is read.
        bytes.replace(4096, 64, QByteArray(64, '\x5a'));
        writeFile(path, bytes);
        break;
    }
    case Damage::CutShort:
        // Keeps pages 1 and 2 and drops the rest, although the header in page 1 still counts the
        // full number of pages.
        writeFile(path, readFile(path).left(8192));
        break;
    case Damage::NewerFormat:
        execOn(path, { QStringLiteral("PRAGMA user_version=5") });
        break;
    case Damage::FirstFormatNotUpgradable:
        // Marked as format 1 but with the drag column still there. Reading asks nothing of that
        // column, but the upgrade begins by adding it, and SQLite refuses a second one of the same
        // name.
        execOn(path,
            { QStringLiteral("ALTER TABLE loads DROP COLUMN ballistic_coefficient"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN shooting_angle"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN wind_direction"),
                QStringLiteral("PRAGMA user_version=1") });
        break;
    case Damage::OtherDatabase:
        // A sound database with none of the marks of a load book, which must be told apart from a
        // damaged book.
        execOn(path, { QStringLiteral("CREATE TABLE notes (text TEXT)") });
        break;
    case Damage::LacksAColumn:
        execOn(path, { QStringLiteral("ALTER TABLE loads DROP COLUMN notes") });
        break;
    case Damage::FirstFormatLacksAColumn:
        // The four columns that a first-format book does not have are dropped along with
        // form_factor, which it does have. The complaint must then be about form_factor alone.
        execOn(path,
            { QStringLiteral("ALTER TABLE loads DROP COLUMN drag"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN ballistic_coefficient"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN shooting_angle"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN wind_direction"),
                QStringLiteral("ALTER TABLE loads DROP COLUMN form_factor"),
                QStringLiteral("PRAGMA user_version=1") });
        break;
    case Damage::UnknownFormat:
        execOn(path, { QStringLiteral("PRAGMA user_version=-1") });
        break;
    case Damage::NoTableOfLoads:
        // The book's application id ("VLLB") and format, and nothing more.
        execOn(path,
            { QStringLiteral("PRAGMA application_id=1447840834"),
                QStringLiteral("PRAGMA user_version=1") });
        break;
    case Damage::ReadOnly:
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    }
    // No log may be left beside the book, or part of its content would lie outside the bytes
    // compared at the end.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    // Taken after the damage is done, so that only what LoadBook does from here on counts as a
    // change.
    const QByteArray before = readFile(path);

    LoadBook book(path);
    const Outcome<QList<Load>> loads = book.loads();
    if (readReason.isEmpty()) {
        QVERIFY2(loads.ok(), qPrintable(loads.reason()));
        QCOMPARE(loads.value().size(), 3);
    } else {
        QVERIFY(!loads.ok());
        QVERIFY2(loads.reason().startsWith(readReason), qPrintable(loads.reason()));
        // Finding one load is refused as well as listing them all, even for a name the book held
        // before it was damaged.
        QVERIFY(!book.find(QStringLiteral("one")).ok());
    }
    // Replace and an unused name, so that a clash cannot be what stops the save.
    const Outcome<LoadBook::Saved> saved
        = book.save(namedLoad(QStringLiteral("four")), LoadBook::IfNameTaken::Replace);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.reason().startsWith(writeReason), qPrintable(saved.reason()));
    // "one" is in the books that can still be read. Removing a name that is missing succeeds with
    // false, and would not show that the write is refused.
    const Outcome<bool> removed = book.remove(QStringLiteral("one"));
    QVERIFY(!removed.ok());
    QVERIFY2(removed.reason().startsWith(writeReason), qPrintable(removed.reason()));
    const Outcome<LoadBook::Imported> imported
        = book.import({ namedLoad(QStringLiteral("five")) }, LoadBook::IfNameTaken::Replace);
    QVERIFY(!imported.ok());
    QVERIFY2(imported.reason().startsWith(writeReason), qPrintable(imported.reason()));

    // After a refused save, a refused removal and a refused import, the file has to be the same
    // byte for byte.
    QCOMPARE(readFile(path), before);
    // Nothing left beside it either, SQLite's companion files included.
    QCOMPARE(
        QDir(mDir->path()).entryList(QDir::Files), QStringList { QStringLiteral("loads.sqlite") });
}

void TestLoadBook::readOnlyFolderIsReadAndLeftAsItWas()
{
    // As on a read-only mount: neither the book nor its folder may be
    // written, by a user other than root, who could write them anyway.
    const QString folder = mDir->filePath(QStringLiteral("shared"));
    // The folder does not exist yet; the first save creates it.
    const QString path = folder + QStringLiteral("/loads.sqlite");
    LoadBook made(path);
    for (const char *name : { "one", "two" })
        QVERIFY(made.save(namedLoad(QString::fromLatin1(name)), LoadBook::IfNameTaken::Keep).ok());
    const QByteArray before = readFile(path);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Without write permission on the folder SQLite cannot put its companion files beside the
    // book. Read and execute stay, as a folder has to be entered to open a file in it.
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    // The temporary directory is made for its owner alone. Another user needs to read and enter it
    // to reach the folder inside.
    QVERIFY(QFile::setPermissions(mDir->path(), readAndEnter | QFile::WriteOwner));

    QProcess reader;
    // Runs in the child between fork and exec, where little more than plain system calls may be
    // used. For root it gives up the groups first, then the group, then the user: after setuid the
    // process would no longer be allowed to change the other two. Any other user is left as is.
    // The exit with 77 tells the test that the change was not possible, and _exit skips the exit
    // handlers copied from the parent.
    reader.setChildProcessModifier([] {
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(77);
    });
    reader.start(
        QCoreApplication::applicationFilePath(), { QString::fromLatin1(kListNamesArgument), path });
    QVERIFY(reader.waitForFinished(30000));
    // Given back as soon as the child has ended and before any check that could leave the
    // function, so that the directory can be removed.
    QVERIFY(QFile::setPermissions(folder, readAndEnter | QFile::WriteOwner));
    // 77 comes from the child's setup and not from listNames, which exits with 0 or 1. The test is
    // then skipped, as nothing was read.
    if (reader.exitCode() == 77)
        QSKIP("No user other than root to read as");
    // The error output is compared first, so that a refusal shows its reason and not just an exit
    // code.
    QCOMPARE(reader.readAllStandardError(), QByteArray());
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.readAllStandardOutput(), QByteArray("one\ntwo\n"));
    QCOMPARE(readFile(path), before);
    // No -wal, -shm or journal file may have been left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("loads.sqlite") });
}

void TestLoadBook::readOnlyBookListsSavesStillInItsLog_data()
{
    QTest::addColumn<bool>("withShm");
    // SQLite's -shm file is an index to the log and holds no loads of its own, so the saves in the
    // -wal have to be listed with it and without it.
    QTest::newRow("with its -shm") << true;
    QTest::newRow("without its -shm") << false;
}

// A writer killed before the checkpoint leaves its last saves in the -wal
// file alone; a reader that may not write the book must list them too.
void TestLoadBook::readOnlyBookListsSavesStillInItsLog()
{
    QFETCH(bool, withShm);
    // Written under another name and copied from there. The writing connection has to close in the
    // end, which would empty and remove its own log, and only a copy keeps the state as it was
    // before.
    const QString writing = mDir->filePath(QStringLiteral("writing.sqlite"));
    LoadBook made(writing);
    for (const char *name : { "one", "two" })
        QVERIFY(made.save(namedLoad(QString::fromLatin1(name)), LoadBook::IfNameTaken::Keep).ok());

    // The files as that writer's death leaves them: copied while a
    // connection that has saved "three" is still open, before it closes and
    // checkpoints.
    const QString path = bookPath();
    QStringList companions { QStringLiteral("-wal") };
    if (withShm)
        companions << QStringLiteral("-shm");
    {
        // A connection of the test's own, kept in a block of its own: the database and query
        // objects have to be gone before removeDatabase is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "killed");
        db.setDatabaseName(writing);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Without this SQLite may move the log's content into the book by itself once the log has
        // grown far enough.
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        // Copies the columns that need a value from "one" and leaves the rest to their defaults.
        // With no transaction opened, the statement is committed as it ends, so the log holds a
        // finished save.
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO loads (name, caliber, weight, muzzle_velocity, sight_height, "
            "sight_distance, cross_wind, altitude, temperature, saved) SELECT 'three', caliber, "
            "weight, muzzle_velocity, sight_height, sight_distance, cross_wind, altitude, "
            "temperature, saved FROM loads WHERE name = 'one'")));
        // Nothing writes between these copies, so the book and its companions match each other.
        QVERIFY(QFile::copy(writing, path));
        for (const QString &companion : companions)
            QVERIFY(QFile::copy(writing + companion, path + companion));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killed"));
    // Not yet in the book itself: only its log holds it.
    QVERIFY(!readFile(path).contains("three"));

    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The files are read-only but their folder is not, unlike the test above where the folder is
    // closed too.
    QVERIFY(QFile::setPermissions(path, readOnly));
    for (const QString &companion : companions)
        QVERIFY(QFile::setPermissions(path + companion, readOnly));
    const QByteArray before = readFile(path);
    const QByteArray log = readFile(path + QStringLiteral("-wal"));
    // In the order of names, "three" falls between the two loads that were in the book itself.
    QCOMPARE(namesOf(LoadBook(path)),
        (QStringList { QStringLiteral("one"), QStringLiteral("three"), QStringLiteral("two") }));
    QCOMPARE(readFile(path), before);
    // The log is neither moved into the book nor shortened by reading. The -shm file is not
    // compared.
    QCOMPARE(readFile(path + QStringLiteral("-wal")), log);
}

// A book as the first format wrote it: read as it is, upgraded by the first
// write, its loads kept with the point-mass settings' defaults.
void TestLoadBook::firstFormatBookIsUpgradedWhenWritten()
{
    const QString path = bookPath();
    // The second argument is the journal mode, "delete" here and "wal" in other tests.
    makeFirstFormatBook(path, QStringLiteral("delete"));
    const QByteArray before = readFile(path);
    LoadBook book(path);
    const Outcome<QList<Load>> read = book.loads();
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(read.value().size(), 1);
    const Load old = read.value().first();
    // The form factor of 1.3 comes from the book; the drag and the three values after it have no
    // column there and get the defaults: a sphere, 0.2, level, and wind from 270.
    QCOMPARE(old.value(Parameter::FormFactor), 1.3);
    QCOMPARE(old.drag, QStringLiteral("sphere"));
    QCOMPARE(old.value(Parameter::BallisticCoefficient), 0.2);
    QCOMPARE(old.value(Parameter::ShootingAngle), 0.0);
    QCOMPARE(old.value(Parameter::WindDirection), 270.0);
    // Reading alone must not upgrade the book.
    QCOMPARE(readFile(path), before);

    // Every setting differs from its default, so a column that was added but not written would
    // show.
    Shot bullet;
    bullet.mModel = BallisticModel::PointMass;
    bullet.mDragFunction = DragFunction::G1;
    bullet.mBallisticCoefficient = 0.19;
    bullet.mShootingAngle = 12.5;
    bullet.mWindDirection = 90;
    const Load fresh = loadFromShot(QStringLiteral("new"), bullet);
    QVERIFY(book.save(fresh, LoadBook::IfNameTaken::Keep).ok());
    const QList<Load> both = book.loads().value();
    QCOMPARE(both.size(), 2);
    // "new" sorts before "old". The expected load takes its saved time from the stored copy,
    // because the book sets it on saving; the fields not listed at the end, the pressure source
    // and the dispersion among them, keep their defaults.
    compareLoads(both[0],
        { fresh.name, fresh.notes, both[0].saved, fresh.model, fresh.drag, fresh.twistHand,
            fresh.values });
    // The load from before the upgrade reads the same as it did from the old format, its saved
    // time included.
    compareLoads(both[1], old);
    Shot applied;
    QVERIFY(applyLoad(applied, both[0]).ok());
    QCOMPARE(applied.mDragFunction, DragFunction::G1);
    QCOMPARE(applied.mShootingAngle, 12.5);
    QCOMPARE(applied.mWindDirection, 90.0);
}

// A book from before the measured air: read in the altitude's standard air,
// upgraded by the first write, which may then keep a station pressure.
void TestLoadBook::secondFormatBookIsUpgradedWhenWritten()
{
    const QString path = bookPath();
    makeSecondFormatBook(path);
    const QByteArray before = readFile(path);
    LoadBook book(path);
    const Outcome<QList<Load>> read = book.loads();
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(read.value().size(), 1);
    const Load old = read.value().first();
    // Drag and ballistic coefficient have columns in this format and come from the book. The
    // pressure source, the pressure and the humidity do not, and get their defaults.
    QCOMPARE(old.drag, QStringLiteral("g1"));
    QCOMPARE(old.value(Parameter::BallisticCoefficient), 0.447);
    QCOMPARE(old.pressureSource, QStringLiteral("standard"));
    QCOMPARE(old.value(Parameter::Pressure), 29.92);
    QCOMPARE(old.value(Parameter::Humidity), 0.0);
    QCOMPARE(readFile(path), before);
    // SQLite keeps user_version in bytes 60 to 63 of the file, highest byte first. The length of 4
    // is given because the text starts with zero bytes, which would otherwise end it at once.
    QCOMPARE(before.mid(60, 4), QByteArray("\0\0\0\2", 4)); // user_version 2

    Shot measured;
    measured.mPressureSource = AirPressure::Station;
    measured.mPressure = 23.1;
    measured.mHumidity = 40;
    const Load fresh = loadFromShot(QStringLiteral("new"), measured);
    QVERIFY(book.save(fresh, LoadBook::IfNameTaken::Keep).ok());
    // From format 2 straight to 4, in the one save. The bytes are read from the book's own file,
    // so the new format must have reached it and not just a log.
    QCOMPARE(readFile(path).mid(60, 4), QByteArray("\0\0\0\4", 4));
    const QList<Load> both = book.loads().value();
    QCOMPARE(both.size(), 2);
    QCOMPARE(both[0].pressureSource, QStringLiteral("station"));
    QCOMPARE(both[0].value(Parameter::Pressure), 23.1);
    QCOMPARE(both[0].value(Parameter::Humidity), 40.0);
    compareLoads(both[1], old);
    Shot applied;
    QVERIFY(applyLoad(applied, both[0]).ok());
    // The measured air has to come through to the shot: source, pressure and humidity.
    QCOMPARE(applied.mPressureSource, AirPressure::Station);
    QCOMPARE(applied.mPressure, 23.1);
    QCOMPARE(applied.mHumidity, 40.0);
}

// A book of the second format, as the previous version wrote it, holding a
// G1 load: read with no length or twist, left as it was until a save writes
// it, which adds the third format's columns with their defaults.
void TestLoadBook::secondFormatBookTakesABulletWhenWritten()
{
    const QString path = bookPath();
    makeSecondFormatBook(path);
    const QByteArray before = readFile(path);
    LoadBook book(path);
    const Outcome<QList<Load>> read = book.loads();
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    // value(0) gives a default load when the list is empty, so the checks below fail on their
    // values where first() would have nothing to return.
    const Load old = read.value().value(0);
    QCOMPARE(old.drag, QStringLiteral("g1"));
    QCOMPARE(old.value(Parameter::BulletLength), 0.0);
    QCOMPARE(old.value(Parameter::Twist), 0.0);
    QCOMPARE(old.twistHand, QStringLiteral("right"));
    QCOMPARE(readFile(path), before);

    // A copy of the old load under a new name, with only the bullet's length and twist changed:
    // what the second format could not hold.
    Load spun = old;
    spun.name = QStringLiteral("spun");
    spun.setValue(Parameter::BulletLength, 1);
    spun.setValue(Parameter::Twist, 28);
    spun.twistHand = QStringLiteral("left");
    QVERIFY(book.save(spun, LoadBook::IfNameTaken::Keep).ok());
    QCOMPARE(readFile(path).mid(60, 4), QByteArray("\0\0\0\4", 4)); // user_version 4
    const QList<Load> both = book.loads().value();
    QCOMPARE(both.size(), 2);
    // "old" sorts before "spun", so the old load comes first here.
    compareLoads(both[0], old);
    QCOMPARE(both[1].value(Parameter::Twist), 28.0);
    QCOMPARE(both[1].twistHand, QStringLiteral("left"));
    Shot applied;
    QVERIFY(applyLoad(applied, both[1]).ok());
    // The text "left" in the book has to become the shot's enum value again, and the length and
    // twist together have to count as a twist.
    QCOMPARE(applied.mTwistHand, TwistHand::Left);
    QVERIFY(applied.hasTwist());
}

// A book of the third format, from before the hit probability: its load has
// no dispersion, and the file stays as it was until a save upgrades it,
// after which a load keeps the shooter's dispersion and gives it to a shot.
void TestLoadBook::thirdFormatBookTakesADispersionWhenWritten()
{
    const QString path = bookPath();
    makeThirdFormatBook(path);
    const QByteArray before = readFile(path);
    QCOMPARE(before.mid(60, 4), QByteArray("\0\0\0\3", 4)); // user_version 3
    LoadBook book(path);
    const Outcome<QList<Load>> read = book.loads();
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(read.value().size(), 1);
    const Load old = read.value().first();
    QCOMPARE(old.value(Parameter::Twist), 10.0);
    // Columns added for the dispersion read as no dispersion at all when they are missing, not as
    // one made of zeros.
    QVERIFY(!old.dispersion);
    QCOMPARE(readFile(path), before);

    Shot hunter;
    hunter.mDispersion = awkwardDispersion().values;
    const Load fresh = loadFromShot(QStringLiteral("hunter"), hunter);
    // loadFromShot has turned the shot's enum value into the text a load keeps.
    QCOMPARE(fresh.dispersion->hold, QStringLiteral("range"));
    QVERIFY(book.save(fresh, LoadBook::IfNameTaken::Keep).ok());
    QCOMPARE(readFile(path).mid(60, 4), QByteArray("\0\0\0\4", 4));
    const QList<Load> both = book.loads().value();
    QCOMPARE(both.size(), 2);
    // The values are given by position, in the order in which Load declares its members. A member
    // added in the middle would move those after it.
    compareLoads(both[0],
        { fresh.name, fresh.notes, both[0].saved, fresh.model, fresh.drag, fresh.twistHand,
            fresh.values, fresh.pressureSource, awkwardDispersion() });
    compareLoads(both[1], old);
    Shot applied;
    // Some other dispersion is set first, so that the check shows the load's values replacing it.
    applied.mDispersion = Dispersion();
    QVERIFY(applyLoad(applied, both[0]).ok());
    QVERIFY(applied.mDispersion == awkwardDispersion().values);
    // The old load has none, and takes the shot's away.
    QVERIFY(applyLoad(applied, both[1]).ok());
    QVERIFY(!applied.mDispersion);
}

// The table a new book creates and the one an upgraded first-format book ends
// with, as the sqlite3 shell shows them: the file's format, written out.
void TestLoadBook::tableIsTheFileFormat()
{
    // SQLite keeps the text of CREATE TABLE as it was written, with its line breaks, so the
    // comparison covers layout as well as columns. A file that cannot be opened or has no such
    // table gives an empty text.
    const auto tableOf = [](const QString &path) {
        QString sql;
        const QString connection = QStringLiteral("schema");
        {
            // The database and the query live in an inner block, because removeDatabase must come
            // after both are destroyed. The name can then be used again for the second file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(
                    QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'loads'"), db);
                if (query.next())
                    sql = query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return sql;
    };
    const QString created = mDir->filePath(QStringLiteral("created.sqlite"));
    QVERIFY(
        LoadBook(created).save(namedLoad(QStringLiteral("a")), LoadBook::IfNameTaken::Keep).ok());
    // A change to this text is a change to the file format: books already written do not get it by
    // themselves, and the upgrade and the format number have to follow.
    QCOMPARE(tableOf(created), QStringLiteral(R"(CREATE TABLE loads (
    name TEXT NOT NULL PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 80),
    caliber REAL NOT NULL,
    weight REAL NOT NULL,
    muzzle_velocity REAL NOT NULL,
    sight_height REAL NOT NULL,
    sight_distance REAL NOT NULL,
    cross_wind REAL NOT NULL,
    altitude REAL NOT NULL,
    temperature REAL NOT NULL,
    model TEXT NOT NULL DEFAULT 'classic',
    form_factor REAL NOT NULL DEFAULT 1,
    notes TEXT NOT NULL DEFAULT '',
    saved TEXT NOT NULL,
    drag TEXT NOT NULL DEFAULT 'sphere',
    ballistic_coefficient REAL NOT NULL DEFAULT 0.2,
    shooting_angle REAL NOT NULL DEFAULT 0,
    wind_direction REAL NOT NULL DEFAULT 270,
    pressure_source TEXT NOT NULL DEFAULT 'standard',
    pressure REAL NOT NULL DEFAULT 29.92,
    humidity REAL NOT NULL DEFAULT 0,
    bullet_length REAL NOT NULL DEFAULT 0,
    twist REAL NOT NULL DEFAULT 0,
    twist_hand TEXT NOT NULL DEFAULT 'right',
    hit_hold TEXT DEFAULT NULL,
    hit_zone REAL DEFAULT NULL,
    hit_group REAL DEFAULT NULL,
    hit_velocity_sd REAL DEFAULT NULL,
    hit_wind_sd REAL DEFAULT NULL,
    hit_range_sd REAL DEFAULT NULL,
    hit_threshold REAL DEFAULT NULL,
    hit_minimum_energy REAL DEFAULT NULL
))"));

    const QString upgraded = bookPath();
    // This book keeps a write-ahead log, where the upgrade test above uses a rollback journal.
    makeFirstFormatBook(upgraded, QStringLiteral("wal"));
    QVERIFY(
        LoadBook(upgraded).save(namedLoad(QStringLiteral("b")), LoadBook::IfNameTaken::Keep).ok());
    // Only the end is compared, since the beginning is the first format's own. Added columns are
    // appended to the stored text on one line, in the order in which a new table lists them after
    // "saved", so both tables end with the same columns in the same order.
    QVERIFY(tableOf(upgraded).endsWith(QStringLiteral(
        ", drag TEXT NOT NULL DEFAULT 'sphere', ballistic_coefficient REAL NOT NULL DEFAULT 0.2, "
        "shooting_angle REAL NOT NULL DEFAULT 0, wind_direction REAL NOT NULL DEFAULT 270, "
        "pressure_source TEXT NOT NULL DEFAULT 'standard', pressure REAL NOT NULL DEFAULT "
        "29.92, humidity REAL NOT NULL DEFAULT 0, bullet_length REAL NOT NULL DEFAULT 0, twist "
        "REAL NOT NULL DEFAULT 0, twist_hand TEXT NOT NULL DEFAULT 'right', hit_hold TEXT "
        "DEFAULT NULL, hit_zone REAL DEFAULT NULL, hit_group REAL DEFAULT NULL, "
        "hit_velocity_sd REAL DEFAULT NULL, hit_wind_sd REAL DEFAULT NULL, hit_range_sd REAL "
        "DEFAULT NULL, hit_threshold REAL DEFAULT NULL, hit_minimum_energy REAL DEFAULT "
        "NULL)")));
}

// Four writes that end without storing or removing anything. The two imports bring the same load
// and differ only in what is to happen to a taken name.
enum class Refused { SaveUnderAHeldName, DeleteOfAMissingName, ImportRefused, ImportSkipped };

void TestLoadBook::writeThatChangesNothingLeavesAFirstFormatBook_data()
{
    QTest::addColumn<QString>("journal");
    QTest::addColumn<Refused>("refused");
    // Both journal modes with all four writes, eight rows in all. A write-ahead log and a rollback
    // journal leave different traces when a write is taken back.
    for (const char *journal : { "wal", "delete" }) {
        // Adds a row and its first column, and returns the row so that the caller can append the
        // second. The return type is written out because a lambda would otherwise return a copy
        // and not the reference.
        const auto row = [journal](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s journal", what, journal) << QString::fromLatin1(journal);
        };
        row("a save under a name it holds") << Refused::SaveUnderAHeldName;
        row("a delete of a name it does not hold") << Refused::DeleteOfAMissingName;
        row("an import refused for a name it holds") << Refused::ImportRefused;
        row("an import whose only load is skipped") << Refused::ImportSkipped;
    }
}

// The upgrade belongs to the write it comes with: when that write stores or
// removes nothing, the book is left byte for byte as it was.
void TestLoadBook::writeThatChangesNothingLeavesAFirstFormatBook()
{
    QFETCH(QString, journal);
    QFETCH(Refused, refused);
    const QString path = bookPath();
    makeFirstFormatBook(path, journal);
    const QByteArray before = readFile(path);
    // Makes sure the book starts in format 1; in a book already upgraded nothing would be left to
    // prove.
    QCOMPARE(before.mid(60, 4), QByteArray("\0\0\0\1", 4)); // user_version 1

    LoadBook book(path);
    // The name that makeFirstFormatBook gives its load, so that saving or importing this one
    // clashes.
    const Load held = namedLoad(QStringLiteral("old"));
    switch (refused) {
    case Refused::SaveUnderAHeldName:
        QCOMPARE(book.save(held, LoadBook::IfNameTaken::Keep).value(), LoadBook::Saved::NameTaken);
        break;
    case Refused::DeleteOfAMissingName:
        QCOMPARE(book.remove(QStringLiteral("missing")).value(), false);
        break;
    case Refused::ImportRefused:
    case Refused::ImportSkipped: {
        // Even with Refuse the import itself succeeds. What was not stored is told by the skipped
        // names, "old" in both cases.
        const Outcome<LoadBook::Imported> imported = book.import({ held },
            refused == Refused::ImportRefused ? LoadBook::IfNameTaken::Refuse
                                              : LoadBook::IfNameTaken::Keep);
        QVERIFY2(imported.ok(), qPrintable(imported.reason()));
        QCOMPARE(imported.value().skipped, QStringList { QStringLiteral("old") });
        break;
    }
    }
    QCOMPARE(readFile(path), before);
    QCOMPARE(
        QDir(mDir->path()).entryList(QDir::Files), QStringList { QStringLiteral("loads.sqlite") });
    // The next write that stores something still upgrades it.
    QCOMPARE(book.save(namedLoad(QStringLiteral("new")), LoadBook::IfNameTaken::Keep).value(),
        LoadBook::Saved::Added);
    // Now the format goes from 1 to 4 together with the load that needed it, and the load from
    // before is still there.
    QCOMPARE(readFile(path).mid(60, 4), QByteArray("\0\0\0\4", 4));
    QCOMPARE(namesOf(book), (QStringList { QStringLiteral("new"), QStringLiteral("old") }));
}

void TestLoadBook::firstVersionDocumentImports()
{
    // The same load in a complete version-2 document, which need not give a
    // saved time, reads the same; without "drag" it is refused (see
    // refusedDocuments).
    const Outcome<QList<Load>> second = loadsFromJson(R"({"format": "vellaro-loads", "version": 2,
        "loads": [{"name": "a", "caliber": 0.5, "weight": 187.5, "muzzleVelocity": 1400,
        "sightHeight": 1, "sightDistance": 50, "crossWind": 0, "altitude": 0,
        "temperature": 70, "model": "point-mass", "formFactor": 0.8, "drag": "sphere",
        "ballisticCoefficient": 0.2, "shootingAngle": 0, "windDirection": 270, "notes": ""}]})");
    QVERIFY2(second.ok(), qPrintable(second.reason()));
    // A load without a saved time reads as one with an invalid time, not with the current one.
    QVERIFY(!second.value().first().saved.isValid());
    // From before the measured air: the altitude's standard air.
    QCOMPARE(second.value().first().pressureSource, QStringLiteral("standard"));
    QCOMPARE(second.value().first().value(Parameter::Pressure), 29.92);
    QCOMPARE(second.value().first().value(Parameter::Humidity), 0.0);
    // Before version 3, no bullet's length or twist.
    QCOMPARE(second.value().first().value(Parameter::BulletLength), 0.0);
    QCOMPARE(second.value().first().value(Parameter::Twist), 0.0);
    QCOMPARE(second.value().first().twistHand, QStringLiteral("right"));
    // This document leaves out the drag and the settings after it, as version 1 may. The checks
    // below show each getting its default while the given form factor of 0.8 is kept.
    const Outcome<QList<Load>> read = loadsFromJson(R"({"format": "vellaro-loads", "version": 1,
        "loads": [{"name": "a", "caliber": 0.5, "weight": 187.5, "muzzleVelocity": 1400,
        "sightHeight": 1, "sightDistance": 50, "crossWind": 0, "altitude": 0,
        "temperature": 70, "model": "point-mass", "formFactor": 0.8}]})");
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    const Load &load = read.value().first();
    QCOMPARE(load.value(Parameter::FormFactor), 0.8);
    QCOMPARE(load.drag, QStringLiteral("sphere"));
    QCOMPARE(load.value(Parameter::ShootingAngle), 0.0);
    QCOMPARE(load.value(Parameter::WindDirection), 270.0);
}

void TestLoadBook::exportThenImportKeepsEveryValue()
{
    LoadBook book(bookPath());
    // The name and notes hold what either format might spoil: quotes, a semicolon, letters beyond
    // ASCII, a line break and a tab. Notes may contain the control characters that a name may not.
    Load awkward = loadFromShot(QStringLiteral("Ölpapier \"0.45\"; 火薬"),
        shotOf({ { Parameter::Caliber, 1.0 / 3 }, { Parameter::MuzzleVelocity, 1234.5678901234567 },
            { Parameter::SightHeight, 0.1 + 0.2 }, { Parameter::Altitude, 9000 } }),
        QStringLiteral("two lines,\nquotes \" and a tab\t"));
    // Set on the load directly and not through a shot, each with a value other than its default,
    // so that a key left out of the document would be noticed.
    awkward.model = QStringLiteral("point-mass");
    awkward.setValue(Parameter::FormFactor, 10.0 / 7);
    awkward.drag = QStringLiteral("g7");
    awkward.setValue(Parameter::BallisticCoefficient, 0.1 + 0.2);
    awkward.setValue(Parameter::ShootingAngle, -100.0 / 3);
    awkward.setValue(Parameter::WindDirection, 359.9);
    awkward.pressureSource = QStringLiteral("sea-level");
    awkward.setValue(Parameter::Pressure, 29.92 + 1.0 / 3);
    awkward.setValue(Parameter::Humidity, 100.0 / 3);
    awkward.setValue(Parameter::BulletLength, 1.0 / 3);
    awkward.setValue(Parameter::Twist, 200);
    awkward.twistHand = QStringLiteral("left");
    awkward.dispersion = awkwardDispersion();
    QVERIFY(book.save(awkward, LoadBook::IfNameTaken::Keep).ok());
    QVERIFY(book.save(namedLoad(QStringLiteral("plain")), LoadBook::IfNameTaken::Keep).ok());
    // Taken back from the book and not from the variables above, so that the loads carry the saved
    // times the import has to preserve.
    const QList<Load> saved = book.loads().value();

    const QByteArray json = loadsToJson(saved).value();
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QCOMPARE(document.value(QStringLiteral("format")).toString(), QStringLiteral("vellaro-loads"));
    QCOMPARE(document.value(QStringLiteral("version")).toInt(), 4);
    QCOMPARE(document.value(QStringLiteral("loads")).toArray().size(), 2);

    const Outcome<QList<Load>> read = loadsFromJson(json);
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    // A second, empty book: no name clashes, and whatever it lists came through the document.
    LoadBook friendsBook(mDir->filePath(QStringLiteral("friend.sqlite")));
    const Outcome<LoadBook::Imported> imported
        = friendsBook.import(read.value(), LoadBook::IfNameTaken::Keep);
    QVERIFY2(imported.ok(), qPrintable(imported.reason()));
    QCOMPARE(imported.value().added.size(), 2);
    const QList<Load> received = friendsBook.loads().value();
    QCOMPARE(received.size(), saved.size());
    // Exact doubles again, so the document has to write numbers with enough digits to give the
    // same bits when read.
    for (int i = 0; i < saved.size(); ++i)
        compareLoads(received[i], saved[i]);
}

void TestLoadBook::documentIsLaidOutAsQtLaysItOut_data()
{
    QTest::addColumn<QList<Load>>("loads");
    // A quote, letters of two and three UTF-8 bytes and a character outside the BMP. With the line
    // break, tab and backslash of the notes these cover characters written as they are and
    // characters that need an escape.
    Load awkward = namedLoad(QStringLiteral("Ölpapier \"0.45\"; 火薬 \U0001F98C"));
    awkward.notes = QStringLiteral("two lines,\nquotes \" and a tab\t, a backslash \\");
    awkward.model = QStringLiteral("point-mass");
    awkward.setValue(Parameter::FormFactor, 10.0 / 7);
    awkward.drag = QStringLiteral("g7");
    awkward.setValue(Parameter::BallisticCoefficient, 0.1 + 0.2);
    awkward.setValue(Parameter::ShootingAngle, -100.0 / 3);
    awkward.setValue(Parameter::WindDirection, 359.9);
    awkward.pressureSource = QStringLiteral("station");
    awkward.setValue(Parameter::Pressure, 0.1 + 24.2);
    awkward.setValue(Parameter::Humidity, 12.5);
    awkward.setValue(Parameter::BulletLength, 1.0 / 3);
    awkward.setValue(Parameter::Twist, 200);
    awkward.twistHand = QStringLiteral("left");
    awkward.dispersion = awkwardDispersion();
    // A fixed time in UTC and whole seconds, as the document's text form has no fraction.
    awkward.saved = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // Has no saved time, so its object has one key fewer, and no dispersion, which is written as
    // null.
    Load unsaved = namedLoad(QStringLiteral("plain"));
    QTest::newRow("none") << QList<Load>();
    QTest::newRow("one") << QList<Load> { awkward };
    // The middle load differs from the two around it, which tests the commas between objects. The
    // same load twice is written without complaint; it is reading that refuses two loads of one
    // name.
    QTest::newRow("three, one never saved") << QList<Load> { awkward, unsaved, awkward };
}

// The document's bytes, written a piece at a time, are those of Qt's own
// writer for the same document, keys listed here by hand.
void TestLoadBook::documentIsLaidOutAsQtLaysItOut()
{
    QFETCH(QList<Load>, loads);
    QJsonArray list;
    for (const Load &load : loads) {
        // QJsonObject keeps its keys sorted, so their order here does not matter, but the writer
        // under test has to give them in alphabetical order. AimDistance goes by the key
        // "sightDistance".
        QJsonObject object { { "name", load.name }, { "caliber", load.value(Parameter::Caliber) },
            { "weight", load.value(Parameter::Weight) },
            { "muzzleVelocity", load.value(Parameter::MuzzleVelocity) },
            { "sightHeight", load.value(Parameter::SightHeight) },
            { "sightDistance", load.value(Parameter::AimDistance) },
            { "crossWind", load.value(Parameter::CrossWind) },
            { "altitude", load.value(Parameter::Altitude) },
            { "temperature", load.value(Parameter::Temperature) },
            { "pressureSource", load.pressureSource },
            { "pressure", load.value(Parameter::Pressure) },
            { "humidity", load.value(Parameter::Humidity) }, { "model", load.model },
            { "formFactor", load.value(Parameter::FormFactor) }, { "drag", load.drag },
            { "ballisticCoefficient", load.value(Parameter::BallisticCoefficient) },
            { "shootingAngle", load.value(Parameter::ShootingAngle) },
            { "windDirection", load.value(Parameter::WindDirection) },
            { "bulletLength", load.value(Parameter::BulletLength) },
            { "twist", load.value(Parameter::Twist) }, { "twistHand", load.twistHand },
            { "notes", load.notes } };
        if (load.dispersion) {
            const Dispersion &values = load.dispersion->values;
            object.insert("dispersion",
                QJsonObject { { "hold", load.dispersion->hold }, { "zone", values.zone },
                    { "group", values.group }, { "velocitySd", values.velocitySd },
                    { "windSd", values.windSd }, { "rangeSd", values.rangeSd },
                    { "threshold", values.threshold }, { "minimumEnergy", values.minimumEnergy } });
        } else {
            // A missing dispersion is written as null, while a missing saved time below leaves out
            // its key.
            object.insert("dispersion", QJsonValue::Null);
        }
        if (load.saved.isValid())
            object.insert("saved", load.saved.toString(Qt::ISODate));
        list.append(object);
    }
    const QJsonObject document { { "format", "vellaro-loads" }, { "version", 4 },
        { "loads", list } };
    const Outcome<QByteArray> written = loadsToJson(loads);
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    // Compared as bytes, so the indentation, the line breaks and the form of each number count
    // too.
    QCOMPARE(written.value(), QJsonDocument(document).toJson(QJsonDocument::Indented));
}

void TestLoadBook::importWithAClashingName_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<LoadBook::IfNameTaken>("ifTaken");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("velocityOfA");
    const QStringList both { QStringLiteral("a"), QStringLiteral("b") };
    // The book's own "a" has a velocity of 1400 and the incoming one 1600, so the velocity tells
    // which of the two is there afterwards.
    QTest::newRow("skip keeps the book's own")
        << false << LoadBook::IfNameTaken::Keep << both << 1400.0;
    QTest::newRow("replace takes the file's")
        << false << LoadBook::IfNameTaken::Replace << both << 1600.0;
    QTest::newRow("a new name keeps both")
        << true << LoadBook::IfNameTaken::Keep
        << QStringList { QStringLiteral("a"), QStringLiteral("a (2)"), QStringLiteral("b") }
        << 1400.0;
    // Refuse is all or nothing: "b" clashes with nothing, yet it is not stored either.
    QTest::newRow("refuse stores none of them")
        << false << LoadBook::IfNameTaken::Refuse << QStringList { QStringLiteral("a") } << 1400.0;
}

void TestLoadBook::importWithAClashingName()
{
    QFETCH(bool, rename);
    QFETCH(LoadBook::IfNameTaken, ifTaken);
    QFETCH(QStringList, names);
    QFETCH(double, velocityOfA);
    LoadBook book(bookPath());
    QVERIFY(book.save(namedLoad(QStringLiteral("a"), 1400), LoadBook::IfNameTaken::Keep).ok());
    QList<Load> incoming { namedLoad(QStringLiteral("a"), 1600), namedLoad(QStringLiteral("b")) };
    // A document's load keeps the time it was saved.
    const QDateTime savedBefore(QDate(2020, 1, 2), QTime(0, 0), Qt::UTC);
    incoming[1].saved = savedBefore;

    // clashes tells the names held before anything is stored, so that a user can be asked which
    // way to go. "b" is not among them.
    QCOMPARE(book.clashes(incoming).value(), QStringList { QStringLiteral("a") });
    // The new name is chosen before the import, which then meets no clash: Keep stores both and
    // has nothing to skip.
    if (rename)
        incoming[0].name = unusedName(incoming[0].name, book.names().value());
    const Outcome<LoadBook::Imported> imported = book.import(incoming, ifTaken);
    QVERIFY2(imported.ok(), qPrintable(imported.reason()));
    QCOMPARE(namesOf(book), names);
    QCOMPARE(book.find(QStringLiteral("a")).value()->value(Parameter::MuzzleVelocity), velocityOfA);
    // "b" is missing only where the import was refused. Its saved time is the one from 2020 and
    // not the time of the import.
    if (names.contains(QStringLiteral("b")))
        QCOMPARE(book.find(QStringLiteral("b")).value()->saved, savedBefore);
    // Without a new name, Keep and Refuse both report "a" as skipped; Replace stores it and
    // reports nothing.
    const bool skipped = !rename && ifTaken != LoadBook::IfNameTaken::Replace;
    QCOMPARE(
        imported.value().skipped, skipped ? QStringList { QStringLiteral("a") } : QStringList());
}

void TestLoadBook::unusedNameAvoidsTakenOnes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringLiteral("a") << QStringList { QStringLiteral("b") }
                          << QStringLiteral("a");
    // Counting starts at 2, the book's own load being the first of the name.
    QTest::newRow("taken") << QStringLiteral("a") << QStringList { QStringLiteral("a") }
                           << QStringLiteral("a (2)");
    QTest::newRow("taken twice") << QStringLiteral("a")
                                 << QStringList { QStringLiteral("a"), QStringLiteral("a (2)") }
                                 << QStringLiteral("a (3)");
    // The suffix " (2)" takes 4 characters, so 76 of the 80 remain. They are counted as characters
    // and not as UTF-16 units, so the cut cannot fall in the middle of a pair.
    const QString longest = QString(QStringLiteral("🦌")).repeated(80);
    QTest::newRow("80 characters, shortened to fit")
        << longest << QStringList { longest }
        << QString(QStringLiteral("🦌")).repeated(76) + QStringLiteral(" (2)");
}

void TestLoadBook::unusedNameAvoidsTakenOnes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    QCOMPARE(unusedName(name, taken), expected);
}

// The third column gives the names in the order of the incoming loads; renaming does not move
// them.
void TestLoadBook::keepBothRenamesOnlyClashes_data()
{
    QTest::addColumn<QStringList>("incoming");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("renamed");
    const QString a = QStringLiteral("a");
    const QString a2 = QStringLiteral("a (2)");
    const QString a3 = QStringLiteral("a (3)");
    const QString b = QStringLiteral("b");
    // Only the clashing "a" gets a new name; "b" keeps its own.
    QTest::newRow("one clash") << QStringList { a, b } << QStringList { a }
                               << QStringList { a2, b };
    // The file brings "a (2)" itself: the renamed "a" must not take it.
    QTest::newRow("the next name taken by the file")
        << QStringList { a, a2 } << QStringList { a } << QStringList { a3, a2 };
    QTest::newRow("the next name taken by the book")
        << QStringList { a } << QStringList { a, a2 } << QStringList { a3 };
    // Each clashing name is extended as it stands: "a" passes over "a (2)" and becomes "a (3)",
    // while "a (2)" becomes "a (2) (2)" and is not counted on to another number.
    QTest::newRow("two clashes, each its own name") << QStringList { a,
        a2 } << QStringList { a, a2 } << QStringList { a3, QStringLiteral("a (2) (2)") };
    QTest::newRow("no clash") << QStringList { b } << QStringList { a } << QStringList { b };
}

void TestLoadBook::keepBothRenamesOnlyClashes()
{
    QFETCH(QStringList, incoming);
    QFETCH(QStringList, held);
    QFETCH(QStringList, renamed);
    QList<Load> loads;
    // Worked out here as the incoming names that the book holds, in the order they come.
    QStringList clashes;
    for (const QString &name : incoming) {
        loads.append(namedLoad(name));
        if (held.contains(name))
            clashes.append(name);
    }
    // Changes the loads in place. It gets the held names as well as the clashes, since a new name
    // has to avoid both the book's names and those coming in.
    renameClashes(loads, clashes, held);
    QStringList names;
    for (const Load &load : loads)
        names.append(load.name);
    QCOMPARE(names, renamed);
}

void TestLoadBook::editedLoadIsNeitherAppliedNorExported_data()
{
    // The rows are added by a shared function, and have to bring the two columns fetched below:
    // the assignment to make and the reason expected.
    addEditedLoadRows();
}

void TestLoadBook::editedLoadIsNeitherAppliedNorExported()
{
    QFETCH(QString, set);
    QFETCH(QString, reason);
    LoadBook book(bookPath());
    QVERIFY(book.save(namedLoad(QStringLiteral("x")), LoadBook::IfNameTaken::Keep).ok());
    // Changes the stored load by plain SQL, past the checks LoadBook makes on saving. The row's
    // text becomes the SET part of the statement.
    execOn(bookPath(), { QStringLiteral("UPDATE loads SET %1 WHERE name = 'x'").arg(set) });
    const QByteArray before = readFile(bookPath());

    // Reading does not judge the values: the load is found, and the refusal comes when it is
    // applied or exported.
    const Outcome<std::optional<Load>> found = book.find(QStringLiteral("x"));
    QVERIFY2(found.ok(), qPrintable(found.reason()));
    Shot shot;
    // Unlike both the default shot and the load in the book, so that a caliber taken over before
    // the refusal would show.
    shot.setCaliber(0.36);
    const Shot untouched = shot;
    const Outcome<void> applied = applyLoad(shot, *found.value());
    QVERIFY(!applied.ok());
    QCOMPARE(applied.reason(), reason);
    // A refused load changes nothing, not even the values applied before the bad one would be
    // reached.
    for (const ParameterField &field : parameterFields())
        QVERIFY2(shot.*field.member == untouched.*field.member, field.option);
    QCOMPARE(shot.mFormFactor, untouched.mFormFactor);

    // Export refuses with the same words, so a bad value cannot leave in a document for somebody
    // else's book.
    const Outcome<QByteArray> exported = loadsToJson(book.loads().value());
    QVERIFY(!exported.ok());
    QCOMPARE(exported.reason(), reason);
    QCOMPARE(readFile(bookPath()), before);
}

void TestLoadBook::refusedDocuments_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason"); // empty: the one row read as it should be
    // The smallest load a version-1 document may hold. The rows copy it and spoil one thing by
    // replacing a piece of its text, so its spelling and spacing have to match the pieces searched
    // for.
    const QByteArray load = R"({"name": "a", "caliber": 0.5, "weight": 187.5,
        "muzzleVelocity": 1400, "sightHeight": 1, "sightDistance": 50, "crossWind": 0,
        "altitude": 0, "temperature": 70})";
    // Puts loads into a document, of version 1 unless the row gives another head.
    const auto document
        = [](const QByteArray &loads,
              const QByteArray &head = R"("format": "vellaro-loads", "version": 1)") {
              return "{" + head + R"(, "loads": [)" + loads + "]}";
          };
    // The document itself.
    QTest::newRow("not JSON") << QByteArray("name,caliber\n")
                              << QStringLiteral("it is not JSON (illegal value at byte 1)");
    QTest::newRow("a list, not an object")
        << ("[" + load + "]")
        << QStringLiteral("it is not a list of Vellaro loads (its \"format\" is not "
                          "\"vellaro-loads\")");
    QTest::newRow("another format")
        << document(load, R"("format": "other-loads", "version": 1)")
        << QStringLiteral("it is not a list of Vellaro loads (its \"format\" is not "
                          "\"vellaro-loads\")");
    // One above the version written now. This row and its text move on when the version is raised.
    QTest::newRow("a newer version")
        << document(load, R"("format": "vellaro-loads", "version": 5)")
        << QStringLiteral("it was written by a newer version of Vellaro (loads format 5; this "
                          "version reads format 4)");
    QTest::newRow("version as text")
        << document(load, R"("format": "vellaro-loads", "version": "1")")
        << QStringLiteral("its \"version\" is not a version of the loads format");
    // A whole number is required: 1.5 is neither rounded nor called a newer version.
    QTest::newRow("version 1.5") << document(load, R"("format": "vellaro-loads", "version": 1.5)")
                                 << QStringLiteral(
                                        "its \"version\" is not a version of the loads format");
    QTest::newRow("no list of loads") << QByteArray(R"({"format": "vellaro-loads", "version": 1})")
                                      << QStringLiteral("it has no list of \"loads\"");
    // One load in it.
    QByteArray noWeight = load;
    noWeight.replace(R"("weight": 187.5,)", "");
    QTest::newRow("a load without a weight")
        << document(noWeight) << QStringLiteral("the load 'a' has no number for \"weight\"");
    QByteArray textWeight = load;
    textWeight.replace("187.5", R"("187.5")");
    QTest::newRow("a weight as text")
        << document(textWeight) << QStringLiteral("the load 'a' has no number for \"weight\"");
    // The names within one document have to differ, for the book could store only one of the two.
    QTest::newRow("a name given twice")
        << document(load + "," + load) << QStringLiteral("it has two loads named 'a'");
    QByteArray altitude = load;
    // The altitude is taken from a list and not from a range: 1500 lies between two accepted
    // values and is refused still.
    altitude.replace(R"("altitude": 0)", R"("altitude": 1500)");
    QTest::newRow("an altitude not on the list")
        << document(altitude)
        << QStringLiteral("the load 'a' has its altitude at 1500, outside the accepted values, 0, "
                          "1000, "
                          "2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, "
                          "16000");
    QByteArray velocity = load;
    velocity.replace("1400", "4000.5");
    QTest::newRow("a velocity beyond its range")
        << document(velocity)
        << QStringLiteral(
               "the load 'a' has its velocity at 4000.5, outside the accepted values, 100 to 4000");
    // Below the weight field's range, and not the weight of a 0.5 in ball.
    QByteArray light = load;
    // A weight under 1 grain is accepted only when it is the ball's own. The ball of this caliber
    // weighs 187.5 grains, so 0.5 is judged by the range.
    light.replace("187.5", "0.5");
    QTest::newRow("a weight below range that is not the ball's")
        << document(light)
        << QStringLiteral(
               "the load 'a' has its weight at 0.5, outside the accepted values, 1 to 7000");
    QByteArray unnamed = load;
    unnamed.replace(R"("name": "a")", R"("name": "")");
    QTest::newRow("an empty name") << document(unnamed) << QStringLiteral("a load needs a name");
    QByteArray model = load;
    model.replace(R"("name": "a")", R"("name": "a", "formFactor": 0)");
    QTest::newRow("a form factor of 0")
        << document(model)
        << QStringLiteral("the load 'a' has its form factor at 0, outside the accepted values, 0.5 "
                          "to 2");
    // Works on the array already changed for the row before, which holds a form factor of 0, so
    // the two replacements have to stay in this order.
    model.replace(R"("formFactor": 0)", R"("formFactor": 2.01)");
    QTest::newRow("a form factor just above its range")
        << document(model)
        << QStringLiteral("the load 'a' has its form factor at 2.01, outside the accepted values, "
                          "0.5 to 2");
    QByteArray halfCharacter = load;
    // In a raw string the escape reaches the document as six characters. Byte 64 is its backslash,
    // counted from 1: 61 bytes up to the space after "name":, then the quote and the x.
    halfCharacter.replace(R"("name": "a")", R"("name": "x\ud800y")");
    QTest::newRow("a name with half of a character")
        << document(halfCharacter)
        << QStringLiteral("it is not JSON (half of a character, a lone surrogate, at byte 64)");
    QByteArray lowHalf = load;
    // The first two backslashes are one escaped backslash and the third starts the escape, which
    // puts the error at byte 65. A check that paired the backslashes wrongly would overlook it.
    lowHalf.replace(R"("name": "a")", R"("name": "\\\udc00")");
    QTest::newRow("a name with the second half of a character alone, after a backslash")
        << document(lowHalf)
        << QStringLiteral("it is not JSON (half of a character, a lone surrogate, at byte 65)");
    QByteArray whole = load;
    // The look-alike that has to be accepted: an escaped backslash followed by the plain letters
    // ud800, then a proper pair of halves that makes one character. The empty reason marks it as
    // such.
    whole.replace(R"("name": "a")", R"("name": "\\ud800 \ud83e\udd8c")");
    QTest::newRow("an escaped backslash before u, and a whole character of two halves")
        << document(whole) << QString();
    QByteArray lateSave = load;
    // Twelve hours behind UTC, this is 11:59:59 on 1 January 10000 in UTC. The year written is in
    // range, the year after conversion is not.
    lateSave.replace(R"("name": "a")", R"("name": "a", "saved": "9999-12-31T23:59:59-12:00")");
    QTest::newRow("a saved time past the year 9999 in UTC")
        << document(lateSave)
        << QStringLiteral("the load 'a' has a saved time outside the years 1 to 9999 in UTC");
    QByteArray longNotes = load;
    longNotes.replace(
        R"("name": "a")", R"("name": "a", "notes": ")" + QByteArray(10001, 'n') + '"');
    QTest::newRow("notes of 10001 characters") << document(
        longNotes) << QStringLiteral("the load 'a' has notes longer than 10000 characters");
    // A version-2 document gives every load each of its values; what a
    // version-1 document may leave out, it may not.
    const QByteArray second = R"("format": "vellaro-loads", "version": 2)";
    const QByteArray settings = R"(, "model": "classic", "formFactor": 1, "drag": "sphere",
        "ballisticCoefficient": 0.2, "shootingAngle": 0, "windDirection": 270, "notes": "")";
    // chopped(1) takes off the closing brace so that more keys can be appended before a new one.
    const QByteArray full = load.chopped(1) + settings + "}";
    // For each key, the exact piece of text to take out, with the comma on the side that leaves
    // valid JSON: the last key, "notes", takes the comma before it. The kind is the word the
    // refusal uses.
    const struct {
        const char *key;
        const char *given;
        const char *kind;
    } keys[] = {
        { "model", R"("model": "classic", )", "text" },
        { "formFactor", R"("formFactor": 1, )", "number" },
        { "drag", R"("drag": "sphere",)", "text" },
        { "ballisticCoefficient", R"("ballisticCoefficient": 0.2, )", "number" },
        { "shootingAngle", R"("shootingAngle": 0, )", "number" },
        { "windDirection", R"("windDirection": 270, )", "number" },
        { "notes", R"(, "notes": "")", "text" },
    };
    for (const auto &key : keys) {
        QByteArray without = full;
        // A piece that did not match would leave the document whole, and the row would then test
        // nothing.
        QVERIFY(without.contains(key.given));
        without.replace(key.given, "");
        QTest::addRow("version 2 without \"%s\"", key.key)
            << document(without, second)
            << QStringLiteral("the load 'a' has no %1 for \"%2\"")
                   .arg(QLatin1String(key.kind), QLatin1String(key.key));
    }
    // A version-3 document gives the measured air's and a bullet's too.
    const QByteArray third = R"("format": "vellaro-loads", "version": 3)";
    const QByteArray complete = full.chopped(1)
        + R"(, "pressureSource": "station", "pressure": 25.12, "humidity": 40, )"
          R"("bulletLength": 1, "twist": 28, "twistHand": "left"})";
    // The complete version-3 document is read here first, so that a row below which leaves out one
    // key is refused for that key and nothing else.
    const Outcome<QList<Load>> measured = loadsFromJson(document(complete, third));
    QVERIFY2(measured.ok(), qPrintable(measured.reason()));
    // Before version 4, no dispersion, whatever the load says of one.
    QVERIFY(!measured.value().first().dispersion);
    const QByteArray dispersion = R"("dispersion": {"hold": "range", "zone": 8, "group": 1.5, )"
                                  R"("velocitySd": 12, "windSd": 2.5, "rangeSd": 15, )"
                                  R"("threshold": 0.8, "minimumEnergy": 800})";
    const QByteArray dispersed = complete.chopped(1) + ", " + dispersion + "}";
    // The same load with a dispersion under version 3: the key is passed over and does not make
    // the document an error.
    const Outcome<QList<Load>> ignored = loadsFromJson(document(dispersed, third));
    QVERIFY2(ignored.ok(), qPrintable(ignored.reason()));
    QVERIFY(!ignored.value().first().dispersion);
    // A version-4 document gives the dispersion, null where none is set.
    const QByteArray fourth = R"("format": "vellaro-loads", "version": 4)";
    // Under version 4 the same text is read for its dispersion, the hold as text and the values as
    // numbers.
    const Outcome<QList<Load>> hunter = loadsFromJson(document(dispersed, fourth));
    QVERIFY2(hunter.ok(), qPrintable(hunter.reason()));
    QCOMPARE(hunter.value().first().dispersion->hold, QStringLiteral("range"));
    QCOMPARE(hunter.value().first().dispersion->values.rangeSd, 15.0);
    QCOMPARE(hunter.value().first().dispersion->values.threshold, 0.8);
    // Null is how version 4 says that no dispersion is set. Leaving the key out is refused, as the
    // next row shows.
    const Outcome<QList<Load>> none
        = loadsFromJson(document(complete.chopped(1) + R"(, "dispersion": null})", fourth));
    QVERIFY2(none.ok(), qPrintable(none.reason()));
    QVERIFY(!none.value().first().dispersion);
    QTest::newRow("version 4 without \"dispersion\"") << document(complete,
        fourth) << QStringLiteral("the load 'a' has no \"dispersion\" (null when none is set)");
    QTest::newRow("a dispersion of the wrong kind")
        << document(complete.chopped(1) + R"(, "dispersion": 6})", fourth)
        << QStringLiteral("the load 'a' has a dispersion of the wrong kind");
    // Replaces in a copy, since replace changes the array it is called on and the complete load is
    // needed again for the next rows.
    QTest::newRow("a dispersion without its hold")
        << document(QByteArray(dispersed).replace(R"("hold": "range", )", ""), fourth)
        << QStringLiteral("the load 'a' has no text for \"hold\" in its dispersion");
    QTest::newRow("a dispersion's group as text")
        << document(QByteArray(dispersed).replace(R"("group": 1.5)", R"("group": "1.5")"), fourth)
        << QStringLiteral("the load 'a' has no number for \"group\" in its dispersion");
    QTest::newRow("a dispersion without its energy floor")
        << document(QByteArray(dispersed).replace(R"(, "minimumEnergy": 800)", ""), fourth)
        << QStringLiteral("the load 'a' has no number for \"minimumEnergy\" in its dispersion");
    QTest::newRow("a hold not known")
        << document(QByteArray(dispersed).replace(R"("range")", R"("high")"), fourth)
        << QStringLiteral("the load 'a' names a hold this program does not have, 'high'");
    // The threshold is a fraction: 80 percent is 0.8, and 80 falls outside 0.5 to 0.99.
    QTest::newRow("a threshold in percent")
        << document(
               QByteArray(dispersed).replace(R"("threshold": 0.8)", R"("threshold": 80)"), fourth)
        << QStringLiteral("the load 'a' has its hit threshold at 80, outside the accepted "
                          "values, 0.5 to 0.99");
    // Every piece begins with the comma before its key, so any of them, the last one included, can
    // be taken out and leave valid JSON.
    const struct {
        const char *key;
        const char *given;
        const char *kind;
    } thirdKeys[] = {
        { "pressureSource", R"(, "pressureSource": "station")", "text" },
        { "pressure", R"(, "pressure": 25.12)", "number" },
        { "humidity", R"(, "humidity": 40)", "number" },
        { "bulletLength", R"(, "bulletLength": 1)", "number" },
        { "twist", R"(, "twist": 28)", "number" },
        { "twistHand", R"(, "twistHand": "left")", "text" },
    };
    for (const auto &key : thirdKeys) {
        QByteArray without = complete;
        QVERIFY(without.contains(key.given));
        without.replace(key.given, "");
        QTest::addRow("version 3 without \"%s\"", key.key)
            << document(without, third)
            << QStringLiteral("the load 'a' has no %1 for \"%2\"")
                   .arg(QLatin1String(key.kind), QLatin1String(key.key));
    }
    // A value of the wrong type gets another message than a missing key, which is reported as
    // having no text.
    QTest::newRow("a pressure source as a number")
        << document(QByteArray(complete).replace(R"("station")", "2"), third)
        << QStringLiteral("the load 'a' has a pressure source of the wrong kind");
    QTest::newRow("a twist hand of the wrong kind") << document(
        QByteArray(complete).replace(R"("twistHand": "left")", R"("twistHand": 1)"),
        third) << QStringLiteral("the load 'a' has a twist hand of the wrong kind");
    QTest::newRow("a twist hand not known")
        << document(QByteArray(complete).replace(R"("twistHand": "left")", R"("twistHand": "up")"),
               third)
        << QStringLiteral("the load 'a' names a twist hand this program does not have, 'up'");
    // With no name to quote, the message gives the load's place in the list, counted from 1.
    QByteArray noName = full;
    noName.replace(R"("name": "a", )", "");
    QTest::newRow("version 2 without a name")
        << document(noName, second) << QStringLiteral("load 1 of the list has no name");
}

void TestLoadBook::refusedDocuments()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    const Outcome<QList<Load>> loads = loadsFromJson(json);
    if (reason.isEmpty()) {
        QVERIFY2(loads.ok(), qPrintable(loads.reason()));
        // The first part is a backslash and the letters ud800, kept as text; the second is the
        // single character made from the two halves.
        QCOMPARE(loads.value().front().name, QStringLiteral("\\ud800 \U0001F98C"));
        return;
    }
    QVERIFY(!loads.ok());
    QCOMPARE(loads.reason(), reason);
}

// Written out in place of QTEST_MAIN because the child modes have to be recognised before Qt Test
// sees the arguments. A child that missed them would run as a test program and not save or list
// anything.
int main(int argc, char **argv)
{
    // Five arguments with the program's own name: the mode, the book, the prefix and the count.
    if (argc == 5 && std::strcmp(argv[1], kSaveLoadsArgument) == 0) {
        // The application object comes first, as Qt needs it to find the plugin with its SQLite
        // driver.
        QCoreApplication app(argc, argv);
        return saveLoads(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
            QByteArray(argv[4]).toInt());
    }
    if (argc == 3 && std::strcmp(argv[1], kListNamesArgument) == 0) {
        QCoreApplication app(argc, argv);
        return listNames(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestLoadBook test;
    // Tells Qt Test where the source lies, which QTEST_MAIN would otherwise have done.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loadbook.moc"
