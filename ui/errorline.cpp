/*
 * Builds rich-text error lines, escaping the sentence so that only the bold label is markup.
 */
#include "errorline.h"

QString errorLine(const QString &sentence)
{
    return QStringLiteral("<b>Error</b> ") + sentence.toHtmlEscaped();
}

QString fileWriteFailure(const QString &fileName, const QString &reason)
{
    return errorLine(QStringLiteral("Could not write '%1': %2").arg(fileName, reason));
}
