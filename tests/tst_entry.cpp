/*
 * Drives the program's window with simulated keys and clicks, then checks three things after an
 * entry: the parameter held in the Shot, the text the field shows, and the lines in the pane. The
 * kFields table ties a widget's name to its Shot member, its displayed decimals and its range, and
 * the table-driven tests and the random test walk through it. Each test builds its own
 * WindowDriver, so no entry carries over from one test or data row to the next. The later tests
 * cover values derived from other fields, and what pressing FIRE! does while an entry is still
 * open or has been refused.
 */
#include "defaulttable.h"
#include "refusalsentences.h"
#include "shot.h"
#include "temporarydirectory.h"
#include "windowdriver.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace {

// The ranges as the manual's table of fields gives them, not read from the
// program's rule table.
struct FieldUnderTest {
    // Object name of the line edit, used to find the widget and to label data rows.
    const char *name;
    // A pointer to member lets one loop read any of these parameters from whichever Shot it is
    // given.
    double Shot::*member;
    // Digits the field displays, not the precision kept: an aim distance of 99.6 is stored as such
    // and shown as "100".
    int decimals;
    // Both bounds are inclusive; the "lower bound" and "upper bound" rows expect the bound itself
    // to be stored.
    double lower;
    double upper;
};

// entry_data() passes a position in this table as its "field" column and entry() looks it up
// again, so both must use the same array.
const FieldUnderTest kFields[] = {
    { "mEditCaliber", &Shot::mCaliber, 2, 0.05, 1.5 },
    { "mEditWeight", &Shot::mWeight, 1, 1, 7000 },
    { "mEditVelocity", &Shot::mMuzzleVelocity, 0, 100, 4000 },
    { "mEditSight", &Shot::mSightHeight, 1, 0, 12 },
    { "mEditAim", &Shot::mAimDistance, 0, 5, 200 },
    { "mEditWind", &Shot::mCrossWind, 0, 0, 60 },
    { "mEditTemp", &Shot::mTemperature, 0, -10, 120 },
};

QString shown(double value, int decimals)
{
    // Fixed notation with rounding, so 136.7022 with one decimal gives "136.7". A plain %1 ignores
    // the default locale and keeps the point as decimal mark.
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

// An empty QTextDocument still has one block, so blockCount() alone would give 1 both for an empty
// pane and for a single message.
int paneLines(const WindowDriver &driver)
{
    return driver.paneText().isEmpty() ? 0 : driver.pane()->document()->blockCount();
}

// A failing check here returns from this helper only, not from the test that called it, so callers
// use it as their last step.
void expectFieldsShowStoredValues(const WindowDriver &driver)
{
    for (const FieldUnderTest &field : kFields) {
        QCOMPARE(
            driver.field(field.name)->text(), shown(driver.shot().*field.member, field.decimals));
        // Typing sets the modified flag and setText() clears it, so this shows that the text was
        // put there by the program and is not what was typed.
        QVERIFY(!driver.field(field.name)->isModified());
    }
}

} // namespace

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void entry_data();
    void entry();
    void refusalSentences_data();
    void refusalSentences();
    void leavingUneditedFieldsChangesNothing();
    void returnTwiceReportsOnce();
    void storedValueKeepsItsDecimals();
    void caliberSetsTheRoundBallWeight();
    void temperatureUpdatesTheDensityRatio();
    void altitudeSetsTheStandardTemperature();
    void fireStoresTheFieldBeingEdited_data();
    void fireStoresTheFieldBeingEdited();
    void fireThatRefusesAnEntryDoesNotFly_data();
    void fireThatRefusesAnEntryDoesNotFly();
    void randomTypingKeepsParametersSound();
};

