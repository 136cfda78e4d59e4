/*
 * Drives the main window as a user would and checks what it shows: menus, widget tree, layouts,
 * status tips, tab order and start values, then the text and chart that firing produces. Qt Test
 * calls init() before each test function and data row, so a test starts from a window of its own,
 * held in mDriver; the two tests that set another locale build a second driver under it. Input
 * goes in through the driver or the window's actions, and results are read from widgets found by
 * object name, from the pane's text, or from the driver's shot and flight. A slot ending in _data
 * fills the rows that the slot of the same name fetches.
 */
#include "chartwindow.h"
#include "defaulttable.h"
#include "report.h"
#include "windowdriver.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>

// Qt Test finds the tests through the meta-object: private slots run in the order declared, except
// init() and the _data slots, which it calls around them. A helper such as showChart() must
// therefore stay out of the slots section, or it would be taken for a test.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void titleSizeAndMenu();
    void widgetTree_data();
    void widgetTree();
    void layouts_data();
    void layouts();
    void sizes();
    void statusTips_data();
    void statusTips();
    void tabOrder();
    void altitudeList();
    void startState_data();
    void startState();
    void defaultShotTable_data();
    void defaultShotTable();
    void firingTwiceGivesTheSameText();
    void firingClearsEarlierMessages();
    void errorLineShowsErrorInBold();
    void chartMenuShowsOneWindow();
    void firedShotsAreCharted_data();
    void firedShotsAreCharted();

private:
    // Returns the chart window after choosing its menu entry, or null when none came up. The main
    // window owns it, so the pointer is good only until init() replaces the driver.
    ChartWindow *showChart() const;

    // Replaced before each test. The test object is destroyed before the application object in
    // QTEST_MAIN, so the last window still goes while the application exists.
    std::unique_ptr<WindowDriver> mDriver;
};

void TestWindow::init()
{
    // Must come before the driver is built, as startState() and defaultShotTable() leave a German
    // or French default behind them and the window is to be built under the C locale.
    QLocale::setDefault(QLocale::c());
    mDriver = std::make_unique<WindowDriver>();
}

void TestWindow::titleSizeAndMenu()
{
    Vellaro &window = *mDriver->window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Vellaro Simulator"));
    QCOMPARE(window.objectName(), QStringLiteral("VellaroClass"));
    QCOMPARE(window.size(), QSize(660, 420));
    const QList<QAction *> menus = window.menuBar()->actions();
    // "Data", then "Loads" beside it, then "Settings" (tst_language) and
    // "Help" (tst_helpwindow).
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus[0]->text(), QStringLiteral("Data"));
    const QList<QAction *> entries = menus[0]->menu()->actions();
    // Then the hit probability, checked in tst_hitprobabilitywindow, a
    // separator, the two models and the point-mass settings, checked in
    // tst_models, the air's window, checked in tst_airwindow, the units'
    // choice after another, and the range card after a third, checked in
    // tst_rangecardwindow.
    QCOMPARE(entries.size(), 13);
    // The 13 entries add up as three checked here (0 to 2), hit probability (3), a separator (4),
    // two models (5, 6), point-mass settings (7), the air (8), this separator (9), the units (10),
    // a separator (11) and the range card (12). An entry inserted earlier shifts these indexes.
    QVERIFY(entries[9]->isSeparator());
    QCOMPARE(entries[10]->text(), QStringLiteral("Metric Units"));
    QCOMPARE(entries[10]->objectName(), QStringLiteral("mActMetricUnits"));
    QVERIFY(entries[10]->isCheckable());
    QCOMPARE(entries[0]->text(), QStringLiteral("Show Force Data"));
    QCOMPARE(entries[0]->objectName(), QStringLiteral("mActShowForce"));
    QCOMPARE(entries[0]->parent(), &window);
    QCOMPARE(entries[1]->text(), QStringLiteral("Show Trajectory Chart"));
    QCOMPARE(entries[1]->objectName(), QStringLiteral("mActShowChart"));
    QCOMPARE(entries[1]->statusTip(),
        QStringLiteral("Plot the path, drift and speed of the shots fired"));
    QCOMPARE(entries[1]->parent(), &window);
    QCOMPARE(entries[2]->text(), QString::fromUtf8("Point-Blank Range\u2026"));
    QCOMPARE(entries[2]->objectName(), QStringLiteral("mActShowPointBlank"));
    QCOMPARE(entries[2]->statusTip(),
        QStringLiteral("Where to sight in for a vital zone, and how far to shoot"));
    QCOMPARE(entries[2]->parent(), &window);

    QCOMPARE(menus[1]->text(), QStringLiteral("Loads"));
    const QList<QAction *> loads = menus[1]->menu()->actions();
    // One row per menu entry, in menu order: text, object name, status tip. An empty row stands
    // for a separator.
    const QList<QStringList> expected {
        { "Save Load\u2026", "mActSaveLoad", "Keep the stored values and the model under a name" },
        { "Open Load\u2026", "mActOpenLoad", "Enter a saved load's values in the fields" },
        {},
        { "Export\u2026", "mActExportLoads", "Write every saved load to a file to share" },
        { "Import\u2026", "mActImportLoads", "Add the loads of a shared file to the book" },
    };
    // Compared first because the loop indexes both lists with the same number; a failure returns
    // here, before an index could run past the shorter one.
    QCOMPARE(loads.size(), expected.size());
    for (int i = 0; i < loads.size(); ++i) {
        QCOMPARE(loads[i]->isSeparator(), expected[i].isEmpty());
        // A separator's row has no strings, so reading element 0 of it would be out of range.
        if (expected[i].isEmpty())
            continue;
        QCOMPARE(loads[i]->text(), expected[i][0]);
        QCOMPARE(loads[i]->objectName(), expected[i][1]);
        QCOMPARE(loads[i]->statusTip(), expected[i][2]);
        QCOMPARE(loads[i]->parent(), &window);
    }
}

