#pragma once

// Makes writes fail on demand without root or a special file system: beyond
// the limit, a write to a regular file fails with EFBIG ("File too large"), as
// a full disk fails one with ENOSPC.

#include <csignal>

#include <sys/resource.h>

inline void setFileSizeLimit(rlim_t bytes)
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Sets the calling process's limit; safe in a child process before exec.
// SIGXFSZ is left as a shell leaves it, at its default (the end of the
// process), so that what the program itself does about it is what is tested.
inline void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_DFL);
    setFileSizeLimit(bytes);
}

// The limit for this process while the object lives. Keep its scope to the
// write under test: the test's own log may be a file too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mPrevious);
        // Ignored, as the programs' main() leaves it: the write fails instead.
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setFileSizeLimit(bytes);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mPrevious);
        std::signal(SIGXFSZ, mPreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit mPrevious {};
    void (*mPreviousHandler)(int) = nullptr;
};