void TestEntry::entry_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("finishByFocusChange");
    QTest::addColumn<double>("stored"); // what the parameter holds afterwards
    QTest::addColumn<QString>("message");

    for (int index = 0; index < int(std::size(kFields)); ++index) {
        const FieldUnderTest &field = kFields[index];
        const RefusalField &sentences = refusalField(field.name);
        // A refused entry must leave the parameter as it was, and a new window is expected to
        // start from a default Shot.
        const double before = Shot().*field.member;
        const QString invalid
            = QStringLiteral("Error ") + QString::fromLatin1(sentences.notANumber);
        const auto row = [&](const char *what, const QString &text, bool byFocus, double stored,
                             const QString &message) {
            QTest::addRow("%s %s", field.name, what)
                << index << text << byFocus << stored << message;
        };
        // For the calibre this is (0.05 + 1.5) / 2 = 0.775. QCOMPARE on doubles allows a tiny
        // relative error, so the trip through text does no harm.
        const double middle = (field.lower + field.upper) / 2;
        row("valid", QString::number(middle), false, middle, {});
        row("valid, left by Tab", QString::number(middle), true, middle, {});
        row("lower bound", QString::number(field.lower), false, field.lower, {});
        row("upper bound", QString::number(field.upper), false, field.upper, {});
        // Ten significant digits are needed here: the default six would turn 4000.001 into "4000",
        // which is within range, and the "just above" row would then test nothing.
        row("just below", QString::number(field.lower - 0.001, 'g', 10), false, before,
            QStringLiteral("Error ") + QString::fromLatin1(sentences.belowLower));
        row("just above", QString::number(field.upper + 0.001, 'g', 10), false, before,
            QStringLiteral("Error ") + QString::fromLatin1(sentences.aboveUpper));
        row("spaces around", QStringLiteral("  %1 ").arg(middle), false, middle, {});
        // Blanks are tolerated around a number but not within it: this must be read neither as 10
        // nor as 1.
        row("space inside", QStringLiteral("1 0"), false, before, invalid);
        row("empty", QString(), false, before, invalid);
        // The one refusal here that ends with Tab, so that leaving a field is seen to report as
        // Return does.
        row("words", QStringLiteral("fast"), true, before, invalid);
        // Qt's number parsing accepts "nan" and "inf", and ordering comparisons with nan are
        // false, so neither a successful parse nor a pair of out-of-range tests is enough to
        // refuse them.
        row("nan", QStringLiteral("nan"), false, before, invalid);
        row("inf", QStringLiteral("inf"), false, before, invalid);
        row("-inf", QStringLiteral("-inf"), false, before, invalid);
        // 1e400 is beyond the largest double, about 1.8e308.
        row("overflow", QStringLiteral("1e400"), false, before, invalid);
    }
}

void TestEntry::entry()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, finishByFocusChange);
    QFETCH(double, stored);
    QFETCH(QString, message);
    const FieldUnderTest &under = kFields[field];
    WindowDriver driver;
    QLineEdit *edit = driver.field(under.name);
    driver.focus(edit);
    edit->selectAll();
    // Needed for the "empty" row: keyClicks() sends nothing for an empty text, so without Delete
    // the old value would stay in the field.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (finishByFocusChange)
        QTest::keyClick(edit, Qt::Key_Tab);
    else
        QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(driver.shot().*under.member, stored);
    // Accepted rows carry an empty message, so this also checks that a valid entry says nothing.
    QCOMPARE(driver.paneText(), message);
    // After a refusal the stored value must replace the rejected text. All fields are checked,
    // because a calibre changes the weight as well.
    expectFieldsShowStoredValues(driver);
}

void TestEntry::refusalSentences_data()
{
    addRefusalSentenceRows();
}

void TestEntry::refusalSentences()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    WindowDriver driver;
    // The pane is read straight after this call, so the test relies on type() finishing the entry
    // as well as typing it.
    driver.type(qPrintable(field), text);
    QCOMPARE(driver.paneText(), QStringLiteral("Error ") + sentence);
}

void TestEntry::leavingUneditedFieldsChangesNothing()
{
    WindowDriver driver;
    // A copy, so that nothing the window does later can alter the values compared against.
    const Shot before = driver.shot();
    for (const FieldUnderTest &field : kFields) {
        driver.focus(driver.field(field.name));
        QTest::keyClick(driver.field(field.name), Qt::Key_Tab);
        // Sent directly to the field even though Tab asks to move the focus on, so both ways of
        // finishing are tried. Neither may read the rounded text back into the parameter.
        QTest::keyClick(driver.field(field.name), Qt::Key_Return);
    }
    for (const FieldUnderTest &field : kFields)
        QCOMPARE(driver.shot().*field.member, before.*field.member);
    QCOMPARE(driver.shot().air().densityRatio(), before.air().densityRatio());
    QVERIFY(driver.paneText().isEmpty());
}

