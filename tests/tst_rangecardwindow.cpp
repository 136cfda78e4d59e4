/*
 * Drives the application's main window through Qt Test and checks the range card dialog that opens
 * from it. A WindowDriver owns the window and is built anew before a test and dropped after it, so
 * the tests share no window state. A test opens the dialog with openCard(), types into its fields
 * with typeInto(), and then reads back the card, the labels or a saved file. Save and print block
 * in a modal dialog, so whenModal() has to be called before the click that opens one.
 */
#include "filedialoganswer.h"
#include "filesizelimit.h"
#include "rangecard.h"
#include "rangecarddialog.h"
#include "readfile.h"
#include "windowdriver.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Answers the next modal dialog, once it is up, by the handler.
void whenModal(const std::function<void(QWidget *)> &handler)
{
    // The timer has no parent and lives on after this function returns, until it has found a
    // dialog; the handler is copied into it. What the handler captures by reference must therefore
    // still exist when the dialog comes up. The callers manage this by clicking in the same scope,
    // as the click returns once the dialog has closed.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handler] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Stopped before the handler runs, as a handler that lets events through would
            // otherwise be called again for the same dialog. The deletion is deferred because the
            // timer is still emitting its signal here.
            poll->stop();
            poll->deleteLater();
            handler(dialog);
        }
    });
    poll->start(10);
}

// Types into a spin box as a user does, then leaves it with Tab.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    // Focus comes first, so that the closing Tab has a field to leave. That departure is what
    // makes a spin box emit editingFinished; text typed without it can stay an unfinished edit,
    // which closingWhileTypingRunsNoHandler() makes use of.
    box->setFocus(Qt::TabFocusReason);
    // In a spin box this selects the number without its suffix, so Delete clears the old value and
    // a " yd" or " m" stays in place.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

// Gives the distances as text, so that a test can write the expected row of numbers as one short
// list.
QStringList distancesOf(const RangeCard &card)
{
    QStringList distances;
    for (const CardRow &row : card.rows)
        distances << QString::number(row.distance);
    return distances;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() once at the
// start and init() and cleanup() around every test and every data row. A slot whose name ends in
// _data fills the table for the test of the same name.
class TestRangeCardWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dataMenuOpensThePreview();
    void previewFollowsTheStoredShot();
    void distancesAndClicksRedrawTheCard();
    void refusedDistancesClearThePreview();
    void summaryTakesItsZoneAndFloor();
    void saveTakesTheChosenType();
    void failedSaveNamesTheFile();
    void printOpensThePrintDialog();
    void closingWhileTypingRunsNoHandler();
    void followsASwitchOfUnits();
    void typedValueComesBackAfterTwoSwitches_data();
    void typedValueComesBackAfterTwoSwitches();
    void distancesReadAsOneRow();

private:
    // The dialog returned is a descendant of the main window, so the pointer is dead once mDriver
    // is reset.
    RangeCardDialog *openCard() const;
    std::unique_ptr<WindowDriver> mDriver;
};

