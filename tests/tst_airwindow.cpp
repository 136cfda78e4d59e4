/*
 * Works the air window the way a user does, through the main window's menu, the keyboard and typed
 * values, and checks the labels, the refusals and the shot behind them. Each test, and each row of
 * a table, gets a new WindowDriver from init() and loses it in cleanup(). Within a test the usual
 * order is open(), then choose(), then typing, because the fields are disabled while standard air
 * is selected. Typed values reach the shot at once, but the text pane changes only on firing.
 */
#include "airsettings.h"
#include "airwindow.h"
#include "refusalsentences.h"
#include "shotdocument.h"
#include "unitfields.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTextDocument>

class TestAirWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dataMenuOpensIt();
    void measuredAirAppliesAtTheNextFire();
    void fieldsTakeTheirRowsRules_data();
    void fieldsTakeTheirRowsRules();
    void metricUnits();

private:
    // The returned window is a child of the main window and goes with it; the caller must not
    // delete it.
    AirWindow *open() const;
    // Chooses the pressure's source as a user does, by the keyboard.
    void choose(AirPressure source) const;
    QString labelText(const char *name) const;

    // Null outside a running test; the helpers below all go through it.
    std::unique_ptr<WindowDriver> mDriver;
};

void TestAirWindow::init()
{
    // Removed before the main window is made, so that a stored choice of metric units cannot upset
    // the imperial texts expected here.
    QSettings().remove(QLatin1String(ShotDocument::kMetricUnitsKey));
    mDriver = std::make_unique<WindowDriver>();
}

void TestAirWindow::cleanup()
{
    // Without this the old driver would live on until init() had already built the next, and two
    // main windows would exist at once.
    mDriver.reset();
}

AirWindow *TestAirWindow::open() const
{
    mDriver->widget<QAction>("mActShowAir")->trigger();
    auto *window = mDriver->window->findChild<AirWindow *>();
    Q_ASSERT(window);
    // Focus and typing depend on the active window, and activation comes some time after showing.
    // A timeout only warns, and the test goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The air window did not become active");
    return window;
}

void TestAirWindow::choose(AirPressure source) const
{
    auto *sources = mDriver->widget<QComboBox>("mPressureSource");
    mDriver->focus(sources);
    // Steps one entry at a time by comparing enum values, so the box must list its sources in
    // ascending order of AirPressure. The wanted source must be among them, as the loop ends only
    // on reaching it.
    while (sources->currentData().toInt() != int(source)) {
        QTest::keyClick(
            sources, sources->currentData().toInt() < int(source) ? Qt::Key_Down : Qt::Key_Up);
        // Lets the window react to the key before the box is read again.
        QApplication::processEvents();
    }
}

QString TestAirWindow::labelText(const char *name) const
{
    // Goes through a text document to drop any markup, so the tests compare what the reader sees.
    QTextDocument document;
    document.setHtml(mDriver->widget<QLabel>(name)->text());
    return document.toPlainText();
}

void TestAirWindow::dataMenuOpensIt()
{
    // Picked by position, in the first menu of the bar; separators count as entries too, so adding
    // one above moves the index.
    const QList<QAction *> entries = mDriver->window->menuBar()->actions()[0]->menu()->actions();
    QCOMPARE(entries[8]->text(), QString::fromUtf8("Air\u2026"));
    QCOMPARE(entries[8]->objectName(), QStringLiteral("mActShowAir"));
    AirWindow *window = open();
    // A top-level window although it has a parent, and not modal, so the main window's fields can
    // still be used while it is open, as happens below.
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Air"));
    // Standard air at first: neither field takes a value.
    QCOMPARE(mDriver->widget<QComboBox>("mPressureSource")->currentData().toInt(),
        int(AirPressure::Standard));
    QVERIFY(!mDriver->field("mEditPressure")->isEnabled());
    QVERIFY(!mDriver->field("mEditHumidity")->isEnabled());
    QCOMPARE(mDriver->field("mEditPressure")->statusTip(),
        QStringLiteral("Air pressure, in inches of mercury, 15 to 32.5"));
    // The program's reference air, 0.0023280 slug/ft^3, and the standard
    // atmosphere's altitude of its density.
    QCOMPARE(labelText("mDensity"), QString::fromUtf8("1.1998 kg/m\u00b3"));
    QCOMPARE(labelText("mDensityAltitude"), QStringLiteral("709 ft"));
    // The main window's temperature changes the air the window shows: the
    // reference air times 529.7 / 489.7 degrees Rankine at 30 degrees F.
    mDriver->type("mEditTemp", QStringLiteral("30"));
    // 529.7 / 489.7 is 1.0817, and 1.19979 * 1.0817 gives 1.2978.
    QCOMPARE(labelText("mDensity"), QString::fromUtf8("1.2978 kg/m\u00b3"));
    // Negative because this air is denser than the standard atmosphere at sea level.
    QCOMPARE(labelText("mDensityAltitude"), QStringLiteral("-1986 ft"));
}

