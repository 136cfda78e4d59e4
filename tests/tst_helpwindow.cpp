/*
 * Opens the manual and the About dialog from the main window's Help menu and checks what they
 * show. A WindowDriver made afresh for each test or row owns the main window, and the helpers find
 * the manual's widgets through it. The manual is held against its Markdown source, then its links
 * and its search are used with real clicks and keys. The manual has to be open before its text,
 * contents list or search field is looked up.
 */
#include "windowdriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include <memory>

namespace {

// The manual as written in the sources, to hold the window's copy against.
QString sourceManual()
{
    QFile file(QStringLiteral(VELLARO_SOURCE_DIR "/docs/manual.md"));
    // An unreadable file gives an empty text instead of an error here; the count of pictures in
    // everyPictureResolves() then fails.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A document may hand out an image as a pixmap, an image or raw bytes, so the three are brought to
// one type. For an unknown name the resource is an invalid QVariant, its byte array is empty, and
// the result is a null image, which callers can test for.
QImage imageResource(const QTextDocument *document, const QString &name)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    return QImage::fromData(resource.toByteArray());
}

// Plain paragraphs have heading level 0, so a link or sentence with the same words is passed over.
// The first match wins, and an invalid block comes back when there is none.
QTextBlock heading(const QTextDocument *document, const QString &text)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.text() == text)
            return block;
    return {};
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpShowsTheManual_data();
    void helpShowsTheManual();
    void everyPictureResolves();
    void linksJumpToTheirSection_data();
    void linksJumpToTheirSection();
    void findFindsAndSaysWhenNot();
    void aboutNamesQtAndPaths_data();
    void aboutNamesQtAndPaths();

private:
    QWidget *openManual() const;
    QTextBrowser *manualText() const;
    // Where a heading stands from the top of the text's view.
    int headingOffset(const QString &text) const;

    std::unique_ptr<WindowDriver> mDriver;
};

void TestHelpWindow::initTestCase()
{
    // The places the program names are then the ones main() and the home
    // that CTest gives each test make.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    // QSettings builds its file path from these two names, and aboutNamesQtAndPaths() expects that
    // path, so they are set before the first window exists.
    QCoreApplication::setOrganizationName(QStringLiteral("vellaro"));
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
}

void TestHelpWindow::init()
{
    mDriver = std::make_unique<WindowDriver>();
}

void TestHelpWindow::cleanup()
{
    // Destroying the driver here closes what a row opened, so the next row starts without a manual
    // window.
    mDriver.reset();
}

// Triggers the menu action and waits until the manual is the active window. A timeout leaves just
// a warning, so a test that sends shortcuts may then fail further on.
QWidget *TestHelpWindow::openManual() const
{
    mDriver->widget<QAction>("mActShowHelp")->trigger();
    auto *window = mDriver->widget<QWidget>("manualWindow");
    // qWaitForWindowActive() takes the main window's activation for its
    // transient child's; the shortcuts need the manual's own.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("The manual's window did not become active");
    return window;
}

QTextBrowser *TestHelpWindow::manualText() const
{
    return mDriver->widget<QTextBrowser>("manualText");
}

// The cursor's rectangle is measured in the view, not in the document, so the result changes with
// scrolling: 0 is the top edge, and a value above the view's height lies below what is visible.
// The text must name an existing heading.
int TestHelpWindow::headingOffset(const QString &text) const
{
    QTextCursor cursor(heading(manualText()->document(), text));
    return manualText()->cursorRect(cursor).top();
}

void TestHelpWindow::helpShowsTheManual_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help menu's first item") << false;
    QTest::newRow("F1") << true;
}

