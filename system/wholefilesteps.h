#pragma once

#include "outcome.h"

#include <QByteArray>
#include <QString>

// The two system calls that finish replacing a regular file: putting its
// bytes on the disk and renaming the temporary file over the old one. A disk
// that fails either cannot be had in a test without privileges, so the tests
// hand writeWholeFile steps of their own that fail as such a disk would
// (returning -1 with errno set).
struct ReplaceSteps {
    int (*sync)(int descriptor);
    int (*rename)(const char *from, const char *to);
};

// The steps writeWholeFile(fileName, content) takes: fdatasync and rename.
ReplaceSteps systemReplaceSteps();

// writeWholeFile with the given steps for the end of a replace.
Outcome<void> writeWholeFile(
    const QString &fileName, const QByteArray &content, const ReplaceSteps &steps);
