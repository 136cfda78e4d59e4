#pragma once

class QIODevice;
struct Request;

// vellaro-table's side of the load book: the commands that save, list,
// delete, export and import loads.

// Does the request's book action, printing to out and err, and returns the
// exit status: kTableBookFailed when the book cannot be read or written,
// kTableRefused when a name is unknown or already taken.
int runBookAction(const Request &request, QIODevice &out, QIODevice &err);