void TestHelpWindow::helpShowsTheManual()
{
    QFETCH(bool, byKey);
    auto *help = mDriver->widget<QMenu>("menuHelp");
    QCOMPARE(help->title(), QStringLiteral("Help"));
    // Help has to stay the last menu in the bar.
    QCOMPARE(mDriver->window->menuBar()->actions().constLast(), help->menuAction());
    QAction *manual = help->actions().value(0);
    QVERIFY(manual);
    QCOMPARE(manual->text(), QStringLiteral("Vellaro Simulator Help"));
    // The key goes to the main window, not to the menu, so this row proves that the shortcut works
    // there.
    if (byKey)
        QTest::keyClick(mDriver->window.get(), Qt::Key_F1);
    else
        manual->trigger();

    // Looked up directly instead of through openManual(), since opening is the very thing under
    // test.
    auto *window = mDriver->window->findChild<QWidget *>(QStringLiteral("manualWindow"));
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Vellaro Simulator Help"));
    const QTextDocument *document = manualText()->document();
    const QTextBlock first = document->begin();
    QCOMPARE(first.blockFormat().headingLevel(), 1);
    QCOMPARE(first.text(), QStringLiteral("Vellaro Simulator manual"));

    // The first picture is the window's, 660 by 420 pixels as docs/ has it.
    QTextCharFormat picture;
    // Both loops stop as soon as an image format has been found, so the format kept is that of the
    // first picture. Without one it stays a plain format and the check below fails.
    for (QTextBlock block = first; block.isValid() && !picture.isImageFormat();
         block = block.next())
        for (auto it = block.begin(); !it.atEnd() && !picture.isImageFormat(); ++it)
            picture = it.fragment().charFormat();
    QVERIFY(picture.isImageFormat());
    const QString name = picture.toImageFormat().name();
    QCOMPARE(name, QStringLiteral("screenshot.png"));
    QCOMPARE(imageResource(document, name).size(), QSize(660, 420));
}

void TestHelpWindow::everyPictureResolves()
{
    openManual();
    const QTextDocument *document = manualText()->document();
    QStringList shown;
    // Collects the names in reading order, repeats included, to be compared with the source one by
    // one.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                shown.append(it.fragment().charFormat().toImageFormat().name());

    QStringList written;
    // Matches a line holding nothing but a picture: "![Main window](screenshot.png)" yields
    // "screenshot.png". The multiline option lets ^ and $ match at line ends. A picture set inside
    // a sentence would be missed here and make the two lists differ.
    const QRegularExpression picture(
        QStringLiteral("^!\\[[^]]*\\]\\(([^)]+)\\)$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : picture.globalMatch(sourceManual()))
        written.append(match.captured(1));
    // The fixed count keeps two empty lists from passing as equal. It has to be changed along with
    // the number of pictures in the manual.
    QCOMPARE(written.size(), 8);
    QCOMPARE(shown, written);
    // Equal names do not prove that the pictures can be loaded, so each is fetched too.
    for (const QString &name : shown)
        QVERIFY2(!imageResource(document, name).isNull(), qPrintable(name));
}

// The subsection row needs a nested entry of the contents list, and the last row a link inside the
// manual's own text.
void TestHelpWindow::linksJumpToTheirSection_data()
{
    QTest::addColumn<bool>("inTheText");
    QTest::addColumn<QString>("section");
    QTest::newRow("contents list") << false << QStringLiteral("The fields");
    QTest::newRow("contents list, a subsection")
        << false << QStringLiteral("Fitting the drag to what you measured");
    QTest::newRow("link in the text") << true << QStringLiteral("Where to sight in");
}

void TestHelpWindow::linksJumpToTheirSection()
{
    QFETCH(bool, inTheText);
    QFETCH(QString, section);
    openManual();
    QTextBrowser *text = manualText();
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    // The heading must start out of sight below the view, or its later position would prove
    // nothing about the jump.
    QVERIFY(headingOffset(section) > text->viewport()->height());

    if (inTheText) {
        // The manual's own contents line, under its first picture.
        QTextCursor link = text->document()->find(section);
        // The search starts at the top, so it finds the contents line before the heading of the
        // same name. The next check confirms that it is a link.
        QVERIFY(!link.isNull());
        QVERIFY(link.charFormat().isAnchor());
        // Two characters in, the cursor stands inside the link instead of on its edge. Its
        // rectangle is in the viewport's coordinates, which is what the click takes, and the link
        // must be visible without scrolling.
        link.setPosition(link.selectionStart() + 2);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(link).center());
    } else {
        auto *contents = mDriver->widget<QTreeWidget>("manualContents");
        // Recursive matching is needed for subsections, which are not top-level items.
        const QList<QTreeWidgetItem *> items
            = contents->findItems(section, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(items.size(), 1);
        // An item's rectangle can be clicked only while it lies within the view, so it is scrolled
        // there first.
        contents->scrollToItem(items.first());
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
            contents->visualItemRect(items.first()).center());
    }
    // The jump may take a few rounds of the event loop, so the check is repeated. One pixel either
    // way is allowed.
    QTRY_VERIFY(qAbs(headingOffset(section)) <= 1);
}

void TestHelpWindow::findFindsAndSaysWhenNot()
{
    QWidget *window = openManual();
    QTextBrowser *text = manualText();
    auto *status = mDriver->widget<QLabel>("manualFindStatus");
    // Sent to the manual's window, which is why openManual() waits for it to be active.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    auto *field = mDriver->widget<QLineEdit>("manualFindText");
    QCOMPARE(QApplication::focusWidget(), field);

    // Found as typed, whatever its case; Return and Next go on to the next.
    QTest::keyClicks(field, QStringLiteral("Chronograph"));
    // The selection holds the manual's own lower-case spelling, not the capital that was typed.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("chronograph"));
    QCOMPARE(status->text(), QString());
    const int first = text->textCursor().selectionStart();
    QTest::keyClick(field, Qt::Key_Return);
    const int second = text->textCursor().selectionStart();
    // A start further on proves that Return moved to another match instead of finding the same one
    // again or wrapping to an earlier one.
    QVERIFY(second > first);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("chronograph"));
    QTest::mouseClick(mDriver->widget<QPushButton>("manualFindPrevious"), Qt::LeftButton);
    QCOMPARE(text->textCursor().selectionStart(), first);
    QTest::mouseClick(mDriver->widget<QPushButton>("manualFindNext"), Qt::LeftButton);
    QCOMPARE(text->textCursor().selectionStart(), second);

    // Typing over the old search leaves a word without a match, and the status must quote it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("xylophone"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(status->text(), QStringLiteral("“xylophone” is not in the manual"));
}

