/*
 * Shows a book's loads as a flat table that grows as the view asks for more. Rows come from the
 * listing in its order and are kept in mLoads, where a row's number is its index; the listing
 * remembers how far it has read and which filter holds. fetchMore and rowOf both grow the list
 * through fetch, while setFilter starts it again from an empty one. Failures reach the caller as
 * an Outcome where the signature allows it, and through the failed signal otherwise.
 */
#include "loadlistmodel.h"

#include "fixedpoint.h"
#include "loadfilter.h"
#include "parameters.h"
#include "quantity.h"
#include "unitfields.h"

#include <algorithm>

namespace {

// The first page fills any list on a screen, and a wheel's scroll or two
// after it; each page after it is as long as all before, up to the largest,
// so that a far scroll takes few reads and none of them long.
constexpr qsizetype kFirstPage = 256;
// Full pages double the list: 256, 512, 1024 and so on, until 65536 rows are held after nine
// reads; from there each page adds 65536. A million loads take 24 reads.
constexpr qsizetype kLargestPage = 65536;

// The book's imperial value as the form shows it in the units.
QString shown(const Load &load, Parameter parameter, UnitSystem units)
{
    return fixedText(
        shownValue(parameter, load.value(parameter), units), shownDecimals(parameter, units));
}

// The notes on one line: a list row has no room for more.
QString firstLine(const QString &notes)
{
    // Notes of "a", a line break and "b" show as "a" with an ellipsis, which tells the reader that
    // the tooltip holds more.
    const qsizetype end = notes.indexOf(QLatin1Char('\n'));
    return end < 0 ? notes : notes.left(end) + QStringLiteral(" \u2026");
}

bool isNumber(int column)
{
    return column == LoadListModel::Caliber || column == LoadListModel::Weight
        || column == LoadListModel::Velocity;
}

} // namespace

LoadListModel::LoadListModel(
    std::unique_ptr<LoadBook::Listing> listing, UnitSystem units, QObject *parent)
    : QAbstractTableModel(parent), mListing(std::move(listing)), mUnits(units)
{
}

LoadListModel::~LoadListModel() = default;

int LoadListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(mLoads.size());
}

int LoadListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LoadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mLoads.size())
        return {};
    const Load &load = mLoads.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Name:
            return load.name;
        case Caliber:
            return shown(load, Parameter::Caliber, mUnits);
        case Weight:
            return shown(load, Parameter::Weight, mUnits);
        case Velocity:
            return shown(load, Parameter::MuzzleVelocity, mUnits);
        case Notes:
            return firstLine(load.notes);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return column == Notes ? QVariant(load.notes) : QVariant();
    case Qt::TextAlignmentRole:
        return isNumber(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return {};
    }
}

QVariant LoadListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && isNumber(section))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Caliber:
        return tr("Caliber (%1)").arg(unitSymbol(Quantity::Caliber, mUnits));
    case Weight:
        return tr("Weight (%1)").arg(unitSymbol(Quantity::Weight, mUnits));
    case Velocity:
        return mUnits == UnitSystem::Metric ? tr("Velocity (m/s)") : tr("Velocity (fps)");
    case Notes:
        return tr("Notes");
    default:
        return {};
    }
}

bool LoadListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !mListing->atEnd();
}

void LoadListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // The page is as long as the list so far, within the two limits: 0 rows ask for 256, 1024 ask
    // for 1024. The view calls this without taking a result, so a failure goes out as a signal.
    if (Outcome<void> fetched = fetch(std::clamp(mLoads.size(), kFirstPage, kLargestPage));
        !fetched)
        emit failed(fetched.reason());
}

Outcome<void> LoadListModel::fetch(qsizetype count)
{
    Outcome<QList<Load>> page = mListing->next(int(count));
    if (!page)
        return Failure { page.reason() };
    // An empty page must not reach beginInsertRows, whose last row would then come before its
    // first.
    if (page.value().isEmpty())
        return {};
    // Both ends are inclusive: 256 rows held and a page of 256 announce rows 256 to 511.
    beginInsertRows({}, int(mLoads.size()), int(mLoads.size() + page.value().size() - 1));
    mLoads.append(std::move(page).value());
    endInsertRows();
    return {};
}

Outcome<void> LoadListModel::setFilter(const QString &text)
{
    // The first page is read inside the reset rather than through fetch, which would announce
    // inserted rows in the middle of it. When the read fails the reset still ends, leaving the
    // view an empty list, and only then is the reason returned.
    beginResetModel();
    mLoads.clear();
    mListing->setFilter(text);
    const Outcome<QList<Load>> page = mListing->next(int(kFirstPage));
    if (page)
        mLoads = page.value();
    endResetModel();
    if (!page)
        return Failure { page.reason() };
    return {};
}

int LoadListModel::rowOf(const Load &load)
{
    // Checked first, so that a load the filter hides costs no reading.
    if (!loadMatches(load.name, load.notes, mListing->filter()))
        return -1;
    const auto same = [&load](const Load &row) { return row.name == load.name; };
    if (const auto found = std::find_if(mLoads.cbegin(), mLoads.cend(), same);
        found != mLoads.cend())
        return int(found - mLoads.cbegin());
    // Further down: the rows up to it are read at once, in one page.
    const Outcome<qint64> before = mListing->countBefore(load.name);
    if (!before) {
        emit failed(before.reason());
        return -1;
    }
    if (before.value() >= mLoads.size() && !mListing->atEnd()) {
        // With 256 rows held and 1000 loads before this one, 1000 + 1 - 256 = 745 more are read,
        // which makes row 1000 the last.
        if (Outcome<void> fetched = fetch(before.value() + 1 - mLoads.size()); !fetched) {
            emit failed(fetched.reason());
            return -1;
        }
    }
    const qint64 row = before.value();
    // The count alone does not prove that the load stands at that place, so the row there must
    // also bear its name.
    return row < mLoads.size() && same(mLoads.at(row)) ? int(row) : -1;
}

void LoadListModel::removeLoad(int row)
{
    // Changes the rows held here and not the book; row must be one of those already read.
    beginRemoveRows({}, row, row);
    mLoads.removeAt(row);
    endRemoveRows();
}
