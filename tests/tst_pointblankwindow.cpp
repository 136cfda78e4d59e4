/*
 * Drives the point-blank window through the main window as a user would, with menu actions, typing
 * and clicks, and reads back its sentences, fields, refusals and its effect on the chart. Each
 * test starts with a new WindowDriver and without a stored units choice, then usually calls open()
 * and types. The fields hold what the user sees, the sentences come from the analysis of the
 * stored shot, and the chart takes its band from the same window. Metric tests switch units by the
 * same action that a user has, either before the window opens or while it is open. The figures in
 * the sentences have to agree with the command line's table as well.
 */
#include "chartwindow.h"
#include "pointblankwindow.h"
#include "tablerun.h"
#include "windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

namespace {

// The sentences, worked out with an independent script from the shot.
const QString kDefaultShot = QString::fromUtf8(
    "Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within \u00b13.0 in of the aim from "
    "the muzzle to 104 yd. It keeps 500 ft\u00b7lb to 41 yd. Effective range: 41 yd.");

// The same shot in metric: 15 cm and 680 J. Its best sight-in is the near
// zero (7 m): its path tops out 7.2 cm high at 47 m, and any far zero that
// keeps the ball as far (to 94 m) rises higher. Worked out by the same
// independent script, sampling at whole metres.
const QString kDefaultMetricShot = QString::fromUtf8(
    "Sight in at 7 m: 7.2 cm high at 50 m. The ball stays within \u00b17.5 cm of the aim from "
    "the muzzle to 94 m. It keeps 680 J to 37 m. Effective range: 37 m.");

using Typing = QList<QPair<QString, QString>>; // field's object name, text

} // namespace

class TestPointBlankWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensForTheStoredShotWithoutFire();
    void followsTheStoredParameters_data();
    void followsTheStoredParameters();
    void fieldsTakeTheFormsEntryRules_data();
    void fieldsTakeTheFormsEntryRules();
    void useThisSightInEntersItAsTyped_data();
    void useThisSightInEntersItAsTyped();
    void chartShadesTheZoneWhileOpen();
    void metricSentences_data();
    void metricSentences();
    void switchingUnitsConvertsTypedValues_data();
    void switchingUnitsConvertsTypedValues();
    void typedValueComesBackAfterTwoSwitches_data();
    void typedValueComesBackAfterTwoSwitches();
    void metricAgreesWithTheCommandLine_data();
    void metricAgreesWithTheCommandLine();
    void metricShotShownOnTheMetricChart();
    void tipsNameTheUnits_data();
    void tipsNameTheUnits();

private:
    // The returned window is found among the main window's children, so the caller does not own
    // it, and it goes when mDriver is reset.
    PointBlankWindow *open() const;
    QString sentences() const;
    // The units shown after the zone and the energy.
    QStringList fieldUnits() const;
    // Types into a field of the point-blank window and leaves it with Tab.
    void typeAndTab(const char *name, const QString &text) const;

    // Made in init() and destroyed in cleanup(), so no window or typed value passes from one test
    // to the next.
    std::unique_ptr<WindowDriver> mDriver;
};

