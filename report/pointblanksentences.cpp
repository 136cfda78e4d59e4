/*
 * Turns the result of a point-blank analysis into one line of plain English. The finding decides
 * which sentences are said, the effective range closes the text in each case, and spaces join the
 * parts. The helpers share a small formatter that carries the shot's unit system: it converts
 * heights and energies from imperial and rounds them, so that every sentence shows a quantity the
 * same way. The result must come from the same shot, as its ranges are compared with that shot's
 * samples.
 */
#include "pointblanksentences.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointblank.h"
#include "shot.h"
#include "unitfields.h"

#include <QStringList>

#include <cmath>

namespace {

// The analysis' samples, heights and energies in the shot's units: whole
// yards, inches and ft-lb, or whole metres, centimetres and joules.
struct Words {
    UnitSystem units;

    bool metric() const { return units == UnitSystem::Metric; }
    // "2.9 in", a height given in inches.
    QString height(double inches) const
    {
        // Converted first, then rounded to one decimal: 2.9 in is 7.366 cm and reads "7.4 cm".
        return QStringLiteral("%1 %2").arg(fixedText(shownHeight(inches, units), 1),
            metric() ? QStringLiteral("cm") : QStringLiteral("in"));
    }
    // "500 ft\u00b7lb", an energy given in ft-lb.
    QString energy(double footPounds) const
    {
        return QStringLiteral("%1 %2").arg(fixedText(shownEnergy(footPounds, units), 0),
            metric() ? QStringLiteral("J") : QStringLiteral("ft\u00b7lb"));
    }
    // Takes a sample number, not a length to convert: samples already lie one yard or one metre
    // apart in the shot's units.
    QString distance(int sample) const
    {
        return QStringLiteral("%1 %2").arg(sample).arg(
            metric() ? QStringLiteral("m") : QStringLiteral("yd"));
    }
};

// "2.9 in high", "0.4 in low", or "on the aim" when it shows as 0.0.
QString againstAim(double inches, const Words &words)
{
    // The side is left to the words, so the number loses its sign. The test below reads the
    // rounded text and so depends on the unit: 0.04 in shows as "0.0 in" and is on the aim, but as
    // 0.1 cm it is high.
    const QString shown = words.height(std::abs(inches));
    if (shown.startsWith(QStringLiteral("0.0 ")))
        return QStringLiteral("on the aim");
    return QStringLiteral("%1 %2").arg(
        shown, inches > 0 ? QStringLiteral("high") : QStringLiteral("low"));
}

QString sightInSentences(const PointBlankSightIn &best, double zone, const Words &words)
{
    // Sample 50 is 50 yards or 50 metres by the shot's units. Without a height there, the highest
    // point of the path stands in.
    const QString where = best.at50
        ? QStringLiteral("%1 at %2").arg(againstAim(*best.at50, words), words.distance(50))
        : QStringLiteral("%1 at %2, its highest")
              .arg(againstAim(best.highest, words), words.distance(best.highestAt));
    const QString from
        = best.nearLimit == 0 ? QStringLiteral("the muzzle") : words.distance(best.nearLimit);
    return QStringLiteral("Sight in at %1: %2. The ball stays within \u00b1%3 of the aim from "
                          "%4 to %5.")
        .arg(words.distance(best.sightIn), where, words.height(zone / 2), from,
            words.distance(best.farLimit));
}

QString energySentence(
    const Shot &flown, const PointBlank &result, double minimumEnergy, const Words &words)
{
    // This must come first: with no floor asked for, the energy range says nothing worth reading.
    if (minimumEnergy <= 0)
        return QStringLiteral("No minimum energy is asked for.");
    const QString floor = words.energy(minimumEnergy);
    // No range means that the floor is not met even at the muzzle, which is sample 0.
    if (!result.energyRange)
        return QStringLiteral("It leaves the muzzle with %1, less than %2.")
            .arg(words.energy(energyOf(flown.mVelocities[0], flown.mWeight)), floor);
    // Samples count from 0, so a flight of 301 samples ends at 300. A range of 300 then means that
    // the flight ended before the energy fell below the floor.
    if (*result.energyRange == int(flown.mVelocities.size()) - 1)
        return QStringLiteral("It keeps %1 to %2, the end of its flight.")
            .arg(floor, words.distance(*result.energyRange));
    return QStringLiteral("It keeps %1 to %2.").arg(floor, words.distance(*result.energyRange));
}

} // namespace

QString pointBlankSentences(
    const Shot &flown, const PointBlank &result, double zone, double minimumEnergy)
{
    const Words words { flown.mUnits };
    QStringList said;
    switch (result.finding) {
    case PointBlank::Finding::SingleSample:
        // No energy sentence here, as there is no distance to keep the energy over.
        said << QStringLiteral("The ball does not fly a %1, so there is no sight-in to find.")
                    .arg(words.metric() ? QStringLiteral("metre") : QStringLiteral("yard"));
        break;
    case PointBlank::Finding::NoUsableSightIn:
        said << QStringLiteral("No sight-in keeps the ball within \u00b1%1 of the aim.")
                    .arg(words.height(zone / 2));
        said << energySentence(flown, result, minimumEnergy, words);
        break;
    case PointBlank::Finding::SightInFound:
        // This finding promises that best is set; it is read without a check.
        said << sightInSentences(*result.best, zone, words);
        said << energySentence(flown, result, minimumEnergy, words);
        break;
    }
    said << (result.effectiveRange
            ? QStringLiteral("Effective range: %1.").arg(words.distance(*result.effectiveRange))
            : QStringLiteral("Effective range: none."));
    return said.join(QLatin1Char(' '));
}