void TestRangeCardWindow::initTestCase()
{
    // The units' choice goes to a test directory, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRangeCardWindow::init()
{
    // Cleared before the window is made, so that a window starts in imperial units.
    // typedValueComesBackAfterTwoSwitches() ends in metric ones, and a choice it left behind would
    // upset the values the other tests expect.
    QSettings().remove(QLatin1String(Vellaro::kMetricUnitsKey));
    mDriver = std::make_unique<WindowDriver>();
}

void TestRangeCardWindow::cleanup()
{
    // Runs after a failed test too. Where the test has already reset the driver, this second reset
    // does nothing.
    mDriver.reset();
}

RangeCardDialog *TestRangeCardWindow::openCard() const
{
    // Goes through the menu's action, as a user would, and finds the dialog by its object name.
    // Without such a dialog the result is null, and a second call while it is open gives the same
    // dialog.
    mDriver->widget<QAction>("mActShowRangeCard")->trigger();
    QApplication::processEvents();
    return mDriver->window->findChild<RangeCardDialog *>(QStringLiteral("rangeCardDialog"));
}

void TestRangeCardWindow::dataMenuOpensThePreview()
{
    // Last in the Data menu, after a separator.
    const QList<QAction *> data = mDriver->widget<QMenu>("menuMake_Force_Table")->actions();
    const QAction *card = mDriver->widget<QAction>("mActShowRangeCard");
    QCOMPARE(data.last(), card);
    QVERIFY(data[data.size() - 2]->isSeparator());
    QCOMPARE(card->text(), QStringLiteral("Range Card\u2026"));
    QVERIFY(!card->statusTip().isEmpty());

    RangeCardDialog *dialog = openCard();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // The main window goes on taking input with the preview open.
    mDriver->type("mEditVelocity", QStringLiteral("1500"));
    QCOMPARE(mDriver->shot().mMuzzleVelocity, 1500.0);
    QCOMPARE(dialog->card().title, QStringLiteral("Range Card"));
    // From 25 to 300 in steps of 25 is 275 / 25 + 1 = 12 rows.
    QCOMPARE(distancesOf(dialog->card()),
        QStringList(
            { "25", "50", "75", "100", "125", "150", "175", "200", "225", "250", "275", "300" }));
    const QPixmap preview = dialog->findChild<QLabel *>(QStringLiteral("mPreview"))->pixmap();
    QVERIFY(!preview.isNull());
    // The page as it prints: twelve rows read larger across a landscape page.
    QVERIFY(preview.width() > preview.height());
    // Opened again, the same preview comes to the front.
    QCOMPARE(openCard(), dialog);
}

void TestRangeCardWindow::previewFollowsTheStoredShot()
{
    RangeCardDialog *dialog = openCard();
    // Copied out as a number, because the card is replaced when the velocity changes.
    const double before = dialog->card().rows[0].shown.speed;
    mDriver->type("mEditVelocity", QStringLiteral("1800"));
    mDriver->type("mEditWind", QStringLiteral("10"));
    // Faster, and blown to one side: the sight goes left.
    QVERIFY(dialog->card().rows[0].shown.speed > before);
    QVERIFY(dialog->card().rows.last().windageMoa < 0);
}

void TestRangeCardWindow::distancesAndClicksRedrawTheCard()
{
    RangeCardDialog *dialog = openCard();
    typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("mTo")), QStringLiteral("100"));
    typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("mStep")), QStringLiteral("10"));
    typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("mFrom")), QStringLiteral("50"));
    // From 50 to 100 in steps of 10 is 50 / 10 + 1 = 6 rows, both ends included.
    QCOMPARE(distancesOf(dialog->card()), QStringList({ "50", "60", "70", "80", "90", "100" }));
    QVERIFY(!dialog->card().clicks);

    auto *unit = dialog->findChild<QComboBox *>(QStringLiteral("mClickUnit"));
    auto *value = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("mClickValue"));
    // With no click unit chosen the click value has no meaning, so its field is off and the card
    // carries no clicks. Choosing a unit has to change both.
    QVERIFY(!value->isEnabled());
    unit->setCurrentIndex(unit->findText(QStringLiteral("mil")));
    QVERIFY(value->isEnabled());
    QCOMPARE(value->value(), 0.1); // a mil sight's usual click
    QVERIFY(dialog->card().clicks);
    // Kept before the click value changes, to compare with the count on the redrawn card.
    const double tenths = *dialog->card().rows.last().elevationClicks;
    typeInto(value, QStringLiteral("0.2"));
    // The count is the elevation in mils over the click's size, to the nearest whole click: 3.3
    // mils at 0.2 would be 16.5, so 17. It is worked out from the new card's own row, so it holds
    // whatever the shot.
    QCOMPARE(*dialog->card().rows.last().elevationClicks,
        std::round(dialog->card().rows.last().elevationMils / 0.2));
    // Clicks twice as large must give fewer of them. The absolute values make this hold for a
    // sight that goes down as well as up.
    QVERIFY(std::abs(*dialog->card().rows.last().elevationClicks) < std::abs(tenths));
}