void TestPointBlankWindow::initTestCase()
{
    // The Metric Units choice goes to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPointBlankWindow::init()
{
    // Removed before the driver is made, because a metric choice left by an earlier test could
    // otherwise decide the units of the new window. Tests that want metric units switch to them on
    // their own.
    QSettings().remove(QLatin1String(Vellaro::kMetricUnitsKey));
    mDriver = std::make_unique<WindowDriver>();
}

void TestPointBlankWindow::cleanup()
{
    // Runs after each test and each data row, even after a failed check, so the next one does not
    // meet a window that was left open.
    mDriver.reset();
}

// Opens the window by its menu action and returns it once it is active. The tests type with the
// keyboard and move focus, so they need an active window; if it does not become one, that is only
// warned about and the test goes on.
PointBlankWindow *TestPointBlankWindow::open() const
{
    auto *action = mDriver->window->findChild<QAction *>(QStringLiteral("mActShowPointBlank"));
    Q_ASSERT(action);
    action->trigger();
    // Looked up after the trigger, as the window need not exist before it.
    auto *window = mDriver->window->findChild<PointBlankWindow *>();
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The point-blank window did not become active");
    return window;
}

// Reads the label that is on show, so the comparisons cover the wording, the units and the
// rounding as well as the figures.
QString TestPointBlankWindow::sentences() const
{
    return mDriver->window->findChild<QLabel *>(QStringLiteral("mSentences"))->text();
}

QStringList TestPointBlankWindow::fieldUnits() const
{
    QStringList shown;
    // Takes the first label found under the field's parent, so the unit has to be the label that
    // stands there beside the field.
    for (const char *field : { "mEditZone", "mEditEnergy" })
        shown << mDriver->field(field)->parentWidget()->findChild<QLabel *>()->text();
    return shown;
}

// Clears the field and types the text key by key. Tab then moves the focus on, which is what makes
// the window take up the entry; without it the sentences would still show the old value.
void TestPointBlankWindow::typeAndTab(const char *name, const QString &text) const
{
    auto *edit = mDriver->window->findChild<QLineEdit *>(QString::fromLatin1(name));
    Q_ASSERT(edit);
    // Focus comes first and its events are handled before any key, so that what the field does on
    // gaining focus is over before its text is selected.
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // All the old text is removed first. Typing "8" into a field that shows 6.0 must give 8, not a
    // mixture of the two.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

void TestPointBlankWindow::opensForTheStoredShotWithoutFire()
{
    QAction *action = mDriver->window->findChild<QAction *>(QStringLiteral("mActShowPointBlank"));
    QCOMPARE(action->text(), QString::fromUtf8("Point-Blank Range\u2026"));
    PointBlankWindow *window = open();
    QVERIFY(window->isVisible());
    // A window of its own, not a pane inside the main one, and not modal, so both can be used side
    // by side.
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Point-Blank Range"));
    // The defaults show each field's format: one decimal for the zone, none for the energy.
    QCOMPARE(mDriver->field("mEditZone")->text(), QStringLiteral("6.0"));
    QCOMPARE(mDriver->field("mEditEnergy")->text(), QStringLiteral("500"));
    QCOMPARE(sentences(), kDefaultShot);
    // Nothing has been fired, so the pane is still empty although the sentences already give
    // figures for the shot.
    QVERIFY(mDriver->paneText().isEmpty());
    // The main window still takes input while it is open.
    mDriver->type("mEditWind", QStringLiteral("5"));
    // Read from the stored shot, not the field, so the typed wind has been taken up and not just
    // displayed.
    QCOMPARE(mDriver->shot().mCrossWind, 5.0);
}

void TestPointBlankWindow::followsTheStoredParameters_data()
{
    QTest::addColumn<Typing>("typing"); // into the main window, each left with Return
    QTest::addColumn<QString>("expected");
    // Whether Use This Sight-In can be pressed after the typing.
    QTest::addColumn<bool>("canUse");
    // The ball keeps its energy to 205 yd but leaves the zone after 185 yd, so the effective range
    // is the nearer of the two.
    QTest::newRow("4000 ft/s")
        << Typing { { "mEditVelocity", "4000" } }
        << QString::fromUtf8("Sight in at 165 yd: 1.4 in high at 50 yd. The ball stays "
                             "within \u00b13.0 in of the aim from the muzzle to 185 yd. It "
                             "keeps 500 ft\u00b7lb to 205 yd. Effective range: 185 yd.")
        << true;
    // The flight ends before 50 yd, so the sentence gives the highest point and its distance
    // instead. The muzzle energy rounds to 0, and with the floor missed at the start there is no
    // effective range; the sight-in can still be used.
    QTest::newRow("stalled ball short of 50 yd, below the floor at the muzzle")
        << Typing { { "mEditCaliber", "0.05" }, { "mEditVelocity", "100" } }
        << QString::fromUtf8("Sight in at 6 yd: 2.3 in high at 4 yd, its highest. The ball stays "
                             "within \u00b13.0 in of the aim from the muzzle to 7 yd. It leaves "
                             "the muzzle with 0 ft\u00b7lb, less than 500 ft\u00b7lb. Effective "
                             "range: none.")
        << true;
    // A flight that ends before the first yard leaves nothing to sight in at, so the sentence is a
    // different one and the button is disabled.
    QTest::newRow("single sample")
        << Typing { { "mEditCaliber", "1.5" }, { "mEditWeight", "1" }, { "mEditVelocity", "100" } }
        << QStringLiteral("The ball does not fly a yard, so there is no sight-in to find. "
                          "Effective range: none.")
        << false;
    // Figures from the independent script of the analysis' own tests.
    QTest::newRow("a 1 in zone, sighted in on the aim at 50 yd")
        << Typing { { "mEditZone", "1" } }
        << QString::fromUtf8("Sight in at 50 yd: on the aim at 50 yd. The ball stays within "
                             "\u00b10.5 in of the aim from 7 yd to 57 yd. It keeps 500 "
                             "ft\u00b7lb to 41 yd. Effective range: 41 yd.")
        << true;
    // A floor of 1 is never missed on the way to sample 412, so the sentence adds that this is the
    // end of the flight and not a distance at which the energy fell short.
    QTest::newRow("energy kept to the last sample")
        << Typing { { "mEditEnergy", "1" } }
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. It keeps 1 "
                             "ft\u00b7lb to 412 yd, the end of its flight. Effective range: "
                             "104 yd.")
        << true;
    // 5000 is above the limit of 4000 ft/s. The stored shot stays as it was, and the sentences
    // keep to what is stored, not to what was typed.
    QTest::newRow("refused velocity leaves the shot as stored")
        << Typing { { "mEditVelocity", "5000" } } << kDefaultShot << true;
}

void TestPointBlankWindow::followsTheStoredParameters()
{
    QFETCH(Typing, typing);
    QFETCH(QString, expected);
    QFETCH(bool, canUse);
    // Opened before the typing, so the sentences and the button have to follow changes made while
    // the window is on screen.
    open();
    // The type() of the driver is used for both windows' fields, which is why rows with mEditZone
    // and mEditEnergy can stand beside those of the main form.
    for (const auto &[field, text] : typing)
        mDriver->type(field.toLatin1().constData(), text);
    QCOMPARE(sentences(), expected);
    QCOMPARE(mDriver->widget<QPushButton>("mUseSightIn")->isEnabled(), canUse);
}

void TestPointBlankWindow::fieldsTakeTheFormsEntryRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the field after Tab
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("expected");
    // "10" is rewritten as "10.0" on leaving the field, and half of it appears in the sentence as
    // 5.0 in.
    QTest::newRow("zone accepted, shown with one decimal")
        << "mEditZone"
        << "10"
        << "10.0" << QString()
        << QString::fromUtf8("Sight in at 107 yd: 4.7 in high at 50 yd. The ball stays within "
                             "\u00b15.0 in of the aim from the muzzle to 125 yd. It keeps 500 "
                             "ft\u00b7lb to 41 yd. Effective range: 41 yd.");
    // A refused entry has three effects to check: the field goes back to its last accepted value,
    // the refusal is shown, and the sentences stay as they were.
    QTest::newRow("zone below its range")
        << "mEditZone"
        << "0.9"
        << "6.0"
        << "Error Vital zone must be greater than 1 in." << kDefaultShot;
    QTest::newRow("zone above its range")
        << "mEditZone"
        << "48.5"
        << "6.0"
        << "Error Vital zone must be less than 48 in." << kDefaultShot;
    QTest::newRow("zone not a number") << "mEditZone"
                                       << "six"
                                       << "6.0"
                                       << "Error Vital zone is not a valid number" << kDefaultShot;
    // 1000 lies within the field's range, so it is no entry error. The ball leaves the muzzle with
    // 816 ft·lb, so the sentences report that no range meets the floor.
    QTest::newRow("floor above the muzzle energy")
        << "mEditEnergy"
        << "1000"
        << "1000" << QString()
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. It leaves the "
                             "muzzle with 816 ft\u00b7lb, less than 1000 ft\u00b7lb. Effective "
                             "range: none.");
    // A floor of 0 is accepted and changes the wording: no energy is asked for, and the zone's 104
    // yd becomes the effective range.
    QTest::newRow("no floor")
        << "mEditEnergy"
        << "0"
        << "0" << QString()
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. No minimum "
                             "energy is asked for. Effective range: 104 yd.");
    QTest::newRow("energy above its range")
        << "mEditEnergy"
        << "10001"
        << "500" << QString::fromUtf8("Error Minimum energy must be less than 10000 ft\u00b7lb.")
        << kDefaultShot;
    QTest::newRow("energy below its range")
        << "mEditEnergy"
        << "-1"
        << "500"
        << QString::fromUtf8("Error Minimum energy must be 0 ft\u00b7lb (no floor) or more.")
        << kDefaultShot;
}

