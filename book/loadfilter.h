#pragma once

#include "outcome.h"

#include <QStringView>

class QSqlDriver;

// The Open Load list's filter: whether a load's name or its notes hold the
// text, letters of either case alike (Unicode's case folding, as
// QString::contains has it). Every load passes an empty text.
bool loadMatches(QStringView name, QStringView notes, QStringView text);

// The same test as the SQL function vellaro_matches(name, notes, text) on the
// connection, so that a query narrows a book of any size without a load
// leaving SQLite. The function lives as long as the connection.
Outcome<void> addLoadMatchesFunction(const QSqlDriver &driver);
