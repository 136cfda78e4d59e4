#include "bookdatabase.h"

#include "bookcolumns.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace {

// PRAGMA application_id of a load book, "VLLB": tells a book from another
// program's SQLite file.
constexpr int kApplicationId = 0x564C4C42;
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetryMs = 5;
constexpr char kSqliteHeader[] = "SQLite format 3"; // and a NUL: 16 bytes
constexpr int kSqliteHeaderSize = 100;

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// The table as a new book creates it: the first format's columns, then each
// later format's, as an upgraded book has them.
QString createTable()
{
    QStringList definitions;
    for (int format = 1; format <= BookDatabase::kFormat; ++format)
        for (const BookColumn &column : bookColumns())
            if (column.sinceFormat == format)
                definitions.append(QStringLiteral("    %1 %2").arg(column.name, column.definition));
    return QStringLiteral("CREATE TABLE loads (\n%1\n)")
        .arg(definitions.join(QStringLiteral(",\n")));
}

// The columns a book of the format must have; it may have more.
QStringList requiredColumns(int format)
{
    QStringList columns;
    for (int since = 1; since <= format; ++since)
        for (const BookColumn &column : bookColumns())
            if (column.sinceFormat == since)
                columns.append(column.name);
    return columns;
}

QString newConnectionName()
{
    static std::atomic<quint64> next { 0 };
    return QStringLiteral("vellaro-book-%1").arg(next++);
}

// What the first bytes say: an empty file is an empty book to SQLite, any
// other file must start with SQLite's header.
Outcome<void> checkHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure {
            QCoreApplication::translate("LoadBook", "it cannot be read: %1").arg(file.errorString())
        };
    const QByteArray header = file.read(kSqliteHeaderSize);
    if (header.isEmpty() && file.atEnd())
        return {};
    if (header.size() < kSqliteHeaderSize
        || !header.startsWith(QByteArray(kSqliteHeader, sizeof kSqliteHeader)))
        return Failure { QCoreApplication::translate("LoadBook", "it is not an SQLite database") };
    return {};
}

// How to read a book this program may not write (a read-only file, folder
// or mount). A reader of a book in WAL mode needs the -shm file beside it,
// which it could not make in a read-only folder and could not remove from
// any other. With no -wal file every saved load is in the book itself, and
// it is read as a file that does not change, without either; a -wal file
// left by a writer that did not close (or one writing now) holds saved loads
// too, and is read through SQLite's companion files as usual.
BookDatabase::Mode readOnlyMode(const QString &path)
{
    return QFileInfo::exists(path + QStringLiteral("-wal")) ? BookDatabase::Mode::ReadOnly
                                                            : BookDatabase::Mode::Unchanging;
}

bool readOnlyFile(const QFileInfo &info)
{
    // The permission bits too: the super-user may write any file, but one
    // marked read-only is not for this program to change.
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & writable);
}

} // namespace

BookDatabase::BookDatabase(const QString &connectionName) : mConnectionName(connectionName)
{
}

BookDatabase::~BookDatabase()
{
    if (mDatabase.isValid())
        mDatabase.close();
    // No copy of the connection may be alive when it is removed.
    mDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(mConnectionName);
}