void TestPointBlankWindow::fieldsTakeTheFormsEntryRules()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    QFETCH(QString, expected);
    open();
    typeAndTab(field.toLatin1().constData(), text);
    // Read after Tab, when the field has been rewritten from the accepted value.
    QCOMPARE(mDriver->field(field.toLatin1().constData())->text(), shown);
    // The label holds rich text, so it is turned into plain text before it is compared. Accepted
    // rows expect this to be empty.
    QTextDocument document;
    document.setHtml(mDriver->widget<QLabel>("mRefusal")->text());
    QCOMPARE(document.toPlainText(), refusal);
    QCOMPARE(sentences(), expected);
}

void TestPointBlankWindow::useThisSightInEntersItAsTyped_data()
{
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("aimShown");
    QTest::addColumn<double>("aimStored");
    // What the main window's pane shows afterwards: empty for an accepted sight-in, the refusal
    // for one that is not.
    QTest::addColumn<QString>("pane");
    QTest::newRow("default shot") << "1400"
                                  << "6"
                                  << "89" << 89.0 << QString();
    // This shot and zone give a sight-in of 278 yd. The button still works, but the form refuses
    // the value by its own limit of 200 yd, and the aim distance stays at 50.
    QTest::newRow("refused beyond 200 yd")
        << "4000"
        << "48"
        << "50" << 50.0 << "Error Aim point must be less than 200 yds.";
}

