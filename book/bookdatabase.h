#pragma once

#include "outcome.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;

// One connection to a load book file, made only once the file has been found
// to be a book this program can read (and, for writing, write). The checks
// read the file while the connection may not write (PRAGMA query_only), so a
// file that is not a book, is damaged or comes from a newer program is refused
// without a byte of it written, and SQLite is never let to create or rewrite
// it.
class BookDatabase {
public:
    enum class Access { Read, Write };

    // The book format this program reads and writes, kept in the file's
    // PRAGMA user_version so that a later program can migrate it.
    // Format 2 added the point-mass settings' columns; a book of format 1 is
    // read as it is and upgraded in the transaction that first writes it.
    // Format 3 added the measured air's (the pressure's source, the pressure
    // and the humidity) and a bullet's (its length, the twist and its hand),
    // upgraded the same way. Format 4 added the shooter's dispersion, NULL
    // in each of its columns for a load without one.
    static constexpr int kFormat = 4;

    // A symbolic link is followed. Reading a file that does not exist is
    // refused; writing one creates it, and the folders above it (above the
    // link's target, for a link), with an empty book. The reason is a sentence
    // about the file, for "load book 'PATH': REASON".
    static Outcome<std::unique_ptr<BookDatabase>> open(const QString &name, Access access);

    ~BookDatabase();
    BookDatabase(const BookDatabase &) = delete;
    BookDatabase &operator=(const BookDatabase &) = delete;

    // Whether the file holds the table of loads yet (an empty SQLite file, or
    // one that was never written, does not).
    bool hasLoads() const { return mHasLoads; }
    // The format of the book as the file holds it.
    int format() const { return mFormat; }

    // A query on this connection; it must not outlive the object.
    QSqlQuery query() const;
    // Runs a prepared query; on failure, the sentence for its error.
    Outcome<void> run(QSqlQuery &query) const;

    // Runs the work in one write transaction, after making sure the file is
    // still a book of this format (creating the table in an empty one,
    // upgrading one of an older format), and commits it only when the work
    // succeeds and has added, replaced or deleted a load: work that changes
    // no load leaves the file as it was, unmade table and format included. A
    // process killed before the commit leaves the book as it was before.
    Outcome<void> write(const std::function<Outcome<void>()> &work);

    // Runs the work in one read transaction: each query it makes sees the
    // book as the first one did, whatever another program writes meanwhile.
    Outcome<void> read(const std::function<Outcome<void>()> &work);

    // What an SQLite error means for the user, as a sentence about the file.
    static QString reason(const QSqlError &error);

    // How the connection opens the file; Unchanging reads it as a file that
    // no one writes (SQLite's immutable), making no companion files.
    enum class Mode { ReadOnly, Unchanging, ReadWrite, Create };

private:
    explicit BookDatabase(const QString &connectionName);
    Outcome<void> connect(const QString &path, Mode mode);
    Outcome<void> checkContents();
    Outcome<void> exec(const QString &statement) const;
    // Turns on the write-ahead log, waiting out other processes as a busy
    // statement would.
    Outcome<void> useWriteAheadLog() const;
    Outcome<bool> inWriteAheadLogMode() const;
    // write()'s steps inside its transaction: the checks, the table or the
    // upgrade, and the work; whether the work changed any load.
    Outcome<bool> runInTransaction(const std::function<Outcome<void>()> &work);
    // The rows this connection has inserted, updated or deleted so far.
    Outcome<qint64> changeCount() const;

    QString mConnectionName;
    QSqlDatabase mDatabase;
    bool mHasLoads = false;
    int mFormat = kFormat;
    // An existing book not yet in WAL mode, to be switched after its next write.
    bool mWriteAheadLogToCome = false;
};
