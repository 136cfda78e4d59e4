#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// Makes a fresh temporary directory the current one for the life of the
// object, so that the files a window or a command writes land there.
class InTemporaryDirectory {
public:
    InTemporaryDirectory() : mPrevious(QDir::currentPath()) { QDir::setCurrent(mDir.path()); }
    ~InTemporaryDirectory() { QDir::setCurrent(mPrevious); }
    InTemporaryDirectory(const InTemporaryDirectory &) = delete;
    InTemporaryDirectory &operator=(const InTemporaryDirectory &) = delete;

    bool isValid() const
    {
        return mDir.isValid() && QDir::currentPath() == QDir(mDir.path()).canonicalPath();
    }
    QStringList files() const { return QDir(mDir.path()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir mDir;
    QString mPrevious;
};
