/*
 * Drives the simulator's main window as a user would, to test how loads are saved, opened,
 * deleted, imported and exported through a load book in a temporary directory. A test queues
 * handlers for the dialogs it expects and then triggers a menu action. A polling timer hands each
 * dialog that comes to the front to the next handler, while the handlers' clicks wait for the
 * event loop. Results are read from the window's fields, pane and shot, from the book through a
 * LoadBook of the test's own, or from the raw bytes on disk. Handlers have to be queued before the
 * action that opens their dialogs, and cleanup fails a test that leaves one unused or meets an
 * unexpected dialog.
 */
#include "bookedit.h"
#include "defaulttable.h"
#include "filedialoganswer.h"
#include "loadbook.h"
#include "parameters.h"
#include "pointblankwindow.h"
#include "rangecarddialog.h"
#include "readfile.h"
#include "shotdocument.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QQueue>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

using Typing = QList<QPair<QString, QString>>; // field's object name, text

// Answers the window's modal dialogs in the order they come to the front, each
// time with the next of the handlers given: a dialog that comes back to the
// front when a question it asked is answered gets the next handler too. A
// handler must not block: it fills fields and leaves its clicks to
// clickLater, so that a dialog the click opens in turn is answered as well. A
// dialog that comes with no handler left is closed and noted.
class DialogAnswers : public QObject {
public:
    using Handler = std::function<void(QWidget *)>;

    DialogAnswers()
    {
        // The timer goes on firing inside the nested event loop that a modal dialog runs, so poll
        // gets its turn while the triggered action has not yet returned.
        connect(&mPoll, &QTimer::timeout, this, &DialogAnswers::poll);
        mPoll.start(10);
    }
    void add(Handler handler) { mHandlers.enqueue(std::move(handler)); }
    // True once each handler has been started. The click a handler queued may still be waiting at
    // that moment.
    bool allUsed() const { return mHandlers.isEmpty(); }
    const QStringList &unexpected() const { return mUnexpected; }

private:
    // Acts only when the front dialog changes. With a list, its question and the list again, the
    // front changes three times and three handlers are used, though there are only two dialogs.
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == mFront)
            return;
        // Noted before the handler runs, and noted for null too, so that a dialog appearing after
        // a spell with none counts as new.
        mFront = dialog;
        if (!dialog)
            return;
        if (mHandlers.isEmpty()) {
            mUnexpected << dialog->windowTitle();
            // The dialog is the timer's context object, so the close is dropped if the dialog is
            // destroyed first. Closing it lets the blocked action return, and cleanup then reports
            // the title.
            QTimer::singleShot(0, dialog, &QWidget::close);
            return;
        }
        // The handler leaves the queue before it is called, so one that is running already counts
        // as used.
        mHandlers.dequeue()(dialog);
    }

    QTimer mPoll;
    QPointer<QWidget> mFront; // null once it is destroyed
    QQueue<Handler> mHandlers;
    QStringList mUnexpected;
};

// Queues the click for the next turn of the event loop, so the handler returns before anything the
// click opens. QVERIFY in a helper marks the test failed but returns from the helper alone; the
// caller runs on.
void clickLater(QAbstractButton *button)
{
    QVERIFY(button);
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

// Leaves the dialog as Escape would, for a test that is done with a dialog and wants nothing
// chosen in it.
void rejectLater(QWidget *dialog)
{
    auto *found = qobject_cast<QDialog *>(dialog);
    QVERIFY(found);
    QTimer::singleShot(0, found, &QDialog::reject);
}

// Returns null, with a warning that names the dialog's title, when the dialog is of another kind;
// callers test the result before using it.
template <typename Dialog> Dialog *as(QWidget *dialog)
{
    auto *found = qobject_cast<Dialog *>(dialog);
    if (!found)
        qWarning("A dialog of another kind opened: %s", qPrintable(dialog->windowTitle()));
    return found;
}

// Fills the Save Load dialog and presses Save.
DialogAnswers::Handler saveAs(const QString &name, const QString &notes = {})
{
    // Name and notes are captured by value because the handler runs from the timer, after saveAs
    // has returned and its arguments are gone.
    return [name, notes](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("mEditName"))->setText(name);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("mEditNotes"))->setPlainText(notes);
        clickLater(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save));
    };
}

// Presses a question's button: Yes goes ahead (Replace, Delete), Cancel not.
DialogAnswers::Handler answer(QMessageBox::StandardButton button)
{
    return [button](QWidget *dialog) {
        if (auto *box = as<QMessageBox>(dialog))
            clickLater(box->button(button));
    };
}

QTreeView *loadList(QWidget *dialog)
{
    return dialog->findChild<QTreeView *>(QStringLiteral("mLoadList"));
}

