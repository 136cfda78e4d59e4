#include "pointblanksentences.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointblank.h"
#include "shot.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kFootPounds = QStringLiteral("ft\u00b7lb");

// "2.9 in high", "0.4 in low", or "on the aim" when it shows as 0.0.
QString againstAim(double inches)
{
    const QString shown = fixedText(std::abs(inches), 1);
    if (shown == QStringLiteral("0.0"))
        return QStringLiteral("on the aim");
    return QStringLiteral("%1 in %2")
        .arg(shown, inches > 0 ? QStringLiteral("high") : QStringLiteral("low"));
}

QString yards(int yard)
{
    return QStringLiteral("%1 yd").arg(yard);
}

QString sightInSentences(const PointBlankSightIn &best, double zone)
{
    const QString where = best.at50 ? QStringLiteral("%1 at 50 yd").arg(againstAim(*best.at50))
                                    : QStringLiteral("%1 at %2, its highest")
                                          .arg(againstAim(best.highest), yards(best.highestAt));
    const QString from = best.nearLimit == 0 ? QStringLiteral("the muzzle") : yards(best.nearLimit);
    return QStringLiteral("Sight in at %1: %2. The ball stays within \u00b1%3 in of the aim from "
                          "%4 to %5.")
        .arg(yards(best.sightIn), where, fixedText(zone / 2, 1), from, yards(best.farLimit));
}

QString energySentence(const Shot &flown, const PointBlank &result, double minimumEnergy)
{
    if (minimumEnergy <= 0)
        return QStringLiteral("No minimum energy is asked for.");
    const QString floor = QStringLiteral("%1 %2").arg(fixedText(minimumEnergy, 0), kFootPounds);
    if (!result.energyRange)
        return QStringLiteral("It leaves the muzzle with %1 %2, less than %3.")
            .arg(fixedText(energyOf(flown.mVelocities[0], flown.mWeight), 0), kFootPounds, floor);
    if (*result.energyRange == int(flown.mVelocities.size()) - 1)
        return QStringLiteral("It keeps %1 to %2, the end of its flight.")
            .arg(floor, yards(*result.energyRange));
    return QStringLiteral("It keeps %1 to %2.").arg(floor, yards(*result.energyRange));
}

} // namespace

QString pointBlankSentences(
    const Shot &flown, const PointBlank &result, double zone, double minimumEnergy)
{
    QStringList said;
    switch (result.finding) {
    case PointBlank::Finding::SingleSample:
        said << QStringLiteral("The ball does not fly a yard, so there is no sight-in to find.");
        break;
    case PointBlank::Finding::NoUsableSightIn:
        said << QStringLiteral("No sight-in keeps the ball within \u00b1%1 in of the aim.")
                    .arg(fixedText(zone / 2, 1));
        said << energySentence(flown, result, minimumEnergy);
        break;
    case PointBlank::Finding::SightInFound:
        said << sightInSentences(*result.best, zone);
        said << energySentence(flown, result, minimumEnergy);
        break;
    }
    said << (result.effectiveRange
            ? QStringLiteral("Effective range: %1.").arg(yards(*result.effectiveRange))
            : QStringLiteral("Effective range: none."));
    return said.join(QLatin1Char(' '));
}
