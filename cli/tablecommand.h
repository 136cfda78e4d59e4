#pragma once

#include "exitstatus.h"
#include "progress.h"

#include <QStringList>

class QIODevice;

// Runs vellaro-table on its arguments (the first names the program, as in
// QCoreApplication::arguments()), printing to out and err, and returns the exit
// status. Both devices must be open for writing; they receive raw bytes. A
// failed write to out ends the run with kTableWriteFailed, so out should not
// hold bytes back in a buffer of its own.
// Only when err is a terminal may a progress line be drawn on it, timed by
// the clock.
int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err,
    bool errIsTerminal = false, const ProgressClock &clock = steadyClock());