// The list's row of the load of that name; an invalid index for none.
QModelIndex rowNamed(QTreeView *list, const QString &name)
{
    // The -1 asks for every match, so that a name found twice is noticed: two hits give an invalid
    // index, just as none does. Only rows the model has read so far are searched, so a long list
    // has to be fetched first.
    const QModelIndexList rows = list->model()->match(
        list->model()->index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly);
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

QAbstractButton *dialogButton(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// Reads the first column of the rows the view is not hiding, in the order of the model. This is
// how the tests see what the filter does.
QStringList shownNames(QTreeView *list)
{
    QStringList names;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        if (!list->isRowHidden(i, {}))
            names << list->model()->index(i, 0).data().toString();
    }
    return names;
}

// Chooses the load of that name in the Open Load dialog and presses Open.
DialogAnswers::Handler openNamed(const QString &name)
{
    return [name](QWidget *dialog) {
        QTreeView *list = loadList(dialog);
        const QModelIndex row = rowNamed(list, name);
        // Within the lambda a failed check returns from the handler alone, before the Open click
        // is queued.
        QVERIFY(row.isValid());
        list->setCurrentIndex(row);
        clickLater(dialogButton(dialog, "mOpen"));
    };
}

// Picks the file in a file dialog.
DialogAnswers::Handler pickFile(const QString &path)
{
    return [path](QWidget *dialog) {
        if (auto *files = as<QFileDialog>(dialog)) {
            QVERIFY(typeFileName(files, path));
            // QFileDialog's own accept is protected, so the base class's pointer is used; the call
            // is virtual and still reaches the file dialog's version.
            QTimer::singleShot(0, files, &QDialog::accept);
        }
    };
}

// Replaces the whole file. The QFile closes as it goes out of scope, so the bytes are written out
// before the caller reads the path again.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A load as a friend's file gives it, written out by hand.
QJsonObject jsonLoad(const QString &name, double velocity)
{
    return QJsonObject { { "name", name }, { "caliber", 0.5 }, { "weight", 177.0 },
        { "muzzleVelocity", velocity }, { "sightHeight", 1.0 }, { "sightDistance", 50.0 },
        { "crossWind", 0.0 }, { "altitude", 0.0 }, { "temperature", 70.0 }, { "model", "classic" },
        { "notes", "from a friend" } };
}

} // namespace

// Each test, and each row of a test with a _data function, gets its own directory, empty book
// path, window and set of dialog answers from init. Tests therefore share nothing on disk and can
// be changed one at a time.
class TestLoadsWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, so this one has to stay first: a later
    // place would find the SQL driver already loaded by another test.
    void startUpLeavesTheBookAlone();
    void init();
    void cleanup();
    void savedLoadFiresTheSameTable_data();
    void savedLoadFiresTheSameTable();
    void openKeepsTheSavedWeight_data();
    void openKeepsTheSavedWeight();
    void savingOverANameAsksFirst_data();
    void savingOverANameAsksFirst();
    void cancelledReplaceLeavesAFirstFormatBook();
    void listFiltersAndDeletesAfterAsking();
    void longListIsReadAsItIsShown();
    void refusedBookIsReportedAndLeftUnchanged_data();
    void refusedBookIsReportedAndLeftUnchanged();
    void importAsksAboutClashingNames_data();
    void importAsksAboutClashingNames();
    void exportWritesEveryLoad();
    void exportSaysHowManyLoads_data();
    void exportSaysHowManyLoads();
    void editedLoadIsRefusedWithTheFieldsKept_data();
    void editedLoadIsRefusedWithTheFieldsKept();
    void openingFliesThePointBlankShotOnce();
    void openedDispersionReachesTheRangeCard();

private:
    // A window on the temporary book, as a user starting the program.
    void startWindow();
    void trigger(const char *action) const;
    void typeAll(const Typing &typing) const;
    // Makes a new LoadBook for each call, so what a test reads comes from the file and not from
    // anything the window holds.
    LoadBook book() const { return LoadBook(mBookPath); }
    QString openLoadLabel() const;

    // The directory has to outlive the window that uses the book in it; cleanup therefore releases
    // it last.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mBookPath;
    std::unique_ptr<WindowDriver> mDriver;
    std::unique_ptr<DialogAnswers> mAnswers;
};

void TestLoadsWindow::startUpLeavesTheBookAlone()
{
    // A damaged book at the default place: a start that read it would say so,
    // or load the SQL driver at least. Runs first, before any test loads it.
    QTemporaryDir home;
    // Set before defaultPath is asked, so that the default place falls inside the temporary
    // directory.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString path = LoadBook::defaultPath();
    // Stops the test before it writes if the path lies elsewhere; otherwise the next lines would
    // overwrite the book of whoever runs the tests.
    QVERIFY(path.startsWith(home.path()));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    writeBytes(path, "not a book");
    {
        WindowDriver driver;
        QApplication::processEvents();
        QVERIFY(driver.paneText().isEmpty());
        // On Linux this file lists the libraries mapped into the process, so the SQLite driver's
        // plugin would show here by name once it was loaded.
        QVERIFY(!readFile(QStringLiteral("/proc/self/maps")).contains("qsqlite"));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }
    QCOMPARE(readFile(path), QByteArray("not a book"));
    // The book must be the only file there: a start that had opened it as a database could have
    // left a journal beside it.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList { "loads.sqlite" });
    qunsetenv("XDG_DATA_HOME");
}

void TestLoadsWindow::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mBookPath = mDir->filePath(QStringLiteral("loads.sqlite"));
    mAnswers = std::make_unique<DialogAnswers>();
    startWindow();
}

// Takes things down in the reverse order of need: the window first, then the answers once they are
// checked, then the directory with the book.
void TestLoadsWindow::cleanup()
{
    mDriver.reset();
    // The answers are null if init stopped at its directory check, before making them.
    if (mAnswers) {
        QVERIFY2(mAnswers->unexpected().isEmpty(), qPrintable(mAnswers->unexpected().join(", ")));
        QVERIFY(mAnswers->allUsed());
    }
    mAnswers.reset();
    mDir.reset();
}

