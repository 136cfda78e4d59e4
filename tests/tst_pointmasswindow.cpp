/*
 * Drives the point-mass settings window with simulated keys and clicks, then checks its widgets,
 * the stored shot and the text that a fire puts in the pane. A test first calls open(), because
 * edit(), typeAndTab() and refusal() look the settings window up under the main window and use the
 * result unchecked. A value reaches the stored shot when its field is left or its choice changes,
 * while the pane follows at fire(). Functions ending in _data() supply the rows for the test of
 * the same name.
 */
#include "dragfit.h"
#include "fitdialog.h"
#include "pointmasswindow.h"
#include "unitfields.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

class TestPointMassWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and around every row of
    // a data-driven one, so no row works on a window that another row has changed.
    void init();
    void cleanup();
    void settingsApplyAtTheNextFire();
    void rowsCarryTheSettingsTexts();
    void fieldsTakeTheFormsEntryRules_data();
    void fieldsTakeTheFormsEntryRules();
    void clockPositionsAreNamed_data();
    void clockPositionsAreNamed();
    void aFitIsEnteredAsTyped_data();
    void aFitIsEnteredAsTyped();
    void bulletsStabilityShownAsStored();

private:
    PointMassWindow *open() const;
    QLineEdit *edit(const char *name) const;
    // Types into a field of the settings window and leaves it with Tab.
    void typeAndTab(const char *name, const QString &text) const;
    QString refusal() const;

    // Made anew by init(), so widget pointers are looked up inside each test and not kept as
    // members, where they could outlast the driver they came from.
    std::unique_ptr<WindowDriver> mDriver;
};

void TestPointMassWindow::init()
{
    mDriver = std::make_unique<WindowDriver>();
}

// Runs after a failed check too, since QVERIFY and QCOMPARE only return early from the test
// function. The old driver is therefore gone before the next row builds its own.
void TestPointMassWindow::cleanup()
{
    mDriver.reset();
}

// Opens the window through its action, as a user would, and returns it. The lookups use Q_ASSERT
// because QVERIFY and QCOMPARE leave with a plain return, which does not compile in a function
// that returns a value.
PointMassWindow *TestPointMassWindow::open() const
{
    auto *action = mDriver->window->findChild<QAction *>(QStringLiteral("mActShowPointMass"));
    Q_ASSERT(action);
    action->trigger();
    auto *window = mDriver->window->findChild<PointMassWindow *>();
    Q_ASSERT(window);
    // Focus moves between fields, and so the end of an entry, depend on the window being active.
    // Failing to become active only logs a warning, which is the first thing to look for when a
    // later typed value seems to be ignored.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The point-mass window did not become active");
    return window;
}

