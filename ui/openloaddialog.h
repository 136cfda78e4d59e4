#pragma once

#include "load.h"
#include "loadbook.h"
#include "outcome.h"
#include "units.h"

#include <QDialog>

#include <memory>
#include <optional>

class LoadListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// The book's loads in a list to choose one from: name, calibre, weight,
// velocity and notes, as the form shows them in its units, narrowed by a filter on the name
// and notes as it is typed. Open accepts the dialog with the chosen load;
// Delete removes one from the book after asking, and says here when it cannot.
// The list reads the book through the listing as it is shown (see
// LoadListModel), however many loads it holds.
class OpenLoadDialog : public QDialog {
    Q_OBJECT

public:
    OpenLoadDialog(const LoadBook &book, std::unique_ptr<LoadBook::Listing> listing,
        UnitSystem units, QWidget *parent = nullptr);

    // Whether the book's first loads could be read; when not, the dialog has
    // nothing to show and is not to be opened.
    const Outcome<void> &listed() const { return mListed; }
    // The load Open was pressed for.
    const std::optional<Load> &chosen() const { return mChosen; }

private slots:
    void filterChanged(const QString &text);
    void openCurrent();
    void deleteCurrent();
    void currentChanged();
    void showFailure(const QString &reason);

private:
    // The load the current row shows, or null.
    const Load *currentLoad() const;

    LoadBook mBook;
    Outcome<void> mListed;
    std::optional<Load> mChosen;
    LoadListModel *mModel;
    QLineEdit *mFilter;
    QTreeView *mLoadList;
    QLabel *mMessage;
    QPushButton *mOpen;
    QPushButton *mDelete;
};
