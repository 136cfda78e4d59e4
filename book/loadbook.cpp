/*
 * Reads and writes loads as rows of the SQLite table "loads", converting each row to a Load and
 * back by walking bookColumns(), so that the statements and both converters share one column
 * order. Reading starts with openToRead(), whose null book stands for nothing to read and becomes
 * an empty answer; writing goes through writeTo(), which wraps the work in one transaction. save()
 * is an import() of a single load, and clashes() rests on names(), which rests on loads(). A
 * Listing keeps its database open between calls and finds its place again by the last name it
 * gave.
 */
#include "loadbook.h"

#include "bookcolumns.h"
#include "bookdatabase.h"
#include "loadfilter.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <functional>
#include <limits>
#include <memory>

namespace {

using Access = BookDatabase::Access;

// The columns in the order loadAt() reads them; for a book of an older
// format, the defaults of the columns it lacks in their place.
QString columnList(int format = BookDatabase::kFormat)
{
    QStringList columns;
    // A column newer than the book's format is selected as its default's SQL text, so each
    // position keeps its meaning. In a book of format 2, a column since format 3 yields its
    // default, and one since format 2 is read by name.
    for (const BookColumn &column : bookColumns())
        columns.append(column.sinceFormat > format ? column.defaultValue : column.name);
    return columns.join(QStringLiteral(", "));
}

QString selectLoads(const BookDatabase &book)
{
    return QStringLiteral("SELECT %1 FROM loads").arg(columnList(book.format()));
}

// The book's order: by name, letters of either case together, and for names
// that differ only in case, by their bytes.
const char kByName[] = " ORDER BY name COLLATE NOCASE, name";
// The loads after a name in that order (its value bound three times), or
// before it.
const char kAfterName[] = "(name > ? COLLATE NOCASE OR (name = ? COLLATE NOCASE AND name > ?))";
// The mirror of kAfterName; both must follow the order of kByName, or pages would skip or repeat
// loads and countBefore() would disagree with them. For the name "abc", "Abc" counts as before it:
// equal without case, then "A" (65) is less than "a" (97).
const char kBeforeName[] = "(name < ? COLLATE NOCASE OR (name = ? COLLATE NOCASE AND name < ?))";
// SQLite knows this function only on a connection where addLoadMatchesFunction() has registered
// it, which listing() does before it hands out a Listing.
const char kMatching[] = "vellaro_matches(name, notes, ?)";

// In the order of columnList(). A dispersion is the load's when any of its
// columns holds a value; one it lacks reads as no hold or as NaN, which the
// check of a load refuses.
Load loadAt(const QSqlQuery &query)
{
    Load load;
    LoadDispersion dispersion;
    for (const DispersionValue &value : dispersionValues())
        dispersion.values.*value.member = std::numeric_limits<double>::quiet_NaN();
    bool dispersed = false;
    int index = 0;
    for (const BookColumn &column : bookColumns()) {
        // Values are taken by position, not by name, because a column an older book lacks is
        // selected as a bare default. The index must advance once for each column, whatever its
        // kind.
        const QVariant value = query.value(index++);
        switch (column.text) {
        case BookText::Name:
            load.name = value.toString();
            break;
        case BookText::Model:
            load.model = value.toString();
            break;
        case BookText::Drag:
            load.drag = value.toString();
            break;
        case BookText::PressureSource:
            load.pressureSource = value.toString();
            break;
        case BookText::TwistHand:
            load.twistHand = value.toString();
            break;
        case BookText::Notes:
            load.notes = value.toString();
            break;
        case BookText::Saved:
            // Text that is no ISO 8601 time gives an invalid QDateTime here, not a failure of the
            // read.
            load.saved = QDateTime::fromString(value.toString(), Qt::ISODate);
            break;
        case BookText::Value:
            load.setValue(column.parameter, value.toDouble());
            break;
        case BookText::HitHold:
            dispersion.hold = value.toString();
            dispersed = dispersed || !value.isNull();
            break;
        case BookText::HitValue:
            if (!value.isNull())
                dispersion.values.*column.hitMember = value.toDouble();
            dispersed = dispersed || !value.isNull();
            break;
        }
    }
    // With NULL in all of the dispersion's columns, the load keeps no dispersion, which is how
    // insert() stores a load without one.
    if (dispersed)
        load.dispersion = dispersion;
    return load;
}

// Values go in only through bound parameters, whatever the text holds.
// The caller has looked for the name already, inside the same transaction.
Outcome<void> insert(const BookDatabase &book, const Load &load)
{
    QStringList marks;
    for (qsizetype i = 0; i < bookColumns().size(); ++i)
        marks.append(QStringLiteral("?"));
    QSqlQuery query = book.query();
    // The column names are those of the current format, not of book.format(), so the table must
    // have all of them by now. OR REPLACE lets a new row take the place of one it conflicts with;
    // whether that is wanted is decided in import() beforehand.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO loads (%1) VALUES (%2)")
                      .arg(columnList(), marks.join(QStringLiteral(", "))));
    // Positional marks are filled in the order of the addBindValue() calls, so this loop must walk
    // the same list as columnList() and bind exactly one value for each column.
    for (const BookColumn &column : bookColumns()) {
        switch (column.text) {
        case BookText::Name:
            query.addBindValue(load.name);
            break;
        case BookText::Model:
            query.addBindValue(load.model);
            break;
        case BookText::Drag:
            query.addBindValue(load.drag);
            break;
        case BookText::PressureSource:
            query.addBindValue(load.pressureSource);
            break;
        case BookText::TwistHand:
            query.addBindValue(load.twistHand);
            break;
        case BookText::Notes:
            query.addBindValue(load.notes);
            break;
        case BookText::Saved:
            // Converted to UTC first, so the stored text does not depend on the time zone the
            // load's time was given in.
            query.addBindValue(load.saved.toUTC().toString(Qt::ISODate));
            break;
        case BookText::Value:
            query.addBindValue(load.value(column.parameter));
            break;
        case BookText::HitHold:
            // A null QVariant of the column's type is bound as SQL NULL. It still has to be bound,
            // since leaving it out would shift the values after it.
            query.addBindValue(load.dispersion ? QVariant(load.dispersion->hold)
                                               : QVariant(QMetaType::fromType<QString>()));
            break;
        case BookText::HitValue:
            query.addBindValue(load.dispersion ? QVariant(load.dispersion->values.*column.hitMember)
                                               : QVariant(QMetaType::fromType<double>()));
            break;
        }
    }
    return book.run(query);
}