// Searches inside the settings window only. The main window has entry fields of its own, which the
// tests reach through mDriver->type().
QLineEdit *TestPointMassWindow::edit(const char *name) const
{
    auto *found = mDriver->window->findChild<PointMassWindow *>()->findChild<QLineEdit *>(
        QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void TestPointMassWindow::typeAndTab(const char *name, const QString &text) const
{
    QLineEdit *field = edit(name);
    field->setFocus(Qt::TabFocusReason);
    // Lets the focus change be handled before the text is selected, so that nothing done on
    // entering the field can disturb the selection.
    QApplication::processEvents();
    field->selectAll();
    // Clearing with a key of its own matters when text is empty: keyClicks() then types nothing,
    // and this Delete alone leaves the field blank.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    // Tab takes the focus away, which ends the entry. The events are then run so that the caller
    // reads the field and the stored shot after the value has been dealt with.
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

// The label's text is read as HTML and returned as plain text, so tests compare the words without
// markup. An empty result means that no refusal is showing.
QString TestPointMassWindow::refusal() const
{
    QTextDocument document;
    document.setHtml(mDriver->window->findChild<PointMassWindow *>()
                         ->findChild<QLabel *>(QStringLiteral("mRefusal"))
                         ->text());
    return document.toPlainText();
}

// The point-mass rows hold the settings' object names, labels and status
// tips as the window shows them, for the window to be built from them.
void TestPointMassWindow::rowsCarryTheSettingsTexts()
{
    PointMassWindow *window = open();
    QStringList labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels.append(label->text());
    for (const ParameterField &field : parameterFields()) {
        // The table also has rows for values taken elsewhere, which have no place in this window.
        if (field.takenBy != TakenBy::PointMass)
            continue;
        // This local hides the member function edit() inside the loop; the calls further down use
        // the member again.
        const auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(field.objectName));
        QVERIFY2(edit, field.objectName);
        QCOMPARE(edit->statusTip(), parameterStatusTip(field.parameter, UnitSystem::Imperial));
        // A point-mass row's tip has to read the same in both unit systems. The bullet's twist is
        // different: its tip changes with the units, as bulletsStabilityShownAsStored() checks.
        QCOMPARE(parameterStatusTip(field.parameter, UnitSystem::Metric),
            parameterStatusTip(field.parameter, UnitSystem::Imperial));
        QVERIFY2(labels.contains(QString::fromUtf8(field.label)), field.label);
        // An empty unit label marks a value without a unit, so there is no label to look for. The
        // pointer itself must not be null, as its first character is read.
        if (*field.unitLabel)
            QVERIFY2(labels.contains(QString::fromUtf8(field.unitLabel)), field.unitLabel);
    }
    // A bullet's, with their unit after them.
    for (const char *name : { "mEditBulletLength", "mEditTwist" }) {
        // Checked here first so that a missing field is reported by name as a test failure, before
        // edit() would stop the program at its assertion.
        const auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY2(edit, name);
    }
    QCOMPARE(edit("mEditBulletLength")->statusTip(),
        QStringLiteral("The bullet's length in inches, 0.1 to 3; with the twist, its stability "
                       "and spin drift"));
    QCOMPARE(edit("mEditTwist")->statusTip(),
        QStringLiteral("The rifling's twist, one turn in so many inches, 3 to 200"));
    // The list is searched for a whole label, not part of one, so the ampersand that marks the
    // shortcut key must stand in the expected text.
    QVERIFY(labels.contains(QStringLiteral("Bullet &Length:")));
    QVERIFY(labels.contains(QStringLiteral("Twi&st, One Turn In:")));
    QVERIFY(labels.contains(QStringLiteral("Twist &Hand:")));
    QVERIFY(labels.contains(QStringLiteral("in")));
}

void TestPointMassWindow::settingsApplyAtTheNextFire()
{
    mDriver->window->findChild<QAction *>(QStringLiteral("mActPointMassModel"))->trigger();
    PointMassWindow *window = open();
    QVERIFY(window->isWindow());
    // The main window has to stay usable while the settings are open, since the shot is fired from
    // there.
    QVERIFY(!window->isModal());
    auto *table = window->findChild<QComboBox *>(QStringLiteral("mDragTable"));
    // The window starts on the sphere, for which the ballistic coefficient is not used. Moving to
    // G1 swaps the two fields: the coefficient opens and the form factor closes.
    QVERIFY(!edit("mEditBallisticCoefficient")->isEnabled());
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down); // sphere to G1
    QApplication::processEvents();
    QVERIFY(edit("mEditBallisticCoefficient")->isEnabled());
    QVERIFY(!edit("mEditFormFactor")->isEnabled());
    typeAndTab("mEditBallisticCoefficient", QStringLiteral("0.19"));
    typeAndTab("mEditShootingAngle", QStringLiteral("20"));
    typeAndTab("mEditWindDirection", QStringLiteral("90"));
    // Leaving a field rewrites it with its own number of decimals: 0.19 becomes 0.190 and 20
    // becomes 20.0.
    QCOMPARE(edit("mEditBallisticCoefficient")->text(), QStringLiteral("0.190"));
    QCOMPARE(edit("mEditShootingAngle")->text(), QStringLiteral("20.0"));
    // Stored, not yet flown.
    QCOMPARE(mDriver->shot().mDragFunction, DragFunction::G1);
    QVERIFY(mDriver->paneText().isEmpty());
    mDriver->fire();
    // Only the first line is compared, as further lines depend on the results. The wind direction
    // has no decimals here, though its field shows one.
    QCOMPARE(mDriver->paneText().split(QLatin1Char('\n')).first(),
        QString::fromUtf8(
            "Point-mass model (G1, BC 0.190), 20.0\u00b0 uphill, wind from 90\u00b0"));
}

// A refused row expects the value the field held when the window opened, such as 270.0 for the
// wind, and the message naming the limit that was crossed. An empty last column means the entry is
// accepted without a message.
void TestPointMassWindow::fieldsTakeTheFormsEntryRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the field after Tab
    QTest::addColumn<QString>("refused");
    QTest::newRow("angle above its range") << "mEditShootingAngle"
                                           << "60.1"
                                           << "0.0"
                                           << "Error Shooting angle must be less than 60 deg.";
    QTest::newRow("angle below its range") << "mEditShootingAngle"
                                           << "-61"
                                           << "0.0"
                                           << "Error Shooting angle must be greater than -60 deg.";
    QTest::newRow("wind from a full turn") << "mEditWindDirection"
                                           << "360"
                                           << "270.0"
                                           << "Error Wind direction must be less than 359.9 deg.";
    QTest::newRow("wind direction in words") << "mEditWindDirection"
                                             << "left"
                                             << "270.0"
                                             << "Error Wind direction is not a valid number";
    // This field accepts typing because the test leaves the drag table on the sphere; G1 would
    // disable it.
    QTest::newRow("form factor below its range") << "mEditFormFactor"
                                                 << "0.4"
                                                 << "1.00"
                                                 << "Error Form factor must be greater than 0.5";
    // Negative angles are downhill. The value lies within -60 to 60, so it is taken and shown to
    // one decimal, -12.34 as -12.3.
    QTest::newRow("downhill accepted") << "mEditShootingAngle"
                                       << "-12.34"
                                       << "-12.3" << QString();
}