void TestEntry::returnTwiceReportsOnce()
{
    WindowDriver driver;
    driver.type("mEditWind", QStringLiteral("-1"));
    // The refusal has already restored the stored wind, so a second Return finds nothing edited
    // and must not repeat the message.
    QTest::keyClick(driver.field("mEditWind"), Qt::Key_Return);
    QCOMPARE(driver.paneText(), QStringLiteral("Error Wind must be greater than 0"));
    driver.type("mEditWind", QStringLiteral("12"));
    QTest::keyClick(driver.field("mEditWind"), Qt::Key_Return);
    // The one line is the earlier refusal: accepting 12 neither adds a line nor removes the old
    // one.
    QCOMPARE(paneLines(driver), 1);
    QCOMPARE(driver.shot().mCrossWind, 12.0);
}

void TestEntry::storedValueKeepsItsDecimals()
{
    WindowDriver driver;
    driver.type("mEditAim", QStringLiteral("99.6"));
    QCOMPARE(driver.shot().mAimDistance, 99.6);
    QCOMPARE(driver.field("mEditAim")->text(), QStringLiteral("100"));
    // Later rewrites of every field leave the unedited value alone.
    driver.type("mEditVelocity", QStringLiteral("1500"));
    // Passing through the field without typing must not parse its "100" and overwrite the 99.6.
    driver.focus(driver.field("mEditAim"));
    QTest::keyClick(driver.field("mEditAim"), Qt::Key_Tab);
    QCOMPARE(driver.shot().mAimDistance, 99.6);
    QCOMPARE(driver.field("mEditAim")->text(), QStringLiteral("100"));
}

void TestEntry::caliberSetsTheRoundBallWeight()
{
    WindowDriver driver;
    driver.type("mEditWeight", QStringLiteral("300"));
    driver.type("mEditCaliber", QStringLiteral("0.45"));
    // The ball's weight grows with the cube of the calibre: 0.45 is nine times 0.05, and this is
    // 729 times the 0.1875 expected for 0.05 below.
    QCOMPARE(driver.shot().mWeight, 136.70222441793751);
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("136.7"));
    // Retyping the stored calibre resets a typed weight again.
    driver.type("mEditWeight", QStringLiteral("300"));
    driver.type("mEditCaliber", QStringLiteral("0.45"));
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("136.7"));
    // The smallest calibre gives a weight below the weight field's own bound.
    driver.type("mEditCaliber", QStringLiteral("0.05"));
    QCOMPARE(driver.shot().mWeight, 0.18752019810416667);
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("0.2"));
    // The range of the weight field applies to what is typed there. A weight derived from the
    // calibre is stored without a refusal, even at 0.19, where the lower bound is 1.
    QVERIFY(driver.paneText().isEmpty());
    // A refused calibre leaves the weight alone.
    driver.type("mEditCaliber", QStringLiteral("2"));
    QCOMPARE(driver.shot().mWeight, 0.18752019810416667);
}

void TestEntry::temperatureUpdatesTheDensityRatio()
{
    WindowDriver driver;
    driver.type("mEditTemp", QStringLiteral("120"));
    // Density ratios worked by an independent script from the pressure law.
    QCOMPARE(driver.shot().air().densityRatio(), 0.9137484905985853);
    // One degree over the bound is refused, so the ratio must stay the one for 120.
    driver.type("mEditTemp", QStringLiteral("121"));
    QCOMPARE(driver.shot().air().densityRatio(), 0.9137484905985853);
}

