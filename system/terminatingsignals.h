#pragma once

// The signals that end the program (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM,
// SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF and SIGPIPE) have one handler,
// owned here, installed the first time a hold or a cleanup is made. It holds
// them off while a hold lives (a SIGPIPE to a thread outside the holds
// excepted: that thread stops, and the end waits for the holds), and
// otherwise runs the registered cleanups and ends the program by the signal,
// as it would have ended without a handler (status 130 for Ctrl+C in a shell).
// So a cleanup runs whichever came first.
//
// A signal that was ignored at that moment (nohup, a background job) stays
// ignored, and one that already had a handler keeps it: the program then
// neither holds it nor runs the cleanups for it. Nothing holds off SIGKILL or
// runs anything for it.

// Holds off the terminating signals while the object lives, in every thread
// of the process, and delivers them once the last hold ends. A replace holds
// them from the moment its temporary file exists until it is renamed or
// removed, so that Ctrl+C or a batch system's kill never leaves the temporary
// behind.
//
// Blocking the signals with pthread_sigmask would cover only the calling
// thread, and the kernel hands a process-directed signal to any thread that
// does not block it (the command line flies shots on several). So the handler
// only notes a signal that comes during a hold. Holds may overlap and nest,
// from any threads. Once a signal has begun to end the program, a new hold
// waits for the end, unless it is nested in a hold of its thread. A thread
// never waits for its own holds, whichever signal comes to it.
class InterruptHold {
public:
    InterruptHold();
    ~InterruptHold();
    InterruptHold(const InterruptHold &) = delete;
    InterruptHold &operator=(const InterruptHold &) = delete;
};

// Work that must still be done when a terminating signal ends the program: a
// progress line erased, a temporary file removed. Each action runs inside the
// signal handler, so it may call only async-signal-safe functions (write,
// unlink, rmdir) and must not allocate or lock; its data must stay valid while
// it is registered.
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

// Makes a write beyond the file-size limit (ulimit -f) fail with EFBIG, to be
// reported as any failed write, instead of ending the program by SIGXFSZ with
// no word and a temporary file left behind. For main(), before any thread.
void failWritesBeyondTheSizeLimit();