void TestPointMassWindow::fieldsTakeTheFormsEntryRules()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, refused);
    open();
    // Taken as a copy, so that it keeps the old values whatever the entry does to the driver's
    // shot.
    const Shot before = mDriver->shot();
    typeAndTab(field.toLatin1().constData(), text);
    QCOMPARE(edit(field.toLatin1().constData())->text(), shown);
    QCOMPARE(refusal(), refused);
    // All three values are compared whichever field was typed in, so a refusal that altered a
    // neighbouring setting fails as well. The accepted row is left out because it is meant to
    // change the angle.
    if (!refused.isEmpty()) {
        QCOMPARE(mDriver->shot().mShootingAngle, before.mShootingAngle);
        QCOMPARE(mDriver->shot().mWindDirection, before.mWindDirection);
        QCOMPARE(mDriver->shot().mFormFactor, before.mFormFactor);
    }
}

// An hour on the clock is 30 degrees, with 0 read as 12 o'clock: 90 / 30 gives 3 and 300 / 30
// gives 10. 315 / 30 is 10.5, not a whole hour, so the label stays empty. Only the four quarters
// also say in words where the wind comes from.
void TestPointMassWindow::clockPositionsAreNamed_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("named");
    QTest::newRow("head wind") << "0"
                               << "12 o'clock, a head wind";
    QTest::newRow("from the right") << "90"
                                    << "3 o'clock, from the right";
    QTest::newRow("from behind") << "180"
                                 << "6 o'clock, from behind";
    QTest::newRow("from the left") << "270"
                                   << "9 o'clock, from the left";
    QTest::newRow("half past ten") << "315" << QString();
    QTest::newRow("10 o'clock") << "300"
                                << "10 o'clock";
}

void TestPointMassWindow::clockPositionsAreNamed()
{
    QFETCH(QString, direction);
    QFETCH(QString, named);
    PointMassWindow *window = open();
    typeAndTab("mEditWindDirection", direction);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("mClock"))->text(), named);
}

