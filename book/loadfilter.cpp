#include "loadfilter.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

// A text argument as SQLite hands it over in UTF-16, without a copy; SQL's
// NULL is the empty text.
QStringView textOf(sqlite3_value *value)
{
    // The pointer first, then its length: the order SQLite's manual asks for.
    const auto *units = static_cast<const char16_t *>(sqlite3_value_text16(value));
    const int bytes = sqlite3_value_bytes16(value);
    return units ? QStringView(units, bytes / 2) : QStringView();
}

void loadMatchesFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_result_int(context,
        loadMatches(textOf(arguments[0]), textOf(arguments[1]), textOf(arguments[2])) ? 1 : 0);
}

} // namespace

bool loadMatches(QStringView name, QStringView notes, QStringView text)
{
    return name.contains(text, Qt::CaseInsensitive) || notes.contains(text, Qt::CaseInsensitive);
}

Outcome<void> addLoadMatchesFunction(const QSqlDriver &driver)
{
    // Qt's SQLite driver hands out its connection for exactly this.
    const QVariant handle = driver.handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !handle.constData())
        return Failure { QCoreApplication::translate(
            "LoadBook", "it cannot be listed (Qt's SQL driver is not SQLite's)") };
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (sqlite3_create_function_v2(connection, "vellaro_matches", 3,
            SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, loadMatchesFunction, nullptr, nullptr,
            nullptr)
        != SQLITE_OK)
        return Failure { QCoreApplication::translate("LoadBook", "it cannot be listed (%1)")
                             .arg(QString::fromUtf8(sqlite3_errmsg(connection))) };
    return {};
}
