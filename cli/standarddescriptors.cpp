#include "standarddescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

void holdStandardDescriptors()
{
    // In order, so that each open takes the lowest free number: the one closed.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != descriptor) {
            dup2(held, descriptor);
            close(held);
        }
    }
}
