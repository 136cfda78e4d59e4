#pragma once

// Work that must still be done when SIGINT or SIGTERM ends the program: a
// progress line erased, a temporary file removed. Each action runs inside the
// signal handler, so it may call only async-signal-safe functions (write,
// unlink, rmdir) and must not allocate or lock; its data must stay valid while
// it is registered. Once every action has run, the signal ends the program as
// it would have without a handler (status 130 for Ctrl+C in a shell).
//
// A signal that was ignored when the first action was registered (nohup, a
// background job) stays ignored, and one that already had a handler keeps it:
// neither then runs the actions. SIGKILL runs nothing.

using FatalSignalAction = void (*)(const void *data);

// Registers action(data) for as long as the object lives. There are a few
// slots, enough for the program's needs; when none is free nothing is
// registered (registered() says so) and the cleanup simply does not happen.
class FatalSignalCleanup {
public:
    FatalSignalCleanup(FatalSignalAction action, const void *data);
    // Once this returns, the action is not running and never will.
    ~FatalSignalCleanup();
    FatalSignalCleanup(const FatalSignalCleanup &) = delete;
    FatalSignalCleanup &operator=(const FatalSignalCleanup &) = delete;

    bool registered() const { return mSlot >= 0; }

private:
    int mSlot;
};
