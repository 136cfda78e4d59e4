#pragma once

#include "exitstatus.h"
#include "progress.h"
#include "request.h"

#include <QStringList>

class QIODevice;

// Which of the standard streams are terminals. A progress line is drawn only
// when standard error is one, and is taken off the screen before each output
// when standard output is one too.
struct Terminals {
    bool err = false;
    bool out = false;
};

// Runs vellaro-table on its arguments (the first names the program, as in
// QCoreApplication::arguments()), printing to out and err, and returns the exit
// status. Both devices must be open for writing; they receive raw bytes. A
// failed write to out ends the run with kTableWriteFailed, so out should not
// hold bytes back in a buffer of its own. The progress line is timed by the
// clock.
int runTable(const QStringList &arguments, QIODevice &out, QIODevice &err, Terminals terminals = {},
    const ProgressClock &clock = steadyClock());

// The same, on arguments already read by parseRequest().
int runParsedTable(const ParsedRequest &parsed, QIODevice &out, QIODevice &err,
    Terminals terminals = {}, const ProgressClock &clock = steadyClock());
