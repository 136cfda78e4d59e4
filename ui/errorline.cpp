/*
 * Wraps sentences in translated error markup; a write failure passes through the same function, so
 * its file name is escaped too.
 */
#include "errorline.h"

#include <QCoreApplication>

QString errorLine(const QString &sentence)
{
    return QCoreApplication::translate("ErrorLine", "<b>Error</b> %1")
        .arg(sentence.toHtmlEscaped());
}

QString fileWriteFailure(const QString &fileName, const QString &reason)
{
    return errorLine(
        QCoreApplication::translate("ErrorLine", "Could not write '%1': %2").arg(fileName, reason));
}