void TestHelpWindow::aboutNamesQtAndPaths_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("shown");
    // An empty book means that none is set, and the window's default path is expected under the
    // home directory.
    QTest::newRow("default book") << QString()
                                  << QDir::homePath()
            + QStringLiteral("/.local/share/vellaro/loads.sqlite");
    QTest::newRow("book set") << QStringLiteral("/srv/range/club-loads.sqlite")
                              << QStringLiteral("/srv/range/club-loads.sqlite");
}

void TestHelpWindow::aboutNamesQtAndPaths()
{
    QFETCH(QString, book);
    QFETCH(QString, shown);
    if (!book.isEmpty())
        mDriver->window->setLoadBookPath(book);
    // value() gives a null pointer when the menu is too short, so the next line fails the test
    // instead of crashing it.
    QAction *about = mDriver->widget<QMenu>("menuHelp")->actions().value(1);
    QVERIFY(about);
    QCOMPARE(about->text(), QStringLiteral("About Vellaro Simulator"));
    about->trigger();
    auto *dialog = mDriver->widget<QWidget>("aboutDialog");
    QTRY_VERIFY(dialog->isVisible());

    const auto value = [this](const char *name) { return mDriver->widget<QLabel>(name)->text(); };
    QCOMPARE(value("aboutVersion"), QStringLiteral(VELLARO_PROJECT_VERSION));
    QCOMPARE(value("aboutLicence"), QStringLiteral("MIT License"));
    // Compared with the Qt library in use at run time, so a change of Qt does not break the test.
    QCOMPARE(value("aboutQtVersion"), QLibraryInfo::version().toString());
    QCOMPARE(value("aboutLoadBook"), shown);
    QCOMPARE(
        value("aboutSettings"), QDir::homePath() + QStringLiteral("/.config/vellaro/vellaro.conf"));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
