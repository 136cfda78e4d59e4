/*
 * Writes bytes to a device and turns the result into an exit status, reporting a failure on err.
 */
#include "standardoutput.h"

#include "exitstatus.h"
#include "messages.h"
#include "wholefile.h"

#include <QIODevice>
#include <QString>

int print(QIODevice &out, const QByteArray &bytes, QIODevice &err)
{
    if (writeAll(out, bytes))
        return kTableDone;
    err.write(writeFailureLine(QStringLiteral("standard output"), out.errorString()));
    return kTableWriteFailed;
}