void TestWindow::widgetTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    // The name serves twice, as the title of the data row and as the object name to look up, so a
    // failure names the widget at fault.
    const auto row
        = [](const char *name, const char *className, const char *parent, const char *text) {
              QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                                  << QString::fromLatin1(parent) << QString::fromLatin1(text);
          };
    row("centralWidget", "QWidget", "VellaroClass", "");
    row("menuBar", "QMenuBar", "VellaroClass", "");
    row("statusBar", "QStatusBar", "VellaroClass", "");
    row("menuMake_Force_Table", "QMenu", "menuBar", "Data");
    row("groupBox", "QGroupBox", "centralWidget", "Conditions");
    row("groupBox_2", "QGroupBox", "centralWidget", "Results");
    row("label", "QLabel", "groupBox", "Caliber:");
    row("label_2", "QLabel", "groupBox", "Weight:");
    row("label_3", "QLabel", "groupBox", "Muzzle Velocity:");
    row("label_4", "QLabel", "groupBox", "Sight Height:");
    row("label_5", "QLabel", "groupBox", "Sighting Distance:");
    row("label_6", "QLabel", "groupBox", "Cross Wind:");
    row("label_7", "QLabel", "groupBox", "Altitude:");
    row("label_8", "QLabel", "groupBox", "Temperature:");
    row("mEditCaliber", "QLineEdit", "groupBox", "0.50");
    row("mEditWeight", "QLineEdit", "groupBox", "187.5");
    row("mEditVelocity", "QLineEdit", "groupBox", "1400");
    row("mEditSight", "QLineEdit", "groupBox", "1.0");
    row("mEditAim", "QLineEdit", "groupBox", "50");
    row("mEditWind", "QLineEdit", "groupBox", "0");
    row("mAltitude", "QComboBox", "groupBox", "Sea Level");
    row("mEditTemp", "QLineEdit", "groupBox", "70");
    row("mRunSimulation", "QPushButton", "groupBox", "FIRE!");
    row("mCreateFile", "QCheckBox", "groupBox", "Create Data File");
    // The scroll area's own viewport sits between it and its contents.
    row("scrollArea", "QScrollArea", "groupBox_2", "");
    row("scrollAreaWidgetContents", "QWidget", "qt_scrollarea_viewport", "");
    row("mShowResults", "QTextBrowser", "scrollAreaWidgetContents", "");
}

void TestWindow::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    // Searches the whole tree below the window, not just its direct children, so the row's parent
    // name has to be checked separately.
    auto *widget = mDriver->window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->parent());
    QCOMPARE(widget->parent()->objectName(), parentName);
    // Stays null for classes with no branch below, such as QScrollArea or QTextBrowser. A null
    // QString equals an empty one, which is why their rows expect "". The QAbstractButton branch
    // serves both the push button and the check box.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        shown = group->title();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        shown = combo->currentText();
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        shown = menu->title();
    QCOMPARE(shown, text);
}