void TestPointMassWindow::aFitIsEnteredAsTyped_data()
{
    QTest::addColumn<bool>("g1");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("field");
    // The field's rounded text and the stored number are separate columns because they can differ:
    // a form factor of 1.169 is shown as 1.17 but stored as 1.169.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("knob");
    // The fit's own figures from an independent run.
    QTest::newRow("form factor") << false << ""
                                 << ""
                                 << "50"
                                 << "1050"
                                 << "Form factor 1.169: the model gives 1050 ft/s at 50 yd, "
                                    "against 1050 ft/s measured."
                                 << QByteArray("mEditFormFactor") << "1.17" << 1.169;
    QTest::newRow("G1 coefficient") << true << "370"
                                    << "1450"
                                    << "100"
                                    << "1100"
                                    << "Ballistic coefficient 0.128: the model gives 1100 ft/s "
                                       "at 100 yd, against 1100 ft/s measured."
                                    << QByteArray("mEditBallisticCoefficient") << "0.128" << 0.128;
}

// Fit to a Measurement flies the shot the fields and settings give, and Use
// enters the value in the drag's field as a user would type it there.
void TestPointMassWindow::aFitIsEnteredAsTyped()
{
    QFETCH(bool, g1);
    QFETCH(QString, weight);
    QFETCH(QString, velocity);
    QFETCH(QString, distance);
    QFETCH(QString, speed);
    QFETCH(QString, result);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    QFETCH(double, knob);
    mDriver->window->findChild<QAction *>(QStringLiteral("mActPointMassModel"))->trigger();
    // An empty weight leaves both main-window fields at their starting values. Otherwise they are
    // filled before the fit, which flies the shot they describe.
    if (!weight.isEmpty()) {
        mDriver->type("mEditWeight", weight);
        mDriver->type("mEditVelocity", velocity);
    }
    PointMassWindow *window = open();
    // The drag table decides what is fitted: the form factor for the sphere, the ballistic
    // coefficient for G1.
    if (g1) {
        auto *table = window->findChild<QComboBox *>(QStringLiteral("mDragTable"));
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Down);
        QApplication::processEvents();
    }
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mFitMeasurement")), Qt::LeftButton);
    auto *dialog = window->findChild<FitDialog *>();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    // Typing over the selection replaces the old text. The entry is not left with Tab, unlike in
    // typeAndTab(); the click on the fit button follows directly.
    const auto typeInto = [dialog](const char *name, const QString &text) {
        auto *entry = dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
        entry->setFocus(Qt::TabFocusReason);
        entry->selectAll();
        QTest::keyClicks(entry, text);
    };
    typeInto("mEditDistance", distance);
    typeInto("mEditValue", speed);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
    auto *said = dialog->findChild<QLabel *>(QStringLiteral("mResult"));
    QCOMPARE(said->text(), result);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mUse")), Qt::LeftButton);
    QCOMPARE(edit(field.constData())->text(), shown);
    // The part before the colon is kept, so "Form factor 1.169: the model gives..." becomes "Form
    // factor 1.169 entered in the settings."
    QCOMPARE(said->text(), result.section(QLatin1Char(':'), 0, 0) + " entered in the settings.");
    const Shot &stored = mDriver->shot();
    // dragKnob() gives a pointer to the member of Shot that the current drag uses, so one line
    // checks the form factor or the coefficient. It is compared with the unrounded value, 1.169
    // and not 1.17.
    QCOMPARE(stored.*dragKnob(stored).member, knob);
    mDriver->fire();
    QVERIFY(mDriver->paneText().contains(g1 ? "BC 0.128" : "form factor 1.17"));
}