// Called again in the middle of a test to stand for a restart: the old window goes before the new
// one is made, and only what was written to the book carries over.
void TestLoadsWindow::startWindow()
{
    mDriver.reset();
    mDriver = std::make_unique<WindowDriver>();
    mDriver->window->setLoadBookPath(mBookPath);
}

// Triggers the action by object name and then lets queued events run. Tests check the outcome
// straight after this returns, so any handlers have to be added before the call.
void TestLoadsWindow::trigger(const char *action) const
{
    auto *found = mDriver->window->findChild<QAction *>(QString::fromLatin1(action));
    QVERIFY(found);
    found->trigger();
    QApplication::processEvents();
}

// Types in the order of the list, which matters because the altitude can bring its own
// temperature: one typed before it could be lost. The altitude is a combo box, so its text is read
// as an index, "5" choosing the entry at index 5.
void TestLoadsWindow::typeAll(const Typing &typing) const
{
    for (const auto &[field, text] : typing) {
        if (field == QLatin1String("mAltitude"))
            mDriver->chooseAltitude(text.toInt());
        else
            mDriver->type(qPrintable(field), text);
    }
}

QString TestLoadsWindow::openLoadLabel() const
{
    auto *label = mDriver->window->findChild<QLabel *>(QStringLiteral("mOpenLoad"));
    // A missing label and a blank one both give an empty string, which the tests take as no load
    // being open.
    return label ? label->text() : QString();
}

void TestLoadsWindow::savedLoadFiresTheSameTable_data()
{
    QTest::addColumn<Typing>("typing"); // each left with Return; mAltitude takes an index
    QTest::addColumn<bool>("pointMass");
    // Values with more decimals than their fields show, a typed weight, and a
    // temperature typed after the altitude: each must come back as stored.
    const Typing worked { { "mEditCaliber", "0.454" }, { "mEditWeight", "131.37" },
        { "mEditVelocity", "1234.56" }, { "mEditSight", "0.875" }, { "mEditAim", "62.4" },
        { "mEditWind", "7.25" }, { "mAltitude", "5" }, { "mEditTemp", "38.6" } };
    QTest::newRow("classic") << worked << false;
    QTest::newRow("point-mass") << worked << true;
    // Types nothing, so the window's starting values make the round trip.
    QTest::newRow("defaults, point-mass") << Typing {} << true;
    QTest::newRow("altitude's own temperature")
        << Typing { { "mEditVelocity", "1800" }, { "mAltitude", "13" } } << false;
}

// Fires once, saves, restarts, opens the load and fires again. The two tables must be equal as
// text, which tests the stored values more sharply than the fields can, since those show fewer
// decimals.
void TestLoadsWindow::savedLoadFiresTheSameTable()
{
    QFETCH(Typing, typing);
    QFETCH(bool, pointMass);
    typeAll(typing);
    if (pointMass)
        trigger("mActPointMassModel");
    mDriver->fire();
    const QString table = mDriver->paneText();
    // Kept as the fields show them, to be compared with the new window's fields after opening.
    const QStringList fields = { mDriver->field("mEditCaliber")->text(),
        mDriver->field("mEditWeight")->text(), mDriver->field("mEditTemp")->text() };

    mAnswers->add(saveAs(QStringLiteral("Worked-up load"), QStringLiteral("patched, 70 gr FFg")));
    trigger("mActSaveLoad");
    QCOMPARE(openLoadLabel(), QStringLiteral("Load: Worked-up load"));

    startWindow();
    mAnswers->add(openNamed(QStringLiteral("Worked-up load")));
    trigger("mActOpenLoad");
    QVERIFY(mAnswers->allUsed());
    QVERIFY(mDriver->paneText().isEmpty()); // no value refused on the way in
    QCOMPARE(mDriver->field("mEditCaliber")->text(), fields[0]);
    QCOMPARE(mDriver->field("mEditWeight")->text(), fields[1]);
    QCOMPARE(mDriver->field("mEditTemp")->text(), fields[2]);
    // QLineEdit sets this flag when a user edits the text. A velocity put in by opening a load
    // must not look like typing that is yet to be taken up.
    QVERIFY(!mDriver->field("mEditVelocity")->isModified());
    const auto *pointMassAction
        = mDriver->window->findChild<QAction *>(QStringLiteral("mActPointMassModel"));
    QCOMPARE(pointMassAction->isChecked(), pointMass);
    QCOMPARE(openLoadLabel(), QStringLiteral("Load: Worked-up load"));
    // The open load is named in its label only; the title stays the same.
    QCOMPARE(mDriver->window->windowTitle(), QStringLiteral("Vellaro Simulator"));
    mDriver->fire();
    QCOMPARE(mDriver->paneText(), table);
}

void TestLoadsWindow::openKeepsTheSavedWeight_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<double>("weight"); // stored, worked by hand
    QTest::addColumn<QString>("shown");
    // Opened over a window whose calibre is already the load's, and over one
    // whose calibre differs: either way the typed weight stays.
    QTest::newRow("typed weight, calibre changed") << Typing { { "mEditCaliber", "0.45" },
        { "mEditWeight", "128" } } << 128.0 << QStringLiteral("128.0");
    QTest::newRow("typed weight, default calibre")
        << Typing { { "mEditWeight", "230.5" } } << 230.5 << QStringLiteral("230.5");
    // A 0.05 in ball: 3.14159 / 6 * 0.05^3 in^3 of lead at 0.4093 lb/in^3,
    // 7000 gr/lb, 0.18752 gr: below the weight field's range, kept all the same.
    QTest::newRow("round ball below the weight range")
        << Typing { { "mEditCaliber", "0.05" } } << 0.0 << QStringLiteral("0.2");
}

