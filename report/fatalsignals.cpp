#include "fatalsignals.h"

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals { SIGINT, SIGTERM };

struct Slot {
    std::atomic<FatalSignalAction> action { nullptr };
    std::atomic<const void *> data { nullptr };
};

static_assert(std::atomic<FatalSignalAction>::is_always_lock_free
        && std::atomic<const void *>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
    "a signal handler may only touch lock-free atomics");

std::array<Slot, 8> gSlots;
// Set by the first handler to start; the process is ending from then on.
std::atomic<bool> gEnding { false };

void endBySignal(int signal)
{
    if (gEnding.exchange(true)) {
        // Another thread is already running the actions and will end the
        // process; wait for it rather than end it halfway.
        for (;;)
            pause();
    }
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
}

void installHandlers()
{
    struct sigaction handler { };
    handler.sa_handler = endBySignal;
    // While the actions run, neither signal interrupts them on this thread.
    sigemptyset(&handler.sa_mask);
    for (const int signal : kSignals)
        sigaddset(&handler.sa_mask, signal);
    for (const int signal : kSignals) {
        struct sigaction previous { };
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL
            && !(previous.sa_flags & SA_SIGINFO))
            sigaction(signal, &handler, nullptr);
    }
}

} // namespace

FatalSignalCleanup::FatalSignalCleanup(FatalSignalAction action, const void *data) : mSlot(-1)
{
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    static std::mutex claiming;
    const std::lock_guard lock(claiming);
    for (int n = 0; n < int(gSlots.size()); ++n) {
        Slot &slot = gSlots[size_t(n)];
        if (slot.action.load() == nullptr) {
            // A slot freed while a handler was ending the process could
            // still be read by that handler: leave it alone then.
            while (gEnding.load())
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
    // action with its data; it ends the process, so wait for that.
    while (gEnding.load())
        std::this_thread::yield();
}
