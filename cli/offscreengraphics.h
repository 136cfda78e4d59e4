#pragma once

#include "terminatingsignals.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QGuiApplication;

// The graphical side a chart needs, for its fonts: a GUI application on Qt's
// offscreen platform, whatever the environment asks, so that no display is
// needed, started without a word. Only the program's name reaches it, so
// none of Qt's own options (-platform, -reverse, ...) applies.
class OffscreenGraphics {
public:
    OffscreenGraphics(int &argc, char **argv);
    ~OffscreenGraphics();
    OffscreenGraphics(const OffscreenGraphics &) = delete;
    OffscreenGraphics &operator=(const OffscreenGraphics &) = delete;

private:
    // Qt looks in XDG_RUNTIME_DIR when it starts; without a usable one (cron,
    // batch jobs) it warns and makes /tmp/runtime-USER. A private one, made
    // here and removed at exit or on a signal that ends the program, stands in for it.
    std::optional<QTemporaryDir> mRuntimeDirectory;
    QByteArray mRuntimePath;
    std::optional<FatalSignalCleanup> mRemoveOnSignal;
    std::unique_ptr<QGuiApplication> mApplication;
};