Outcome<bool> holds(const BookDatabase &book, const QString &name)
{
    QSqlQuery query = book.query();
    query.prepare(QStringLiteral("SELECT 1 FROM loads WHERE name = ?"));
    query.addBindValue(name);
    if (Outcome<void> ran = book.run(query); !ran)
        return Failure { ran.reason() };
    return query.next();
}

// A book to read, or none when there is nothing to read yet.
// Whether the book is yet to be made: nothing at its name, or at the end of
// the links there. A loop of links is left for open() to refuse, as when
// writing.
bool notMadeYet(const QString &path)
{
    const Outcome<QString> target = followLinks(path);
    return target && !QFileInfo::exists(target.value());
}

// Three answers are possible: a failure, a null pointer for nothing to read, and an open book.
// Callers must test for null before using the book.
Outcome<std::unique_ptr<BookDatabase>> openToRead(const QString &path)
{
    // Checked before opening, so that reading a book not yet made is an empty answer and not an
    // error.
    if (notMadeYet(path))
        return std::unique_ptr<BookDatabase>();
    Outcome<std::unique_ptr<BookDatabase>> opened = BookDatabase::open(path, Access::Read);
    if (!opened)
        return opened;
    std::unique_ptr<BookDatabase> book = std::move(opened).value();
    // A file that exists but has no loads to read is treated like a missing one; the database just
    // opened is released on return.
    if (!book->hasLoads())
        return std::unique_ptr<BookDatabase>();
    return book;
}

