#pragma once

#include "outcome.h"
#include "request.h"

#include <QString>

class QCommandLineOption;
class QCommandLineParser;
struct TableOptions;

// The load book's options: which book, which of its commands, which name.

// The book --book names, or the window's.
QString bookPath(const QCommandLineParser &parser, const TableOptions &options);
// The one book command given, if any. The book's own commands fly no shot, so
// they take no shot's options.
Outcome<BookAction> readBookAction(const QCommandLineParser &parser, const TableOptions &options);
// A name as a load book takes it; the refusal names the option.
Outcome<QString> readLoadName(const QCommandLineParser &parser, const QCommandLineOption &option);
