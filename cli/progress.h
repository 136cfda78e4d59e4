#pragma once

#include <QtGlobal>

#include <functional>

class QIODevice;

// Milliseconds since any fixed moment, never going back.
using ProgressClock = std::function<qint64()>;

// The system's monotonic clock.
ProgressClock steadyClock();

// One line on a terminal showing how far a sweep has got: shots done of the
// total, the rate and the time left. It appears only once the sweep looks
// like taking more than about a second, is redrawn in place a few times a
// second at most, and is erased by finish().
class Progress {
public:
    // Draws nothing unless shown is true (standard error is a terminal and
    // the user did not ask for quiet). The clock is read at every shot done.
    Progress(QIODevice &terminal, qsizetype total, bool shown, ProgressClock clock = steadyClock());

    void shotDone();
    void finish();

private:
    void draw();

    QIODevice &mTerminal;
    qsizetype mTotal;
    qsizetype mDone = 0;
    bool mShown;
    bool mDrawn = false;
    ProgressClock mClock;
    qint64 mStart;        // ms, by the clock
    qint64 mLastDraw = 0; // ms since the start
};
