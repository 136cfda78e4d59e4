#pragma once

#include <QStringList>

class QIODevice;

// Exit statuses of vellaro-table.
inline constexpr int kTableDone = 0;
inline constexpr int kTableWriteFailed = 1; // a file could not be written
inline constexpr int kTableRefused = 2;     // an option or value was refused; nothing was printed

// Runs vellaro-table on its arguments (the first names the program, as in
// QCoreApplication::arguments()), printing to out and err, and returns the exit
// status. Both devices must be open for writing; they receive raw bytes.
int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err);
