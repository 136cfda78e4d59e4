#pragma once

#include "load.h"
#include "outcome.h"

#include <QString>

#include <optional>

class QIODevice;
struct Request;
struct Shot;

// vellaro-table's side of the load book: the load a --load names, and the
// commands that save, list, delete, export and import loads.

// The load of that name in the book at the path; none when the book (or the
// file) holds no load of the name. Fails when the book cannot be read.
Outcome<std::optional<Load>> readSavedLoad(const QString &bookPath, const QString &name);

// The message for a book that cannot be read or written.
QString bookFailure(const QString &bookPath, const QString &reason);
// The sentence that refuses a name the book does not hold.
QString unknownLoad(const QString &bookPath, const QString &name);

// Saves the shot under the request's load name, with its notes; a name
// already saved only with --replace.
int saveShot(const Request &request, const Shot &shot, QIODevice &err);

// Does the request's book action, printing to out and err, and returns the
// exit status: kTableBookFailed when the book cannot be read or written,
// kTableRefused when a name is unknown or already taken.
int runBookAction(const Request &request, QIODevice &out, QIODevice &err);
