#include "wholefile.h"
#include "terminatingsignals.h"
#include "wholefilesteps.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Failure systemFailure(int error)
{
    return Failure { qt_error_string(error) };
}

// Writes all of the bytes, in as many calls as the descriptor takes.
bool writeAllTo(int descriptor, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t count = ::write(descriptor, next, size_t(left));
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0) {
            next += count;
            left -= count;
        }
    }
    return true;
}

// Writes into a file that is not a regular one (a pipe, a terminal, a device)
// as a shell's `>` does: it cannot be replaced, and there is nothing to keep.
Outcome<void> writeInto(const QByteArray &path, const QByteArray &content)
{
    int descriptor;
    do
        descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return systemFailure(errno);
    const bool written = writeAllTo(descriptor, content);
    const int error = errno;
    // Closing a device can report a failed write of its own.
    if (::close(descriptor) != 0 && written && errno != EINTR)
        return systemFailure(errno);
    if (!written)
        return systemFailure(error);
    return {};
}

// A name beside the file's that no other file has, opened for writing.
int createTemporary(const QString &target, QByteArray &name)
{
    static constexpr char kLetters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray prefix = QFile::encodeName(target) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int descriptor
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || (errno != EEXIST && errno != EINTR))
            return descriptor;
    }
    return -1;
}

// Gives the new file the earlier one's owner and group, or the group alone,
// as far as the process may; where it may not, the file is the process's own,
// as any new file would be.
void keepOwner(int descriptor, const struct stat &earlier)
{
    if (::fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0)
        (void)::fchown(descriptor, uid_t(-1), earlier.st_gid);
}

// Replaces a regular file (or makes a new one) whole: the content goes to a
// temporary file beside it, is put on the disk, and only then renamed over
// the file, so that a failure at any step leaves an earlier file as it was.
Outcome<void> replace(const QString &target, const struct stat *earlier, const QByteArray &content,
    const ReplaceSteps &steps)
{
    if (earlier && !QFileInfo(target).isWritable())
        return systemFailure(EACCES);
    // From the temporary's creation to its rename or removal, so that an
    // interrupt cannot leave it behind.
    const InterruptHold hold;
    QByteArray temporary;
    const int descriptor = createTemporary(target, temporary);
    if (descriptor < 0)
        return systemFailure(errno);
    // Each step runs only if all before it succeeded; the first failure says why.
    // The earlier file's owner and permissions stay the file's (the mode
    // last, since a change of owner clears set-id bits); a new one gets the
    // umask's, as any other new file.
    if (earlier)
        keepOwner(descriptor, *earlier);
    bool done = (!earlier || ::fchmod(descriptor, earlier->st_mode & 07777) == 0)
        && writeAllTo(descriptor, content) && steps.sync(descriptor) == 0;
    int error = errno;
    if (::close(descriptor) != 0 && done && errno != EINTR) {
        done = false;
        error = errno;
    }
    if (done && steps.rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        return systemFailure(error);
    }
    return {};
}

} // namespace

Outcome<QString> followLinks(const QString &fileName)
{
    QString path = fileName;
    for (int links = 0; QFileInfo(path).isSymLink(); ++links) {
        if (links == 40)
            return systemFailure(ELOOP);
        path = QFileInfo(path).symLinkTarget();
    }
    return path;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    // A write may stop short (a size limit reached); the next one says why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

ReplaceSteps systemReplaceSteps()
{
    return { ::fdatasync, ::rename };
}

Outcome<void> writeWholeFile(
    const QString &fileName, const QByteArray &content, const ReplaceSteps &steps)
{
    const Outcome<QString> target = followLinks(fileName);
    if (!target)
        return Failure { target.reason() };
    struct stat status { };
    const QByteArray path = QFile::encodeName(target.value());
    if (::stat(path.constData(), &status) != 0) {
        if (errno != ENOENT)
            return systemFailure(errno);
        return replace(target.value(), nullptr, content, steps);
    }
    if (!S_ISREG(status.st_mode))
        return writeInto(path, content);
    return replace(target.value(), &status, content, steps);
}

Outcome<void> writeWholeFile(const QString &fileName, const QByteArray &content)
{
    return writeWholeFile(fileName, content, systemReplaceSteps());
}
