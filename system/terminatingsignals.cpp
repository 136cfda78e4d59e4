#include "terminatingsignals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Every signal whose default is to end the program and that a user, a shell
// or a batch system sends (a closed terminal, Ctrl+\\, a CPU-time limit, a
// timer), each with whether a hold holds it off. SIGPIPE is not held: it
// comes to the thread that wrote into a closed pipe, which is to end at once
// rather than see the write fail; its end still waits for the holds. A
// thread in a hold writes into no pipe, so a SIGPIPE that comes to it was
// sent, and is held as the others are.
struct Terminating {
    int signal;
    bool held;
};
constexpr std::array kSignals { Terminating { SIGHUP, true }, Terminating { SIGINT, true },
    Terminating { SIGQUIT, true }, Terminating { SIGTERM, true }, Terminating { SIGALRM, true },
    Terminating { SIGUSR1, true }, Terminating { SIGUSR2, true }, Terminating { SIGXCPU, true },
    Terminating { SIGVTALRM, true }, Terminating { SIGPROF, true },
    Terminating { SIGPIPE, false } };

struct Slot {
    std::atomic<FatalSignalAction> action { nullptr };
    std::atomic<const void *> data { nullptr };
};

static_assert(std::atomic<FatalSignalAction>::is_always_lock_free
        && std::atomic<const void *>::is_always_lock_free && std::atomic<bool>::is_always_lock_free
        && std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
    "a signal handler may only touch lock-free atomics");

std::array<Slot, 8> gSlots;
std::atomic<int> gHolds { 0 };
std::atomic<unsigned> gPending { 0 }; // bit i: kSignals[i] came during a hold
// This thread's holds: counted here before gHolds counts them and after it
// no longer does, so that a handler on this thread never waits for them.
// Initial-exec makes the handler's reading of it a plain load, with no call
// that could allocate.
thread_local std::atomic<int> tHolds __attribute__((tls_model("initial-exec"))) { 0 };
// Set by the first to begin ending the process; it ends from then on.
std::atomic<bool> gEnding { false };

// The signal's bit in gPending, and whether a hold holds it off wherever it
// comes.
struct Held {
    unsigned bit;
    bool everywhere;
};

Held heldAs(int signal)
{
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i].signal == signal)
            return { 1u << i, kSignals[i].held };
    return { 0, false };
}

// Hands each pending signal to the handler again: the first ends the process,
// unless a new hold has begun, which then notes it in turn.
void deliver(unsigned pending)
{
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (pending & (1u << i))
            raise(kSignals[i].signal);
}

[[noreturn]] void endBy(int signal)
{
    if (gEnding.exchange(true)) {
        // Another thread is already ending the process; wait for it rather
        // than end it halfway.
        for (;;)
            pause();
    }
    // A hold that began before the end was decided finishes its replace
    // first, so that its temporary file goes too; no new one begins. None of
    // them is this thread's (see onTerminatingSignal).
    while (gHolds.load() > 0)
        poll(nullptr, 0, 1);
    for (Slot &slot : gSlots) {
        if (const FatalSignalAction action = slot.action.load())
            action(slot.data.load());
    }
    // Die of the signal itself, so that the caller sees how the run ended.
    struct sigaction byDefault { };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    _exit(128 + signal); // not reached: the signal's default is the end
}

extern "C" void onTerminatingSignal(int signal)
{
    const int savedErrno = errno;
    // A thread in a hold notes any signal, since ending here would wait for
    // its own hold, which it cannot finish meanwhile.
    if (const Held held = heldAs(signal);
        (held.everywhere || tHolds.load() > 0) && gHolds.load() > 0) {
        gPending.fetch_or(held.bit);
        // The last hold may have ended meanwhile, in another thread, after it
        // had looked for pending signals: then they are delivered here.
        if (gHolds.load() > 0) {
            errno = savedErrno;
            return;
        }
        const unsigned pending = gPending.exchange(0);
        if (pending == 0) {
            errno = savedErrno; // the ending hold took it
            return;
        }
        for (size_t i = 0; i < kSignals.size(); ++i)
            if (pending & (1u << i)) {
                signal = kSignals[i].signal;
                break;
            }
    }
    endBy(signal);
}

void installHandler()
{
    struct sigaction handler { };
    handler.sa_handler = onTerminatingSignal;
    // A noted signal must not cut short the writes of a replace.
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (const Terminating &terminating : kSignals)
        sigaddset(&handler.sa_mask, terminating.signal);
    for (const Terminating &terminating : kSignals) {
        struct sigaction previous { };
        if (sigaction(terminating.signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL
            && !(previous.sa_flags & SA_SIGINFO))
            sigaction(terminating.signal, &handler, nullptr);
    }
}

void takeTerminatingSignals()
{
    static std::once_flag installed;
    std::call_once(installed, installHandler);
}

} // namespace

void failWritesBeyondTheSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

InterruptHold::InterruptHold()
{
    takeTerminatingSignals();
    const bool nested = tHolds.fetch_add(1) > 0;
    gHolds.fetch_add(1);
    // Too late to begin: the process is ending, and its end waits for the
    // holds that began before it. A hold nested in one of them goes on, as
    // the end waits for the outer one anyway.
    if (gEnding.load() && !nested) {
        gHolds.fetch_sub(1);
        tHolds.fetch_sub(1);
        for (;;)
            pause();
    }
}

InterruptHold::~InterruptHold()
{
    const bool last = gHolds.fetch_sub(1) == 1;
    tHolds.fetch_sub(1);
    if (last)
        deliver(gPending.exchange(0));
}

FatalSignalCleanup::FatalSignalCleanup(FatalSignalAction action, const void *data) : mSlot(-1)
{
    takeTerminatingSignals();
    static std::mutex claiming;
    const std::lock_guard lock(claiming);
    for (int n = 0; n < int(gSlots.size()); ++n) {
        Slot &slot = gSlots[size_t(n)];
        if (slot.action.load() == nullptr) {
            // A slot freed while a handler was ending the process could
            // still be read by that handler: leave it alone then. In a hold
            // of this thread's, the handler waits for it before reading any.
            while (gEnding.load() && tHolds.load() == 0)
                pause();
            // The data first: a handler that sees the action sees its data.
            slot.data.store(data);
            slot.action.store(action);
            mSlot = n;
            return;
        }
    }
}

FatalSignalCleanup::~FatalSignalCleanup()
{
    if (mSlot < 0)
        return;
    gSlots[size_t(mSlot)].action.store(nullptr);
    // A handler that started before the store may still be running the
    // action with its data; it ends the process, so wait for that. In a hold
    // of this thread's, the handler has not yet come to the actions, and
    // waits for the hold.
    while (gEnding.load() && tHolds.load() == 0)
        std::this_thread::yield();
}
