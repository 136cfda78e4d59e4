#include "outputfiles.h"

#include "report.h"
#include "request.h"
#include "shot.h"

#include <QHash>

QString fileNameFor(const Request &request, const Shot &shot)
{
    const UnitSystem units = request.sweep.units();
    return request.output == Output::Forces ? forceFileName(shot, units)
                                            : csvFileName(dataFileBaseName(shot, units));
}

// A file's name shows the shot's calibre, weight, velocity and wind, rounded,
// and each of them is set by one parameter alone (the weight by the calibre
// unless it is given too). So two shots share a name exactly when, on every
// axis, their two values give the same name with the other axes at their
// first values. The first shot to take an earlier one's name is therefore
// the first repeat on the fastest varying axis that has one, every other axis
// at its first value; and an axis repeats a name within as many values as the
// rounding tells apart, so the check does not grow with the sweep.
Outcome<void> checkFileNamesDiffer(const Request &request)
{
    if (request.count < 2)
        return {};
    for (const Sweep::Axis &axis : request.sweep.axes()) {
        QHash<QString, qsizetype> shotOfFile;
        for (qsizetype value = 0; value < axis.count; ++value) {
            const qsizetype n = value * axis.stride;
            const QString fileName = fileNameFor(request, request.sweep.shot(n));
            const auto found = shotOfFile.constFind(fileName);
            if (found != shotOfFile.constEnd())
                return Failure { QStringLiteral("shots %1 and %2 would both be written to %3.")
                                     .arg(*found + 1)
                                     .arg(n + 1)
                                     .arg(fileName) };
            shotOfFile.insert(fileName, n);
        }
    }
    return {};
}
