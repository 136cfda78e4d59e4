#pragma once

#include "load.h"
#include "loadbook.h"
#include "outcome.h"
#include "units.h"

#include <QAbstractTableModel>
#include <QList>

#include <memory>

// The Open Load list's rows: the loads of a book's listing, each as the form
// shows it in the units (name, calibre, weight, velocity and the first line
// of its notes, the whole notes as its tooltip), fetched a page at a time as
// the view scrolls to them, so that a book of a million loads shows its first
// rows at once. setFilter narrows them to the loads whose name or notes hold
// a text; the book does the narrowing.
class LoadListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Caliber, Weight, Velocity, Notes, ColumnCount };

    LoadListModel(
        std::unique_ptr<LoadBook::Listing> listing, UnitSystem units, QObject *parent = nullptr);
    ~LoadListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Starts again with the loads the text lets through (all, for an empty
    // one) and reads their first page; the reason when the book cannot be
    // read.
    Outcome<void> setFilter(const QString &text);
    const Load &load(int row) const { return mLoads.at(row); }
    // The row of that load when the filter lets it through, the rows up to
    // it read if need be; -1 when it has none.
    int rowOf(const Load &load);
    // Takes away the row of a load no longer in the book.
    void removeLoad(int row);

signals:
    // The book could not be read for more rows; a sentence about the book.
    void failed(const QString &reason);

private:
    // Reads up to count more rows.
    Outcome<void> fetch(qsizetype count);

    std::unique_ptr<LoadBook::Listing> mListing;
    UnitSystem mUnits;
    QList<Load> mLoads;
};