void TestRangeCardWindow::refusedDistancesClearThePreview()
{
    // A refusal leaves no card of other distances in view, not even when the
    // shot changes meanwhile.
    RangeCardDialog *dialog = openCard();
    const auto *preview = dialog->findChild<QLabel *>(QStringLiteral("mPreview"));
    QVERIFY(!preview->pixmap().isNull());
    // From 25 to 300 in steps of 5 is 275 / 5 + 1 = 56 rows, over the limit of 30 that the message
    // names.
    typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("mStep")), QStringLiteral("5"));
    const auto *message = dialog->findChild<QLabel *>(QStringLiteral("mMessage"));
    QCOMPARE(message->text(),
        QStringLiteral("<b>Error</b> A card holds at most 30 rows; these distances give 56."));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("mPrint"))->isEnabled());
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("mSave"))->isEnabled());
    QVERIFY(preview->pixmap().isNull());
    QVERIFY(dialog->card().rows.isEmpty());
    mDriver->type("mEditVelocity", QStringLiteral("1500"));
    QVERIFY(preview->pixmap().isNull());
    QVERIFY(dialog->card().rows.isEmpty());
    QCOMPARE(message->text(),
        QStringLiteral("<b>Error</b> A card holds at most 30 rows; these distances give 56."));
    // Starting at 160 gives 140 / 5 + 1 = 29 rows, just inside the limit, so the card comes back
    // and the message is emptied.
    typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("mFrom")), QStringLiteral("160"));
    QCOMPARE(message->text(), QString());
    QVERIFY(!preview->pixmap().isNull());
    QCOMPARE(dialog->card().rows.size(), 29);
    // The velocity was typed while the distances were refused. The first card after that must show
    // it, so a refusal may hold back the drawing but not the shot.
    QVERIFY(dialog->card().facts.value(0).contains(QStringLiteral("1500 ft/s")));
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("mSave"))->isEnabled());
}

void TestRangeCardWindow::summaryTakesItsZoneAndFloor()
{
    RangeCardDialog *dialog = openCard();
    // The field holds the zone's full height and the summary gives half of it to either side: 6 in
    // reads as ±3.0 in, and the 10 typed below as ±5.0 in.
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("\u00b13.0 in")));
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("500 ft\u00b7lb")));
    typeInto(dialog->findChild<QDoubleSpinBox *>(QStringLiteral("mZone")), QStringLiteral("10"));
    typeInto(dialog->findChild<QDoubleSpinBox *>(QStringLiteral("mEnergy")), QStringLiteral("300"));
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("\u00b15.0 in")));
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("It keeps 300 ft\u00b7lb")));
}

void TestRangeCardWindow::saveTakesTheChosenType()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RangeCardDialog *dialog = openCard();
    // Typed without an extension, the name takes the chosen type's.
    whenModal([&dir](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        QVERIFY(files);
        files->selectNameFilter(QStringLiteral("Rows, tab-separated (*.tsv)"));
        QVERIFY(typeFileName(files, dir.filePath(QStringLiteral("card"))));
        // Accepted from the event loop, after this handler has returned, so the dialog doesn't
        // close while it is still being filled in. With the dialog as context, the call is dropped
        // if the dialog goes first.
        QTimer::singleShot(0, files, &QDialog::accept);
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mSave")), Qt::LeftButton);
    // The click has run the whole save, dialog included, so the file can be read at once. Its name
    // shows that the chosen filter added the extension.
    const QByteArray tsv = readFile(dir.filePath(QStringLiteral("card.tsv")));
    QCOMPARE(tsv, rangeCardTsv(dialog->card().rows, false, false, UnitSystem::Imperial));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("mMessage"))->text(),
        QStringLiteral("Saved ") + dir.filePath(QStringLiteral("card.tsv")));
}

