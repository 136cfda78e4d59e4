/*
 * Builds a help window that loads a Markdown manual from the program's resources into a text
 * browser, then walks its headings once to give each an anchor and a row in the contents tree.
 * Choosing a row and following a link within the manual both end in a scroll to one of those
 * anchors, so the naming has to come after the loading. The find bar's buttons, keys and typing
 * all come down to one search, and the text's own cursor holds its place between calls.
 */
#include "manualwindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Where a contents row keeps its anchor, on column 0: written by nameHeadings, read when the row
// becomes current.
constexpr int kAnchorRole = Qt::UserRole;

// GitHub's anchor for a heading: lower case, spaces as hyphens, and nothing
// but letters, marks, digits, hyphens and underscores.
QString headingAnchor(const QString &heading)
{
    // "Wind & Drift (G1)" gives "wind--drift-g1": the ampersand and brackets drop out, but the
    // spaces on both sides of the ampersand each leave a hyphen.
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
        else if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-')
            || c.category() == QChar::Punctuation_Connector)
            anchor += c;
    }
    return anchor;
}

} // namespace

ManualWindow::ManualWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("manualWindow"));
    setWindowTitle(tr("Vellaro Simulator Help"));
    resize(960, 680);

    auto *splitter = new QSplitter(this);
    mContents = new QTreeWidget(splitter);
    mContents->setObjectName(QStringLiteral("manualContents"));
    mContents->setHeaderHidden(true);
    mContents->setAccessibleName(tr("Contents"));
    mText = new QTextBrowser(splitter);
    mText->setObjectName(QStringLiteral("manualText"));
    // Links are followed here: those to the manual's own sections in place,
    // web addresses in the desktop's browser.
    mText->setOpenLinks(false);
    // The same one-to-three proportion as the first sizes, 240 and 720, for when the window is
    // resized.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({ 240, 720 });

    mFindBar = new QWidget(this);
    mFindBar->setObjectName(QStringLiteral("manualFindBar"));
    auto *findRow = new QHBoxLayout(mFindBar);
    findRow->setContentsMargins(0, 0, 0, 0);
    auto *findLabel = new QLabel(tr("&Find:"), mFindBar);
    mFindText = new QLineEdit(mFindBar);
    mFindText->setObjectName(QStringLiteral("manualFindText"));
    mFindText->setClearButtonEnabled(true);
    findLabel->setBuddy(mFindText);
    auto *previous = new QPushButton(tr("&Previous"), mFindBar);
    previous->setObjectName(QStringLiteral("manualFindPrevious"));
    auto *next = new QPushButton(tr("&Next"), mFindBar);
    next->setObjectName(QStringLiteral("manualFindNext"));
    mFindStatus = new QLabel(mFindBar);
    mFindStatus->setObjectName(QStringLiteral("manualFindStatus"));
    findRow->addWidget(findLabel);
    findRow->addWidget(mFindText, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(mFindStatus, 1);

    auto *column = new QVBoxLayout(this);
    column->addWidget(splitter, 1);
    column->addWidget(mFindBar);

    // A shortcut works only while its action belongs to a widget. None of these sits in a menu, so
    // each is added to the window itself.
    const auto addShortcut = [this](const char *name, QKeySequence::StandardKey key) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        addAction(action);
        return action;
    };
    connect(addShortcut("manualFind", QKeySequence::Find), &QAction::triggered, this,
        &ManualWindow::startFind);
    connect(addShortcut("manualFindAgain", QKeySequence::FindNext), &QAction::triggered, this,
        [this] { find({}); });
    connect(addShortcut("manualFindBack", QKeySequence::FindPrevious), &QAction::triggered, this,
        [this] { find(QTextDocument::FindBackward); });
    connect(next, &QPushButton::clicked, this, [this] { find({}); });
    connect(previous, &QPushButton::clicked, this, [this] { find(QTextDocument::FindBackward); });
    connect(mFindText, &QLineEdit::returnPressed, this, [this] { find({}); });
    connect(mFindText, &QLineEdit::textEdited, this, &ManualWindow::findAsTyped);
    connect(mText, &QTextBrowser::anchorClicked, this, &ManualWindow::followLink);
    // The item is null when no row is current, and the text then stays where it is.
    connect(mContents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            mText->scrollToAnchor(item->data(0, kAnchorRole).toString());
    });

    // The pictures are found beside the manual, in the resources too.
    mText->setSource(QUrl(QString::fromLatin1(kManualUrl)), QTextDocument::MarkdownResource);
    // Works on the loaded document, so it follows setSource; loading again would replace the text
    // and lose the anchors merged into it.
    nameHeadings();
    // The keys page through the text, from its top, until a section is chosen.
    mText->setFocus(Qt::OtherFocusReason);
}

