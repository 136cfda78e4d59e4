/*
 * Lists the book's loads, narrows them by a filter, and lets the user open or delete the current
 * one. Each row stores the index of its load in mLoads, and currentLoad() turns the current row
 * back into that load, or null when no visible row is current. Filtering, moving in the list and
 * deleting end in currentChanged(), which enables the buttons by that answer. Opening sets mChosen
 * and accepts the dialog for the caller to read; deleting changes the book at once.
 */
#include "openloaddialog.h"

#include "fixedpoint.h"
#include "loadprompts.h"
#include "parameters.h"
#include "unitfields.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels, and Notes must stay last of the real columns, since the
// sizing loop stops before it. ColumnCount is then 5.
enum Column { Name, Caliber, Weight, Velocity, Notes, ColumnCount };

// Where a row keeps the index of its load in mLoads.
constexpr int kLoadIndexRole = Qt::UserRole;

// The book's imperial value as the form shows it in the units.
QString shown(const Load &load, Parameter parameter, UnitSystem units)
{
    return fixedText(
        shownValue(parameter, load.value(parameter), units), shownDecimals(parameter, units));
}

// The notes on one line: a list row has no room for more.
QString firstLine(const QString &notes)
{
    // For "Warm day", a line break and "Light wind" the break is at 8, so the row shows "Warm day"
    // with an ellipsis. Notes without a break pass unchanged, however long.
    const qsizetype end = notes.indexOf(QLatin1Char('\n'));
    return end < 0 ? notes : notes.left(end) + QStringLiteral(" \u2026");
}

} // namespace

