/*
 * Drives the fit dialog as a user would: a shot and its units go into a document, a measurement is
 * typed into the dialog built on that document, and the labels, buttons and signal are read back.
 * The tests reach the widgets by object name, so renaming one in the dialog breaks them. Every
 * test starts from a new document and dialog, and must set the shot before it types, because a
 * later shot or switch of units drops the fit. The rows with numbers cover speeds and heights, in
 * imperial and in metric.
 */
#include "fitdialog.h"
#include "samplegrid.h"
#include "shotdocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// In metric, sampled at whole metres and sighted in at 50 m.
Shot pointMassShot(DragFunction drag, UnitSystem units = UnitSystem::Imperial)
{
    // A sphere keeps the weight and muzzle velocity a new Shot starts with. Changing those
    // defaults would therefore move the expected form factors and speed limits in the tables
    // below.
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mDragFunction = drag;
    if (drag != DragFunction::Sphere) {
        shot.mWeight = 370;
        shot.mMuzzleVelocity = 1450;
    }
    // The 50 counts steps of the sampling grid for the given units, so the same number means 50 yd
    // or 50 m. The units passed here must match those later given to the document.
    shot.mAimDistance = sightInYards(50, sampleGrid(units));
    return shot;
}

// The lookup result is used without a null test, so the name must be that of an existing QLabel
// under the dialog.
QString labelText(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Types into a field as a user does, replacing what it holds.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Selecting first makes the first key replace the old content. An empty text sends no keys at
    // all, so the field then keeps what it held; the row without a distance relies on the field
    // being empty beforehand.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// QTest::addColumn() and QFETCH pass values through QVariant, which needs these enums known to the
// meta-type system. The macros have to stand outside any namespace and before the first use as a
// column type.
Q_DECLARE_METATYPE(DragFunction)
Q_DECLARE_METATYPE(UnitSystem)

class TestFitDialog : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each data row as well as around each plain test, so
    // no row sees another row's entries. A slot ending in _data is not run as a test; it fills the
    // table for the slot it is named after.
    void init();
    void cleanup();
    void fitAndUse_data();
    void fitAndUse();
    void refusals_data();
    void refusals();
    void aChangedShotForgetsTheFit();
    void followsASwitchOfUnits();
    void tipsNameTheUnits_data();
    void tipsNameTheUnits();

private:
    void fitTyped(int measure, const QString &distance, const QString &value);
    // The dialog's shot, in the units.
    void setShot(const Shot &shot, UnitSystem units);

    // Both are owned here by plain pointers and live from init() to cleanup(). The dialog is
    // constructed from the document, which has to outlive it.
    ShotDocument *mDocument = nullptr;
    FitDialog *mDialog = nullptr;
};

void TestFitDialog::init()
{
    // The settings go to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Removed before the document is built, so that a units choice stored under this key by an
    // earlier run cannot reach it.
    QSettings().remove(QLatin1String(ShotDocument::kMetricUnitsKey));
    mDocument = new ShotDocument;
    mDialog = new FitDialog(*mDocument);
    mDialog->show();
    // Keyboard focus needs a window that is really on screen, so the tests wait for it here before
    // they type.
    QVERIFY(QTest::qWaitForWindowExposed(mDialog));
}

void TestFitDialog::cleanup()
{
    // The dialog goes first because it was built on the document. Clearing the pointers makes a
    // second delete harmless.
    delete mDialog;
    mDialog = nullptr;
    delete mDocument;
    mDocument = nullptr;
}

void TestFitDialog::setShot(const Shot &shot, UnitSystem units)
{
    // The shot first: a switch of units must be the last the dialog hears.
    mDocument->setShot(shot);
    mDocument->setUnits(units);
}