// Opens the book to write, creating it if need be, and runs the work in one
// transaction.
Outcome<void> writeTo(
    const QString &path, const std::function<Outcome<void>(const BookDatabase &)> &work)
{
    Outcome<std::unique_ptr<BookDatabase>> opened = BookDatabase::open(path, Access::Write);
    if (!opened)
        return Failure { opened.reason() };
    BookDatabase &book = *opened.value();
    // The work reports only success or failure through its Outcome. Anything else it finds leaves
    // through captured variables, as in remove() and import(), and counts only once this call has
    // succeeded.
    return book.write([&] { return work(book); });
}

QDateTime now()
{
    // Whole seconds: the file keeps no more.
    QDateTime time = QDateTime::currentDateTimeUtc();
    // Built from hour, minute and second alone: 12:30:45.678 becomes 12:30:45, so a fresh stamp
    // equals the one later read back from the file.
    time.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return time;
}

} // namespace

LoadBook::LoadBook(const QString &path) : mPath(path)
{
}

QString LoadBook::defaultPath()
{
    // The window's AppDataLocation, spelt out: that location follows the
    // running program's name, and vellaro-table must find the same book.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vellaro/loads.sqlite");
}

Outcome<QList<Load>> LoadBook::loads() const
{
    Outcome<std::unique_ptr<BookDatabase>> opened = openToRead(mPath);
    if (!opened)
        return Failure { opened.reason() };
    const BookDatabase *book = opened.value().get();
    if (!book)
        return QList<Load>();
    QSqlQuery query = book->query();
    // The rows are walked once from first to last, so Qt need not cache those already passed.
    query.setForwardOnly(true);
    query.prepare(selectLoads(*book) + QLatin1String(kByName));
    if (Outcome<void> ran = book->run(query); !ran)
        return Failure { ran.reason() };
    QList<Load> loads;
    while (query.next())
        loads.append(loadAt(query));
    return loads;
}

Outcome<QStringList> LoadBook::names() const
{
    // Goes through loads() to share its order and its failures, at the cost of reading whole rows
    // for their names.
    const Outcome<QList<Load>> all = loads();
    if (!all)
        return Failure { all.reason() };
    QStringList names;
    for (const Load &load : all.value())
        names.append(load.name);
    return names;
}

Outcome<void> LoadBook::readEach(const QList<Reader> &readers) const
{
    Outcome<std::unique_ptr<BookDatabase>> opened = openToRead(mPath);
    if (!opened)
        return Failure { opened.reason() };
    BookDatabase *book = opened.value().get();
    // With no book, the readers are not called at all and the result is a success.
    if (!book)
        return {};
    // One read() spans the queries of all the readers, which is what gives the second reader the
    // same loads as the first even if another program saves in between.
    return book->read([&]() -> Outcome<void> {
        for (const Reader &reader : readers) {
            QSqlQuery query = book->query();
            query.setForwardOnly(true);
            query.prepare(selectLoads(*book) + QLatin1String(kByName));
            if (Outcome<void> ran = book->run(query); !ran)
                return ran;
            while (query.next()) {
                // Each load is built for this call and gone after it, so a reader that needs one
                // later must copy it.
                if (Outcome<void> done = reader(loadAt(query)); !done)
                    return done;
            }
        }
        return {};
    });
}

Outcome<std::unique_ptr<LoadBook::Listing>> LoadBook::listing() const
{
    Outcome<std::unique_ptr<BookDatabase>> opened = openToRead(mPath);
    if (!opened)
        return Failure { opened.reason() };
    std::unique_ptr<BookDatabase> book = std::move(opened).value();
    if (book) {
        // Registered on this book's own connection, because SQLite functions belong to a
        // connection and not to the file.
        if (Outcome<void> added = addLoadMatchesFunction(*book->query().driver()); !added)
            return Failure { added.reason() };
    }
    // Plain new, because the constructor is private to LoadBook's friendship and std::make_unique
    // could not reach it.
    return std::unique_ptr<Listing>(new Listing(std::move(book)));
}