OpenLoadDialog::OpenLoadDialog(
    const LoadBook &book, const QList<Load> &loads, UnitSystem units, QWidget *parent)
    : QDialog(parent), mBook(book), mLoads(loads), mUnits(units), mFilter(new QLineEdit(this)),
      mLoadList(new QTreeWidget(this)), mMessage(new QLabel(this)),
      mOpen(new QPushButton(tr("Open"), this)), mDelete(new QPushButton(tr("Delete"), this))
{
    setWindowTitle(tr("Open Load"));
    mFilter->setObjectName(QStringLiteral("mFilter"));
    mFilter->setPlaceholderText(tr("Filter by name or notes"));
    mFilter->setClearButtonEnabled(true);

    mLoadList->setObjectName(QStringLiteral("mLoadList"));
    mLoadList->setColumnCount(ColumnCount);
    if (units == UnitSystem::Metric)
        mLoadList->setHeaderLabels({ tr("Name"), tr("Caliber (mm)"), tr("Weight (g)"),
            tr("Velocity (m/s)"), tr("Notes") });
    else
        mLoadList->setHeaderLabels({ tr("Name"), tr("Caliber (in)"), tr("Weight (gr)"),
            tr("Velocity (fps)"), tr("Notes") });
    mLoadList->setRootIsDecorated(false);
    mLoadList->setUniformRowHeights(true);
    mLoadList->setAllColumnsShowFocus(true);
    for (int index = 0; index < mLoads.size(); ++index)
        addRow(index);
    for (int column = Name; column < Notes; ++column)
        mLoadList->resizeColumnToContents(column);
    for (int column : { Caliber, Weight, Velocity })
        mLoadList->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);

    mMessage->setObjectName(QStringLiteral("mMessage"));
    mMessage->setTextFormat(Qt::RichText);
    mMessage->setWordWrap(true);
    if (mLoads.isEmpty())
        mMessage->setText(
            tr("The load book holds no loads yet: Loads > Save Load\u2026 adds one."));
    mMessage->setVisible(mLoads.isEmpty());

    mOpen->setObjectName(QStringLiteral("mOpen"));
    mOpen->setDefault(true);
    mDelete->setObjectName(QStringLiteral("mDelete"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The box's accepted signal is not used: the click goes to openCurrent(), which sets the
    // choice before accepting.
    buttons->addButton(mOpen, QDialogButtonBox::AcceptRole);
    buttons->addButton(mDelete, QDialogButtonBox::DestructiveRole);

    connect(mFilter, &QLineEdit::textChanged, this, &OpenLoadDialog::filterChanged);
    connect(mLoadList, &QTreeWidget::itemActivated, this, &OpenLoadDialog::openCurrent);
    connect(mLoadList, &QTreeWidget::currentItemChanged, this, &OpenLoadDialog::currentChanged);
    connect(mOpen, &QPushButton::clicked, this, &OpenLoadDialog::openCurrent);
    connect(mDelete, &QPushButton::clicked, this, &OpenLoadDialog::deleteCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &OpenLoadDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mFilter);
    layout->addWidget(mLoadList);
    layout->addWidget(mMessage);
    layout->addWidget(buttons);
    resize(660, 300);

    if (QTreeWidgetItem *first = mLoadList->topLevelItem(0))
        mLoadList->setCurrentItem(first);
    // An empty list has no current row to announce, so the buttons are disabled by this call.
    currentChanged();
    mLoadList->setFocus();
}

void OpenLoadDialog::addRow(int index)
{
    const Load &load = mLoads.at(index);
    auto *row = new QTreeWidgetItem(mLoadList);
    row->setText(Name, load.name);
    row->setText(Caliber, shown(load, Parameter::Caliber, mUnits));
    row->setText(Weight, shown(load, Parameter::Weight, mUnits));
    row->setText(Velocity, shown(load, Parameter::MuzzleVelocity, mUnits));
    row->setText(Notes, firstLine(load.notes));
    row->setToolTip(Notes, load.notes);
    for (int column : { Caliber, Weight, Velocity })
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // The index is stored because a row's position changes: with loads 0, 1 and 2, deleting the
    // middle row moves the last to position 1, yet it still holds 2. mLoads therefore keeps
    // deleted loads, or later rows would point at the wrong ones.
    row->setData(Name, kLoadIndexRole, index);
}

// A hidden row can stay current, so it counts as none. The pointer goes into mLoads and holds
// while that list is unchanged.
const Load *OpenLoadDialog::currentLoad() const
{
    const QTreeWidgetItem *row = mLoadList->currentItem();
    if (!row || row->isHidden())
        return nullptr;
    return &mLoads.at(row->data(Name, kLoadIndexRole).toInt());
}

void OpenLoadDialog::filterChanged(const QString &text)
{
    // An empty text is contained in every string, so a blank filter shows each row. The full notes
    // are searched, including lines the list does not show.
    const QString wanted = text.trimmed();
    QTreeWidgetItem *firstShown = nullptr;
    for (int i = 0; i < mLoadList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = mLoadList->topLevelItem(i);
        const Load &load = mLoads.at(row->data(Name, kLoadIndexRole).toInt());
        const bool matches = load.name.contains(wanted, Qt::CaseInsensitive)
            || load.notes.contains(wanted, Qt::CaseInsensitive);
        row->setHidden(!matches);
        if (matches && !firstShown)
            firstShown = row;
    }
    // Open must never act on a row the filter hides.
    if (!currentLoad())
        mLoadList->setCurrentItem(firstShown);
    // Hiding a row does not by itself change the current item or send its signal, so the buttons
    // are brought up to date here.
    currentChanged();
}

void OpenLoadDialog::currentChanged()
{
    const bool any = currentLoad() != nullptr;
    mOpen->setEnabled(any);
    mDelete->setEnabled(any);
}

void OpenLoadDialog::openCurrent()
{
    if (const Load *load = currentLoad()) {
        mChosen = *load;
        accept();
    }
}

void OpenLoadDialog::deleteCurrent()
{
    const Load *load = currentLoad();
    if (!load)
        return;
    const QString name = load->name;
    if (!confirm(this, tr("Delete Load"),
            tr("Delete the load \u201c%1\u201d from the book? This cannot be undone.").arg(name),
            tr("Delete")))
        return;
    const Outcome<bool> removed = mBook.remove(name);
    if (!removed) {
        mMessage->setText(loadBookFailure(mBook.path(), removed.reason()));
        mMessage->show();
        return;
    }
    // Gone from the book, or already gone by another window's hand: gone here too.
    delete mLoadList->currentItem();
    mMessage->hide();
    // Deleting the row can make a hidden neighbour current; filtering again moves on to a visible
    // row, or disables the buttons when none is left.
    filterChanged(mFilter->text());
}
