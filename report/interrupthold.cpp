#include "interrupthold.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

#include <signal.h>

namespace {

constexpr int kHeld[] = { SIGINT, SIGTERM };
constexpr int kHeldCount = 2;

// A signal handler may touch nothing but lock-free atomics.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::mutex gMutex; // guards the holds' count and the earlier handling
int gHolds = 0;
struct sigaction gEarlier[kHeldCount];
bool gInstalled[kHeldCount] = {};
std::atomic<bool> gHolding { false };
std::atomic<int> gPending { 0 }; // bit i: kHeld[i] arrived during the hold

void deliver(int pending)
{
    // raise() hands each to the earlier handling: by default, the end of the
    // process, as if it had come a moment later.
    for (int i = 0; i < kHeldCount; ++i)
        if (pending & (1 << i))
            raise(kHeld[i]);
}

extern "C" void noteSignal(int signal)
{
    const int savedErrno = errno;
    gPending.fetch_or(signal == kHeld[0] ? 1 : 2);
    // The hold may have ended while this handler ran, in another thread, after
    // it had looked for pending signals: then this one is delivered here.
    if (!gHolding.load())
        deliver(gPending.exchange(0));
    errno = savedErrno;
}

} // namespace

InterruptHold::InterruptHold()
{
    const std::lock_guard<std::mutex> lock(gMutex);
    if (gHolds++ > 0)
        return;
    gHolding.store(true);
    struct sigaction noting { };
    noting.sa_handler = noteSignal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (int signal : kHeld)
        sigaddset(&noting.sa_mask, signal);
    for (int i = 0; i < kHeldCount; ++i) {
        sigaction(kHeld[i], nullptr, &gEarlier[i]);
        // An ignored signal (nohup, a background job) stays ignored.
        gInstalled[i]
            = gEarlier[i].sa_handler != SIG_IGN && sigaction(kHeld[i], &noting, nullptr) == 0;
    }
}

InterruptHold::~InterruptHold()
{
    int pending = 0;
    {
        const std::lock_guard<std::mutex> lock(gMutex);
        if (--gHolds > 0)
            return;
        for (int i = 0; i < kHeldCount; ++i)
            if (gInstalled[i])
                sigaction(kHeld[i], &gEarlier[i], nullptr);
        gHolding.store(false);
        pending = gPending.exchange(0);
    }
    deliver(pending);
}
