#pragma once

#include "outcome.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Every file the program writes (the reports, the charts, the command line's
// files) is written here, whole or not at all.

// The file that a name leads to through any symbolic links, which need not
// exist yet; fails with the system's words for a loop of links. A link is
// followed and its target replaced, as editors save.
Outcome<QString> followLinks(const QString &fileName);

// Writes all of the bytes, in as many writes as the device takes; false when
// one fails, with the reason in the device's errorString().
bool writeAll(QIODevice &device, const QByteArray &bytes);

// Replaces the file with the content through a temporary file beside it, put
// on the disk before it takes the file's place, so that a failure at any step
// leaves an earlier file as it was. A symbolic link at the name is followed
// and its target replaced. A name that leads to something other than a
// regular file (a pipe, a device) is written into, as a shell's `>` would.
// The replaced file keeps the earlier one's permissions, and its owner and
// group where the process may set them. The signals that end the program wait
// while a temporary file exists (see terminatingsignals.h); only SIGKILL (or a
// crash) can leave one, as NAME.XXXXXX beside the file. Fails with the reason
// the file could not be written, as the system words it.
Outcome<void> writeWholeFile(const QString &fileName, const QByteArray &content);
