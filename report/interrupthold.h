#pragma once

// Holds off SIGINT and SIGTERM while the object lives, in every thread of the
// process, and delivers them once the last hold ends, to the handling that was
// in place before. A replace holds them from the moment its temporary file
// exists until it is renamed or removed, so that Ctrl+C or a batch system's
// kill never leaves the temporary behind; nothing can hold off SIGKILL.
//
// Blocking the signals with pthread_sigmask would cover only the calling
// thread, and the kernel hands a process-directed signal to any thread that
// does not block it (the command line flies shots on several). So the hold
// installs, process-wide, a handler that only notes the signal; ignored
// signals stay ignored. Holds may overlap, from any threads.
class InterruptHold {
public:
    InterruptHold();
    ~InterruptHold();
    InterruptHold(const InterruptHold &) = delete;
    InterruptHold &operator=(const InterruptHold &) = delete;
};
