#include "chartwindow.h"
#include "refusalsentences.h"
#include "windowdriver.h"

#include <QAction>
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
    void chartFollowsTheUnits();
    void typedInMetric();
    void choiceRemembered();
    void refusals_data();
    void refusals();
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

void TestMetricWindow::chartFollowsTheUnits()
{
    WindowDriver driver;
    QAction *metric = driver.widget<QAction>("mActMetricUnits");
    driver.fire();
    driver.widget<QAction>("mActShowChart")->trigger();
    auto *window = driver.widget<ChartWindow>("chartWindow");
    auto *range = window->findChild<QComboBox *>(QStringLiteral("rangeChoice"));
    QCOMPARE(range->itemText(1), QStringLiteral("100 yd"));
    const QStringList imperialReadout = window->chart().readout(100);

    // The shot already drawn is drawn again in metres, as a shot fired now.
    metric->trigger();
    QCOMPARE(range->itemText(1), QStringLiteral("100 m"));
    driver.fire();
    const QList<ChartShot> &shots = window->chart().shots();
    QCOMPARE(shots.size(), 2);
    QCOMPARE(shots.first().samples.size(), shots.last().samples.size());
    QCOMPARE(window->chart().readout(100),
        QStringList({ QStringLiteral("100 m"),
            QStringLiteral("12.70 mm · 12.15 g · 427 m/s: path -27.9 cm, drift 0.0 cm, 269 m/s"),
            QStringLiteral(
                "12.70 mm · 12.15 g · 427 m/s: path -27.9 cm, drift 0.0 cm, 269 m/s") }));

    metric->trigger();
    QCOMPARE(window->chart().readout(100).mid(0, 2), imperialReadout);

    // A chart first opened in metric is metric.
    metric->trigger();
    WindowDriver reopened;
    reopened.fire();
    reopened.widget<QAction>("mActShowChart")->trigger();
    QCOMPARE(reopened.widget<ChartWindow>("chartWindow")->chart().units(), UnitSystem::Metric);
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

QTEST_MAIN(TestMetricWindow)
#include "tst_metricwindow.moc"
