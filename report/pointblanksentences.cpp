/*
 * Writes the result of a point-blank analysis as a few translated sentences joined into one text.
 * pointBlankSentences picks them by the finding, and a Sayer made for that one call words each,
 * holding the shot, the flight and the unit symbols they share. The effective range closes the
 * text whatever the finding. Two kinds of value meet here: heights against the aim and the
 * computed muzzle energy are converted on the way out, while the zone and the minimum energy
 * arrive in the reader's units.
 */
#include "pointblanksentences.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointblank.h"
#include "quantity.h"
#include "shot.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// The source must be a literal marked with QT_TRANSLATE_NOOP in this same context, or the
// translation is not found.
QString said(const char *source)
{
    return QCoreApplication::translate("PointBlank", source);
}

// Said of one flight in its units.
class Sayer {
public:
    // Keeps references to the shot and the flight, so both must outlive the object. The symbols
    // are looked up once, for all the sentences.
    Sayer(const Shot &shot, const Flight &flight, UnitSystem units)
        : mShot(shot), mFlight(flight), mUnits(units),
          mDistance(unitSymbol(Quantity::Distance, units)),
          mHeight(unitSymbol(Quantity::Length, units)), mEnergy(unitSymbol(Quantity::Energy, units))
    {
    }

    // "91 yd", "83 m".
    QString distance(int sample) const
    {
        return QStringLiteral("%1 %2").arg(sample).arg(mDistance);
    }

    // Where the ball is at the distance against the aim: "2.9 in high at 50
    // yd", "0.4 cm low at 46 m", or "on the aim at 50 yd" when it shows as
    // 0.0; at its highest, "…, its highest".
    QString againstAim(double inches, int sample, bool highest) const
    {
        // The sign is dropped because the words high and low carry it. The test below is on the
        // rounded text, not the value, so that no sentence says "0.0 in high": 0.04 in counts as
        // on the aim in inches, yet in centimetres it is 0.1016 and reads 0.1 cm.
        const QString shown = fixedText(std::abs(shownAs(Quantity::Length, inches, mUnits)), 1);
        if (shown == QStringLiteral("0.0"))
            return said(highest ? QT_TRANSLATE_NOOP("PointBlank", "on the aim at %1, its highest")
                                : QT_TRANSLATE_NOOP("PointBlank", "on the aim at %1"))
                .arg(distance(sample));
        // A height of exactly zero has already returned above, so whatever is not positive here is
        // low.
        const char *text = inches > 0
            ? (highest ? QT_TRANSLATE_NOOP("PointBlank", "%1 %2 high at %3, its highest")
                       : QT_TRANSLATE_NOOP("PointBlank", "%1 %2 high at %3"))
            : (highest ? QT_TRANSLATE_NOOP("PointBlank", "%1 %2 low at %3, its highest")
                       : QT_TRANSLATE_NOOP("PointBlank", "%1 %2 low at %3"));
        return said(text).arg(shown, mHeight, distance(sample));
    }

    // "±3.0 in": half the zone, in the units already.
    QString halfZone(double zone) const
    {
        // The zone is the full height, and the ball may be half of it above or below the aim. A
        // zone of 2.5 gives 1.25, shown as 1.3 since ties round away from zero.
        return QStringLiteral("\u00b1%1 %2").arg(fixedText(zone / 2, 1), mHeight);
    }

    // "500 ft·lb": an energy in the units already.
    QString energy(double shown) const
    {
        return QStringLiteral("%1 %2").arg(fixedText(shown, 0), mEnergy);
    }