// As the pane says it, the name in quotes.
void TestRangeCardWindow::failedSaveNamesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RangeCardDialog *dialog = openCard();
    const QString name = dir.filePath(QStringLiteral("card.tsv"));
    whenModal([&name](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        QVERIFY(files);
        files->selectNameFilter(QStringLiteral("Rows, tab-separated (*.tsv)"));
        QVERIFY(typeFileName(files, name));
        QTimer::singleShot(0, files, &QDialog::accept);
    });
    {
        // Less than the rows' header line.
        const FileSizeLimit limit(50);
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("mSave")), Qt::LeftButton);
    }
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("mMessage"))->text(),
        "<b>Error</b> Could not write '" + name + "': File too large");
}

void TestRangeCardWindow::printOpensThePrintDialog()
{
    RangeCardDialog *dialog = openCard();
    QString opened;
    whenModal([&opened](QWidget *modal) {
        // Another kind of modal dialog is closed as well but leaves the title empty, so the test
        // then fails at its last check instead of hanging in the click.
        if (qobject_cast<QPrintDialog *>(modal))
            opened = modal->windowTitle();
        QTimer::singleShot(0, modal, &QWidget::close);
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("mPrint")), Qt::LeftButton);
    QVERIFY(!opened.isEmpty());
}

void TestRangeCardWindow::closingWhileTypingRunsNoHandler()
{
    // The window goes while a distance is half typed: the box's focus leaves
    // as the dialog is torn down, and nothing may run on what is left of it.
    RangeCardDialog *dialog = openCard();
    auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("mTo"));
    to->setFocus(Qt::TabFocusReason);
    to->selectAll();
    // No Tab follows, so the edit is still open when the window goes.
    QTest::keyClicks(to, QStringLiteral("15"));
    // Nothing is compared afterwards: a handler that ran on the half-destroyed dialog would show
    // as a crash. The pointers above are dead from here on.
    mDriver.reset();
}

void TestRangeCardWindow::followsASwitchOfUnits()
{
    RangeCardDialog *dialog = openCard();
    auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("mTo"));
    auto *zone = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("mZone"));
    auto *energy = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("mEnergy"));
    // The floor is typed and the zone is left at its first value, so that the switch is seen to
    // treat the two differently.
    typeInto(energy, QStringLiteral("300"));
    QAction *metric = mDriver->widget<QAction>("mActMetricUnits");
    metric->trigger();
    // The distances keep their numbers in metres; a first value takes the
    // metric first value, a value of the user's own is converted: 300 ft-lb
    // is 406.7 J.
    QCOMPARE(to->suffix(), QStringLiteral(" m"));
    QCOMPARE(to->value(), 300);
    QCOMPARE(zone->suffix(), QStringLiteral(" cm"));
    QCOMPARE(zone->value(), 15.0);
    QCOMPARE(energy->suffix(), QStringLiteral(" J"));
    QCOMPARE(energy->value(), 407.0);
    const RangeCard &card = dialog->card();
    QCOMPARE(card.units, UnitSystem::Metric);
    QCOMPARE(
        card.facts.value(2), QStringLiteral("Sighted in at 46 m, the sight 2.5 cm above the bore"));
    QVERIFY2(card.pointBlank.contains(QStringLiteral("\u00b17.5 cm")), qPrintable(card.pointBlank));
    QVERIFY2(
        card.pointBlank.contains(QStringLiteral("It keeps 407 J")), qPrintable(card.pointBlank));
    // Its rows are the metric pane's.
    mDriver->fire();
    const QStringList pane = mDriver->paneText().split(QLatin1Char('\n'));
    // The trailing space in the pattern ends the number, and the seven leading ones fill its
    // ten-wide column, so the line found is the one for 100 m.
    const auto at100 = std::find_if(pane.cbegin(), pane.cend(),
        [](const QString &line) { return line.startsWith(QStringLiteral("       100 ")); });
    QVERIFY(at100 != pane.cend());
    const QStringList row = at100->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The distances are 25, 50, 75, 100, so 100 m is the row at index 3.
    const QStringList texts = cardRowTexts(card.rows[3], false);
    QCOMPARE(texts[0], QStringLiteral("100"));
    // The card and the pane order their columns differently: the card's texts 1, 7 and 8 must
    // equal the pane's columns 3, 1 and 2, counted from 0.
    QCOMPARE(
        QStringList({ texts[1], texts[7], texts[8] }), QStringList({ row[3], row[1], row[2] }));

    // And back: yards, inches and ft-lb, the floor the user's 300 again.
    metric->trigger();
    QCOMPARE(to->suffix(), QStringLiteral(" yd"));
    QCOMPARE(zone->value(), 6.0);
    QCOMPARE(energy->value(), 300.0);
    QCOMPARE(dialog->card().units, UnitSystem::Imperial);
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("\u00b13.0 in")));
    QVERIFY(dialog->card().pointBlank.contains(QStringLiteral("It keeps 300 ft\u00b7lb")));
}