void TestWindow::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner"); // the widget it is installed on, or empty
    QTest::addColumn<int>("margin");
    const auto row = [](const char *name, const char *owner, int margin) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(owner) << margin;
    };
    // The four layouts installed on a widget carry a margin of 11; the nested ones below have 0,
    // so that margins do not add up at each level of nesting.
    row("horizontalLayout_11", "centralWidget", 11);
    row("verticalLayout_5", "groupBox", 11);
    row("verticalLayout_3", "groupBox_2", 11);
    row("verticalLayout_2", "scrollAreaWidgetContents", 11);
    for (const char *nested :
        { "verticalLayout", "horizontalLayout", "horizontalLayout_2", "horizontalLayout_3",
            "horizontalLayout_4", "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_10",
            "horizontalLayout_9", "verticalLayout_4", "horizontalLayout_7", "horizontalLayout_8" })
        row(nested, "", 0);
}

void TestWindow::layouts()
{
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(int, margin);
    auto *layout = mDriver->window->findChild<QLayout *>(name);
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
    // For a nested layout parentWidget() gives the widget of the layout around it, so it would not
    // tell where the layout itself sits; those rows leave the owner empty and skip this check.
    if (!owner.isEmpty())
        QCOMPARE(layout->parentWidget()->objectName(), owner);
}

void TestWindow::sizes()
{
    // QWIDGETSIZE_MAX is Qt's value for no limit, so only the width is capped here, and the height
    // stays free.
    QCOMPARE(mDriver->widget("groupBox")->maximumSize(), QSize(250, QWIDGETSIZE_MAX));
    for (const char *name : { "mEditCaliber", "mEditWeight", "mEditVelocity", "mEditSight",
             "mEditAim", "mEditWind", "mEditTemp" }) {
        QWidget *edit = mDriver->widget(name);
        QCOMPARE(edit->maximumSize(), QSize(60, QWIDGETSIZE_MAX));
        QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // The maximum above is only a setting; this looks at the width the layout really gave the
        // field.
        QVERIFY(edit->width() <= 60);
    }
    QCOMPARE(mDriver->widget("mAltitude")->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(mDriver->widget<QScrollArea>("scrollArea")->widgetResizable());

    // Widening gives every extra pixel to the results.
    mDriver->window->resize(1400, 800);
    // The layout answers a resize through events; without handling them here the widths below
    // could still be those of the smaller window.
    QApplication::processEvents();
    QCOMPARE(mDriver->widget("groupBox")->width(), 250);
    // Of 1400 pixels, two margins of 11, a spacing of 6 and the 250 of the conditions group leave
    // 1122. The two layouts around the pane take 44 more in margins, which still leaves it over
    // 1000.
    QVERIFY(mDriver->widget("groupBox_2")->width() > 1000);
    QVERIFY(mDriver->pane()->width() > 1000);
    QVERIFY(mDriver->pane()->height() > 600);
    // The button and the box stay packed at the top left of their group.
    QVERIFY(mDriver->widget("mRunSimulation")->x() < 30);
    QVERIFY(mDriver->widget("mCreateFile")->y() < 400);
}

void TestWindow::statusTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    const auto row = [](const char *name, const char *tip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(tip);
    };
    row("mEditCaliber", "Caliber, in inches");
    row("mEditWeight", "Weight, in grains");
    row("mEditVelocity", "MV in fps");
    row("mEditSight", "Top of front sight above bore center in inches");
    row("mEditAim", "Sight-in distance, in yards");
    row("mEditWind", "Cross wind in mph");
    row("mEditTemp", "Air temperature, in degrees Fahrenheit");
    row("mRunSimulation", "Click to start simulation");
    row("mCreateFile", "Create a file for a spreadsheet");
    // The one control without a tip: its row checks that the message becomes empty, although the
    // pointer comes from a field that has one.
    row("mAltitude", "");
}

void TestWindow::statusTips()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QWidget *widget = mDriver->widget(qPrintable(name));
    QCOMPARE(widget->statusTip(), tip);
    // Pointing at the control shows its tip in the status bar.
    QStatusBar *bar = mDriver->window->statusBar();
    // A tip appears when the pointer enters a widget. Starting from another field makes the second
    // move an entry, wherever the pointer was left before.
    QTest::mouseMove(mDriver->widget("mEditWeight"));
    QTest::mouseMove(widget);
    // The mouse events may be handled after mouseMove() returns, so this keeps trying until the
    // text matches or the time runs out.
    QTRY_COMPARE(bar->currentMessage(), tip);
}

