#include "pointblanksentences.h"

#include "fixedpoint.h"
#include "flightvalues.h"
#include "pointblank.h"
#include "shot.h"
#include "unitfields.h"

#include <QStringList>

#include <cmath>

namespace {

// The words of a unit system: a sample's distance, a height and an energy.
struct SentenceUnits {
    const char *distance;
    const char *aSample; // "a yard": how far a ball that flies no sample did not fly
    const char *height;
    const char *energy;
};

const SentenceUnits &sentenceUnits(UnitSystem units)
{
    static const SentenceUnits imperial { "yd", "a yard", "in", "ft\u00b7lb" };
    static const SentenceUnits metric { "m", "a metre", "cm", "J" };
    return units == UnitSystem::Metric ? metric : imperial;
}

// Said of one flown shot in its units.
class Sayer {
public:
    explicit Sayer(const Shot &flown)
        : mFlown(flown), mWords(sentenceUnits(flown.mUnits)),
          mHeight(QString::fromUtf8(mWords.height)), mEnergy(QString::fromUtf8(mWords.energy))
    {
    }

    // "91 yd", "83 m".
    QString distance(int sample) const
    {
        return QStringLiteral("%1 %2").arg(sample).arg(QString::fromUtf8(mWords.distance));
    }

    // "2.9 in high", "0.4 cm low", or "on the aim" when it shows as 0.0.
    QString againstAim(double inches) const
    {
        const QString shown = fixedText(std::abs(shownHeight(inches, mFlown.mUnits)), 1);
        if (shown == QStringLiteral("0.0"))
            return QStringLiteral("on the aim");
        return QStringLiteral("%1 %2 %3")
            .arg(shown, mHeight, inches > 0 ? QStringLiteral("high") : QStringLiteral("low"));
    }

    // "±3.0 in": half the zone, in the shot's units already.
    QString halfZone(double zone) const
    {
        return QStringLiteral("\u00b1%1 %2").arg(fixedText(zone / 2, 1), mHeight);
    }

    // "500 ft·lb": an energy in the shot's units already.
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
                .arg(energy(shownEnergy(
                         energyOf(mFlown.mVelocities[0], mFlown.mWeight), mFlown.mUnits)),
                    floor);
        if (*result.energyRange == int(mFlown.mVelocities.size()) - 1)
            return QStringLiteral("It keeps %1 to %2, the end of its flight.")
                .arg(floor, distance(*result.energyRange));
        return QStringLiteral("It keeps %1 to %2.").arg(floor, distance(*result.energyRange));
    }

    QString noFlight() const
    {
        return QStringLiteral("The ball does not fly %1, so there is no sight-in to find.")
            .arg(QString::fromUtf8(mWords.aSample));
    }

private:
    const Shot &mFlown;
    const SentenceUnits &mWords;
    const QString mHeight;
    const QString mEnergy;
};

} // namespace

QString pointBlankSentences(
    const Shot &flown, const PointBlank &result, double zone, double minimumEnergy)
{
    const Sayer say(flown);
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
