#pragma once

#include "load.h"
#include "outcome.h"
#include "request.h"

#include <QString>

#include <optional>

class QCommandLineOption;
class QCommandLineParser;
struct TableOptions;

// The load book's options: which book, which of its commands, which name.

// The book --book names, or the window's.
QString bookPath(const QCommandLineParser &parser, const TableOptions &options);
// The one book command given, if any. The book's own commands fly no shot, so
// they take no shot's options.
Outcome<BookAction> readBookAction(const QCommandLineParser &parser, const TableOptions &options);
// The load of that name in the book at the path, as read (--load checks it);
// none when the book (or the file) holds no load of the name. Fails when the
// book cannot be read.
Outcome<std::optional<Load>> readSavedLoad(const QString &bookPath, const QString &name);
// A name as a load book takes it; the refusal names the option.
Outcome<QString> readLoadName(const QCommandLineParser &parser, const QCommandLineOption &option);
