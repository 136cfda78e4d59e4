#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

class QIODevice;

// One line on a terminal showing how far a sweep has got: shots done of the
// total, the rate and the time left. It appears only once the sweep looks
// like taking more than about a second, is redrawn in place a few times a
// second at most, and is erased by finish().
class Progress {
public:
    // Draws nothing unless shown is true (standard error is a terminal and
    // the user did not ask for quiet).
    Progress(QIODevice &terminal, qsizetype total, bool shown);

    void shotDone();
    void finish();

private:
    void draw();

    QIODevice &mTerminal;
    qsizetype mTotal;
    qsizetype mDone = 0;
    bool mShown;
    bool mDrawn = false;
    QElapsedTimer mClock;
    qint64 mLastDraw = 0; // ms since the start
};