Outcome<std::unique_ptr<BookDatabase>> BookDatabase::open(const QString &name, Access access)
{
    // A link is followed, so that a missing book is made where it leads.
    const Outcome<QString> target = followLinks(name);
    if (!target)
        return Failure {
            QCoreApplication::translate("LoadBook", "it cannot be opened (%1)").arg(target.reason())
        };
    const QString &path = target.value();
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists && !info.isFile())
        return Failure { QCoreApplication::translate("LoadBook", "it is not a file") };
    if (!exists && access == Access::Read)
        return Failure { QCoreApplication::translate("LoadBook", "it does not exist") };

    std::unique_ptr<BookDatabase> book(new BookDatabase(newConnectionName()));
    if (exists) {
        if (Outcome<void> header = checkHeader(path); !header)
            return Failure { header.reason() };
        const bool readOnly = readOnlyFile(info);
        if (readOnly && access == Access::Write)
            return Failure { QCoreApplication::translate("LoadBook", "it is read-only") };
        // Read-write where the file and its folder allow it, even to read:
        // only such a connection tidies SQLite's companion files away when it
        // closes. Nothing is written until the checks pass.
        Mode mode = Mode::ReadWrite;
        if (access == Access::Read && (readOnly || !QFileInfo(info.absolutePath()).isWritable()))
            mode = readOnlyMode(path);
        if (Outcome<void> connected = book->connect(path, mode); !connected)
            return Failure { connected.reason() };
        if (Outcome<void> checked = book->checkContents(); !checked)
            return Failure { checked.reason() };
        if (access == Access::Read)
            return book;
    } else {
        if (!QDir().mkpath(info.absolutePath()))
            return Failure { QCoreApplication::translate("LoadBook", "its folder %1 cannot be made")
                                 .arg(info.absolutePath()) };
        if (Outcome<void> connected = book->connect(path, Mode::Create); !connected)
            return Failure { connected.reason() };
    }
    // From here on the connection writes; the checks are repeated inside each
    // write transaction, in case the file changed in between.
    if (Outcome<void> writable = book->exec(QStringLiteral("PRAGMA query_only=OFF")); !writable)
        return Failure { writable.reason() };
    // WAL lets readers go on while another process writes; it is kept in the
    // file. Turning it on rewrites the file's header, so a book that lacks it
    // gets it only once a write has changed the book (see write()).
    if (exists) {
        const Outcome<bool> wal = book->inWriteAheadLogMode();
        if (!wal)
            return Failure { wal.reason() };
        book->mWriteAheadLogToCome = !wal.value();
        return book;
    }
    if (Outcome<void> journal = book->useWriteAheadLog(); !journal)
        return Failure { journal.reason() };
    return book;
}

Outcome<bool> BookDatabase::inWriteAheadLogMode() const
{
    QSqlQuery q = query();
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return Failure { reason(q.lastError()) };
    return q.value(0).toString() == QLatin1String("wal");
}

Outcome<void> BookDatabase::useWriteAheadLog() const
{
    // SQLite changes the journal mode without its busy handler: while another
    // process has the file open for a statement it answers busy at once. Two
    // programs making a new book together meet exactly there, so this waits
    // as long as the busy timeout lets every other statement wait.
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    for (;;) {
        QSqlQuery q = query();
        if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return {};
        const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
        if ((code != Busy && code != Locked) || deadline.hasExpired())
            return Failure { reason(q.lastError()) };
        QThread::msleep(kBusyRetryMs);
    }
}

Outcome<void> BookDatabase::connect(const QString &path, Mode mode)
{
    mDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnectionName);
    if (!mDatabase.isValid())
        return Failure { QCoreApplication::translate(
            "LoadBook", "Qt's SQLite driver (QSQLITE) is not installed") };
    // A URI, for its mode: "rw" opens an existing file without ever creating
    // one, "ro" never writes.
    const char *uriMode = mode == Mode::ReadOnly ? "ro"
        : mode == Mode::Unchanging               ? "ro&immutable=1"
        : mode == Mode::ReadWrite                ? "rw"
                                                 : "rwc";
    QString options
        = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode == Mode::ReadOnly || mode == Mode::Unchanging)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    mDatabase.setConnectOptions(options);
    mDatabase.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?mode=") + QLatin1String(uriMode));
    if (!mDatabase.open())
        return Failure { reason(mDatabase.lastError()) };
    // No statement may write before the file is known to be a book.
    if (mode != Mode::Create)
        return exec(QStringLiteral("PRAGMA query_only=ON"));
    return {};
}

QSqlQuery BookDatabase::query() const
{
    return QSqlQuery(mDatabase);
}

