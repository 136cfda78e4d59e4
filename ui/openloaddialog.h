#pragma once

#include "load.h"
#include "loadbook.h"
#include "units.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The book's loads in a list to choose one from: name, calibre, weight,
// velocity and notes, as the form shows them in its units, narrowed by a filter on the name
// and notes as it is typed. Open accepts the dialog with the chosen load;
// Delete removes one from the book after asking, and says here when it cannot.
class OpenLoadDialog : public QDialog {
    Q_OBJECT

public:
    OpenLoadDialog(const LoadBook &book, const QList<Load> &loads, UnitSystem units,
        QWidget *parent = nullptr);

    // The load Open was pressed for.
    const std::optional<Load> &chosen() const { return mChosen; }

private slots:
    void filterChanged(const QString &text);
    void openCurrent();
    void deleteCurrent();
    void currentChanged();

private:
    // The load the current row shows, or null.
    const Load *currentLoad() const;
    void addRow(int index);

    LoadBook mBook;
    QList<Load> mLoads;
    UnitSystem mUnits;
    std::optional<Load> mChosen;
    QLineEdit *mFilter;
    QTreeWidget *mLoadList;
    QLabel *mMessage;
    QPushButton *mOpen;
    QPushButton *mDelete;
};
