#pragma once

#include "terminatingsignals.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <optional>

class QIODevice;

// Milliseconds since any fixed moment, never going back.
using ProgressClock = std::function<qint64()>;

// The system's monotonic clock.
ProgressClock steadyClock();

// One line on a terminal showing how far a sweep has got: shots done of the
// total, the rate and the time left. It appears only once the sweep looks
// like taking more than about a second, is redrawn in place a few times a
// second at most, and is erased by finish(), or by a signal that ends the program when the
// terminal is a file descriptor.
class Progress {
public:
    // Draws nothing unless shown is true (standard error is a terminal and
    // the user did not ask for quiet). The clock is read at every shot done.
    Progress(QIODevice &terminal, qsizetype total, bool shown, ProgressClock clock = steadyClock());

    void shotDone();
    // Takes the line off the screen, so that output for the same terminal
    // starts on a clean line; the next shotDone() puts it back below.
    void clear();
    void finish();

private:
    void show();

    // What the signal handler reads: whether there is a line to erase, and
    // where.
    struct Screen {
        int descriptor;
        std::atomic<bool> lineShown { false };
    };

    QIODevice &mTerminal;
    qsizetype mTotal;
    qsizetype mDone = 0;
    bool mShown;
    ProgressClock mClock;
    qint64 mStart;        // ms, by the clock
    qint64 mLastDraw = 0; // ms since the start
    QByteArray mLine;     // the latest drawing; empty until the line appears
    Screen mScreen;
    std::optional<FatalSignalCleanup> mEraseOnSignal;
};
