#include "chartwindow.h"
#include "pointblankwindow.h"
#include "windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

// The sentences, worked out with an independent script from the shot.
const QString kDefaultShot = QString::fromUtf8(
    "Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within \u00b13.0 in of the aim from "
    "the muzzle to 104 yd. It keeps 500 ft\u00b7lb to 41 yd. Effective range: 41 yd.");

using Typing = QList<QPair<QString, QString>>; // field's object name, text

} // namespace

class TestPointBlankWindow : public QObject {
    Q_OBJECT

private slots:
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

private:
    PointBlankWindow *open() const;
    QString sentences() const;
    // Types into a field of the point-blank window and leaves it with Tab.
    void typeAndTab(const char *name, const QString &text) const;

    std::unique_ptr<WindowDriver> mDriver;
};

void TestPointBlankWindow::init()
{
    mDriver = std::make_unique<WindowDriver>();
}

void TestPointBlankWindow::cleanup()
{
    mDriver.reset();
}

PointBlankWindow *TestPointBlankWindow::open() const
{
    auto *action = mDriver->window->findChild<QAction *>(QStringLiteral("mActShowPointBlank"));
    Q_ASSERT(action);
    action->trigger();
    auto *window = mDriver->window->findChild<PointBlankWindow *>();
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The point-blank window did not become active");
    return window;
}

QString TestPointBlankWindow::sentences() const
{
    return mDriver->window->findChild<QLabel *>(QStringLiteral("mSentences"))->text();
}

void TestPointBlankWindow::typeAndTab(const char *name, const QString &text) const
{
    auto *edit = mDriver->window->findChild<QLineEdit *>(QString::fromLatin1(name));
    Q_ASSERT(edit);
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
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
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Point-Blank Range"));
    QCOMPARE(mDriver->field("mEditZone")->text(), QStringLiteral("6.0"));
    QCOMPARE(mDriver->field("mEditEnergy")->text(), QStringLiteral("500"));
    QCOMPARE(sentences(), kDefaultShot);
    QVERIFY(mDriver->paneText().isEmpty());
    // The main window still takes input while it is open.
    mDriver->type("mEditWind", QStringLiteral("5"));
    QCOMPARE(mDriver->shot().mCrossWind, 5.0);
}

void TestPointBlankWindow::followsTheStoredParameters_data()
{
    QTest::addColumn<Typing>("typing"); // into the main window, each left with Return
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("canUse");
    QTest::newRow("4000 ft/s")
        << Typing { { "mEditVelocity", "4000" } }
        << QString::fromUtf8("Sight in at 165 yd: 1.4 in high at 50 yd. The ball stays "
                             "within \u00b13.0 in of the aim from the muzzle to 185 yd. It "
                             "keeps 500 ft\u00b7lb to 205 yd. Effective range: 185 yd.")
        << true;
    QTest::newRow("stalled ball short of 50 yd, below the floor at the muzzle")
        << Typing { { "mEditCaliber", "0.05" }, { "mEditVelocity", "100" } }
        << QString::fromUtf8("Sight in at 6 yd: 2.3 in high at 4 yd, its highest. The ball stays "
                             "within \u00b13.0 in of the aim from the muzzle to 7 yd. It leaves "
                             "the muzzle with 0 ft\u00b7lb, less than 500 ft\u00b7lb. Effective "
                             "range: none.")
        << true;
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
    QTest::newRow("energy kept to the last sample")
        << Typing { { "mEditEnergy", "1" } }
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. It keeps 1 "
                             "ft\u00b7lb to 412 yd, the end of its flight. Effective range: "
                             "104 yd.")
        << true;
    QTest::newRow("refused velocity leaves the shot as stored")
        << Typing { { "mEditVelocity", "5000" } } << kDefaultShot << true;
}

void TestPointBlankWindow::followsTheStoredParameters()
{
    QFETCH(Typing, typing);
    QFETCH(QString, expected);
    QFETCH(bool, canUse);
    open();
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
    QTest::newRow("zone accepted, shown with one decimal")
        << "mEditZone"
        << "10"
        << "10.0" << QString()
        << QString::fromUtf8("Sight in at 107 yd: 4.7 in high at 50 yd. The ball stays within "
                             "\u00b15.0 in of the aim from the muzzle to 125 yd. It keeps 500 "
                             "ft\u00b7lb to 41 yd. Effective range: 41 yd.");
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
    QTest::newRow("floor above the muzzle energy")
        << "mEditEnergy"
        << "1000"
        << "1000" << QString()
        << QString::fromUtf8("Sight in at 89 yd: 2.9 in high at 50 yd. The ball stays within "
                             "\u00b13.0 in of the aim from the muzzle to 104 yd. It leaves the "
                             "muzzle with 816 ft\u00b7lb, less than 1000 ft\u00b7lb. Effective "
                             "range: none.");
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
    QCOMPARE(mDriver->field(field.toLatin1().constData())->text(), shown);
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
    QTest::addColumn<QString>("pane");
    QTest::newRow("default shot") << "1400"
                                  << "6"
                                  << "89" << 89.0 << QString();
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
    mDriver->type("mEditVelocity", velocity);
    open();
    typeAndTab("mEditZone", zone);
    QTest::mouseClick(mDriver->widget<QPushButton>("mUseSightIn"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(mDriver->field("mEditAim")->text(), aimShown);
    QCOMPARE(mDriver->shot().mAimDistance, aimStored);
    QCOMPARE(mDriver->paneText(), pane);
    // Every field is written again from the stored values.
    QCOMPARE(mDriver->field("mEditVelocity")->text(), velocity);
}

void TestPointBlankWindow::chartShadesTheZoneWhileOpen()
{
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
    QCOMPARE(chart->chart().band()->halfZone, 4.0);

    // Show on Chart opens the chart to a little beyond the far limit, with
    // the shot already fired not added again.
    QVERIFY(!chart->isVisible());
    typeAndTab("mEditZone", QStringLiteral("6"));
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mShowOnChart")), Qt::LeftButton);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->chart().range(), std::optional<int>(120));
    QCOMPARE(chart->chart().shots().size(), 1);
    // A stored change not yet fired is flown for the chart.
    mDriver->type("mEditVelocity", QStringLiteral("1500"));
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("mShowOnChart")), Qt::LeftButton);
    QCOMPARE(chart->chart().shots().size(), 2);
    QCOMPARE(chart->chart().shots().last().parameters.mMuzzleVelocity, 1500.0);

    window->close();
    QVERIFY(!chart->chart().band());
    QCOMPARE(chart->chart().vitalZone(), std::nullopt);
}

QTEST_MAIN(TestPointBlankWindow)
#include "tst_pointblankwindow.moc"