// Saves a load, opens it over a window where another calibre and weight have been typed, and
// expects the saved weight back, not one worked out anew from the calibre or left from the typing.
void TestLoadsWindow::openKeepsTheSavedWeight()
{
    QFETCH(Typing, typing);
    QFETCH(double, weight);
    QFETCH(QString, shown);
    typeAll(typing);
    QVERIFY(mDriver->paneText().isEmpty());
    const double saved = mDriver->shot().mWeight;
    // A weight of 0 in a row means there is no typed value to compare. The round ball uses it: its
    // 0.18752 gr is checked through the text, which rounds to 0.2, and against the saved value
    // below.
    if (weight != 0)
        QCOMPARE(saved, weight);
    mAnswers->add(saveAs(QStringLiteral("Heavy")));
    trigger("mActSaveLoad");

    // A window with other values typed since, as a user in the middle of work.
    startWindow();
    typeAll({ { "mEditCaliber", "0.36" }, { "mEditWeight", "3000" } });
    mAnswers->add(openNamed(QStringLiteral("Heavy")));
    trigger("mActOpenLoad");
    QVERIFY2(mDriver->paneText().isEmpty(), qPrintable(mDriver->paneText()));
    // Compared with == because QCOMPARE on doubles allows a small relative difference, which would
    // let a rounded weight pass.
    QVERIFY(mDriver->shot().mWeight == saved); // to the last bit
    QCOMPARE(mDriver->field("mEditWeight")->text(), shown);
}

void TestLoadsWindow::savingOverANameAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("reply");
    QTest::addColumn<double>("velocity"); // the book's afterwards
    QTest::addColumn<QString>("notes");
    QTest::newRow("Replace") << QMessageBox::Yes << 1650.0 << QStringLiteral("second");
    // 1400 is the velocity the window starts with, stored by the first save; 1650 is typed only
    // before the second.
    QTest::newRow("Cancel") << QMessageBox::Cancel << 1400.0 << QStringLiteral("first");
}

void TestLoadsWindow::savingOverANameAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, reply);
    QFETCH(double, velocity);
    QFETCH(QString, notes);
    // Quotes, a semicolon and accented letters would upset an SQL statement pasted together from
    // text, so the name also tests that it reaches the book and comes back as typed.
    const QString name = QStringLiteral("O'Brien's \"best\"; 50 cal \u00e9t\u00e9");
    mAnswers->add(saveAs(name, QStringLiteral("first")));
    trigger("mActSaveLoad");

    mDriver->type("mEditVelocity", QStringLiteral("1650"));
    QString question;
    mAnswers->add(saveAs(name, QStringLiteral("second")));
    mAnswers->add([&question, reply](QWidget *dialog) {
        // The object name is the one Qt itself gives to the text label of a message box.
        question = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        // answer returns a handler, which is called at once with the same dialog; the click it
        // queues still waits until this handler has returned.
        answer(reply)(dialog);
    });
    trigger("mActSaveLoad");
    QVERIFY(mAnswers->allUsed());
    QVERIFY2(question.contains(name), qPrintable(question));

    const Outcome<QStringList> names = book().names();
    QVERIFY(names.ok());
    // One name, not two: a replaced load takes the place of the old one.
    QCOMPARE(names.value(), QStringList { name });
    const Outcome<std::optional<Load>> found = book().find(name);
    // Two separate things are checked before the load is used: that the book could be read, and
    // that it holds a load of this name.
    QVERIFY(found.ok() && found.value());
    QCOMPARE(found.value()->value(Parameter::MuzzleVelocity), velocity);
    QCOMPARE(found.value()->notes, notes);
}

// Save Load under a name the book holds, then Cancel at the question: the
// book, of the first format, is not upgraded either.
void TestLoadsWindow::cancelledReplaceLeavesAFirstFormatBook()
{
    makeFirstFormatBook(mBookPath, QStringLiteral("wal"));
    const QByteArray before = readFile(mBookPath);
    mAnswers->add(saveAs(QStringLiteral("old"), QStringLiteral("new notes")));
    mAnswers->add(answer(QMessageBox::Cancel));
    trigger("mActSaveLoad");
    QVERIFY(mAnswers->allUsed());
    QVERIFY(mDriver->paneText().isEmpty());
    QVERIFY(openLoadLabel().isEmpty());
    QCOMPARE(readFile(mBookPath), before);
    // SQLite keeps journal, -wal and -shm files beside a database while it is in use; none may
    // remain after the refusal.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList { "loads.sqlite" });
}