LoadBook::Listing::Listing(std::unique_ptr<BookDatabase> book) : mBook(std::move(book))
{
}

// Defined here, where BookDatabase is a complete type; the header only declares it, and the
// unique_ptr cannot destroy an incomplete type.
LoadBook::Listing::~Listing() = default;

void LoadBook::Listing::setFilter(const QString &text)
{
    mFilter = text;
    // Forgetting the last name is what makes next() begin again at the first load; no query runs
    // until then.
    mLastName.reset();
    mAtEnd = false;
}

Outcome<QList<Load>> LoadBook::Listing::next(int count)
{
    if (!mBook)
        mAtEnd = true;
    if (mAtEnd)
        return QList<Load>();
    // Each page is the first loads after the last one given: SQLite keeps
    // only that many of the book's loads at a time to put them in order.
    QStringList conditions;
    if (!mFilter.isEmpty())
        conditions.append(QLatin1String(kMatching));
    // Resuming after a name and not at an offset means that loads added or removed earlier in the
    // order do not shift the next page.
    if (mLastName)
        conditions.append(QLatin1String(kAfterName));
    QString statement = selectLoads(*mBook);
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QSqlQuery query = mBook->query();
    query.setForwardOnly(true);
    query.prepare(statement + QLatin1String(kByName) + QStringLiteral(" LIMIT ?"));
    // The values must be bound in the order of their marks: the filter if there is one, the last
    // name three times if there is one, then the count. With both present that makes five values.
    if (!mFilter.isEmpty())
        query.addBindValue(mFilter);
    for (int i = 0; mLastName && i < 3; ++i)
        query.addBindValue(*mLastName);
    query.addBindValue(count);
    if (Outcome<void> ran = mBook->run(query); !ran)
        return Failure { ran.reason() };
    QList<Load> loads;
    while (query.next())
        loads.append(loadAt(query));
    // Set only after the query has run, so a failed page can be asked for again from the same
    // place. Asked for 50, a page of 30 marks the end; a full page of 50 does not, even if it was
    // the last, and the next call then gives an empty list and marks it.
    mAtEnd = loads.size() < count;
    if (!loads.isEmpty())
        mLastName = loads.last().name;
    return loads;
}

// Gives the load's zero-based row in the filtered list. It depends on the filter but not on how
// far next() has come, and the name itself need not be in the book.
Outcome<qint64> LoadBook::Listing::countBefore(const QString &name) const
{
    if (!mBook)
        return 0;
    QString statement = QStringLiteral("SELECT count(*) FROM loads WHERE ");
    if (!mFilter.isEmpty())
        statement += QLatin1String(kMatching) + QStringLiteral(" AND ");
    QSqlQuery query = mBook->query();
    query.prepare(statement + QLatin1String(kBeforeName));
    if (!mFilter.isEmpty())
        query.addBindValue(mFilter);
    for (int i = 0; i < 3; ++i)
        query.addBindValue(name);
    if (Outcome<void> ran = mBook->run(query); !ran)
        return Failure { ran.reason() };
    if (!query.next())
        return Failure { QCoreApplication::translate(
            "LoadBook", "it cannot be listed (no count of its loads)") };
    return query.value(0).toLongLong();
}

Outcome<std::optional<Load>> LoadBook::find(const QString &name) const
{
    Outcome<std::unique_ptr<BookDatabase>> opened = openToRead(mPath);
    if (!opened)
        return Failure { opened.reason() };
    const BookDatabase *book = opened.value().get();
    if (!book)
        return std::optional<Load>();
    QSqlQuery query = book->query();
    query.prepare(selectLoads(*book) + QStringLiteral(" WHERE name = ?"));
    query.addBindValue(name);
    if (Outcome<void> ran = book->run(query); !ran)
        return Failure { ran.reason() };
    if (!query.next())
        return std::optional<Load>();
    return std::optional<Load>(loadAt(query));
}

