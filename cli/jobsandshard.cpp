/*
 * Reads the --jobs and --shard options and works out which shots a shard covers.
 */
#include "jobsandshard.h"

#include "sweep.h"

#include <QRegularExpression>

Outcome<int> parseJobs(const QString &text)
{
    bool converted = false;
    const int jobs = text.toInt(&converted);
    if (!converted || jobs < 1 || jobs > kMaxJobs)
        return Failure {
            QStringLiteral("--jobs: give a whole number from 1 to %1.").arg(kMaxJobs)
        };
    return jobs;
}

Outcome<Shard> parseShard(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    bool partConverted = false;
    bool partsConverted = false;
    const Shard shard { match.captured(1).toLongLong(&partConverted),
        match.captured(2).toLongLong(&partsConverted) };
    // Without a match the captures are empty and fail to convert; digits too long for 64 bits
    // match but fail here too.
    if (!match.hasMatch() || !partConverted || !partsConverted)
        return Failure { QStringLiteral("--shard: give K/N, two whole numbers: part K of N.") };
    if (shard.parts < 1 || shard.parts > qint64(Sweep::kMaxShots) || shard.part < 1
        || shard.part > shard.parts)
        return Failure { QStringLiteral("--shard: N must be from 1 to %1, and K from 1 to N.")
                             .arg(Sweep::kMaxShots, 0, 'f', 0) };
    return shard;
}

// Products fit in 64 bits, as neither factor exceeds a million.
qsizetype Shard::first(qsizetype count) const
{
    // Multiplying before dividing spreads the remainder: 10 shots in 3 parts start at 0, 3 and 6.
    return (part - 1) * count / parts;
}

qsizetype Shard::end(qsizetype count) const
{
    // The same quotient as first of the next part, so parts meet without gap or overlap; 2 shots
    // in 3 parts leave part 1 empty.
    return part * count / parts;
}
