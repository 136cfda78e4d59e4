/*
 * Shows a load book's entries in a filtered list and either hands one back or deletes one from the
 * book. The view's current row is the one record of which load is meant: currentLoad turns it into
 * a load for opening, deleting and filtering again, and currentChanged keeps both buttons enabled
 * only while there is one. Failures, whether from the model as it reads or from the book, are
 * shown in the same message label.
 */
#include "openloaddialog.h"

#include "loadlistmodel.h"
#include "loadprompts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The caller gives up the listing: it moves into the model, which has this dialog as its parent.
OpenLoadDialog::OpenLoadDialog(const LoadBook &book, std::unique_ptr<LoadBook::Listing> listing,
    UnitSystem units, QWidget *parent)
    : QDialog(parent), mBook(book), mModel(new LoadListModel(std::move(listing), units, this)),
      mFilter(new QLineEdit(this)), mLoadList(new QTreeView(this)), mMessage(new QLabel(this)),
      mOpen(new QPushButton(tr("Open"), this)), mDelete(new QPushButton(tr("Delete"), this))
{
    setWindowTitle(tr("Open Load"));
    mFilter->setObjectName(QStringLiteral("mFilter"));
    mFilter->setPlaceholderText(tr("Filter by name or notes"));
    mFilter->setClearButtonEnabled(true);

    // The first reading of the book. It comes before the model's failed signal is connected, so
    // its outcome is kept for listed().
    mListed = mModel->setFilter(QString());
    mLoadList->setObjectName(QStringLiteral("mLoadList"));
    mLoadList->setModel(mModel);
    mLoadList->setRootIsDecorated(false);
    mLoadList->setUniformRowHeights(true);
    mLoadList->setAllColumnsShowFocus(true);
    // Goes by the columns' numbers, so Notes has to stay after those sized here; it is left out
    // itself.
    for (int column = LoadListModel::Name; column < LoadListModel::Notes; ++column)
        mLoadList->resizeColumnToContents(column);

    mMessage->setObjectName(QStringLiteral("mMessage"));
    // Whatever is set here is read as markup, so a new message has to escape any < or & of its
    // own.
    mMessage->setTextFormat(Qt::RichText);
    mMessage->setWordWrap(true);
    // The outcome is tested first: a book that could not be read must not be described as an empty
    // one.
    const bool empty = mListed && mModel->rowCount() == 0;
    if (empty)
        mMessage->setText(
            tr("The load book holds no loads yet: Loads > Save Load\u2026 adds one."));
    mMessage->setVisible(empty);

    mOpen->setObjectName(QStringLiteral("mOpen"));
    // Enter in the filter field presses the default button, so a load can be typed for and opened
    // without leaving the field.
    mOpen->setDefault(true);
    mDelete->setObjectName(QStringLiteral("mDelete"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The roles serve the buttons' placing; their clicks are connected directly below, and only
    // Close is taken from the box, as rejected.
    buttons->addButton(mOpen, QDialogButtonBox::AcceptRole);
    buttons->addButton(mDelete, QDialogButtonBox::DestructiveRole);

    connect(mFilter, &QLineEdit::textChanged, this, &OpenLoadDialog::filterChanged);
    connect(mLoadList, &QTreeView::activated, this, &OpenLoadDialog::openCurrent);
    // The selection model comes with setModel, so this connection cannot be made before it.
    connect(mLoadList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &OpenLoadDialog::currentChanged);
    connect(mModel, &LoadListModel::failed, this, &OpenLoadDialog::showFailure);
    connect(mOpen, &QPushButton::clicked, this, &OpenLoadDialog::openCurrent);
    connect(mDelete, &QPushButton::clicked, this, &OpenLoadDialog::deleteCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &OpenLoadDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mFilter);
    layout->addWidget(mLoadList);
    layout->addWidget(mMessage);
    layout->addWidget(buttons);
    resize(660, 300);

    if (mModel->rowCount() > 0)
        mLoadList->setCurrentIndex(mModel->index(0, LoadListModel::Name));
    // Called outright for an empty list, where no change of row is signalled and the buttons would
    // stay enabled.
    currentChanged();
    mLoadList->setFocus();
}

const Load *OpenLoadDialog::currentLoad() const
{
    // The pointer leads into the model, so callers copy what they need before the model changes.
    const QModelIndex current = mLoadList->currentIndex();
    return current.isValid() ? &mModel->load(current.row()) : nullptr;
}

void OpenLoadDialog::filterChanged(const QString &text)
{
    // The chosen load stays chosen while the filter lets it through; else
    // the first load shown is, so that Open never acts on a load not shown.
    const std::optional<Load> chosen
        = currentLoad() ? std::optional<Load>(*currentLoad()) : std::nullopt;
    // Spaces around the filter text do not count. The chosen load was copied above because this
    // call may change what the model holds.
    const Outcome<void> listed = mModel->setFilter(text.trimmed());
    if (!listed)
        showFailure(listed.reason());
    // With nothing chosen or a failed reading no row is looked for. The -1 then becomes row 0 if
    // there are rows, and no current row if there are none.
    int row = listed && chosen ? mModel->rowOf(*chosen) : -1;
    if (row < 0 && mModel->rowCount() > 0)
        row = 0;
    mLoadList->setCurrentIndex(row < 0 ? QModelIndex() : mModel->index(row, LoadListModel::Name));
    // Called outright too, because a current row can go without a signal, as it does when a model
    // is reset.
    currentChanged();
}

void OpenLoadDialog::currentChanged()
{
    const bool any = currentLoad() != nullptr;
    mOpen->setEnabled(any);
    mDelete->setEnabled(any);
}

void OpenLoadDialog::showFailure(const QString &reason)
{
    mMessage->setText(loadBookFailure(mBook.path(), reason));
    mMessage->show();
}

void OpenLoadDialog::openCurrent()
{
    if (const Load *load = currentLoad()) {
        // Copied before the dialog closes, so chosen() does not depend on the model.
        mChosen = *load;
        accept();
    }
}

void OpenLoadDialog::deleteCurrent()
{
    const Load *load = currentLoad();
    if (!load)
        return;
    // A copy, since load points into the model and the name is still needed after the question.
    const QString name = load->name;
    if (!confirm(this, tr("Delete Load"),
            tr("Delete the load \u201c%1\u201d from the book? This cannot be undone.").arg(name),
            tr("Delete")))
        return;
    const Outcome<bool> removed = mBook.remove(name);
    // This tests whether the removal failed. The bool inside a successful outcome is not looked
    // at, as either answer means that the book no longer holds the load.
    if (!removed) {
        showFailure(removed.reason());
        return;
    }
    // Gone from the book, or already gone by another window's hand: gone here
    // too. The row beside it becomes the current one.
    mModel->removeLoad(mLoadList->currentIndex().row());
    // Takes back the message of an earlier failure.
    mMessage->hide();
    currentChanged();
}