Outcome<LoadBook::Saved> LoadBook::save(const Load &load, IfNameTaken ifTaken)
{
    Load stamped = load;
    // Overwrites any time the load already has, since import() would keep a valid one.
    stamped.saved = now();
    const Outcome<Imported> stored = import({ stamped }, ifTaken);
    if (!stored)
        return Failure { stored.reason() };
    // A single load ends up in exactly one of the three lists. Keep and Refuse both put a taken
    // name in skipped, so they give the same answer here.
    if (!stored.value().skipped.isEmpty())
        return Saved::NameTaken;
    return stored.value().replaced.isEmpty() ? Saved::Added : Saved::Replaced;
}

Outcome<bool> LoadBook::remove(const QString &name)
{
    // Nothing to delete from a book that was never written; do not create it.
    if (notMadeYet(mPath))
        return false;
    bool removed = false;
    const Outcome<void> written = writeTo(mPath, [&](const BookDatabase &book) -> Outcome<void> {
        QSqlQuery query = book.query();
        query.prepare(QStringLiteral("DELETE FROM loads WHERE name = ?"));
        query.addBindValue(name);
        if (Outcome<void> ran = book.run(query); !ran)
            return ran;
        // No row deleted means no load had that name, which is an answer of false and not a
        // failure.
        removed = query.numRowsAffected() > 0;
        return {};
    });
    if (!written)
        return Failure { written.reason() };
    return removed;
}

Outcome<QStringList> LoadBook::clashes(const QList<Load> &loads) const
{
    Outcome<QStringList> held = names();
    if (!held)
        return held;
    QStringList clashing;
    for (const Load &load : loads) {
        // The comparison is exact, so names that differ only in case do not clash. The answer may
        // be out of date by the time of an import, which therefore looks the names up again.
        if (held.value().contains(load.name))
            clashing.append(load.name);
    }
    return clashing;
}

Outcome<LoadBook::Imported> LoadBook::import(const QList<Load> &loads, IfNameTaken ifTaken)
{
    // All loads are checked before the book is opened, so a refused one neither creates the file
    // nor starts a transaction.
    for (const Load &load : loads) {
        if (Outcome<void> checked = checkLoad(load); !checked)
            return Failure { checked.reason() };
    }
    // Taken once, so the loads of one import that lack a time all get the same one.
    const QDateTime importedAt = now();
    Imported imported;
    const Outcome<void> written = writeTo(mPath, [&](const BookDatabase &book) -> Outcome<void> {
        // Every name is looked up before the first insert, because Refuse must know of all the
        // taken ones before anything is stored; taken[i] belongs to loads[i]. With A new and B in
        // the book, Keep adds A and skips B, Replace adds A and replaces B, and Refuse stores
        // neither and lists B as skipped.
        QList<bool> taken;
        for (const Load &load : loads) {
            const Outcome<bool> held = holds(book, load.name);
            if (!held)
                return Failure { held.reason() };
            taken.append(held.value());
            if (held.value() && ifTaken != IfNameTaken::Replace)
                imported.skipped.append(load.name);
        }
        // Returned as a success with nothing written, so that the caller receives the taken names
        // and not just a reason.
        if (ifTaken == IfNameTaken::Refuse && !imported.skipped.isEmpty())
            return {};
        for (qsizetype i = 0; i < loads.size(); ++i) {
            const Load &load = loads[i];
            // Only Keep can skip a load here; Refuse has already returned if any name was taken.
            if (taken[i] && ifTaken != IfNameTaken::Replace)
                continue;
            (taken[i] ? imported.replaced : imported.added).append(load.name);
            Load stamped = load;
            if (!stamped.saved.isValid())
                stamped.saved = importedAt;
            if (Outcome<void> inserted = insert(book, stamped); !inserted)
                return inserted;
        }
        return {};
    });
    // On a failure the lists may already name loads whose rows were not kept, so they are dropped
    // and only the reason is returned.
    if (!written)
        return Failure { written.reason() };
    return imported;
}
