#include "wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// QSaveFile words two refusals to open in sentences of its own; give them in
// the system's words, as it gives every other failure.
QString openFailure(const QSaveFile &file, const QString &fileName)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return qt_error_string(EISDIR);
    if (target.exists() && !target.isWritable())
        return qt_error_string(EACCES);
    return file.errorString();
}

} // namespace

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

Outcome<void> writeWholeFile(const QString &fileName, const QByteArray &content)
{
    QSaveFile file(fileName);
    // Unbuffered, so that each write reports its own failure: a buffer that
    // fails to flush inside commit() can still leave a short file in place.
    // Binary mode: a line feed stays a line feed on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure { openFailure(file, fileName) };
    if (!writeAll(file, content) || !file.commit())
        return Failure { file.errorString() };
    return {};
}
