/*
 * Draws, redraws and erases a one-line progress report as shots are counted. shotDone() builds a
 * new line when enough time has passed, and otherwise only puts back one that clear() took away.
 * mScreen is shared with the callback that runs on a fatal signal, so its flag is atomic and is
 * set before drawing.
 */
#include "progress.h"

#include <QElapsedTimer>
#include <QFileDevice>
#include <QString>

#include <cmath>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

constexpr qint64 kRedrawMs = 250;
constexpr double kShortSweepSeconds = 1;
// Back to the start of the line and clear it.
constexpr char kEraseLine[] = "\r\x1b[K";

// Rounded to whole seconds before the form is chosen: 59.6 gives "1 min 00 s", and 3725 gives "1 h
// 02 min".
QString duration(double seconds)
{
    const qint64 whole = std::llround(seconds);
    if (whole < 60)
        return QStringLiteral("%1 s").arg(whole);
    if (whole < 3600)
        return QStringLiteral("%1 min %2 s")
            .arg(whole / 60)
            .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 h %2 min")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ProgressClock steadyClock()
{
    const auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

Progress::Progress(QIODevice &terminal, qsizetype total, bool shown, ProgressClock clock)
    : mTerminal(terminal), mTotal(total), mShown(shown), mClock(std::move(clock)),
      mStart(mClock()), mScreen { -1 }
{
    const auto *file = qobject_cast<QFileDevice *>(&terminal);
    // Only an open file device has a descriptor the signal callback can write to; any other device
    // is drawn on without that cleanup.
    if (mShown && file && file->handle() >= 0) {
        mScreen.descriptor = file->handle();
        mEraseOnSignal.emplace(
            [](const void *data) {
                // In a signal handler only async-signal-safe calls are allowed, hence the bare
                // write() and no Qt.
                const auto &screen = *static_cast<const Screen *>(data);
                if (screen.lineShown.load())
                    (void)!write(screen.descriptor, kEraseLine, sizeof kEraseLine - 1);
            },
            &mScreen);
    }
}

void Progress::shotDone()
{
    ++mDone;
    if (!mShown)
        return;
    const qint64 now = mClock() - mStart;
    // After 250 ms with 100 of 1000 shots done, the whole sweep is estimated at 2.5 s, so the line
    // appears, with 400 shots/s. Once it has appeared, the estimate is no longer asked.
    if (now - mLastDraw >= kRedrawMs) {
        mLastDraw = now;
        // A sweep that will be over within about a second is left silent.
        if (!mLine.isEmpty()
            || double(now) / 1000 * double(mTotal) / double(mDone) >= kShortSweepSeconds) {
            const double rate = double(mDone) / (double(now) / 1000);
            mLine = QStringLiteral("%1%2/%3 shots, %4 shots/s, %5 left")
                        .arg(QLatin1String(kEraseLine))
                        .arg(mDone)
                        .arg(mTotal)
                        .arg(rate, 0, 'f', 0)
                        .arg(duration(double(mTotal - mDone) / rate))
                        .toLatin1();
            show();
            return;
        }
    }
    if (!mLine.isEmpty() && !mScreen.lineShown.load())
        show();
}

void Progress::show()
{
    // Marked first: a signal during the write still erases what it drew.
    mScreen.lineShown.store(true);
    mTerminal.write(mLine);
}

void Progress::clear()
{
    if (mScreen.lineShown.load())
        mTerminal.write(kEraseLine);
    // Unmarked after erasing, so a signal in between erases once more instead of leaving the line.
    mScreen.lineShown.store(false);
}

void Progress::finish()
{
    clear();
    mLine.clear();
    mEraseOnSignal.reset();
}