void TestPointBlankWindow::useThisSightInEntersItAsTyped()
{
    QFETCH(QString, velocity);
    QFETCH(QString, zone);
    QFETCH(QString, aimShown);
    QFETCH(double, aimStored);
    QFETCH(QString, pane);
    // Stored before the window opens, so the first analysis already uses the row's velocity.
    mDriver->type("mEditVelocity", velocity);
    open();
    typeAndTab("mEditZone", zone);
    QTest::mouseClick(mDriver->widget<QPushButton>("mUseSightIn"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(mDriver->field("mEditAim")->text(), aimShown);
    // The field and the stored shot are checked separately, as a field could show the new distance
    // without its having been stored.
    QCOMPARE(mDriver->shot().mAimDistance, aimStored);
    QCOMPARE(mDriver->paneText(), pane);
    // Every field is written again from the stored values.
    QCOMPARE(mDriver->field("mEditVelocity")->text(), velocity);
}

void TestPointBlankWindow::chartShadesTheZoneWhileOpen()
{
    // Fired first so that the chart has a shot of its own. The band must still be missing, because
    // it belongs to the point-blank window and not to the shot.
    mDriver->fire();
    auto *chart = mDriver->window->findChild<ChartWindow *>();
    QVERIFY(chart);
    QVERIFY(!chart->chart().band());
    PointBlankWindow *window = open();
    // The default shot and a 6 in zone: within ±3 in from the muzzle to
    // 104 yd, as an independent script works it out.
    QVERIFY(chart->chart().band());
    QCOMPARE(chart->chart().band()->farLimit, 104);
    typeAndTab("mEditZone", QStringLiteral("8"));
    // The band keeps half the zone, so 8 in becomes 4.0 either side of the aim, and it changes as
    // soon as the field is left.
    QCOMPARE(chart->chart().band()->halfZone, 4.0);

    // Show on Chart opens the chart to a little beyond the far limit, with
    // the shot already fired not added again.
    QVERIFY(!chart->isVisible());
    typeAndTab("mEditZone", QStringLiteral("6"));
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mShowOnChart")), Qt::LeftButton);
    QVERIFY(chart->isVisible());
    // The far limit is 104 yd, and 15 percent more is 119.6, which the chart shows as 120.
    QCOMPARE(chart->chart().range(), std::optional<int>(120));
    QCOMPARE(chart->chart().shots().size(), 1);
    // A stored change not yet fired is flown for the chart.
    mDriver->type("mEditVelocity", QStringLiteral("1500"));
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mShowOnChart")), Qt::LeftButton);
    // The first shot stays on the chart and the one at 1500 ft/s is added after it, whereas the
    // unchanged shot above was not added a second time.
    QCOMPARE(chart->chart().shots().size(), 2);
    QCOMPARE(chart->chart().shots().last().parameters.mMuzzleVelocity, 1500.0);

    window->close();
    // Closing takes the zone away from the chart, so nothing shaded is left that the user could no
    // longer change.
    QVERIFY(!chart->chart().band());
    QCOMPARE(chart->chart().vitalZone(), std::nullopt);
}

void TestPointBlankWindow::metricSentences_data()
{
    QTest::addColumn<Typing>("typing"); // the main window's fields, then this window's
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("refusal");
    // Empty means that no sight-in was found, and metricSentences() then expects a disabled
    // button.
    QTest::addColumn<QString>("aim"); // the sight-in field after Use This Sight-In, if usable
    // Figures from the independent script, in metres, centimetres and joules.
    QTest::newRow("defaults") << Typing {} << kDefaultMetricShot << QString() << "7";
    // Metric heights are in centimetres, and the zone of 20 gives 10.0 either side. Energy is the
    // tighter limit here: it lasts to 6 m while the zone lasts to 105 m.
    QTest::newRow("20 cm, 1000 J")
        << Typing { { "mEditZone", "20" }, { "mEditEnergy", "1000" } }
        << QString::fromUtf8("Sight in at 90 m: 10.0 cm high at 50 m. The ball stays within "
                             "\u00b110.0 cm of the aim from the muzzle to 105 m. It keeps 1000 J "
                             "to 6 m. Effective range: 6 m.")
        << QString() << "90";
    QTest::newRow("floor above the muzzle's 1106 J")
        << Typing { { "mEditEnergy", "1200" } }
        << QString::fromUtf8("Sight in at 7 m: 7.2 cm high at 50 m. The ball stays within "
                             "\u00b17.5 cm of the aim from the muzzle to 94 m. It leaves the "
                             "muzzle with 1106 J, less than 1200 J. Effective range: none.")
        << QString() << "7";
    // Half of 2.5 cm is 1.25, shown as 1.3. At 50 m the ball has already passed its 46 m sight-in,
    // so the sentence says "low" instead of "high".
    QTest::newRow("a 2.5 cm zone, no floor")
        << Typing { { "mEditZone", "2.5" }, { "mEditEnergy", "0" } }
        << QString::fromUtf8("Sight in at 46 m: 0.7 cm low at 50 m. The ball stays within "
                             "\u00b11.3 cm of the aim from 7 m to 52 m. No minimum energy is "
                             "asked for. Effective range: 52 m.")
        << QString() << "46";
    // The upper bound is the imperial 48 in, which is 121.92 cm and is named as 121.9. So 122 is
    // refused, and the sentences stay at the default zone.
    QTest::newRow("zone above its metric range")
        << Typing { { "mEditZone", "122" } } << kDefaultMetricShot
        << "Error Vital zone must be less than 121.9 cm."
        << "7";
    // The metric grid has its own wording for a flight that ends before the first sample: "a
    // metre", where the imperial sentence says "a yard".
    QTest::newRow("ball that flies no metre")
        << Typing { { "mEditCaliber", "38.1" }, { "mEditWeight", "0.07" },
               { "mEditVelocity", "30" } }
        << QStringLiteral("The ball does not fly a metre, so there is no sight-in to find. "
                          "Effective range: none.")
        << QString() << QString();
}

void TestPointBlankWindow::metricSentences()
{
    QFETCH(Typing, typing);
    QFETCH(QString, expected);
    QFETCH(QString, refusal);
    QFETCH(QString, aim);
    // Switched before the window opens, so it has to start in metric units with the metric
    // defaults; switching while it is open is tested separately.
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    open();
    for (const auto &[field, text] : typing) {
        // This window's own two fields are left with Tab, and the main window's go through the
        // driver. Both kinds can stand in one row, typed in the order given.
        if (field.startsWith(QLatin1String("mEditZone"))
            || field.startsWith(QLatin1String("mEditEnergy")))
            typeAndTab(field.toLatin1().constData(), text);
        else
            mDriver->type(field.toLatin1().constData(), text);
    }
    QCOMPARE(sentences(), expected);
    QTextDocument document;
    document.setHtml(mDriver->widget<QLabel>("mRefusal")->text());
    QCOMPARE(document.toPlainText(), refusal);
    auto *use = mDriver->widget<QPushButton>("mUseSightIn");
    QCOMPARE(use->isEnabled(), !aim.isEmpty());
    // With the button disabled there is nothing to click, and the rest would have no value to
    // compare.
    if (aim.isEmpty())
        return;
    // The sight-in is whole metres, entered as typed in the metric field.
    QTest::mouseClick(use, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(mDriver->field("mEditAim")->text(), aim);
    // Kept in yards, it flies at those very metres.
    QCOMPARE(sightInOnGrid(mDriver->shot().mAimDistance, SampleGrid::Metres), aim.toDouble());
    // The pane would show a refusal if the form had not accepted the distance.
    QVERIFY(mDriver->paneText().isEmpty());
}

void TestPointBlankWindow::switchingUnitsConvertsTypedValues_data()
{
    // Typed before the first switch, so these values are in inches and foot-pounds.
    QTest::addColumn<Typing>("typing");      // into this window, in inches and ft-lb
    QTest::addColumn<QStringList>("metric"); // zone, energy after the switch
    QTest::addColumn<QString>("metricSentences");
    // The values after the second switch, which have to match what was typed, to the decimals that
    // the field shows.
    QTest::addColumn<QStringList>("imperial"); // and after switching back
    QTest::addColumn<QString>("imperialSentences");
    // Never typed: each units' own default.
    QTest::newRow("defaults") << Typing {} << QStringList { "15.0", "680" } << kDefaultMetricShot
                              << QStringList { "6.0", "500" } << kDefaultShot;
    // Typed: 6 in is 15.24 cm, 800 ft-lb 1084.65 J, kept as shown; back,
    // 15.2 cm is 5.98 in and 1085 J 800.26 ft-lb. Sentences from the script.
    QTest::newRow("typed, converted as shown")
        << Typing { { "mEditZone", "6" }, { "mEditEnergy", "800" } }
        << QStringList { "15.2", "1085" }
        << QString::fromUtf8("Sight in at 80 m: 7.1 cm high at 50 m. The ball stays within "
                             "\u00b17.6 cm of the aim from the muzzle to 94 m. It keeps 1085 J "
                             "to 1 m. Effective range: 1 m.")
        << QStringList { "6.0", "800" }
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. It keeps 800 "
                             "ft\u00b7lb to 1 yd. Effective range: 1 yd.");
    // The ends of the imperial rules fall within the metric ones, as shown.
    QTest::newRow("largest values")
        << Typing { { "mEditZone", "48" }, { "mEditEnergy", "10000" } }
        << QStringList { "121.9", "13558" }
        << QString::fromUtf8("Sight in at 175 m: 43.4 cm high at 50 m. The ball stays within "
                             "\u00b161.0 cm of the aim from the muzzle to 202 m. It leaves the "
                             "muzzle with 1106 J, less than 13558 J. Effective range: none.")
        << QStringList { "48.0", "10000" }
        << QString::fromUtf8("Sight in at 191 yd: 15.8 in high at 50 yd. The ball stays within "
                             "\u00b124.0 in of the aim from the muzzle to 221 yd. It leaves the "
                             "muzzle with 816 ft\u00b7lb, less than 10000 ft\u00b7lb. Effective "
                             "range: none.");
}

// Switches to metric and back with the window open, checking the fields, their units, the zone in
// use and the sentences each time. For the largest values, 48 in is 121.92 cm and shows as 121.9,
// and 121.9 cm is 47.99 in, which shows as 48.0 again.
void TestPointBlankWindow::switchingUnitsConvertsTypedValues()
{
    QFETCH(Typing, typing);
    QFETCH(QStringList, metric);
    QFETCH(QString, metricSentences);
    QFETCH(QStringList, imperial);
    QFETCH(QString, imperialSentences);
    PointBlankWindow *window = open();
    for (const auto &[field, text] : typing)
        typeAndTab(field.toLatin1().constData(), text);
    // The chart exists although nothing was fired, so its zone can be followed without a shot on
    // it.
    auto *chart = mDriver->window->findChild<ChartWindow *>();
    QVERIFY(chart);

    // Switched while the window is open: the fields, their units and the
    // sentences follow, and the chart's band takes the zone in inches.
    auto *units = mDriver->widget<QAction>("mActMetricUnits");
    units->trigger();
    QCOMPARE(mDriver->field("mEditZone")->text(), metric[0]);
    QCOMPARE(mDriver->field("mEditEnergy")->text(), metric[1]);
    QCOMPARE(sentences(), metricSentences);
    // vitalZone() answers in the units on display, and its value is the rounded one in the field:
    // 15.2 for a typed 6 in, not 15.24.
    QCOMPARE(window->vitalZone(), metric[0].toDouble()); // analysed as shown
    // The chart keeps its zone in inches whatever the display units, so the metric value is
    // divided by 2.54: 15.0 cm gives about 5.906 in.
    QCOMPARE(chart->chart().vitalZone(), std::optional(metric[0].toDouble() / 2.54));
    QCOMPARE(mDriver->field("mEditZone")->statusTip(),
        QStringLiteral("Height of the vital zone, in centimetres"));
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator between macro arguments.
    QCOMPARE(fieldUnits(), (QStringList { "cm", "J" }));

    // The same action switches back, since it toggles.
    units->trigger();
    QCOMPARE(mDriver->field("mEditZone")->text(), imperial[0]);
    QCOMPARE(mDriver->field("mEditEnergy")->text(), imperial[1]);
    QCOMPARE(sentences(), imperialSentences);
    QCOMPARE(window->vitalZone(), imperial[0].toDouble());
    QCOMPARE(fieldUnits(), (QStringList { "in", QString::fromUtf8("ft\u00b7lb") }));
}

void TestPointBlankWindow::typedValueComesBackAfterTwoSwitches_data()
{
    // Typed in metric units, shown converted in imperial ones, and back as
    // typed: 15.1 cm is 5.94 in, shown 5.9, which would come back as 14.99,
    // shown 15.0; 1000 J is 737.56 ft-lb, shown 738, which would come back
    // as 1000.59, shown 1001.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("imperial");
    QTest::newRow("a zone of 15.1 cm") << "mEditZone"
                                       << "15.1"
                                       << "5.9";
    QTest::newRow("a floor of 1000 J") << "mEditEnergy"
                                       << "1000"
                                       << "738";
}

// One switch shows the converted and rounded value, and the next has to bring back the typed one.
// Converting the rounded text again would give 15.0 for 15.1 cm, so the window has to remember
// what was typed.
void TestPointBlankWindow::typedValueComesBackAfterTwoSwitches()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, imperial);
    open();
    auto *units = mDriver->widget<QAction>("mActMetricUnits");
    units->trigger();
    // Kept in a variable because constData() points into it and is used in several statements
    // below; a temporary would be gone after the first.
    const QByteArray name = field.toLatin1();
    typeAndTab(name.constData(), typed);
    units->trigger();
    // Checks that the rounded value is really on display. Without this step the last comparison
    // would also pass if the switch had done nothing.
    QCOMPARE(mDriver->field(name.constData())->text(), imperial);
    units->trigger();
    QCOMPARE(mDriver->field(name.constData())->text(), typed);
}