void TestWindow::tabOrder()
{
    const QStringList expected { "mEditCaliber", "mEditWeight", "mEditVelocity", "mEditSight",
        "mEditAim", "mEditWind", "mAltitude", "mEditTemp", "mRunSimulation", "mCreateFile" };
    mDriver->focus(mDriver->widget("mEditCaliber"));
    QStringList visited { QApplication::focusWidget()->objectName() };
    // Bounded by the number of names, not by reaching the last one: if the order is wrong or goes
    // in a circle, nine Tab presses still end the loop and the comparison reports the difference.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // Passing through the fields stored nothing and reported nothing.
    QVERIFY(mDriver->paneText().isEmpty());
}

void TestWindow::altitudeList()
{
    auto *list = mDriver->widget<QComboBox>("mAltitude");
    const QStringList labels { "Sea Level", "1000", "2000", "3000", "4000", "5000", "6000", "7000",
        "8000", "9000", "10000", "12000", "14000", "16000" };
    QCOMPARE(list->count(), labels.size());
    QCOMPARE(list->currentIndex(), 0);
    for (int index = 0; index < labels.size(); ++index) {
        QCOMPARE(list->itemText(index), labels[index]);
        // The first label is not a number, so its height is given here as 0; the others are read
        // from their own text, index 10 giving "10000" and so 10000 feet.
        const double feet = index == 0 ? 0 : labels[index].toDouble();
        QCOMPARE(list->itemData(index).toDouble(), feet);
    }
}

void TestWindow::startState_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

void TestWindow::startState()
{
    QFETCH(QString, locale);
    // Set before the driver below is made; the one from init() was already built under the C
    // locale and would prove nothing.
    QLocale::setDefault(QLocale(locale));
    WindowDriver driver; // built under the locale
    const QList<QPair<const char *, const char *>> fields { { "mEditCaliber", "0.50" },
        { "mEditWeight", "187.5" }, { "mEditVelocity", "1400" }, { "mEditSight", "1.0" },
        { "mEditAim", "50" }, { "mEditWind", "0" }, { "mEditTemp", "70" } };
    for (const auto &[name, text] : fields) {
        QCOMPARE(driver.field(name)->text(), QString::fromLatin1(text));
        // The default texts must not count as typed by the user.
        QVERIFY(!driver.field(name)->isModified());
    }
    // No group separator may slip in: a German format would show "10.000".
    QCOMPARE(driver.widget<QComboBox>("mAltitude")->itemText(10), QStringLiteral("10000"));
    QCOMPARE(driver.shot().air().densityRatio(), 1.0);
    QCOMPARE(driver.shot().mTemperature, 70.0);
    // Nothing has been fired, so there is no flight yet and the pane is empty.
    QVERIFY(driver.flight().mVelocities.isEmpty());
    QVERIFY(driver.paneText().isEmpty());
}

void TestWindow::defaultShotTable_data()
{
    // Columns and rows go to whichever test is being prepared, so calling the other slot directly
    // gives this one the same three locales.
    startState_data();
}

void TestWindow::defaultShotTable()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    WindowDriver driver;
    driver.fire();
    const QStringList lines = driver.paneText().split(QLatin1Char('\n'));
    QCOMPARE(driver.pane()->document()->blockCount(), 136);
    verifyDefaultTable(lines);
    // A failed check inside verifyDefaultTable() returns only from that function; without this the
    // test would carry on with a table already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lines, tableLines(driver.shot(), driver.flight(), driver.units()));

    // Fixed pitch, one line per row, and the pane follows the end of the table
    // as it would after appending line by line.
    QTextBrowser *pane = driver.pane();
    QCOMPARE(pane->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Every heading ends where the numbers under it end.
    const QFontMetricsF metrics(pane->font());
    // Column ends in characters: 10, 21, 32, 43, 54 and 65, the heading "     Yards" filling the
    // first 10. Each line's text up to an end must be as wide in pixels as the heading line's,
    // which a proportional font would not give.
    for (int end = 10; end <= 65; end += 11)
        for (const QString &line : lines)
            QCOMPARE(metrics.horizontalAdvance(line.left(end)),
                metrics.horizontalAdvance(lines[0].left(end)));
    QCOMPARE(pane->lineWrapMode(), QTextEdit::NoWrap);
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
    QCOMPARE(pane->verticalScrollBar()->value(), pane->verticalScrollBar()->maximum());
    // Without this the line above would also hold for a table short enough to need no scrolling,
    // where value and maximum are both 0.
    QVERIFY(pane->verticalScrollBar()->maximum() > 0);
}

