/*
 * Exercises the hit probability window through the main window that opens it, checking what it
 * shows against the shot it edits. Values are typed and left with Tab, after which the sentence,
 * the refusal label and the shot's stored dispersion are compared. The main window's driver is
 * made anew for each test or row, and open() has to supply the window before its fields can be
 * looked up. The dispersion stays unset until a value is accepted, so several tests check for its
 * absence.
 */
#include "hitprobabilitywindow.h"
#include "windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

class TestHitProbabilityWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dataMenuOpensIt();
    void typedValueIsStoredAndSaid_data();
    void typedValueIsStoredAndSaid();
    void refusedValueIsSaidWhy_data();
    void refusedValueIsSaidWhy();
    void heldForTheRange();
    void metricValues();

private:
    HitProbabilityWindow *open() const;
    // Finds a child of the window by name and type, a line edit unless another is asked for. It
    // needs mWindow to be set, and in a debug build a wrong name stops the test with that name.
    template <typename Widget = QLineEdit> Widget *in(const char *name) const
    {
        auto *found = mWindow->findChild<Widget *>(QString::fromLatin1(name));
        Q_ASSERT_X(found, "TestHitProbabilityWindow::in", name);
        return found;
    }
    QString sentence() const { return in<QLabel>("mSentence")->text(); }
    QString refusal() const;
    // Types into a field of the window and leaves it with Tab.
    void typeAndTab(const char *name, const QString &text) const;

    std::unique_ptr<WindowDriver> mDriver;
    // Borrowed, not owned: the window is a child of the main window and dies with the driver.
    HitProbabilityWindow *mWindow = nullptr;
};