void TestRangeCardWindow::typedValueComesBackAfterTwoSwitches_data()
{
    // Typed in metric units, shown converted in imperial ones, and back as
    // typed: 15.1 cm is 5.94 in, shown 5.9, which would come back as 14.99,
    // shown 15.0; 1000 J is 737.56 ft-lb, shown 738, which would come back
    // as 1000.59, shown 1001.
    QTest::addColumn<QString>("box");
    // The typed text is kept beside its number, because the test also checks how the field writes
    // the value when it comes back.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("metric");
    QTest::addColumn<double>("imperial");
    QTest::newRow("a zone of 15.1 cm") << "mZone"
                                       << "15.1" << 15.1 << 5.9;
    QTest::newRow("a floor of 1000 J") << "mEnergy"
                                       << "1000" << 1000.0 << 738.0;
}

void TestRangeCardWindow::typedValueComesBackAfterTwoSwitches()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, metric);
    QFETCH(double, imperial);
    RangeCardDialog *dialog = openCard();
    auto *units = mDriver->widget<QAction>("mActMetricUnits");
    // The first switch goes to metric, where the value is typed; the second shows it converted,
    // and the third must bring it back as typed instead of converting the rounded imperial figure.
    units->trigger();
    auto *field = dialog->findChild<QDoubleSpinBox *>(box);
    typeInto(field, typed);
    QCOMPARE(field->value(), metric);
    units->trigger();
    QCOMPARE(field->value(), imperial);
    units->trigger();
    QCOMPARE(field->value(), metric);
    // The text is checked as well as the number: "15.1 cm" and "1000 J", with no added decimals or
    // group separators.
    QCOMPARE(field->text(),
        QStringLiteral("%1 %2").arg(
            typed, box == QLatin1String("mZone") ? QStringLiteral("cm") : QStringLiteral("J")));
}

void TestRangeCardWindow::distancesReadAsOneRow()
{
    // "25 to 300 every 25", left to right on one line.
    RangeCardDialog *dialog = openCard();
    // The layout has placed its widgets for certain once the window is shown; before that their
    // geometry can't be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The words between the boxes are found by the text they show. A word that is missing gives
    // null, which is caught below before its geometry is read.
    const auto word = [dialog](const QString &text) -> QWidget * {
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    const QList<QWidget *> row { dialog->findChild<QSpinBox *>(QStringLiteral("mFrom")),
        word(QStringLiteral("to")), dialog->findChild<QSpinBox *>(QStringLiteral("mTo")),
        word(QStringLiteral("every")), dialog->findChild<QSpinBox *>(QStringLiteral("mStep")) };
    QVERIFY(!row.contains(nullptr));
    for (qsizetype index = 1; index < row.size(); ++index) {
        const QRect left = row[index - 1]->geometry();
        const QRect right = row[index]->geometry();
        // QRect::right() is the last column inside the widget, so neighbours that touch still pass
        // and an overlap of one pixel fails. The positions are relative to the parent, so the
        // comparison needs widgets that share one.
        QVERIFY2(left.right() < right.left(), qPrintable(QString::number(index)));
        QCOMPARE(left.center().y(), right.center().y());
    }
}

// These tests need a full QApplication, which QTEST_MAIN creates when the widgets module is in
// use. The moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRangeCardWindow)
#include "tst_rangecardwindow.moc"
