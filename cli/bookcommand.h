#pragma once

class QIODevice;
struct Request;
struct Shot;

// vellaro-table's side of the load book: the commands that save, list,
// delete, export and import loads.

// Saves the shot under the request's load name, with its notes; a name
// already saved only with --replace.
int saveShot(const Request &request, const Shot &shot, QIODevice &err);

// Does the request's book action, printing to out and err, and returns the
// exit status: kTableBookFailed when the book cannot be read or written,
// kTableRefused when a name is unknown or already taken.
int runBookAction(const Request &request, QIODevice &out, QIODevice &err);