Outcome<void> BookDatabase::run(QSqlQuery &query) const
{
    if (!query.exec())
        return Failure { reason(query.lastError()) };
    return {};
}

Outcome<void> BookDatabase::exec(const QString &statement) const
{
    QSqlQuery q = query();
    if (!q.exec(statement))
        return Failure { reason(q.lastError()) };
    return {};
}

// Reads the file's marks and checks every page, writing nothing.
Outcome<void> BookDatabase::checkContents()
{
    QSqlQuery q = query();
    // One statement, so one snapshot: read one by one, the marks could come
    // from before and after another process's first write.
    if (!q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version),"
                               " (SELECT application_id FROM pragma_application_id),"
                               " (SELECT count(*) FROM sqlite_master WHERE name = 'loads'),"
                               " (SELECT count(*) FROM sqlite_master)"))
        || !q.next())
        return Failure { reason(q.lastError()) };
    const qint64 version = q.value(0).toLongLong();
    const qint64 application = q.value(1).toLongLong();
    const qint64 tables = q.value(2).toLongLong();
    const qint64 objects = q.value(3).toLongLong();

    if (application == 0 && version == 0 && objects == 0) {
        mHasLoads = false; // an empty SQLite file: a book yet to be written
    } else if (application != kApplicationId) {
        return Failure { QCoreApplication::translate(
            "LoadBook", "it is an SQLite database but not a load book") };
    } else if (version > kFormat) {
        return Failure { QCoreApplication::translate("LoadBook",
            "it was written by a newer version of Vellaro (book "
            "format %1; this version reads format %2)")
                             .arg(version)
                             .arg(kFormat) };
    } else if (version < 1) {
        return Failure { QCoreApplication::translate("LoadBook",
            "it is a load book of an unknown format (book format "
            "%1, which no version of Vellaro writes)")
                             .arg(version) };
    } else if (tables != 1) {
        return Failure { QCoreApplication::translate(
            "LoadBook", "it is corrupt (a load book without its table of loads)") };
    } else {
        mHasLoads = true;
        mFormat = int(version);
    }

    if (mHasLoads) {
        // Every statement names the columns it reads or writes; a book that
        // lacks one is refused here, before any statement fails on it or a
        // delete, which names none of them, writes to it.
        if (!q.exec(QStringLiteral("SELECT name FROM pragma_table_info('loads')")))
            return Failure { reason(q.lastError()) };
        QStringList missing = requiredColumns(mFormat);
        while (q.next())
            missing.removeOne(q.value(0).toString());
        if (!missing.isEmpty())
            return Failure { QCoreApplication::translate("LoadBook",
                missing.size() == 1
                    ? QT_TRANSLATE_NOOP(
                        "LoadBook", "it is corrupt (its table of loads lacks the column '%1')")
                    : QT_TRANSLATE_NOOP(
                        "LoadBook", "it is corrupt (its table of loads lacks the columns '%1')"))
                                 .arg(missing.join(QStringLiteral("', '"))) };
    }

    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next())
        return Failure { reason(q.lastError()) };
    const QString verdict = q.value(0).toString();
    if (verdict != QLatin1String("ok"))
        return Failure { QCoreApplication::translate(
            "LoadBook", "it is corrupt (SQLite's check finds damaged pages)") };
    return {};
}

Outcome<void> BookDatabase::write(const std::function<Outcome<void>()> &work)
{
    // IMMEDIATE takes the write lock at once, so two writers wait for each
    // other through the busy timeout instead of one failing at its first write.
    if (Outcome<void> begun = exec(QStringLiteral("BEGIN IMMEDIATE")); !begun)
        return begun;
    const Outcome<bool> changed = runInTransaction(work);
    Outcome<void> done;
    if (!changed)
        done = Failure { changed.reason() };
    else if (changed.value())
        done = exec(QStringLiteral("COMMIT"));
    // Work that stores and removes nothing (a name already taken, one not
    // there) is not a write: the new table or the upgrade it came with goes
    // too, and the file stays byte for byte as it was.
    if (!done || !changed.value()) {
        (void)exec(QStringLiteral("ROLLBACK"));
        // What the file holds again, for a later attempt on this connection.
        (void)checkContents();
        return done;
    }
    if (mWriteAheadLogToCome) {
        // The save is in the book; a book left in its old journal mode (another
        // program reading it just then) is only asked again at the next write.
        mWriteAheadLogToCome = !useWriteAheadLog().ok();
    }
    return {};
}

