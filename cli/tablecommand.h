#pragma once

#include <QStringList>

class QIODevice;

// Exit statuses of vellaro-table.
inline constexpr int kTableDone = 0;
inline constexpr int kTableWriteFailed = 1; // a file or standard output could not be written
inline constexpr int kTableRefused = 2;     // an option or value was refused; nothing was printed

// Runs vellaro-table on its arguments (the first names the program, as in
// QCoreApplication::arguments()), printing to out and err, and returns the exit
// status. Both devices must be open for writing; they receive raw bytes. A
// failed write to out ends the run with kTableWriteFailed, so out should not
// hold bytes back in a buffer of its own.
// Only when err is a terminal may a progress line be drawn on it.
int runTable(
    const QStringList &arguments, QIODevice &out, QIODevice &err, bool errIsTerminal = false);
