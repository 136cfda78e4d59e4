#include "outputfiles.h"

#include "report.h"
#include "request.h"
#include "shot.h"

#include <QHash>

QString fileNameFor(const Request &request, const Shot &shot)
{
    return request.output == Output::Forces ? forceFileName(shot)
                                            : csvFileName(dataFileBaseName(shot));
}

Outcome<void> checkFileNamesDiffer(const Request &request)
{
    QHash<QString, qsizetype> shotOfFile;
    for (qsizetype n = 0; n < request.count; ++n) {
        const QString fileName = fileNameFor(request, request.sweep.shot(n));
        const auto found = shotOfFile.constFind(fileName);
        if (found != shotOfFile.constEnd())
            return Failure { QStringLiteral("shots %1 and %2 would both be written to %3.")
                                 .arg(*found + 1)
                                 .arg(n + 1)
                                 .arg(fileName) };
        shotOfFile.insert(fileName, n);
    }
    return {};
}