void TestEntry::altitudeSetsTheStandardTemperature()
{
    WindowDriver driver;
    driver.type("mEditTemp", QStringLiteral("90"));
    driver.chooseAltitude(1); // 1000 ft
    // The standard temperature drops 3.55 degrees per 1000 ft from 70, which gives 66.45 here and
    // 70 - 16 * 3.55 = 13.2 at 16000 ft.
    QCOMPARE(driver.shot().mTemperature, 66.45);
    QCOMPARE(driver.field("mEditTemp")->text(), QStringLiteral("66"));
    // Density ratios worked by an independent script from the pressure law.
    QCOMPARE(driver.shot().air().densityRatio(), 0.9643257074230215);

    // A typed temperature wins until the altitude changes again.
    driver.type("mEditTemp", QStringLiteral("80"));
    QCOMPARE(driver.shot().air().densityRatio(), 0.9401148248297623);
    // The argument is a position in the list of altitudes, not thousands of feet.
    driver.chooseAltitude(13); // 16000 ft
    QCOMPARE(driver.field("mEditTemp")->text(), QStringLiteral("13"));
    QCOMPARE(driver.shot().mTemperature, 13.2);
    // Returning to the first altitude restores 70 degrees and a ratio of exactly 1, with no trace
    // of the 80 typed earlier.
    driver.chooseAltitude(0);
    QCOMPARE(driver.shot().mTemperature, 70.0);
    QCOMPARE(driver.shot().air().densityRatio(), 1.0);
    QVERIFY(driver.paneText().isEmpty());
}

void TestEntry::fireStoresTheFieldBeingEdited_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("flown");
    QTest::newRow("valid velocity is flown") << QStringLiteral("2000") << 2000.0;
}

void TestEntry::fireStoresTheFieldBeingEdited()
{
    QFETCH(QString, typed);
    QFETCH(double, flown);
    WindowDriver driver;
    QLineEdit *edit = driver.field("mEditVelocity");
    driver.focus(edit);
    edit->selectAll();
    // No Return or Tab follows: the entry is still open when FIRE! is clicked, and the click has
    // to store it before the shot is flown.
    QTest::keyClicks(edit, typed);
    driver.fire();
    QCOMPARE(driver.shot().mMuzzleVelocity, flown);
    // The first velocity of the flight is the muzzle velocity, so this proves that the new value
    // was flown and not just stored.
    QCOMPARE(driver.flight().mVelocities.first(), flown);
    QVERIFY(driver.paneText().startsWith(QStringLiteral("     Yards")));
}

// How the bad entry is ended and FIRE! pressed. What matters is whether the press itself causes
// the refusal, as in ClickOnFire, or comes after it, as in the others.
enum class Finish {
    ClickOnFire,
    TabThenClick,
    ReturnThenClick,
    TabOntoFireThenClick,
    TabOntoFireThenSpace
};

void TestEntry::fireThatRefusesAnEntryDoesNotFly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("flies"); // the first press
    const QString mv = QStringLiteral("Error MV must be less than 4000 fps");
    const QString temp = QStringLiteral("Error Temp. must be less than 120 deg.");
    // The click takes the focus from the field, so the refusal happens during the press and that
    // press must not fly.
    QTest::newRow("refused by the click on FIRE!") << "mEditVelocity"
                                                   << "99999" << Finish::ClickOnFire << mv << false;
    QTest::newRow("not a number, refused by the click on FIRE!")
        << "mEditTemp"
        << "warm" << Finish::ClickOnFire
        << QStringLiteral("Error Temperature is not a valid number") << false;
    // The refusal came before the press and the field shows its stored value again, so this press
    // is an ordinary one and flies.
    QTest::newRow("refused by Tab before the click")
        << "mEditVelocity"
        << "99999" << Finish::TabThenClick << mv << true;
    QTest::newRow("refused by Return before the click")
        << "mEditVelocity"
        << "99999" << Finish::ReturnThenClick << mv << true;
    // These rows use the temperature field because Tab from it lands on FIRE!, which the test
    // checks before pressing.
    QTest::newRow("refused by Tab onto FIRE!, then clicked")
        << "mEditTemp"
        << "999" << Finish::TabOntoFireThenClick << temp << true;
    QTest::newRow("refused by Tab onto FIRE!, pressed with Space")
        << "mEditTemp"
        << "999" << Finish::TabOntoFireThenSpace << temp << true;
}

