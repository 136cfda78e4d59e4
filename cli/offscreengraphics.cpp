#include "offscreengraphics.h"

#include <QFile>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What Qt asks of a runtime directory before it uses it without a warning:
// a directory of this user that no one else may enter.
bool usableRuntimeDirectory(const QByteArray &path)
{
    struct stat status { };
    return !path.isEmpty() && stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

} // namespace

OffscreenGraphics::OffscreenGraphics(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!usableRuntimeDirectory(qgetenv("XDG_RUNTIME_DIR"))) {
        // Made with mkdtemp: this user's alone, mode 0700.
        mRuntimeDirectory.emplace();
        if (mRuntimeDirectory->isValid()) {
            mRuntimePath = QFile::encodeName(mRuntimeDirectory->path());
            qputenv("XDG_RUNTIME_DIR", mRuntimePath);
            // Qt only looks into it, so it is still empty.
            mRemoveOnSignal.emplace(
                [](const void *path) { rmdir(static_cast<const char *>(path)); },
                mRuntimePath.constData());
        }
    }
    mApplication = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenGraphics::~OffscreenGraphics() = default;
