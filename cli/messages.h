#pragma once

#include <QByteArray>
#include <QString>

// What vellaro-table says when it cannot do what it was asked. Every such
// message is one line on standard error that names the program and, where
// one option is at fault, the option, so the user knows what to fix.

inline constexpr char kProgram[] = "vellaro-table";

// The line that refuses the arguments, with its line feed.
QByteArray refusalLine(const QString &message);

// The refusal of an option's value: the option, then the sentence (the
// window's, for a value the window refuses as well).
QString optionRefusal(const QString &option, const QString &sentence);

// For arguments that are not understood at all: where to read what is.
QString usageRefusal(QString sentence);

// The message for a load book that cannot be read or written, or holds a load
// that breaks an entry rule.
QString bookFailure(const QString &bookPath, const QString &reason);
// The sentence that refuses a name the book does not hold.
QString unknownLoad(const QString &bookPath, const QString &name);

// The line that tells a failed write: what could not be written, and the
// system's reason.
QByteArray writeFailureLine(const QString &what, const QString &reason);