// One pass in document order, which is what gives repeated headings their numbers in order of
// appearance and lets a deeper heading find the section before it.
void ManualWindow::nameHeadings()
{
    // Counts the headings met so far for each anchor, keyed by the anchor before any number is
    // added.
    QHash<QString, int> used;
    QTreeWidgetItem *section = nullptr;
    for (QTextBlock block = mText->document()->begin(); block.isValid(); block = block.next()) {
        // Zero for a block that is not a heading.
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        const QString heading = block.text();
        QString anchor = headingAnchor(heading);
        // A second heading of the same words is "-1", a third "-2", as there.
        int &seen = used[anchor];
        // Three headings "Notes" find 0, 1 and 2 here and become notes, notes-1 and notes-2. The
        // count was looked up under the plain anchor, so adding the number does not move it to
        // another key.
        if (seen > 0)
            anchor += QStringLiteral("-%1").arg(seen);
        ++seen;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({ anchor });
        // Merged, not set, so that the heading keeps its size and weight and only gains the name
        // that scrollToAnchor looks for.
        cursor.mergeCharFormat(named);

        // The tree is two rows deep at most: levels 1, 2, 3, 4, 2 give a top row, a top row, two
        // rows beneath that second one, and a top row. A deeper heading with no section before it
        // becomes a top row too, but does not collect later ones.
        auto *item
            = level > 2 && section ? new QTreeWidgetItem(section) : new QTreeWidgetItem(mContents);
        if (level <= 2)
            section = item;
        item->setText(0, heading);
        item->setData(0, kAnchorRole, anchor);
    }
    mContents->expandAll();
}

void ManualWindow::startFind()
{
    mFindText->setFocus(Qt::ShortcutFocusReason);
    mFindText->selectAll();
}

void ManualWindow::followLink(const QUrl &url)
{
    const QUrl manual(QString::fromLatin1(kManualUrl));
    // A link such as "#loads" becomes the manual's own address with that fragment, and equals the
    // manual once the fragment is taken off. A full web address comes through unchanged. A link
    // that is neither does nothing.
    const QUrl target = manual.resolved(url);
    if (target.adjusted(QUrl::RemoveFragment) == manual)
        mText->scrollToAnchor(target.fragment());
    else if (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(target);
}

void ManualWindow::find(QTextDocument::FindFlags flags)
{
    const QString text = mFindText->text();
    // With nothing to look for, an earlier message goes and the cursor stays.
    if (text.isEmpty()) {
        mFindStatus->clear();
        return;
    }
    bool found = mText->find(text, flags);
    if (!found) {
        // Nothing from the cursor on in this direction, so the search runs once more from the
        // other end. The cursor is kept first, to be put back if that fails too, so that a vain
        // search does not move the reader.
        const QTextCursor before = mText->textCursor();
        QTextCursor from(mText->document());
        if (flags & QTextDocument::FindBackward)
            from.movePosition(QTextCursor::End);
        // The browser searches from its own cursor, so that one has to be moved, not just the
        // local copy.
        mText->setTextCursor(from);
        found = mText->find(text, flags);
        if (!found)
            mText->setTextCursor(before);
    }
    // A match, passing the end or not, also clears what an earlier search said.
    mFindStatus->setText(found ? QString() : tr("“%1” is not in the manual").arg(text));
}

void ManualWindow::findAsTyped()
{
    // A longer text still matches where the shorter one did: search from the
    // match's start, not past it.
    QTextCursor cursor = mText->textCursor();
    // This drops the selection as well. If the longer text is nowhere, find puts back this bare
    // cursor, so the shorter match is no longer marked but its place is kept.
    cursor.setPosition(cursor.selectionStart());
    mText->setTextCursor(cursor);
    find({});
}