void TestPointBlankWindow::metricAgreesWithTheCommandLine_data()
{
    QTest::addColumn<Typing>("typing"); // the main window's fields, in metric
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("energy");
    QTest::newRow("defaults") << Typing {} << "15"
                              << "680";
    QTest::newRow("rifle bullet in cold air, sighted at 100 m")
        << Typing { { "mEditCaliber", "7.82" }, { "mEditWeight", "9.72" },
               { "mEditVelocity", "853" }, { "mEditSight", "3.8" }, { "mEditAim", "100" },
               { "mEditTemp", "-5" } }
        << "20"
        << "1500";
    // 12.74 has more decimals than the zone field shows, so this row tells whether the window and
    // the command line still agree on such an entry.
    QTest::newRow("round ball in a cross wind, odd decimals")
        << Typing { { "mEditCaliber", "13.72" }, { "mEditVelocity", "520" },
               { "mEditWind", "4.5" } }
        << "12.74"
        << "0";
}

// Gives the same text to the window and to the command line and compares the figures. A difference
// between the two ways of reading, converting or analysing the values shows up here.
void TestPointBlankWindow::metricAgreesWithTheCommandLine()
{
    QFETCH(Typing, typing);
    QFETCH(QString, zone);
    QFETCH(QString, energy);
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    PointBlankWindow *window = open();
    // The zone and the energy are passed as typed, without conversion, because the option for
    // metric units comes with them.
    QStringList options { "--units", "metric", "--point-blank", zone, "--min-energy", energy };
    for (const auto &[field, text] : typing) {
        mDriver->type(field.toLatin1().constData(), text);
        // Drops the five letters of "mEdit" and lowers the rest, so mEditCaliber becomes "caliber"
        // and then "--caliber". Fields whose option is spelled differently are mapped by hand:
        // "sight" becomes "--sight-height" and "aim" becomes "--sight-distance".
        const QString name = field.mid(5).toLower(); // mEditXxx
        options << (name == QLatin1String("velocity") ? QStringLiteral("--velocity")
                : name == QLatin1String("sight")      ? QStringLiteral("--sight-height")
                : name == QLatin1String("aim")        ? QStringLiteral("--sight-distance")
                : name == QLatin1String("temp")       ? QStringLiteral("--temperature")
                                                      : QStringLiteral("--") + name)
                << text;
    }
    // Typed after the shot's own fields, so the last analysis in the window uses all the values of
    // the row.
    typeAndTab("mEditZone", zone);
    typeAndTab("mEditEnergy", energy);

    const Run cli = run(options);
    QCOMPARE(cli.status, 0);
    // The output is a line of column names and a line of values, both separated by tabs, so a
    // name's position in the first gives its value in the second.
    const QList<QByteArray> lines = cli.out.split('\n');
    const QList<QByteArray> names = lines[0].split('\t');
    const QList<QByteArray> values = lines[1].split('\t');
    // Looks a value up by column name, so the test does not depend on the order of the columns.
    // The name has to be in the header, since its index is used as it is.
    const auto column
        = [&](const char *name) { return QString::fromLatin1(values[names.indexOf(name)]); };
    const PointBlank &found = window->result();
    QVERIFY(found.best);
    const PointBlankSightIn &best = *found.best;
    // The result keeps heights in inches even when the distances are whole metres. They are
    // converted and rounded to one decimal here to match the text of the table.
    const auto centimetres = [](double inches) { return QString::number(inches * 2.54, 'f', 1); };
    // The height at 50 is read without a check, so each row needs a flight that reaches 50 m. A
    // missing range becomes an empty string, to be matched by an empty column.
    const QStringList fromWindow { QString::number(best.sightIn), QString::number(best.nearLimit),
        QString::number(best.farLimit), centimetres(best.highest), centimetres(*best.at50),
        found.energyRange ? QString::number(*found.energyRange) : QString(),
        found.effectiveRange ? QString::number(*found.effectiveRange) : QString() };
    // Listed in the same order as fromWindow, since the two lists are compared entry by entry.
    const QStringList fromCli { column("sight-in"), column("near-limit"), column("far-limit"),
        column("highest"), column("at-50"), column("energy-range"), column("effective-range") };
    QCOMPARE(fromWindow, fromCli);
    // And the sentences say the same figures.
    QVERIFY2(sentences().startsWith(QStringLiteral("Sight in at %1 m: ").arg(column("sight-in"))),
        qPrintable(sentences()));
    QVERIFY2(sentences().contains(QStringLiteral(" to %1 m.").arg(column("far-limit"))),
        qPrintable(sentences()));
}

