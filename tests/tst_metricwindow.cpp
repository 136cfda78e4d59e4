/*
 * Drives whole windows through WindowDriver to check that the metric choice changes how values are
 * typed, shown and charted while the shot underneath stays in imperial units. The choice lives in
 * the settings, so it reaches windows created later; init() clears it, and each test then starts
 * in imperial and triggers mActMetricUnits, a toggle, to switch. Modal dialogs are answered by a
 * function queued with whenDialogShows before the action that opens them, since that action
 * returns only once the dialog is closed.
 */
#include "airsettings.h"
#include "chartwindow.h"
#include "fitdialog.h"
#include "loadbook.h"
#include "refusalsentences.h"
#include "unitfields.h"
#include "windowdriver.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

using Typing = QList<QPair<QString, QString>>; // field's object name, text

// Runs once the next modal dialog is up, to fill or read it and press a button.
void whenDialogShows(const std::function<void(QDialog *)> &answer)
{
    // The caller goes on to trigger an action that blocks in the dialog's own event loop, and that
    // loop fires this zero timer. So the answer has to be queued before the trigger, and it is
    // captured by value because this function has returned by then.
    QTimer::singleShot(0, qApp, [answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

} // namespace

// The window's Metric Units choice: fields typed and shown in metric, the
// same shot kept when switching, the choice remembered.
class TestMetricWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsCarryTheFormsTexts();
    void switchingKeepsTheShot();
    void chartFollowsTheUnits();
    void typedInMetric();
    void choiceRemembered();
    void refusals_data();
    void refusals();
    void loadsInTheChosenUnits_data();
    void loadsInTheChosenUnits();
    void fitInMetric();
};

// Runs once, ahead of the first init(), which already removes a key from the settings; the
// redirect has to be in place by then.
void TestMetricWindow::initTestCase()
{
    // The settings go to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMetricWindow::init()
{
    // Runs before each test function and each data row. Without it, a test that ends in metric
    // would make the next window start in metric, and its first trigger would switch to imperial.
    QSettings().remove(QLatin1String(Vellaro::kMetricUnitsKey));
}

// The parameter rows hold the form's object names, labels and status tips in
// both units, as the form shows them, for the form to be built from them.
void TestMetricWindow::rowsCarryTheFormsTexts()
{
    WindowDriver driver;
    QStringList labels;
    // Read once, before any switch, so both passes below look for a field's label among the texts
    // the form had in imperial.
    for (const QLabel *label : driver.window->findChildren<QLabel *>())
        labels.append(label->text());
    // Imperial has to come first: the window starts that way and the action only toggles.
    for (const UnitSystem units : { UnitSystem::Imperial, UnitSystem::Metric }) {
        if (units == UnitSystem::Metric)
            driver.widget<QAction>("mActMetricUnits")->trigger();
        for (const ParameterField &field : parameterFields()) {
            // The measured air's fields are the air window's.
            if (field.takenBy != TakenBy::EveryModel || isMeasuredAirValue(field.parameter))
                continue;
            const QWidget *edit = driver.widget(field.objectName);
            QCOMPARE(edit->statusTip(), parameterStatusTip(field.parameter, units));
            QVERIFY2(labels.contains(QString::fromUtf8(field.label)), field.label);
        }
    }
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
    // 12.70 mm is 0.50 in, and 1400 ft/s × 0.3048 is 426.72, shown as 427. The fields hold rounded
    // text, so they can't be the source for switching back.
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
    // The distance comes back exactly: reading the rounded 27 m back would have given 27 / 0.9144,
    // about 29.53 yards.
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
    // The second shot has added a third entry to the readout, so only the distance and one shot's
    // line are compared.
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
    // The weight was not typed but follows the calibre, in line with a ball's volume: (11.43 /
    // 12.70)³ is 0.729, and 12.15 g × 0.729 is about 8.86 g.
    QCOMPARE(driver.field("mEditWeight")->text(), QStringLiteral("8.86"));
    driver.type("mEditVelocity", QStringLiteral("304.8"));
    QCOMPARE(driver.shot().mMuzzleVelocity, 1000.0);
    driver.type("mEditTemp", QStringLiteral("20"));
    QCOMPARE(driver.shot().mTemperature, 68.0);
    driver.type("mEditAim", QStringLiteral("100"));
    // 100 / 0.9144 is about 109.36132983377, and the value expected is that rounded to nine
    // decimals. QCOMPARE lets doubles differ by about one part in 10^12, too little to take the
    // unrounded quotient for it.
    QCOMPARE(driver.shot().mAimDistance, 109.361329834);
    driver.fire();
    const QStringList lines = driver.paneText().split(QLatin1Char('\n'));
    QCOMPARE(lines[0], QStringLiteral("Metres, metres per second, joules, centimetres, seconds"));
    QVERIFY(lines[1].startsWith(QStringLiteral("    Metres")));
}

void TestMetricWindow::choiceRemembered()
{
    {
        // The inner block destroys this window before the next is built, so the choice has to
        // outlive the window it was made in.
        WindowDriver driver;
        driver.widget<QAction>("mActMetricUnits")->trigger();
    }
    WindowDriver again;
    QVERIFY(again.widget<QAction>("mActMetricUnits")->isChecked());
    QCOMPARE(again.field("mEditCaliber")->text(), QStringLiteral("12.70"));
    QCOMPARE(again.units(), UnitSystem::Metric);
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
    // Copied after the switch and before the typing, so a difference below can come only from the
    // refused text.
    const Shot before = driver.shot();
    driver.type(field.toLatin1().constData(), text);
    QVERIFY2(driver.paneText().endsWith(sentence), qPrintable(driver.paneText()));
    QCOMPARE(driver.shot().mCaliber, before.mCaliber);
}

void TestMetricWindow::loadsInTheChosenUnits_data()
{
    QTest::addColumn<Typing>("typing");       // in metric, each left with Return
    QTest::addColumn<QStringList>("listed");  // calibre, weight and velocity in the Open Load list
    QTest::addColumn<double>("bookVelocity"); // ft/s, worked by hand
    // Nothing is typed here, yet the book must hold 1400 and not 427 / 0.3048, about 1400.92:
    // saving takes the shot's own velocity, not the rounded field text.
    QTest::newRow("defaults") << Typing {} << QStringList { "12.70", "12.15", "427" } << 1400.0;
    // 400 m/s is 1312.3359580052493 ft/s; 100 m is 109.36 yd in the book.
    QTest::newRow("typed in metric")
        << Typing { { "mEditCaliber", "11.43" }, { "mEditWeight", "9.5" },
               { "mEditVelocity", "400" }, { "mEditSight", "2.2" }, { "mEditAim", "100" },
               { "mEditWind", "3.5" }, { "mEditTemp", "5" } }
        << QStringList { "11.43", "9.50", "400" } << 1312.3359580052493;
}

void TestMetricWindow::loadsInTheChosenUnits()
{
    QFETCH(Typing, typing);
    QFETCH(QStringList, listed);
    QFETCH(double, bookVelocity);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bookPath = dir.filePath(QStringLiteral("loads.sqlite"));

    WindowDriver typed;
    typed.window->setLoadBookPath(bookPath);
    typed.widget<QAction>("mActMetricUnits")->trigger();
    // Entries are typed in the row's order. Calibre goes before weight because typing a calibre
    // also changes the weight, which would overwrite the 9.5 g.
    for (const auto &[field, text] : typing)
        typed.type(field.toLatin1().constData(), text);
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("mEditName"))->setText(QStringLiteral("M"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    });
    typed.widget<QAction>("mActSaveLoad")->trigger();
    // Read from the file through a LoadBook of its own, apart from the window that saved it. The
    // check needs both a read that worked and a load found under that name.
    const Outcome<std::optional<Load>> kept = LoadBook(bookPath).find(QStringLiteral("M"));
    QVERIFY(kept.ok() && kept.value());
    QCOMPARE(kept.value()->value(Parameter::MuzzleVelocity), bookVelocity);

    // A window started since, in the remembered metric units, over other values.
    WindowDriver opened;
    opened.window->setLoadBookPath(bookPath);
    // 300 m/s is neither row's velocity, so a match further down has to come from the opened load.
    opened.type("mEditVelocity", QStringLiteral("300"));
    QStringList header;
    QStringList row;
    // Capturing by reference works because the trigger below returns only after the dialog has
    // closed, while both lists are still alive.
    whenDialogShows([&header, &row](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("mLoadList"));
        const QAbstractItemModel *rows = list->model();
        for (int column = 0; column < rows->columnCount(); ++column) {
            header << rows->headerData(column, Qt::Horizontal).toString();
            row << rows->index(0, column).data().toString();
        }
        list->setCurrentIndex(rows->index(0, 0));
        dialog->findChild<QPushButton *>(QStringLiteral("mOpen"))->click();
    });
    opened.widget<QAction>("mActOpenLoad")->trigger();
    QCOMPARE(
        header, (QStringList { "Name", "Caliber (mm)", "Weight (g)", "Velocity (m/s)", "Notes" }));
    QCOMPARE(row, QStringList { "M" } + listed + QStringList { QString() });

    // The same shot as the one typed: every field, and the table it fires.
    for (const char *field : { "mEditCaliber", "mEditWeight", "mEditVelocity", "mEditSight",
             "mEditAim", "mEditWind", "mEditTemp" })
        QCOMPARE(opened.field(field)->text(), typed.field(field)->text());
    // The field shows a rounded distance, so equal texts could hide a difference; the shots'
    // numbers are compared as well.
    QCOMPARE(opened.shot().mAimDistance, typed.shot().mAimDistance);
    typed.fire();
    opened.fire();
    QCOMPARE(opened.paneText(), typed.paneText());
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
    // No whenDialogShows here: the click returns with the fit dialog still open, so the test works
    // on it directly and can switch units under it at the end.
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
        // A line edit selects all its text when focus arrives by Tab, so the keys typed next
        // replace what it held.
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry, QString::fromLatin1(text));
    }
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mFit")), Qt::LeftButton);
    // From an independent run: 320 m/s at 50 m is a form factor of 1.067.
    QCOMPARE(label("mResult"),
        QStringLiteral("Form factor 1.067: the model gives 320 m/s at 50 m, against 320 m/s "
                       "measured."));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mUse")), Qt::LeftButton);
    // The shot takes the factor to the three decimals shown, not a longer fitted value.
    QCOMPARE(driver.shot().mFormFactor, 1.067);

    metric->trigger();
    QCOMPARE(label("mDistanceUnit"), QStringLiteral("yd"));
    QCOMPARE(label("mValueUnit"), QStringLiteral("ft/s"));
}

QTEST_MAIN(TestMetricWindow)
#include "tst_metricwindow.moc"
