#include "fitdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

Shot pointMassShot(DragFunction drag)
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mDragFunction = drag;
    if (drag != DragFunction::Sphere) {
        shot.mWeight = 370;
        shot.mMuzzleVelocity = 1450;
    }
    return shot;
}

// Types into a field as a user does, replacing what it holds.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

Q_DECLARE_METATYPE(DragFunction)

class TestFitDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitAndUse_data();
    void fitAndUse();
    void refusals_data();
    void refusals();
    void aChangedShotForgetsTheFit();

private:
    void fitTyped(int measure, const QString &distance, const QString &value);

    FitDialog *mDialog = nullptr;
};

void TestFitDialog::init()
{
    mDialog = new FitDialog;
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog));
}

void TestFitDialog::cleanup()
{
    delete mDialog;
    mDialog = nullptr;
}

void TestFitDialog::fitTyped(int measure, const QString &distance, const QString &value)
{
    mDialog->findChild<QComboBox *>(QStringLiteral("mMeasure"))->setCurrentIndex(measure);
    typeInto(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditDistance")), distance);
    typeInto(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue")), value);
    QTest::mouseClick(mDialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
}

void TestFitDialog::fitAndUse_data()
{
    QTest::addColumn<DragFunction>("drag");
    QTest::addColumn<int>("measure"); // the list's row: 0 speed, 1 path
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("knob");
    QTest::addColumn<QString>("result");
    // The values of the fit's own tests, from an independent run.
    QTest::newRow("a chronograph reading")
        << DragFunction::Sphere << 0 << "50"
        << "1050" << 1.169
        << "Form factor 1.169: the model gives 1050 ft/s at 50 yd, against 1050 ft/s measured.";
    QTest::newRow("a group's height")
        << DragFunction::Sphere << 1 << " 100 "
        << "-10" << 1.923
        << "Form factor 1.923: the model gives -9.9 in at 100 yd, against -10.0 in measured.";
    QTest::newRow("a coefficient") << DragFunction::G1 << 0 << "100"
                                   << "1100" << 0.128
                                   << "Ballistic coefficient 0.128: the model gives 1100 ft/s at "
                                      "100 yd, against 1100 ft/s measured.";
}

void TestFitDialog::fitAndUse()
{
    QFETCH(DragFunction, drag);
    QFETCH(int, measure);
    QFETCH(QString, distance);
    QFETCH(QString, value);
    QFETCH(double, knob);
    QFETCH(QString, result);
    mDialog->setShot(pointMassShot(drag));
    QSignalSpy chosen(mDialog, &FitDialog::knobChosen);
    auto *use = mDialog->findChild<QPushButton *>(QStringLiteral("mUse"));
    QVERIFY(!use->isEnabled());
    fitTyped(measure, distance, value);
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mResult"))->text(), result);
    QCOMPARE(mDialog->findChild<QLabel *>(QStringLiteral("mRefusal"))->text(), QString());
    QVERIFY(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toDouble(), knob);
}

void TestFitDialog::refusals_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("out of reach") << 0 << "50"
                                  << "1300"
                                  << "No form factor from 0.500 to 2.000 gives 1300 ft/s at 50 "
                                     "yd; they give 888 to 1227 ft/s.";
    QTest::newRow("part of a yard") << 0 << "50.5"
                                    << "1050"
                                    << "Distance is not a whole number of yards";
    QTest::newRow("no distance") << 0 << ""
                                 << "1050"
                                 << "Distance is not a whole number of yards";
    QTest::newRow("speed in words") << 0 << "50"
                                    << "fast"
                                    << "Speed is not a valid number";
    QTest::newRow("a group at the sight-in")
        << 1 << "50"
        << "0"
        << "A group's height fits the drag only past the sight-in distance (50 yd).";
}

// A refused measurement says why, and leaves nothing to use.
void TestFitDialog::refusals()
{
    QFETCH(int, measure);
    QFETCH(QString, distance);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    mDialog->setShot(pointMassShot(DragFunction::Sphere));
    fitTyped(measure, distance, value);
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
    mDialog->setShot(shot);
    fitTyped(0, QStringLiteral("50"), QStringLiteral("1050"));
    auto *use = mDialog->findChild<QPushButton *>(QStringLiteral("mUse"));
    QVERIFY(use->isEnabled());
    mDialog->setShot(shot);
    QVERIFY(!use->isEnabled());
    QVERIFY(!mDialog->fitted());
    QTest::mouseClick(mDialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
    QVERIFY(use->isEnabled());
    QTest::keyClicks(mDialog->findChild<QLineEdit *>(QStringLiteral("mEditValue")), "1");
    QVERIFY(!use->isEnabled());
}

QTEST_MAIN(TestFitDialog)
#include "tst_fitdialog.moc"