    QString sightIn(const PointBlankSightIn &best, double zone) const
    {
        // The height at sample 50, which is 50 yd or 50 m by the units, is preferred; without one,
        // the highest point is given instead.
        const QString where = best.at50 ? againstAim(*best.at50, 50, false)
                                        : againstAim(best.highest, best.highestAt, true);
        // A near limit of 0 is the muzzle itself, which is named rather than written as a distance
        // of 0.
        if (best.nearLimit == 0)
            return said(
                QT_TRANSLATE_NOOP("PointBlank",
                    "Sight in at %1: %2. The ball stays within %3 of the aim from the muzzle "
                    "to %4."))
                .arg(distance(best.sightIn), where, halfZone(zone), distance(best.farLimit));
        // All five texts go in with one arg call, so nothing inside an inserted text is taken for
        // a marker.
        return said(QT_TRANSLATE_NOOP("PointBlank",
                        "Sight in at %1: %2. The ball stays within %3 of the aim from %4 to %5."))
            .arg(distance(best.sightIn), where, halfZone(zone), distance(best.nearLimit),
                distance(best.farLimit));
    }

    QString energyKept(const PointBlank &result, double minimumEnergy) const
    {
        // Zero or less means no floor was set, so the energy range is not looked at.
        if (minimumEnergy <= 0)
            return said(QT_TRANSLATE_NOOP("PointBlank", "No minimum energy is asked for."));
        const QString floor = energy(minimumEnergy);
        // No range means that even the muzzle falls short, so the sentence gives the energy there,
        // worked out from the first velocity and the ball's weight.
        if (!result.energyRange)
            return said(
                QT_TRANSLATE_NOOP("PointBlank", "It leaves the muzzle with %1, less than %2."))
                .arg(energy(shownAs(Quantity::Energy,
                         energyOf(mFlight.mVelocities[0], mShot.mWeight), mUnits)),
                    floor);
        // Velocities are indexed by distance from 0 at the muzzle, so 301 of them end at 300. A
        // range equal to that last index was cut by the flight's end, not by the energy.
        if (*result.energyRange == int(mFlight.mVelocities.size()) - 1)
            return said(
                QT_TRANSLATE_NOOP("PointBlank", "It keeps %1 to %2, the end of its flight."))
                .arg(floor, distance(*result.energyRange));
        return said(QT_TRANSLATE_NOOP("PointBlank", "It keeps %1 to %2."))
            .arg(floor, distance(*result.energyRange));
    }

    QString noFlight() const
    {
        return mUnits == UnitSystem::Metric
            ? said(QT_TRANSLATE_NOOP(
                "PointBlank", "The ball does not fly a metre, so there is no sight-in to find."))
            : said(QT_TRANSLATE_NOOP(
                "PointBlank", "The ball does not fly a yard, so there is no sight-in to find."));
    }

private:
    const Shot &mShot;
    const Flight &mFlight;
    const UnitSystem mUnits;
    const QString mDistance;
    const QString mHeight;
    const QString mEnergy;
};

} // namespace

QString pointBlankSentences(const Shot &shot, const Flight &flight, const PointBlank &result,
    double zone, double minimumEnergy, UnitSystem units)
{
    const Sayer say(shot, flight, units);
    QStringList sentences;
    switch (result.finding) {
    case PointBlank::Finding::SingleSample:
        // With no flight to speak of, the energy sentence is left out.
        sentences << say.noFlight();
        break;
    case PointBlank::Finding::NoUsableSightIn:
        sentences << said(
            QT_TRANSLATE_NOOP("PointBlank", "No sight-in keeps the ball within %1 of the aim."))
                         .arg(say.halfZone(zone));
        sentences << say.energyKept(result, minimumEnergy);
        break;
    case PointBlank::Finding::SightInFound:
        // This finding requires best to be set, as it is dereferenced unchecked.
        sentences << say.sightIn(*result.best, zone);
        sentences << say.energyKept(result, minimumEnergy);
        break;
    }
    sentences << (result.effectiveRange
            ? said(QT_TRANSLATE_NOOP("PointBlank", "Effective range: %1."))
                  .arg(say.distance(*result.effectiveRange))
            : said(QT_TRANSLATE_NOOP("PointBlank", "Effective range: none.")));
    return sentences.join(QLatin1Char(' '));
}