// Performs one whole measurement: choose the measure, fill both fields, press Fit. The measure
// comes first, since it decides which unit the value is typed in. Nothing is checked here, so the
// caller must look for either a result or a refusal. The index is 0 for speed and 1 for height.
void TestFitDialog::fitTyped(int measure, const QString &distance, const QString &value)
{
    mDialog->findChild<QComboBox *>(QStringLiteral("mMeasure"))->setCurrentIndex(measure);
    typeInto(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditDistance")), distance);
    typeInto(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue")), value);
    QTest::mouseClick(mDialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
}

// Expected knobs have three decimals and are compared as doubles, so the dialog must hand out the
// rounded number it prints, such as 1.169, and not a longer one behind it.
void TestFitDialog::fitAndUse_data()
{
    QTest::addColumn<DragFunction>("drag");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("measure"); // the list's row: 0 speed, 1 path
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("knob");
    QTest::addColumn<QString>("result");
    const auto imperial = UnitSystem::Imperial;
    const auto metric = UnitSystem::Metric;
    // The values of the fit's own tests, from an independent run.
    QTest::newRow("a chronograph reading")
        << DragFunction::Sphere << imperial << 0 << "50"
        << "1050" << 1.169
        << "Form factor 1.169: the model gives 1050 ft/s at 50 yd, against 1050 ft/s measured.";
    // The blanks around 100 are deliberate: they must be ignored when the distance is read.
    // Heights are printed to one decimal, so the typed -10 comes back as -10.0, and the model's
    // own figure, -9.9, may differ from it.
    QTest::newRow("a group's height")
        << DragFunction::Sphere << imperial << 1 << " 100 "
        << "-10" << 1.923
        << "Form factor 1.923: the model gives -9.9 in at 100 yd, against -10.0 in measured.";
    // With a drag function other than the sphere the same knob is called a ballistic coefficient,
    // and the shot has the weight and velocity set in pointMassShot().
    QTest::newRow("a coefficient") << DragFunction::G1 << imperial << 0 << "100"
                                   << "1100" << 0.128
                                   << "Ballistic coefficient 0.128: the model gives 1100 ft/s at "
                                      "100 yd, against 1100 ft/s measured.";
    // 320 m/s is about 1050 ft/s, as in the first row, but 50 m is about 54.7 yd. Losing the same
    // speed over a longer way takes less drag, hence 1.067 instead of 1.169.
    QTest::newRow("a chronograph reading in m/s")
        << DragFunction::Sphere << metric << 0 << "50"
        << "320" << 1.067
        << "Form factor 1.067: the model gives 320 m/s at 50 m, against 320 m/s measured.";
    QTest::newRow("a group's height in cm")
        << DragFunction::Sphere << metric << 1 << "100"
        << "-25" << 1.336
        << "Form factor 1.336: the model gives -24.9 cm at 100 m, against -25.0 cm measured.";
    // A coefficient runs the other way from a form factor: more of it means less drag. 335 m/s is
    // about 1099 ft/s, kept over 109 yd instead of 100, so the figure rises from 0.128 to 0.139.
    QTest::newRow("a coefficient in m/s") << DragFunction::G1 << metric << 0 << "100"
                                          << "335" << 0.139
                                          << "Ballistic coefficient 0.139: the model gives 335 "
                                             "m/s at 100 m, against 335 m/s measured.";
}

void TestFitDialog::fitAndUse()
{
    QFETCH(DragFunction, drag);
    QFETCH(UnitSystem, units);
    QFETCH(int, measure);
    QFETCH(QString, distance);
    QFETCH(QString, value);
    QFETCH(double, knob);
    QFETCH(QString, result);
    setShot(pointMassShot(drag, units), units);
    // The spy has to exist before the click, since it records only what is emitted after it is
    // connected.
    QSignalSpy chosen(mDialog, &FitDialog::knobChosen);
    auto *use = mDialog->findChild<QPushButton *>(QStringLiteral("mUse"));
    QVERIFY(!use->isEnabled());
    fitTyped(measure, distance, value);
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mResult"))->text(), result);
    // A null QString compares equal to an empty one, so this passes for a label whose text is
    // empty.
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mRefusal"))->text(), QString());
    QVERIFY(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(chosen.size(), 1);
    // The first call's first argument is the knob. QCOMPARE allows doubles a tiny relative
    // difference, far below the third decimal.
    QCOMPARE(chosen.first().first().toDouble(), knob);
}

// Speeds that cannot be reached are refused with the range that can be. More drag means a slower
// ball, so the lower speed belongs to the larger form factor and the higher one to 0.500.
void TestFitDialog::refusals_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("out of reach") << UnitSystem::Imperial << 0 << "50"
                                  << "1300"
                                  << "No form factor from 0.500 to 2.000 gives 1300 ft/s at 50 "
                                     "yd; they give 888 to 1227 ft/s.";
    // Below what the flights reaching 300 yd give (the table: 224 ft/s at a
    // form factor of 1.93522, 747 at 0.5).
    QTest::newRow("slower than the flights reaching the distance")
        << UnitSystem::Imperial << 0 << "300"
        << "200"
        << "No form factor from 0.500 to 2.000 gives 200 ft/s at 300 yd; they give 224 to 747 "
           "ft/s.";
    // Half a yard is refused instead of being rounded to a neighbouring whole yard.
    QTest::newRow("part of a yard") << UnitSystem::Imperial << 0 << "50.5"
                                    << "1050"
                                    << "Distance is not a whole number of yards";
    QTest::newRow("no distance") << UnitSystem::Imperial << 0 << ""
                                 << "1050"
                                 << "Distance is not a whole number of yards";
    QTest::newRow("speed in words") << UnitSystem::Imperial << 0 << "50"
                                    << "fast"
                                    << "Speed is not a valid number";
    // At the sight-in distance the path meets the line of sight whatever the drag is, so a height
    // there tells nothing about it. The distance itself is refused, not just those short of it.
    QTest::newRow("a group at the sight-in")
        << UnitSystem::Imperial << 1 << "50"
        << "0"
        << "A group's height fits the drag only past the sight-in distance (50 yd).";
    // 369.48 and 261.58 m/s at 50 m from an independent run.
    QTest::newRow("out of reach in m/s")
        << UnitSystem::Metric << 0 << "50"
        << "370"
        << "No form factor from 0.500 to 2.000 gives 370 m/s at 50 m; they give 262 to 369 m/s.";
    // 45.72 m is exactly 50 yd. It is still refused, because the distance must be whole in the
    // units in use.
    QTest::newRow("part of a metre") << UnitSystem::Metric << 0 << "45.72"
                                     << "320"
                                     << "Distance is not a whole number of metres";
    QTest::newRow("a group at the sight-in in metres")
        << UnitSystem::Metric << 1 << "50"
        << "0"
        << "A group's height fits the drag only past the sight-in distance (50 m).";
}

// A refused measurement says why, and leaves nothing to use.
void TestFitDialog::refusals()
{
    QFETCH(UnitSystem, units);
    QFETCH(int, measure);
    QFETCH(QString, distance);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    setShot(pointMassShot(DragFunction::Sphere, units), units);
    fitTyped(measure, distance, value);
    // The label holds rich text, so the expected sentence is escaped the same way before the
    // comparison.
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mRefusal"))->text(),
        "<b>Error</b> " + refusal.toHtmlEscaped());
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mResult"))->text(), QString());
    QVERIFY(!mDialog->findChild<QPushButton *>(QStringLiteral("mUse"))->isEnabled());
    QVERIFY(!mDialog->fitted());
}

// A fit made for other settings, or another measurement, is not offered.
void TestFitDialog::aChangedShotForgetsTheFit()
{
    const Shot shot = pointMassShot(DragFunction::Sphere);
    setShot(shot, UnitSystem::Imperial);
    fitTyped(0, QStringLiteral("50"), QStringLiteral("1050"));
    auto *use = mDialog->findChild<QPushButton *>(QStringLiteral("mUse"));
    QVERIFY(use->isEnabled());
    // The very same shot is set again. Being given a shot is enough to drop the fit, even when no
    // value in it differs.
    setShot(shot, UnitSystem::Imperial);
    QVERIFY(!use->isEnabled());
    QVERIFY(!mDialog->fitted());
    // Pressing Fit again succeeds without retyping, which shows that the entries outlive the
    // forgotten fit.
    QTest::mouseClick(mDialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
    QVERIFY(use->isEnabled());
    // One more character makes it another measurement, so the fit has to go before Fit is pressed
    // again.
    QTest::keyClicks(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue")), "1");
    QVERIFY(!use->isEnabled());
}

// Switched units relabel the entries, and what was typed in the others is
// not taken for a measurement in these.
void TestFitDialog::followsASwitchOfUnits()
{
    setShot(pointMassShot(DragFunction::Sphere), UnitSystem::Imperial);
    QCOMPARE(labelText(mDialog, "mDistanceUnit"), QStringLiteral("yd"));
    QCOMPARE(labelText(mDialog, "mValueUnit"), QStringLiteral("ft/s"));
    fitTyped(0, QStringLiteral("50"), QStringLiteral("1050"));
    QVERIFY(mDialog->fitted());

    setShot(pointMassShot(DragFunction::Sphere, UnitSystem::Metric), UnitSystem::Metric);
    QVERIFY(!mDialog->fitted());
    QCOMPARE(labelText(mDialog, "mDistanceUnit"), QStringLiteral("m"));
    QCOMPARE(labelText(mDialog, "mValueUnit"), QStringLiteral("m/s"));
    QCOMPARE(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditDistance"))->text(), QString());
    QCOMPARE(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue"))->text(), QString());
    // The result label doubles as the place for this notice, which explains why the entries were
    // emptied.
    QCOMPARE(labelText(mDialog, "mResult"),
        QStringLiteral(
            "The units are now metric: distances in metres, speeds in m/s, heights in cm."));
    // The value's unit follows the chosen measure at once, with nothing typed.
    mDialog->findChild<QComboBox *>(QStringLiteral("mMeasure"))->setCurrentIndex(1);
    QCOMPARE(labelText(mDialog, "mValueUnit"), QStringLiteral("cm"));
    // fitTyped() puts the measure back to speed. The entries are those of the metric chronograph
    // row and must give its 1.067, so nothing imperial has been left behind.
    fitTyped(0, QStringLiteral("50"), QStringLiteral("320"));
    QCOMPARE(mDialog->fitted(), 1.067);

    setShot(pointMassShot(DragFunction::Sphere), UnitSystem::Imperial);
    QCOMPARE(labelText(mDialog, "mDistanceUnit"), QStringLiteral("yd"));
    QCOMPARE(labelText(mDialog, "mValueUnit"), QStringLiteral("ft/s"));
}

void TestFitDialog::tipsNameTheUnits_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("measure"); // the list's row: 0 speed, 1 path
    QTest::addColumn<QString>("distanceTip");
    QTest::addColumn<QString>("valueTip");
    // The upper limit is the same number, 395, in both units, because it counts grid steps.
    const QString yards = QStringLiteral("Distance from the muzzle in whole yards, 1 to 395");
    const QString metres = QStringLiteral("Distance from the muzzle in whole metres, 1 to 395");
    QTest::newRow("speed in ft/s")
        << UnitSystem::Imperial << 0 << yards
        << QStringLiteral("The speed your chronograph read there, in feet per second");
    QTest::newRow("path in inches")
        << UnitSystem::Imperial << 1 << yards
        << QStringLiteral("The height of the group's centre above the line of sight, in inches; "
                          "negative below it. Past the sight-in distance.");
    QTest::newRow("speed in m/s")
        << UnitSystem::Metric << 0 << metres
        << QStringLiteral("The speed your chronograph read there, in metres per second");
    QTest::newRow("path in cm")
        << UnitSystem::Metric << 1 << metres
        << QStringLiteral("The height of the group's centre above the line of sight, in "
                          "centimetres; negative below it. Past the sight-in distance.");
}

void TestFitDialog::tipsNameTheUnits()
{
    QFETCH(UnitSystem, units);
    QFETCH(int, measure);
    QFETCH(QString, distanceTip);
    QFETCH(QString, valueTip);
    // Units are set before the measure, so the tips must come out right when the measure changes
    // in a dialog that has already switched.
    setShot(pointMassShot(DragFunction::Sphere, units), units);
    mDialog->findChild<QComboBox *>(QStringLiteral("mMeasure"))->setCurrentIndex(measure);
    const auto *distance = mDialog->findChild<QLineEdit *>(QStringLiteral("mEditDistance"));
    const auto *value = mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue"));
    QCOMPARE(distance->statusTip(), distanceTip);
    QCOMPARE(distance->toolTip(), distanceTip);
    QCOMPARE(value->statusTip(), valueTip);
    QCOMPARE(value->toolTip(), valueTip);
}

QTEST_MAIN(TestFitDialog)
#include "tst_fitdialog.moc"