// Five handlers serve one opening of the list: list, question, list, question, list. What each
// sees is stored in locals and compared after the action returns.
void TestLoadsWindow::listFiltersAndDeletesAfterAsking()
{
    mAnswers->add(saveAs(QStringLiteral("Elk, .54"), QStringLiteral("Maxi-ball, 100 gr")));
    trigger("mActSaveLoad");
    // Only the calibre is typed, so the weight is the one that follows from it, the 70.0 expected
    // in the row below.
    mDriver->type("mEditCaliber", QStringLiteral("0.36"));
    mAnswers->add(saveAs(QStringLiteral("Squirrel"), QStringLiteral("light charge")));
    trigger("mActSaveLoad");
    mDriver->type("mEditVelocity", QStringLiteral("1650"));
    mAnswers->add(saveAs(QStringLiteral("Target"), QStringLiteral("for the club's elk match")));
    trigger("mActSaveLoad");

    QStringList listed, filtered, afterCancel, afterDelete;
    QStringList squirrelRow;
    QString openedAfterFilter; // the row Open acts on once the chosen one is hidden
    mAnswers->add([&](QWidget *dialog) {
        QTreeView *list = loadList(dialog);
        listed = shownNames(list);
        const QModelIndex squirrel = rowNamed(list, QStringLiteral("Squirrel"));
        // Reads the row through the model, column by column, as the text the list shows.
        for (int column = 0; column < list->model()->columnCount(); ++column)
            squirrelRow << squirrel.siblingAtColumn(column).data().toString();
        // By name or by notes, whatever the case; the chosen Squirrel hidden,
        // Open acts on the first load shown.
        list->setCurrentIndex(squirrel);
        // Elk matches by its name, Target by the "elk" in its notes, and Squirrel by neither.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("mFilter")), "ELK");
        filtered = shownNames(list);
        // Left empty when Open is disabled or no row is current, so that the comparison below then
        // fails.
        if (dialogButton(dialog, "mOpen")->isEnabled() && list->currentIndex().isValid())
            openedAfterFilter = list->currentIndex().siblingAtColumn(0).data().toString();
        list->setCurrentIndex(rowNamed(list, QStringLiteral("Target")));
        clickLater(dialogButton(dialog, "mDelete"));
    });
    mAnswers->add(answer(QMessageBox::Cancel));
    mAnswers->add([&](QWidget *dialog) {
        afterCancel = shownNames(loadList(dialog));
        // Nothing is chosen again here: after Cancel the list must still have Target as its
        // current load, and this second Delete has to act on it.
        clickLater(dialogButton(dialog, "mDelete"));
    });
    mAnswers->add(answer(QMessageBox::Yes));
    mAnswers->add([&](QWidget *dialog) {
        afterDelete = shownNames(loadList(dialog));
        rejectLater(dialog);
    });
    trigger("mActOpenLoad");
    QVERIFY(mAnswers->allUsed());

    QCOMPARE(listed, (QStringList { "Elk, .54", "Squirrel", "Target" }));
    // The form's decimals: 0.36 in; its round ball, 4/3 * 3.14159 * 0.18^3 in^3
    // of lead at 0.4093 lb/in^3 and 7000 gr/lb, 69.991 gr; 1400 fps.
    QCOMPARE(squirrelRow, (QStringList { "Squirrel", "0.36", "70.0", "1400", "light charge" }));
    QCOMPARE(filtered, (QStringList { "Elk, .54", "Target" }));
    QCOMPARE(openedAfterFilter, QStringLiteral("Elk, .54"));
    // Equal to the filtered list, so Cancel removed nothing and the filter was still in force when
    // the list came back.
    QCOMPARE(afterCancel, filtered);
    QCOMPARE(afterDelete, QStringList { "Elk, .54" });
    const Outcome<QStringList> names = book().names();
    QVERIFY(names.ok());
    // Squirrel is still in the book: it was missing from the shown names only because the filter
    // hid it.
    QCOMPARE(names.value(), (QStringList { "Elk, .54", "Squirrel" }));
    // The list held the book open while it deleted; closed, it leaves no
    // file beside the book.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList { "loads.sqlite" });
    // Closing the list opens nothing.
    QCOMPARE(mDriver->shot().mMuzzleVelocity, 1650.0);
}

// A book longer than a list shows: its rows are read as they are scrolled to,
// in the book's order, and the filter keeps the chosen load chosen however
// far down it is.
void TestLoadsWindow::longListIsReadAsItIsShown()
{
    QList<Load> loads;
    QStringList names;
    for (int i = 0; i < 700; ++i) {
        // Padded to three digits so that order by name is also order by number: "Load 010" comes
        // before "Load 100".
        names.append(QStringLiteral("Load %1").arg(i, 3, 10, QLatin1Char('0')));
        loads.append(loadFromShot(
            names.last(), Shot(), i % 2 ? QStringLiteral("odd one") : QStringLiteral("even one")));
    }
    // Imported last name first, so that a list in ascending order cannot simply be the order in
    // which the loads went in.
    std::reverse(loads.begin(), loads.end());
    QVERIFY(book().import(loads, LoadBook::IfNameTaken::Refuse).ok());

    int firstRead = 0;
    QStringList listed;
    QString afterOdd, afterEven;
    mAnswers->add([&](QWidget *dialog) {
        QTreeView *list = loadList(dialog);
        QAbstractItemModel *rows = list->model();
        // Counted before anything else touches the model, since the fetching below reads the rest.
        firstRead = rows->rowCount();
        // Fetches batch by batch until the model has no more, as scrolling to the end would;
        // rowNamed could not find Load 651 before it was read.
        while (rows->canFetchMore({}))
            rows->fetchMore({});
        listed = shownNames(list);
        list->setCurrentIndex(rowNamed(list, QStringLiteral("Load 651")));
        auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("mFilter"));
        // Load 651 has an odd number and so the note "odd one": it matches, and must stay current
        // although it lies far down the list.
        QTest::keyClicks(filter, "ODD");
        afterOdd = list->currentIndex().siblingAtColumn(0).data().toString();
        filter->clear();
        // The filter now hides Load 651, so the choice has to move to the first load shown, Load
        // 000.
        QTest::keyClicks(filter, "even");
        afterEven = list->currentIndex().siblingAtColumn(0).data().toString();
        rejectLater(dialog);
    });
    trigger("mActOpenLoad");
    QVERIFY(mAnswers->allUsed());
    // Some rows at the start but not all 700; a list that read everything at once would fail here.
    QVERIFY2(firstRead > 0 && firstRead < 700, qPrintable(QString::number(firstRead)));
    QCOMPARE(listed, names);
    QCOMPARE(afterOdd, QStringLiteral("Load 651"));
    QCOMPARE(afterEven, QStringLiteral("Load 000"));
}