// A cold morning at 7000 ft, the barometer at 23.1 inHg: 1.0022 kg/m^3 and
// 6700 ft by CIPM-2007, worked by an independent script.
void TestAirWindow::measuredAirAppliesAtTheNextFire()
{
    // Altitude before temperature: Shot::setAltitude() also sets the temperature, so one typed
    // earlier could be lost.
    mDriver->chooseAltitude(7);
    mDriver->type("mEditTemp", QStringLiteral("30"));
    open();
    choose(AirPressure::Station);
    QVERIFY(mDriver->field("mEditPressure")->isEnabled());
    mDriver->type("mEditPressure", QStringLiteral("23.1"));
    mDriver->type("mEditHumidity", QStringLiteral("0"));
    // Shown with two decimals, whatever was typed.
    QCOMPARE(mDriver->field("mEditPressure")->text(), QStringLiteral("23.10"));
    QCOMPARE(labelText("mDensity"), QString::fromUtf8("1.0022 kg/m\u00b3"));
    QCOMPARE(labelText("mDensityAltitude"), QStringLiteral("6700 ft"));
    QCOMPARE(mDriver->shot().mPressureSource, AirPressure::Station);
    QCOMPARE(mDriver->shot().mPressure, 23.1);
    // Stored, not yet flown.
    QVERIFY(mDriver->paneText().isEmpty());
    mDriver->fire();
    QCOMPARE(mDriver->paneText().split(QLatin1Char('\n')).first(),
        QString::fromUtf8("Air: station pressure 23.10 inHg, humidity 0 %, density 1.0022 "
                          "kg/m\u00b3, density altitude 6700 ft"));

    // A humidity of 40 % at a sea-level pressure of 30.01 inHg brought to
    // 7000 ft: 1.0031 kg/m^3, 6671 ft.
    choose(AirPressure::SeaLevel);
    mDriver->type("mEditPressure", QStringLiteral("30.01"));
    mDriver->type("mEditHumidity", QStringLiteral("40"));
    // 30.01 inHg comes to about 23.15 inHg at 7000 ft, slightly above the 23.1 used before; the
    // humidity takes back part of the gain in density.
    QCOMPARE(labelText("mDensity"), QString::fromUtf8("1.0031 kg/m\u00b3"));
    QCOMPARE(labelText("mDensityAltitude"), QStringLiteral("6671 ft"));
}

void TestAirWindow::fieldsTakeTheirRowsRules_data()
{
    // Two fields with three refusals each make six rows.
    addRefusalSentenceRows(kAirRefusalFields);
}

void TestAirWindow::fieldsTakeTheirRowsRules()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    open();
    // Under standard air the fields would take no value, and nothing could be refused.
    choose(AirPressure::Station);
    const QByteArray name = field.toLatin1();
    // Read after the source is chosen, so that only the typing can account for a difference.
    const QString before = mDriver->field(name.constData())->text();
    mDriver->type(name.constData(), text);
    // The refusal on the field's own line, the field as it was.
    QCOMPARE(labelText(name + "Refusal"), QStringLiteral("Error ") + sentence);
    QCOMPARE(mDriver->field(name.constData())->text(), before);
    // Both values are checked whichever field was typed in: 14.99 as a pressure must leave 29.92
    // and also the humidity of 0.
    QCOMPARE(mDriver->shot().mPressure, 29.92);
    QCOMPARE(mDriver->shot().mHumidity, 0.0);
}

// In hPa to a tenth and metres: 23.1 inHg is 782.256 hPa; 6700 ft is 2042 m.
void TestAirWindow::metricUnits()
{
    mDriver->chooseAltitude(7);
    mDriver->type("mEditTemp", QStringLiteral("30"));
    open();
    choose(AirPressure::Station);
    mDriver->type("mEditPressure", QStringLiteral("23.1"));
    // Switched with a value already entered, to show that the text is converted: 23.1 * 33.86389 =
    // 782.256, shown as 782.3.
    mDriver->widget<QAction>("mActMetricUnits")->trigger();
    QCOMPARE(mDriver->field("mEditPressure")->text(), QStringLiteral("782.3"));
    QCOMPARE(mDriver->field("mEditPressure")->statusTip(),
        QStringLiteral("Air pressure, in hectopascals, 508 to 1100.5"));
    QCOMPARE(labelText("mDensityAltitude"), QStringLiteral("2042 m"));
    mDriver->type("mEditPressure", QStringLiteral("1100.6"));
    QCOMPARE(labelText("mEditPressureRefusal"),
        QStringLiteral("Error Pressure must be less than 1100.5 hPa."));
    mDriver->type("mEditPressure", QStringLiteral("1013.2"));
    // The shot keeps inHg whatever unit is typed: 1013.2 hPa is stored as about 29.9198.
    QCOMPARE(mDriver->shot().mPressure, 1013.2 / 33.86389);
}

QTEST_MAIN(TestAirWindow)
#include "tst_airwindow.moc"
