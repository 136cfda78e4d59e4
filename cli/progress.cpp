#include "progress.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QString>

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr qint64 kRedrawMs = 250;
constexpr double kShortSweepSeconds = 1;
// Back to the start of the line and clear it.
constexpr char kEraseLine[] = "\r\x1b[K";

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
    : mTerminal(terminal), mTotal(total), mShown(shown), mClock(std::move(clock)), mStart(mClock())
{
}

void Progress::shotDone()
{
    ++mDone;
    if (!mShown)
        return;
    const qint64 now = mClock() - mStart;
    if (now - mLastDraw < kRedrawMs)
        return;
    mLastDraw = now;
    // A sweep that will be over within about a second is left silent.
    if (!mDrawn && double(now) / 1000 * double(mTotal) / double(mDone) < kShortSweepSeconds)
        return;
    draw();
}

void Progress::draw()
{
    const double seconds = double(mClock() - mStart) / 1000;
    const double rate = double(mDone) / seconds;
    const QString line = QStringLiteral("%1%2/%3 shots, %4 shots/s, %5 left")
                             .arg(QLatin1String(kEraseLine))
                             .arg(mDone)
                             .arg(mTotal)
                             .arg(rate, 0, 'f', 0)
                             .arg(duration(double(mTotal - mDone) / rate));
    mTerminal.write(line.toLatin1());
    mDrawn = true;
}

void Progress::finish()
{
    if (mDrawn)
        mTerminal.write(kEraseLine);
    mDrawn = false;
}