void TestHitProbabilityWindow::initTestCase()
{
    // The Metric Units choice goes to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHitProbabilityWindow::init()
{
    // The stored units are cleared before the main window is built, so a test that switched to
    // metric does not leak into the next.
    QSettings().remove(QLatin1String(Vellaro::kMetricUnitsKey));
    mDriver = std::make_unique<WindowDriver>();
}

void TestHitProbabilityWindow::cleanup()
{
    // Cleared first, so the pointer never outlasts the window it refers to.
    mWindow = nullptr;
    mDriver.reset();
}

// Safe to call again while the window is open: the menu action brings up the same one, which
// dataMenuOpensIt() checks. Failing to become active is just warned about.
HitProbabilityWindow *TestHitProbabilityWindow::open() const
{
    mDriver->widget<QAction>("mActShowHitProbability")->trigger();
    auto *window = mDriver->window->findChild<HitProbabilityWindow *>();
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The hit probability window did not become active");
    return window;
}

// The label holds rich text. Passing it through a document strips the tags, so tests can compare
// plain words such as "Error Group must be 0 in or more."
QString TestHitProbabilityWindow::refusal() const
{
    QTextDocument document;
    document.setHtml(in<QLabel>("mRefusal")->text());
    return document.toPlainText();
}

void TestHitProbabilityWindow::typeAndTab(const char *name, const QString &text) const
{
    QLineEdit *edit = in(name);
    mDriver->focus(edit);
    edit->selectAll();
    // Deleting the selection empties the field even when the text to type is empty.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Leaving the field is what hands its value over. The events are then processed so that the
    // window has caught up before a test reads it.
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

void TestHitProbabilityWindow::dataMenuOpensIt()
{
    // Beside the point-blank range.
    const QList<QAction *> entries = mDriver->widget<QMenu>("menuMake_Force_Table")->actions();
    // Positions count from 0, so these are the menu's third and fourth entries; one inserted above
    // them breaks the test.
    QCOMPARE(entries[2]->objectName(), QStringLiteral("mActShowPointBlank"));
    QCOMPARE(entries[3]->objectName(), QStringLiteral("mActShowHitProbability"));
    QCOMPARE(entries[3]->text(), QString::fromUtf8("Hit Probability\u2026"));
    QVERIFY(!entries[3]->statusTip().isEmpty());
    mWindow = open();
    QVERIFY(mWindow->isVisible());
    QVERIFY(!mWindow->isModal());
    QCOMPARE(mWindow->windowTitle(), QStringLiteral("Hit Probability"));
    // Opening it a second time must give the existing window, not another.
    QCOMPARE(open(), mWindow);
    // The first values, and no dispersion stored until the user types one.
    const QList<QPair<const char *, const char *>> first { { "mEditZone", "6.0" },
        { "mEditGroup", "2.0" }, { "mEditVelocitySd", "10.0" }, { "mEditWindSd", "2.0" },
        { "mEditRangeSd", "10.0" }, { "mEditThreshold", "90" }, { "mEditEnergy", "500" } };
    for (const auto &[name, text] : first)
        QCOMPARE(in(name)->text(), QLatin1String(text));
    // The fields show first values although the shot holds none, so looking at the window does not
    // change the shot.
    QVERIFY(!mDriver->shot().mDispersion);
    QVERIFY(!in("mEditRangeSd")->isEnabled()); // held dead on
    QCOMPARE(in<QSpinBox>("mFrom")->value(), 25);
    QCOMPARE(in<QSpinBox>("mTo")->value(), 300);
    QCOMPARE(in<QSpinBox>("mStep")->value(), 25);
    // The default threshold of 90 % is worded as a reduced fraction, 9 in 10.
    QVERIFY(sentence().contains(QStringLiteral("9 shots in 10 land in the 6.0 in zone")));
    // The main window still takes input while it is open, and the window
    // follows the shot: a faster ball keeps more energy at the first row.
    const double energy = mWindow->table().rows.first().energy;
    // Typed into the main window while this one is open, which would not be possible if it were
    // modal.
    mDriver->type("mEditVelocity", QStringLiteral("2400"));
    QCOMPARE(mDriver->shot().mMuzzleVelocity, 2400.0);
    QVERIFY(mWindow->table().rows.first().energy > energy);
}

void TestHitProbabilityWindow::typedValueIsStoredAndSaid_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // A threshold is typed in percent and kept as a fraction: 95 becomes 0.95, said as 19 in 20,
    // and 75 becomes 0.75, said as 3 in 4.
    QTest::addColumn<double>("stored"); // as the shot keeps it
    QTest::addColumn<QString>("said");  // in the sentence
    QTest::newRow("threshold") << "mEditThreshold"
                               << "95" << 0.95 << "19 shots in 20 land";
    QTest::newRow("zone") << "mEditZone"
                          << "12" << 12.0 << "in the 12.0 in zone";
    QTest::newRow("3 in 4") << "mEditThreshold"
                            << "75" << 0.75 << "3 shots in 4 land";
}

void TestHitProbabilityWindow::typedValueIsStoredAndSaid()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, stored);
    QFETCH(QString, said);
    mWindow = open();
    const QString before = sentence();
    typeAndTab(field.toLatin1().constData(), text);
    QVERIFY(refusal().isEmpty());
    // Must hold before the next line, which dereferences the optional.
    QVERIFY(mDriver->shot().mDispersion);
    const Dispersion dispersion = *mDriver->shot().mDispersion;
    // Chooses which stored value to compare. Any field but the zone is taken for the threshold, so
    // a row for another field needs a further case here.
    const double Dispersion::*member
        = field == QLatin1String("mEditZone") ? &Dispersion::zone : &Dispersion::threshold;
    QCOMPARE(dispersion.*member, stored);
    // The others stay at their first values.
    QCOMPARE(dispersion.group, 2.0);
    // Taking one value stores a whole dispersion, with the untouched fields at the values the
    // window showed.
    QCOMPARE(dispersion.minimumEnergy, 500.0);
    QVERIFY(sentence() != before);
    QVERIFY2(sentence().contains(said), qPrintable(sentence()));
}

void TestHitProbabilityWindow::refusedValueIsSaidWhy_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // After a refusal the field goes back to its last good value, so the bad text does not stay
    // visible.
    QTest::addColumn<QString>("shown"); // the field after Tab
    QTest::addColumn<QString>("refusal");
    QTest::newRow("threshold above 99 %") << "mEditThreshold"
                                          << "150"
                                          << "90"
                                          << "Error Threshold must be less than 99 %.";
    QTest::newRow("negative group") << "mEditGroup"
                                    << "-1"
                                    << "2.0"
                                    << "Error Group must be 0 in or more.";
    QTest::newRow("zone not a number") << "mEditZone"
                                       << "six"
                                       << "6.0"
                                       << "Error Vital zone is not a valid number";
}