Outcome<bool> BookDatabase::runInTransaction(const std::function<Outcome<void>()> &work)
{
    if (Outcome<void> checked = checkContents(); !checked)
        return Failure { checked.reason() };
    if (!mHasLoads) {
        for (const QString &statement :
            { createTable(), QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId),
                QStringLiteral("PRAGMA user_version=%1").arg(kFormat) }) {
            if (Outcome<void> done = exec(statement); !done)
                return Failure { done.reason() };
        }
        mHasLoads = true;
        mFormat = kFormat;
    }
    // An older book is upgraded in the same transaction as the work: a failure
    // rolls both back and leaves the file as it was.
    // Each column a later format added, at its default, format by format as
    // a new book's table has them.
    if (mFormat < kFormat) {
        for (int format = mFormat + 1; format <= kFormat; ++format) {
            for (const BookColumn &column : bookColumns()) {
                if (column.sinceFormat != format)
                    continue;
                if (Outcome<void> done = exec(QStringLiteral("ALTER TABLE loads ADD COLUMN %1 %2")
                                                  .arg(column.name, column.definition));
                    !done)
                    return Failure { done.reason() };
            }
        }
        if (Outcome<void> done = exec(QStringLiteral("PRAGMA user_version=%1").arg(kFormat)); !done)
            return Failure { done.reason() };
        mFormat = kFormat;
    }
    const Outcome<qint64> before = changeCount();
    if (!before)
        return Failure { before.reason() };
    if (Outcome<void> done = work(); !done)
        return Failure { done.reason() };
    const Outcome<qint64> after = changeCount();
    if (!after)
        return Failure { after.reason() };
    return after.value() != before.value();
}

Outcome<void> BookDatabase::read(const std::function<Outcome<void>()> &work)
{
    if (Outcome<void> begun = exec(QStringLiteral("BEGIN")); !begun)
        return begun;
    Outcome<void> done = work();
    if (done)
        done = exec(QStringLiteral("COMMIT"));
    if (!done)
        (void)exec(QStringLiteral("ROLLBACK"));
    return done;
}

Outcome<qint64> BookDatabase::changeCount() const
{
    QSqlQuery q = query();
    if (!q.exec(QStringLiteral("SELECT total_changes()")) || !q.next())
        return Failure { reason(q.lastError()) };
    return q.value(0).toLongLong();
}

QString BookDatabase::reason(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!numeric)
        return QCoreApplication::translate("LoadBook", "it cannot be used (%1)").arg(detail);
    switch (code) {
    case Busy:
    case Locked:
        return QCoreApplication::translate(
            "LoadBook", "another program kept it busy for more than %1 s")
            .arg(kBusyTimeoutMs / 1000);
    case ReadOnly:
        return QCoreApplication::translate("LoadBook", "it is read-only");
    case Corrupt:
        return QCoreApplication::translate("LoadBook", "it is corrupt (%1)").arg(detail);
    case NotADatabase:
        return QCoreApplication::translate("LoadBook", "it is not an SQLite database");
    case Full:
        return QCoreApplication::translate("LoadBook", "the disk is full");
    case CantOpen:
        return QCoreApplication::translate("LoadBook", "it cannot be opened (%1)").arg(detail);
    case IoError:
        return QCoreApplication::translate("LoadBook", "it cannot be read or written (%1)")
            .arg(detail);
    default:
        return QCoreApplication::translate("LoadBook", "SQLite refused it (%1)").arg(detail);
    }
}