// The .50 conical, 385 gr at 1500 ft/s, 1.00 in long: Sg 2.4437 in 1:28,
// 1.5 at 1:35.74 in (907.76 mm), by a separate script following Miller's
// formula.
void TestPointMassWindow::bulletsStabilityShownAsStored()
{
    mDriver->window->findChild<QAction *>(QStringLiteral("mActPointMassModel"))->trigger();
    mDriver->type("mEditWeight", QStringLiteral("385"));
    mDriver->type("mEditVelocity", QStringLiteral("1500"));
    PointMassWindow *window = open();
    auto *stability = window->findChild<QLabel *>(QStringLiteral("mStability"));
    auto *hand = window->findChild<QComboBox *>(QStringLiteral("mTwistHand"));
    QVERIFY(stability && hand);
    // Length, twist and hand belong to a bullet, so all three are closed while the sphere is
    // chosen.
    QVERIFY(!edit("mEditBulletLength")->isEnabled());
    QVERIFY(!edit("mEditTwist")->isEnabled());
    QVERIFY(!hand->isEnabled());
    QCOMPARE(stability->text(),
        QStringLiteral("A round ball needs no spin to fly point first; a bullet's length and "
                       "twist go with G1 or G7."));
    auto *table = window->findChild<QComboBox *>(QStringLiteral("mDragTable"));
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down); // sphere to G1
    QApplication::processEvents();
    QVERIFY(edit("mEditBulletLength")->isEnabled());
    QCOMPARE(edit("mEditBulletLength")->text(), QString());
    QCOMPARE(stability->text(),
        QStringLiteral("Give the bullet's length and the twist for its stability and spin "
                       "drift."));

    // Above the 3 in limit, so the field goes back to empty, as no length was stored before. The
    // valid entry that follows must also clear the message.
    typeAndTab("mEditBulletLength", QStringLiteral("3.5"));
    QCOMPARE(refusal(), QStringLiteral("Error Bullet length must be less than 3 in."));
    QCOMPARE(edit("mEditBulletLength")->text(), QString());
    typeAndTab("mEditBulletLength", QStringLiteral("1"));
    QCOMPARE(refusal(), QString());
    typeAndTab("mEditTwist", QStringLiteral("28"));
    QCOMPARE(edit("mEditBulletLength")->text(), QStringLiteral("1.000"));
    QCOMPARE(edit("mEditTwist")->text(), QStringLiteral("28.0"));
    // Stability falls with the square of the twist length, so 1.5 is reached at 28 * sqrt(2.4437 /
    // 1.5) = 35.74 in, shown as 35.7.
    QCOMPARE(stability->text(),
        QStringLiteral(
            "Stability 2.44 (stable) in a 1:28 in right-hand twist; 1:35.7 or faster gives 1.5"));
    // The hand changes the wording and the stored setting, but not the stability figure.
    hand->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hand, Qt::Key_Down); // right to left
    QApplication::processEvents();
    QCOMPARE(mDriver->shot().mTwistHand, TwistHand::Left);
    QVERIFY(stability->text().contains(QStringLiteral("1:28 in left-hand twist")));
    mDriver->fire();
    QCOMPARE(mDriver->paneText().split(QLatin1Char('\n')).value(1),
        QStringLiteral(
            "Stability 2.44 (stable) in a 1:28 in left-hand twist; 1:35.7 or faster gives 1.5"));

    // In millimetres: 28 in is 711.2 mm.
    mDriver->window->findChild<QAction *>(QStringLiteral("mActMetricUnits"))->trigger();
    QApplication::processEvents();
    // The twist has no decimals in millimetres, so 711.2 reads 711, while the length keeps one. In
    // the tip the lower limit of 3 in, 76.2 mm, is given as 77, a whole number still inside the
    // range; 200 in is exactly 5080 mm.
    QCOMPARE(edit("mEditTwist")->text(), QStringLiteral("711"));
    QCOMPARE(edit("mEditBulletLength")->text(), QStringLiteral("25.4"));
    QCOMPARE(edit("mEditTwist")->statusTip(),
        QStringLiteral("The rifling's twist, one turn in so many millimetres, 77 to 5080"));
    QCOMPARE(stability->text(),
        QStringLiteral(
            "Stability 2.44 (stable) in a 1:711 mm left-hand twist; 1:908 or faster gives 1.5"));
    mDriver->window->findChild<QAction *>(QStringLiteral("mActMetricUnits"))->trigger();
    QApplication::processEvents();

    // Left empty, the twist is not given: no stability, no spin drift.
    typeAndTab("mEditTwist", QString());
    // An emptied field is stored as the kNotGiven marker and not as a length of zero, and
    // hasTwist() then reports false.
    QCOMPARE(mDriver->shot().mTwist, kNotGiven);
    QCOMPARE(edit("mEditTwist")->text(), QString());
    QVERIFY(!mDriver->shot().hasTwist());
    QCOMPARE(stability->text(),
        QStringLiteral("Give the bullet's length and the twist for its stability and spin "
                       "drift."));
}

// Creates the QApplication that widgets need. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPointMassWindow)
#include "tst_pointmasswindow.moc"