void TestHitProbabilityWindow::refusedValueIsSaidWhy()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    mWindow = open();
    const QString before = sentence();
    typeAndTab(field.toLatin1().constData(), text);
    // The fetched column hides the method of the same name, hence the explicit this.
    QCOMPARE(this->refusal(), refusal);
    QCOMPARE(in(field.toLatin1().constData())->text(), shown);
    // A refused value must leave no trace: no dispersion is stored and the sentence stays as it
    // was.
    QVERIFY(!mDriver->shot().mDispersion);
    QCOMPARE(sentence(), before);
    // The next value taken clears it.
    typeAndTab("mEditWindSd", QStringLiteral("3"));
    QVERIFY(this->refusal().isEmpty());
}

void TestHitProbabilityWindow::heldForTheRange()
{
    mWindow = open();
    auto *hold = in<QComboBox>("mHold");
    mDriver->focus(hold);
    // One step down the list moves from holding dead on to holding for the range.
    QTest::keyClick(hold, Qt::Key_Down);
    QApplication::processEvents();
    // The fallback lets a dispersion that was never stored fail as a comparison instead of being
    // dereferenced while empty.
    QCOMPARE(mDriver->shot().mDispersion.value_or(Dispersion {}).hold, Hold::Range);
    // The range error counts only when the hold follows the range, so its field opens with this
    // choice.
    QVERIFY(in("mEditRangeSd")->isEnabled());
    QVERIFY2(sentence().contains(QStringLiteral("holding for the range")), qPrintable(sentence()));
    typeAndTab("mEditRangeSd", QStringLiteral("20"));
    QCOMPARE(mDriver->shot().mDispersion->rangeSd, 20.0);
}

void TestHitProbabilityWindow::metricValues()
{
    // Switched before the window opens, so it has to start with the metric first values instead of
    // converting the imperial ones.
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    mWindow = open();
    // The metric first values, in their units.
    QCOMPARE(in("mEditZone")->text(), QStringLiteral("15.0"));
    QCOMPARE(in("mEditGroup")->text(), QStringLiteral("5.0"));
    QCOMPARE(in("mEditEnergy")->text(), QStringLiteral("680"));
    // The unit is read from the first label sharing the field's parent, so the layout must keep
    // the two together.
    QCOMPARE(in("mEditGroup")->parentWidget()->findChild<QLabel *>()->text(), QStringLiteral("cm"));
    QCOMPARE(
        in("mEditWindSd")->parentWidget()->findChild<QLabel *>()->text(), QStringLiteral("m/s"));
    QCOMPARE(in<QSpinBox>("mTo")->suffix(), QStringLiteral(" m"));
    QVERIFY2(sentence().contains(QStringLiteral("in the 15.0 cm zone")), qPrintable(sentence()));
    QVERIFY2(!sentence().contains(QStringLiteral(" yd")), qPrintable(sentence()));
    // 10 cm at 100 m is 10 / 2.54 in at 100 of the metric grid.
    typeAndTab("mEditGroup", QStringLiteral("10"));
    QCOMPARE(mDriver->shot().mDispersion->group, 10 / 2.54);
    // The zone was never typed, yet it is stored along with the group, converted from the 15 cm
    // shown: 15 / 2.54 is about 5.91 in.
    QCOMPARE(mDriver->shot().mDispersion->zone, 15 / 2.54);
    QCOMPARE(in("mEditGroup")->text(), QStringLiteral("10.0"));
    // Back in imperial the same values, shown in inches.
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    // 10 / 2.54 is 3.937, shown as 3.9. The stored values are carried over, not replaced by the
    // imperial first values 2.0 and 6.0.
    QCOMPARE(in("mEditGroup")->text(), QStringLiteral("3.9"));
    QCOMPARE(in("mEditZone")->text(), QStringLiteral("5.9"));
}

QTEST_MAIN(TestHitProbabilityWindow)
#include "tst_hitprobabilitywindow.moc"
