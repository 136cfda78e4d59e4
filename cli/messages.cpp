/*
 * Builds the texts the program reports when a run is refused or fails. refusalLine and
 * writeFailureLine add the program's name in front and the line feed; the others return a sentence
 * without a line feed.
 */
#include "messages.h"

QByteArray refusalLine(const QString &message)
{
    return QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), message).toUtf8();
}

QString optionRefusal(const QString &option, const QString &sentence)
{
    return QStringLiteral("--%1: %2").arg(option, sentence);
}

// Takes off one closing stop and lowers the first letter, so that "Bad value." becomes "bad value"
// before the pointer to the help.
QString usageRefusal(QString sentence)
{
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return QStringLiteral("%1; see '%2 --help'.").arg(sentence, QLatin1String(kProgram));
}

QString bookFailure(const QString &bookPath, const QString &reason)
{
    return QStringLiteral("load book '%1': %2").arg(bookPath, reason);
}

QString unknownLoad(const QString &bookPath, const QString &name)
{
    return QStringLiteral("the load book '%1' holds no load named '%2'.").arg(bookPath, name);
}

QByteArray writeFailureLine(const QString &what, const QString &reason)
{
    return QStringLiteral("%1: could not write %2: %3\n")
        .arg(QLatin1String(kProgram), what, reason)
        .toUtf8();
}