void TestWindow::firingTwiceGivesTheSameText()
{
    mDriver->fire();
    const QString first = mDriver->paneText();
    mDriver->fire();
    // Comparing the whole text catches both a second table appended to the first and anything the
    // first shot left behind in the second.
    QCOMPARE(mDriver->paneText(), first);
}

void TestWindow::firingClearsEarlierMessages()
{
    mDriver->type("mEditVelocity", QStringLiteral("fast"));
    // The message is there as soon as the text is entered, before anything is fired; otherwise the
    // checks after firing would have nothing to see cleared.
    QVERIFY(mDriver->paneText().contains(QStringLiteral("MV is not a valid number")));
    mDriver->fire();
    QVERIFY(mDriver->paneText().startsWith(QStringLiteral("     Yards")));
    QVERIFY(!mDriver->paneText().contains(QStringLiteral("Error")));
}

void TestWindow::errorLineShowsErrorInBold()
{
    mDriver->type("mEditCaliber", QStringLiteral("abc"));
    const QTextBlock block = mDriver->pane()->document()->firstBlock();
    QCOMPARE(block.text(), QStringLiteral("Error Caliber is not a valid number"));
    // The iterator steps through runs of text with the same format. The line must split in two,
    // with the space belonging to the plain part; were it all in one format, the first comparison
    // would fail before the iterator is advanced.
    QTextBlock::iterator fragment = block.begin();
    QCOMPARE(fragment.fragment().text(), QStringLiteral("Error"));
    QVERIFY(fragment.fragment().charFormat().font().bold());
    ++fragment;
    QCOMPARE(fragment.fragment().text(), QStringLiteral(" Caliber is not a valid number"));
    QVERIFY(!fragment.fragment().charFormat().font().bold());
}

ChartWindow *TestWindow::showChart() const
{
    // Goes through the menu's action, as a user does, so the window's own choice between making a
    // chart and raising the existing one is what gets tested.
    mDriver->window->findChild<QAction *>(QStringLiteral("mActShowChart"))->trigger();
    return mDriver->window->findChild<ChartWindow *>();
}

void TestWindow::chartMenuShowsOneWindow()
{
    ChartWindow *chart = showChart();
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY(chart->isWindow());
    QVERIFY(!chart->isModal());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Trajectory Chart"));
    // Back in the main window, the menu brings the same window up again.
    mDriver->window->activateWindow();
    // The main window has to be the active one first, or finding the chart active afterwards would
    // not show that the menu brought it up.
    QVERIFY(QTest::qWaitForWindowActive(mDriver->window.get()));
    QCOMPARE(showChart(), chart);
    // findChild() returns a single match and could hide a second chart, hence the count as well.
    QCOMPARE(mDriver->window->findChildren<ChartWindow *>().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(chart));
    // The main window is still usable beside it.
    mDriver->fire();
    QCOMPARE(chart->chart().shots().size(), 1);
}

void TestWindow::firedShotsAreCharted_data()
{
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<QStringList>("velocities");
    QTest::addColumn<QStringList>("names");
    // The first row checks that shots fired before the chart exists are still charted, the second
    // that an open chart takes them up as they come.
    QTest::newRow("two velocities, chart opened after firing")
        << false << QStringList { "1200", "1400" } << QStringList { "1200 ft/s", "1400 ft/s" };
    QTest::newRow("chart opened before firing")
        << true << QStringList { "1000", "1100", "1200" }
        << QStringList { "1000 ft/s", "1100 ft/s", "1200 ft/s" };
}

void TestWindow::firedShotsAreCharted()
{
    QFETCH(bool, openFirst);
    QFETCH(QStringList, velocities);
    QFETCH(QStringList, names);
    if (openFirst)
        showChart();
    for (const QString &velocity : velocities) {
        mDriver->type("mEditVelocity", velocity);
        mDriver->fire();
    }
    ChartWindow *chart = showChart();
    // Compares order as well as text: the shots appear in the order fired, each named by its
    // velocity and unit.
    QCOMPARE(chart->chart().legendNames(), names);
    // The pane shows only the last shot, as before.
    QCOMPARE(mDriver->paneText().split(QLatin1Char('\n')),
        tableLines(mDriver->shot(), mDriver->flight(), mDriver->units()));
}

// Makes the QApplication before the test object, as widgets need one. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
