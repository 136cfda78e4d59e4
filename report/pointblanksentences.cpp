#include "pointblanksentences.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointblank.h"
#include "quantity.h"
#include "shot.h"

#include <QStringList>

#include <cmath>

namespace {

// Said of one flight in its units.
class Sayer {
public:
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

    // "2.9 in high", "0.4 cm low", or "on the aim" when it shows as 0.0.
    QString againstAim(double inches) const
    {
        const QString shown = fixedText(std::abs(shownAs(Quantity::Length, inches, mUnits)), 1);
        if (shown == QStringLiteral("0.0"))
            return QStringLiteral("on the aim");
        return QStringLiteral("%1 %2 %3")
            .arg(shown, mHeight, inches > 0 ? QStringLiteral("high") : QStringLiteral("low"));
    }

    // "±3.0 in": half the zone, in the units already.
    QString halfZone(double zone) const
    {
        return QStringLiteral("\u00b1%1 %2").arg(fixedText(zone / 2, 1), mHeight);
    }

    // "500 ft·lb": an energy in the units already.
    QString energy(double shown) const
    {
        return QStringLiteral("%1 %2").arg(fixedText(shown, 0), mEnergy);
    }

    QString sightIn(const PointBlankSightIn &best, double zone) const
    {
        const QString where = best.at50
            ? QStringLiteral("%1 at %2").arg(againstAim(*best.at50), distance(50))
            : QStringLiteral("%1 at %2, its highest")
                  .arg(againstAim(best.highest), distance(best.highestAt));
        const QString from
            = best.nearLimit == 0 ? QStringLiteral("the muzzle") : distance(best.nearLimit);
        return QStringLiteral("Sight in at %1: %2. The ball stays within %3 of the aim from "
                              "%4 to %5.")
            .arg(distance(best.sightIn), where, halfZone(zone), from, distance(best.farLimit));
    }

    QString energyKept(const PointBlank &result, double minimumEnergy) const
    {
        if (minimumEnergy <= 0)
            return QStringLiteral("No minimum energy is asked for.");
        const QString floor = energy(minimumEnergy);
        if (!result.energyRange)
            return QStringLiteral("It leaves the muzzle with %1, less than %2.")
                .arg(energy(shownAs(Quantity::Energy,
                         energyOf(mFlight.mVelocities[0], mShot.mWeight), mUnits)),
                    floor);
        if (*result.energyRange == int(mFlight.mVelocities.size()) - 1)
            return QStringLiteral("It keeps %1 to %2, the end of its flight.")
                .arg(floor, distance(*result.energyRange));
        return QStringLiteral("It keeps %1 to %2.").arg(floor, distance(*result.energyRange));
    }

    QString noFlight() const
    {
        return QStringLiteral("The ball does not fly %1, so there is no sight-in to find.")
            .arg(unitOne(Quantity::Distance, mUnits));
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
    QStringList said;
    switch (result.finding) {
    case PointBlank::Finding::SingleSample:
        said << say.noFlight();
        break;
    case PointBlank::Finding::NoUsableSightIn:
        said << QStringLiteral("No sight-in keeps the ball within %1 of the aim.")
                    .arg(say.halfZone(zone));
        said << say.energyKept(result, minimumEnergy);
        break;
    case PointBlank::Finding::SightInFound:
        said << say.sightIn(*result.best, zone);
        said << say.energyKept(result, minimumEnergy);
        break;
    }
    said << (result.effectiveRange
            ? QStringLiteral("Effective range: %1.").arg(say.distance(*result.effectiveRange))
            : QStringLiteral("Effective range: none."));
    return said.join(QLatin1Char(' '));
}