// What is done to the book before the window meets it. TextFile puts a plain file in its place;
// the others start from a book of three loads.
enum class Damage { TextFile, Corrupt, NewerFormat, ReadOnly };

void TestLoadsWindow::refusedBookIsReportedAndLeftUnchanged_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not SQLite") << Damage::TextFile << false
                                << QStringLiteral("it is not an SQLite database");
    QTest::newRow("corrupt") << Damage::Corrupt << false
                             << QStringLiteral(
                                    "it is corrupt (SQLite's check finds damaged pages)");
    QTest::newRow("newer format") << Damage::NewerFormat << false
                                  << QStringLiteral("it was written by a newer version of "
                                                    "Vellaro (book format 5; this version "
                                                    "reads format 4)");
    // The one case where Open Load still shows its list: reading works, and only the save is
    // refused.
    QTest::newRow("read-only") << Damage::ReadOnly << true << QStringLiteral("it is read-only");
}

// Prepares the book, then tries to open and to save through a new window. Each refusal must put
// the same sentence in the pane, and the file must keep its bytes.
void TestLoadsWindow::refusedBookIsReportedAndLeftUnchanged()
{
    QFETCH(Damage, damage);
    QFETCH(bool, opens);
    QFETCH(QString, reason);
    if (damage == Damage::TextFile) {
        writeBytes(mBookPath, "name\tcaliber\nround ball\t0.5\n");
    } else {
        for (const char *name : { "one", "two", "three" }) {
            mAnswers->add(saveAs(QString::fromLatin1(name)));
            trigger("mActSaveLoad");
        }
        QVERIFY(mDriver->paneText().isEmpty());
    }
    if (damage == Damage::Corrupt) {
        // Page 2, the table of loads, overwritten.
        QByteArray bytes = readFile(mBookPath);
        // Makes sure that page 2, bytes 4096 to 8191 with pages of 4096 bytes, is there in full
        // before it is overwritten.
        QVERIFY(bytes.size() > 8192);
        // Swaps 64 bytes for 64, so the file keeps its length and only the content of the page is
        // wrong.
        writeBytes(mBookPath, bytes.replace(4096, 64, QByteArray(64, '\x5a')));
    } else if (damage == Damage::NewerFormat) {
        {
            // The inner scope ends the database object before removeDatabase is called, as Qt
            // requires: a connection still in use would draw a warning and could leave the file
            // open.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
            db.setDatabaseName(mBookPath);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=5")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    } else if (damage == Damage::ReadOnly) {
        QVERIFY(QFile::setPermissions(
            mBookPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // Taken after the damage, so the comparison at the end covers only what the window did.
    const QByteArray before = readFile(mBookPath);
    // Both texts go into one arg call, which fills them in a single pass; a percent sign with a
    // digit in the path is then not taken for a place to fill.
    const QString sentence
        = QStringLiteral("Error The load book '%1' cannot be used: %2").arg(mBookPath, reason);

    startWindow();
    // A handler is queued only if the list will appear; for a refused book it would be left over
    // and taken by the Save Load dialog.
    if (opens)
        mAnswers->add([](QWidget *dialog) { rejectLater(dialog); });
    trigger("mActOpenLoad");
    if (!opens)
        QCOMPARE(mDriver->paneText(), sentence);
    // Emptied so that the next comparison sees the message of the save alone.
    mDriver->pane()->clear();
    mAnswers->add(saveAs(QStringLiteral("four")));
    trigger("mActSaveLoad");
    QCOMPARE(mDriver->paneText(), sentence);
    // Qt writes bold text with this weight in its HTML, which toPlainText would not show.
    QVERIFY(mDriver->pane()->toHtml().contains(QStringLiteral("font-weight:700")));
    QVERIFY(openLoadLabel().isEmpty());
    QVERIFY(mAnswers->allUsed());
    QCOMPARE(readFile(mBookPath), before);

    // The rest of the window works on.
    mDriver->fire();
    // The default table also shows that the refused book changed none of the window's values.
    verifyDefaultTable(mDriver->paneText().split(QLatin1Char('\n')));
}

void TestLoadsWindow::importAsksAboutClashingNames_data()
{
    QTest::addColumn<QString>("button"); // the question's, by object name
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("velocities"); // of those names, in that order
    // Elk is in both places, 1400 in the book and 1800 in the file. Deer is only in the file, so
    // it arrives at 1300 whatever the answer.
    QTest::newRow("replace") << QStringLiteral("replace") << QStringList { "Deer", "Elk" }
                             << QList<double> { 1300, 1800 };
    QTest::newRow("skip") << QStringLiteral("skip") << QStringList { "Deer", "Elk" }
                          << QList<double> { 1300, 1400 };
    QTest::newRow("keep both") << QStringLiteral("keepBoth")
                               << QStringList { "Deer", "Elk", "Elk (2)" }
                               << QList<double> { 1300, 1400, 1800 };
}

// Imports a file with one clashing and one new name, presses the row's button at the question, and
// compares the names and velocities the book then holds.
void TestLoadsWindow::importAsksAboutClashingNames()
{
    QFETCH(QString, button);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, velocities);
    mAnswers->add(saveAs(QStringLiteral("Elk"), QStringLiteral("mine")));
    trigger("mActSaveLoad");
    const QString file = mDir->filePath(QStringLiteral("friend.json"));
    const QJsonObject document { { "format", "vellaro-loads" }, { "version", 1 },
        { "loads", QJsonArray { jsonLoad("Elk", 1800), jsonLoad("Deer", 1300) } } };
    writeBytes(file, QJsonDocument(document).toJson());

    QString question;
    mAnswers->add(pickFile(file));
    mAnswers->add([&question, button](QWidget *dialog) {
        question = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        // The question's buttons are found by object name, so the test does not depend on their
        // wording.
        clickLater(dialog->findChild<QAbstractButton *>(button));
    });
    trigger("mActImportLoads");
    QVERIFY(mAnswers->allUsed());
    // With line breaks on both sides, the name has to stand on a line of its own; Deer, which does
    // not clash, must not be mentioned.
    QVERIFY2(question.contains(QStringLiteral("\nElk\n")), qPrintable(question));
    QVERIFY(!question.contains(QStringLiteral("Deer")));
    QVERIFY(mDriver->paneText().isEmpty());

    const Outcome<QList<Load>> loads = book().loads();
    QVERIFY(loads.ok());
    QStringList gotNames;
    QList<double> gotVelocities;
    for (const Load &load : loads.value()) {
        gotNames << load.name;
        gotVelocities << load.value(Parameter::MuzzleVelocity);
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotVelocities, velocities);
}

// The second load differs from the first in cross wind and model, so a value exported from the
// window instead of from each stored load would show up in one of them.
void TestLoadsWindow::exportWritesEveryLoad()
{
    mAnswers->add(saveAs(QStringLiteral("Elk"), QStringLiteral("line one\nline two")));
    trigger("mActSaveLoad");
    mDriver->type("mEditWind", QStringLiteral("12.5"));
    trigger("mActPointMassModel");
    mAnswers->add(saveAs(QStringLiteral("Windy")));
    trigger("mActSaveLoad");

    const QString file = mDir->filePath(QStringLiteral("mine.json"));
    mAnswers->add(pickFile(file));
    trigger("mActExportLoads");
    QVERIFY(mAnswers->allUsed());
    QVERIFY(mDriver->paneText().isEmpty());

    const QJsonObject document = QJsonDocument::fromJson(readFile(file)).object();
    QCOMPARE(document.value("format").toString(), QStringLiteral("vellaro-loads"));
    const QJsonArray loads = document.value("loads").toArray();
    // Checked before the loads are taken by index.
    QCOMPARE(loads.size(), 2);
    QCOMPARE(loads[0].toObject().value("name").toString(), QStringLiteral("Elk"));
    QCOMPARE(loads[0].toObject().value("notes").toString(), QStringLiteral("line one\nline two"));
    QCOMPARE(loads[0].toObject().value("model").toString(), QStringLiteral("classic"));
    QCOMPARE(loads[1].toObject().value("crossWind").toDouble(), 12.5);
    QCOMPARE(loads[1].toObject().value("model").toString(), QStringLiteral("point-mass"));
}

void TestLoadsWindow::exportSaysHowManyLoads_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("said"); // %1 the file
    QTest::newRow("one") << QStringList { "Elk" } << QStringLiteral("Exported 1 load to %1");
    QTest::newRow("two") << QStringList { "Elk", "Deer" }
                         << QStringLiteral("Exported 2 loads to %1");
}

void TestLoadsWindow::exportSaysHowManyLoads()
{
    QFETCH(QStringList, names);
    QFETCH(QString, said);
    for (const QString &name : names) {
        mAnswers->add(saveAs(name));
        trigger("mActSaveLoad");
    }
    const QString file = mDir->filePath(QStringLiteral("mine.json"));
    mAnswers->add(pickFile(file));
    trigger("mActExportLoads");
    QVERIFY(mAnswers->allUsed());
    // Singular and plural are separate rows, since the message changes its noun with the count.
    QCOMPARE(mDriver->window->statusBar()->currentMessage(), said.arg(file));
}

void TestLoadsWindow::editedLoadIsRefusedWithTheFieldsKept_data()
{
    addEditedLoadRows();
}

// Changes one stored load with SQL behind the window's back, then opens it over fields that have
// been typed in. The load must be refused as a whole, with neither window nor book altered.
void TestLoadsWindow::editedLoadIsRefusedWithTheFieldsKept()
{
    QFETCH(QString, set);
    QFETCH(QString, reason);
    mAnswers->add(saveAs(QStringLiteral("x")));
    trigger("mActSaveLoad");
    // The row's text is the assignment itself, placed after SET, so a row can change any column of
    // the load.
    execOn(mBookPath, { QStringLiteral("UPDATE loads SET %1 WHERE name = 'x'").arg(set) });
    const QByteArray before = readFile(mBookPath);

    startWindow();
    // Values unlike those of the saved load, so that a load taken in part before the refusal would
    // leave a trace.
    typeAll({ { "mEditCaliber", "0.36" }, { "mEditVelocity", "1650" }, { "mAltitude", "3" } });
    QStringList fields;
    for (const char *name : { "mEditCaliber", "mEditWeight", "mEditVelocity", "mEditSight",
             "mEditAim", "mEditWind", "mEditTemp" })
        fields << mDriver->field(name)->text();
    // A copy of the shot as typed, since the window's own may change when the load is opened.
    const Shot typed = mDriver->shot();
    mAnswers->add(openNamed(QStringLiteral("x")));
    trigger("mActOpenLoad");
    QVERIFY(mAnswers->allUsed());
    QCOMPARE(mDriver->paneText(),
        QStringLiteral("Error The load book '%1' cannot be used: %2").arg(mBookPath, reason));
    QVERIFY(mDriver->pane()->toHtml().contains(QStringLiteral("font-weight:700")));
    QStringList after;
    for (const char *name : { "mEditCaliber", "mEditWeight", "mEditVelocity", "mEditSight",
             "mEditAim", "mEditWind", "mEditTemp" })
        after << mDriver->field(name)->text();
    QCOMPARE(after, fields);
    QCOMPARE(mDriver->widget<QComboBox>("mAltitude")->currentIndex(), 3);
    for (const ParameterField &field : parameterFields())
        QVERIFY2(mDriver->shot().*field.member == typed.*field.member, field.option);
    QCOMPARE(mDriver->shot().mFormFactor, typed.mFormFactor);
    QVERIFY(openLoadLabel().isEmpty());
    QCOMPARE(readFile(mBookPath), before);
}

// Opens a load that differs in many values while the point-blank window is in view. If the values
// reached that window one at a time it would fly again for each, so a count of 1 means they came
// together.
void TestLoadsWindow::openingFliesThePointBlankShotOnce()
{
    typeAll({ { "mEditCaliber", "0.54" }, { "mEditWeight", "230" }, { "mEditVelocity", "1750" },
        { "mEditSight", "0.8" }, { "mEditAim", "75" }, { "mEditWind", "5" }, { "mAltitude", "4" },
        { "mEditTemp", "45" } });
    trigger("mActPointMassModel");
    mAnswers->add(saveAs(QStringLiteral("every field")));
    trigger("mActSaveLoad");

    startWindow();
    trigger("mActShowPointBlank");
    auto *pointBlank = mDriver->window->findChild<PointBlankWindow *>();
    QVERIFY(pointBlank);
    // Set up after the window is shown, so that a flight made on showing it is not counted.
    QSignalSpy flown(pointBlank, &PointBlankWindow::analysed);
    mAnswers->add(openNamed(QStringLiteral("every field")));
    trigger("mActOpenLoad");
    QVERIFY(mAnswers->allUsed());
    QCOMPARE(flown.count(), 1);
    // That one flight was of the whole load.
    ShotDocument document;
    document.setShot(mDriver->shot());
    // Worked out from the finished shot in a document of its own. Equal sentences rule out that
    // the one flight was made with only part of the load in place.
    PointBlankWindow fresh(document);
    QCOMPARE(pointBlank->findChild<QLabel *>(QStringLiteral("mSentences"))->text(),
        fresh.findChild<QLabel *>(QStringLiteral("mSentences"))->text());
    QCOMPARE(mDriver->shot().mModel, BallisticModel::PointMass);
    // The altitude was typed as index 4, which is 4000 in the shot.
    QCOMPARE(mDriver->shot().mAltitude, 4000.0);
}

// A load that keeps the shooter's dispersion gives it to the window's shot,
// and the card in view takes a hit column from it; a load without one takes
// the column away.
void TestLoadsWindow::openedDispersionReachesTheRangeCard()
{
    Shot hunter;
    Dispersion dispersion;
    dispersion.zone = 8;
    dispersion.group = 3.5;
    dispersion.velocitySd = 15;
    dispersion.windSd = 1.5;
    dispersion.rangeSd = 12;
    dispersion.hold = Hold::Range;
    dispersion.threshold = 0.8;
    dispersion.minimumEnergy = 400;
    hunter.mDispersion = dispersion;
    QVERIFY(book()
                .save(loadFromShot(QStringLiteral("Hunter"), hunter), LoadBook::IfNameTaken::Keep)
                .ok());
    QVERIFY(book()
                .save(loadFromShot(QStringLiteral("Plain"), Shot()), LoadBook::IfNameTaken::Keep)
                .ok());
    trigger("mActShowRangeCard");
    auto *card = mDriver->window->findChild<RangeCardDialog *>(QStringLiteral("rangeCardDialog"));
    QVERIFY(card);
    // Starts without the hit column, so that its presence later can only come from the opened
    // load.
    QVERIFY(!card->card().hits);

    mAnswers->add(openNamed(QStringLiteral("Hunter")));
    trigger("mActOpenLoad");
    // The shot's dispersion is optional, and an empty one never equals a value, so this checks
    // both that it is there and what it holds.
    QVERIFY(mDriver->shot().mDispersion == dispersion);
    QVERIFY(card->card().hits);
    // The flag alone could be set over empty cells; the first row must hold a probability too.
    QVERIFY(card->card().rows.first().hitProbability.has_value());

    // Opened over Hunter in the same window, with the card still up, so a dispersion left behind
    // from the earlier load would show.
    mAnswers->add(openNamed(QStringLiteral("Plain")));
    trigger("mActOpenLoad");
    QVERIFY(!mDriver->shot().mDispersion);
    QVERIFY(!card->card().hits);
}

// Supplies a main that makes the QApplication the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in a .cpp file and not in a header.
QTEST_MAIN(TestLoadsWindow)
#include "tst_loadswindow.moc"
