#pragma once

#include <QString>

// A sentence as one line in the "Error" style of the window's pane and of the
// other windows' and dialogs' refusals: rich text in which the sentence shows
// as written, whatever characters a file or load name brings into it.
QString errorLine(const QString &sentence);

// The error line for a file that could not be written, and the system's reason.
QString fileWriteFailure(const QString &fileName, const QString &reason);
