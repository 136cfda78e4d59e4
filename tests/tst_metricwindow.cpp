#include "fitdialog.h"
#include "refusalsentences.h"
#include "windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>

// The window's Metric Units choice: fields typed and shown in metric, the
// same shot kept when switching, the choice remembered.
class TestMetricWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void switchingKeepsTheShot();
    void typedInMetric();
    void choiceRemembered();
    void refusals_data();
    void refusals();
    void fitInMetric();
};

void TestMetricWindow::initTestCase()
{
    // The settings go to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMetricWindow::init()
{
    QSettings().remove(QLatin1String(Vellaro::kMetricUnitsKey));
}

void TestMetricWindow::switchingKeepsTheShot()
{
    WindowDriver driver;
    QAction *metric = driver.widget<QAction>("mActMetricUnits");
    QVERIFY(!metric->isChecked()); // off at first start
    driver.type("mEditAim", QStringLiteral("29"));
    driver.fire();
    const QString imperialPane = driver.paneText();

    metric->trigger();
    QCOMPARE(driver.field("mEditCaliber")->text(), QStringLiteral("12.70"));
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("12.15"));
    QCOMPARE(driver.field("mEditVelocity")->text(), QStringLiteral("427"));
    QCOMPARE(driver.field("mEditSight")->text(), QStringLiteral("2.5"));
    QCOMPARE(driver.field("mEditAim")->text(), QStringLiteral("27")); // 26.5176 m
    QCOMPARE(driver.field("mEditWind")->text(), QStringLiteral("0.0"));
    QCOMPARE(driver.field("mEditTemp")->text(), QStringLiteral("21.1"));
    QCOMPARE(driver.widget<QComboBox>("mAltitude")->itemText(3), QStringLiteral("914"));
    // Nothing flown by the switch itself.
    QCOMPARE(driver.paneText(), imperialPane);

    metric->trigger();
    QCOMPARE(driver.shot().mAimDistance, 29.0);
    driver.fire();
    QCOMPARE(driver.paneText(), imperialPane);
}

void TestMetricWindow::typedInMetric()
{
    WindowDriver driver;
    driver.widget<QAction>("mActMetricUnits")->trigger();
    driver.type("mEditCaliber", QStringLiteral("11.43"));
    QCOMPARE(driver.shot().mCaliber, 0.45);
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("8.86"));
    driver.type("mEditVelocity", QStringLiteral("304.8"));
    QCOMPARE(driver.shot().mMuzzleVelocity, 1000.0);
    driver.type("mEditTemp", QStringLiteral("20"));
    QCOMPARE(driver.shot().mTemperature, 68.0);
    driver.type("mEditAim", QStringLiteral("100"));
    QCOMPARE(driver.shot().mAimDistance, 100.0);
    driver.fire();
    const QStringList lines = driver.paneText().split(QLatin1Char('\n'));
    QCOMPARE(lines[0], QStringLiteral("Metres, metres per second, joules, centimetres, seconds"));
    QVERIFY(lines[1].startsWith(QStringLiteral("    Metres")));
}

void TestMetricWindow::choiceRemembered()
{
    {
        WindowDriver driver;
        driver.widget<QAction>("mActMetricUnits")->trigger();
    }
    WindowDriver again;
    QVERIFY(again.widget<QAction>("mActMetricUnits")->isChecked());
    QCOMPARE(again.field("mEditCaliber")->text(), QStringLiteral("12.70"));
    QCOMPARE(again.shot().mUnits, UnitSystem::Metric);
}

void TestMetricWindow::refusals_data()
{
    addRefusalSentenceRows(kMetricRefusalFields);
}

void TestMetricWindow::refusals()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    WindowDriver driver;
    driver.widget<QAction>("mActMetricUnits")->trigger();
    const Shot before = driver.shot();
    driver.type(field.toLatin1().constData(), text);
    QVERIFY2(driver.paneText().endsWith(sentence), qPrintable(driver.paneText()));
    QCOMPARE(driver.shot().mCaliber, before.mCaliber);
}

// The drag fit opened from the point-mass settings takes and shows the
// measurement in the window's units, and follows a switch.
void TestMetricWindow::fitInMetric()
{
    WindowDriver driver;
    QAction *metric = driver.widget<QAction>("mActMetricUnits");
    metric->trigger();
    driver.widget<QAction>("mActPointMassModel")->trigger();
    driver.type("mEditAim", QStringLiteral("50"));
    driver.widget<QAction>("mActShowPointMass")->trigger();
    QTest::mouseClick(driver.widget<QPushButton>("mFitMeasurement"), Qt::LeftButton);
    auto *dialog = driver.widget<FitDialog>("fitDialog");
    QVERIFY(dialog->isVisible());
    const auto label = [dialog](const char *name) {
        return dialog->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(label("mDistanceUnit"), QStringLiteral("m"));
    QCOMPARE(label("mValueUnit"), QStringLiteral("m/s"));
    for (const auto &[name, text] :
        { std::pair { "mEditDistance", "50" }, { "mEditValue", "320" } }) {
        auto *entry = dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry, QString::fromLatin1(text));
    }
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
    // From an independent run: 320 m/s at 50 m is a form factor of 1.067.
    QCOMPARE(label("mResult"),
        QStringLiteral("Form factor 1.067: the model gives 320 m/s at 50 m, against 320 m/s "
                       "measured."));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mUse")), Qt::LeftButton);
    QCOMPARE(driver.shot().mFormFactor, 1.067);

    metric->trigger();
    QCOMPARE(label("mDistanceUnit"), QStringLiteral("yd"));
    QCOMPARE(label("mValueUnit"), QStringLiteral("ft/s"));
}

QTEST_MAIN(TestMetricWindow)
#include "tst_metricwindow.moc"