void TestPointBlankWindow::metricShotShownOnTheMetricChart()
{
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    // Fired after the switch to metric, so the shot on the chart and the one analysed are flown in
    // the same units.
    mDriver->fire();
    PointBlankWindow *window = open();
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mShowOnChart")), Qt::LeftButton);
    auto *chart = mDriver->window->findChild<ChartWindow *>();
    QVERIFY(chart->isVisible());
    // The fired shot is the one analysed, not added again; the far limit,
    // 94 m, and a tenth and a half is to 110 m on a chart in metres.
    QCOMPARE(chart->chart().units(), UnitSystem::Metric);
    QCOMPARE(chart->chart().shots().size(), 1);
    QCOMPARE(chart->chart().range(), std::optional<int>(110));
    // The metric default of 15 cm, in the inches that the chart keeps. 15 / 2.54 is a division of
    // doubles, as 2.54 is one.
    QCOMPARE(chart->chart().vitalZone(), std::optional<double>(15 / 2.54));
}

void TestPointBlankWindow::tipsNameTheUnits_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("zoneTip");
    QTest::addColumn<QString>("energyTip");
    QTest::newRow("imperial") << false << QStringLiteral("Height of the vital zone, in inches")
                              << QStringLiteral(
                                     "Least energy the ball must keep, in foot-pounds; 0 for none");
    QTest::newRow("metric") << true << QStringLiteral("Height of the vital zone, in centimetres")
                            << QStringLiteral(
                                   "Least energy the ball must keep, in joules; 0 for none");
}

void TestPointBlankWindow::tipsNameTheUnits()
{
    QFETCH(bool, metric);
    QFETCH(QString, zoneTip);
    QFETCH(QString, energyTip);
    // Switched before the window is made, so the tips have to be right from the start and not only
    // after a change of units.
    if (metric)
        mDriver->widget<QAction>("mActMetricUnits")->trigger();
    open();
    QCOMPARE(mDriver->field("mEditZone")->statusTip(), zoneTip);
    QCOMPARE(mDriver->field("mEditEnergy")->statusTip(), energyTip);
}

// Starts a full QApplication, which the widgets, focus and key events in these tests need.
QTEST_MAIN(TestPointBlankWindow)
#include "tst_pointblankwindow.moc"