void TestEntry::fireThatRefusesAnEntryDoesNotFly()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(QString, error);
    QFETCH(bool, flies);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    WindowDriver driver;
    auto *fire = driver.widget<QPushButton>("mRunSimulation");
    // Fired before the box is ticked: this fills the pane with a table to compare against and
    // leaves the directory without files.
    driver.fire();
    const QString table = driver.paneText();
    QTest::mouseClick(driver.widget<QCheckBox>("mCreateFile"), Qt::LeftButton);
    // Scrolled away from the end, where the refusal line will go.
    driver.pane()->verticalScrollBar()->setValue(0);

    QLineEdit *edit = driver.field(field.toLatin1().constData());
    driver.focus(edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    switch (finish) {
    case Finish::ClickOnFire:
        driver.fire();
        break;
    case Finish::TabThenClick:
    case Finish::ReturnThenClick:
        QTest::keyClick(edit, finish == Finish::TabThenClick ? Qt::Key_Tab : Qt::Key_Return);
        // A refusal is appended below the table and leaves the table itself in place.
        QCOMPARE(driver.paneText(), table + QLatin1Char('\n') + error);
        driver.fire();
        break;
    case Finish::TabOntoFireThenClick:
    case Finish::TabOntoFireThenSpace:
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fire);
        if (finish == Finish::TabOntoFireThenClick)
            driver.fire();
        else
            QTest::keyClick(fire, Qt::Key_Space);
        break;
    }

    if (!flies) {
        // The pane as it was, the refusal below it and in view; nothing flown or written.
        QCOMPARE(driver.paneText(), table + QLatin1Char('\n') + error);
        QScrollBar *lines = driver.pane()->verticalScrollBar();
        QCOMPARE(lines->value(), lines->maximum());
        QCOMPARE(dir.files(), QStringList());
        // A refusal holds back one press only; the next one flies with the stored values.
        driver.fire();
    }
    // Whichever way it was reached, the final flight replaces the pane, refusal line included, and
    // uses the default values in place of the refused entry.
    verifyDefaultTable(driver.paneText().split(QLatin1Char('\n')));
    QCOMPARE(driver.flight().mVelocities.first(), 1400.0);
    // Exactly one file, from the one flight made with the box ticked.
    QCOMPARE(dir.files(), QStringList { "c0d50_w187d5_v1400_x0.csv" });
}

void TestEntry::randomTypingKeepsParametersSound()
{
    // Fixed seed: a failure replays exactly.
    QRandomGenerator random(20261216);
    // Digits fill 19 of the 33 places, so many texts are numbers, while the other characters can
    // form signs, exponents, nan, inf and malformed input.
    const QString alphabet = QStringLiteral("0123456789012345678.-+eE nNaIifx,");
    // One window serves all 280 entries, so each starts from whatever the earlier ones left
    // behind.
    WindowDriver driver;
    for (int round = 0; round < 40; ++round) {
        for (const FieldUnderTest &field : kFields) {
            QString text;
            // Gives 0 to 8 characters, so empty entries occur too.
            const int length = random.bounded(9);
            for (int k = 0; k < length; ++k)
                text += alphabet[random.bounded(int(alphabet.size()))];
            const int linesBefore = paneLines(driver);
            driver.type(field.name, text);
            // An entry may add one refusal at most.
            QVERIFY2(paneLines(driver) - linesBefore <= 1, qPrintable(text));

            const Shot &shot = driver.shot();
            for (const FieldUnderTest &checked : kFields) {
                const double value = shot.*checked.member;
                QVERIFY2(std::isfinite(value), qPrintable(text));
                // A weight derived from the calibre may lie below the weight field's range, as
                // 0.1875 does for a calibre of 0.05. The exact comparison works because the window
                // is expected to store this function's result unchanged.
                const bool ballWeight = checked.member == &Shot::mWeight
                    && value == Shot::roundBallWeight(shot.mCaliber);
                QVERIFY2(ballWeight || (value >= checked.lower && value <= checked.upper),
                    qPrintable(QStringLiteral("%1 after '%2'").arg(checked.name, text)));
            }
            QVERIFY(std::isfinite(shot.air().densityRatio()));
        }
    }
    expectFieldsShowStoredValues(driver);
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
