#pragma once

#include "load.h"
#include "outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class BookDatabase;

// The user's named loads, kept in one SQLite file. Every call opens the file,
// does its work and closes it again (a listing holds it while it lives), so
// two windows and a command saving at the same moment each see the others'
// loads; nothing is read before the first call. Failures are sentences about
// the file ("it is read-only"), for the caller to show as
// "load book 'PATH': REASON".
class LoadBook {
public:
    // The book at the default place when no path is given.
    explicit LoadBook(const QString &path = defaultPath());

    // The window's QStandardPaths::AppDataLocation + "/loads.sqlite", from
    // either program: ~/.local/share/vellaro/loads.sqlite on Linux.
    static QString defaultPath();
    const QString &path() const { return mPath; }

    // Every load, by name (letters of either case together). A book that does
    // not exist yet is empty, and stays uncreated.
    Outcome<QList<Load>> loads() const;
    // The names alone, in the same order.
    Outcome<QStringList> names() const;

    // Hands every load, in the order of loads(), to each reader in turn, all
    // reading the book as it was for the first: one reader may check what the
    // next one writes out. Only the load in hand is held, however many the
    // book has. Stops at the first failure, the book's or a reader's.
    using Reader = std::function<Outcome<void>(const Load &)>;
    Outcome<void> readEach(const QList<Reader> &readers) const;

    // The book's loads a page at a time, for a list that shows a few of what
    // may be a great many: in the order of loads(), narrowed to those whose
    // name or notes hold a text (see loadMatches). The book is opened once and
    // held while the listing lives; each page is read when it is asked for.
    class Listing {
    public:
        ~Listing();
        Listing(const Listing &) = delete;
        Listing &operator=(const Listing &) = delete;

        // Starts again from the first load, giving only those the text lets
        // through (every load for an empty text).
        void setFilter(const QString &text);
        const QString &filter() const { return mFilter; }
        // The loads after those given since the filter was set, at most
        // count; fewer only at the end.
        Outcome<QList<Load>> next(int count);
        bool atEnd() const { return mAtEnd; }
        // How many loads the filter lets through before the one of that name.
        Outcome<qint64> countBefore(const QString &name) const;

    private:
        friend class LoadBook;
        explicit Listing(std::unique_ptr<BookDatabase> book);

        std::unique_ptr<BookDatabase> mBook; // none for a book with no loads yet
        QString mFilter;
        std::optional<QString> mLastName; // of the last load given
        bool mAtEnd = false;
    };
    // The book opened for a listing; a book that does not exist yet lists
    // nothing and stays uncreated.
    Outcome<std::unique_ptr<Listing>> listing() const;

    // The load of that exact name, or none.
    Outcome<std::optional<Load>> find(const QString &name) const;

    // Keep: the book's load stays and the new one is skipped. Refuse (for
    // import): when any name is taken, nothing at all is stored.
    enum class IfNameTaken { Keep, Replace, Refuse };
    enum class Saved { Added, Replaced, NameTaken };
    // Stamps the load with the current time (UTC) and stores it. A load of the
    // same name is replaced only when the caller says so, after asking the
    // user; otherwise nothing is written and the answer is NameTaken. Creates
    // the book on its first save. A load that checkLoad() refuses is refused.
    Outcome<Saved> save(const Load &load, IfNameTaken ifTaken);

    // Whether a load of that name was there to delete.
    Outcome<bool> remove(const QString &name);

    // The names of these loads that the book already holds, for the caller to
    // ask whether to skip or replace them (or to rename them, see unusedName).
    Outcome<QStringList> clashes(const QList<Load> &loads) const;

    struct Imported {
        QStringList added;
        QStringList replaced;
        QStringList skipped; // names the book kept its own load for
    };
    // Stores the loads in one transaction: all of them or, on a failure, none.
    // The names are looked for inside that transaction, so a load another
    // program saves meanwhile is seen. Each keeps the time it was saved with
    // (or now, if it has none). Skipped lists the taken names that were not
    // stored (with Refuse, then none was).
    Outcome<Imported> import(const QList<Load> &loads, IfNameTaken ifTaken);

private:
    QString mPath;
};
