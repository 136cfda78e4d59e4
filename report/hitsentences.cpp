/*
 * Puts the finding of a hit table into one translated sentence. hitSentence settles which case
 * holds: no rows, no ethical range, a range that reaches the last row, or one ended by the row
 * after it, on the share or on the energy. shotsIn turns the threshold into a reduced fraction,
 * and held picks the wording for the hold and fills that fraction in. The caller then adds the
 * distances, zone and energy, so the place markers are filled in two rounds whose order matters.
 */
#include "hitsentences.h"

#include "hitrange.h"
#include "quantity.h"

#include <QCoreApplication>

#include <cmath>
#include <numeric>

namespace {

// Each finding is a whole sentence per hold, with the share's hits as its
// count and the share's shots as %1, so that a translation can put every
// part where its language wants it. One hit in so many (50 %) has sentences
// of its own: English has no plural forms without a translation loaded.
struct HeldSentence {
    // The first two carry %n, which Qt replaces with the hits; the other two have the 1 written
    // out. The sets below fill the four by position, so their order matters.
    const char *deadOn;
    const char *range;
    const char *oneDeadOn;
    const char *oneRange;
};

// The macros only mark the texts for extraction. The lookup happens in held, whose context must
// stay the same as here. %2 is the first row's distance and %3 the zone.
constexpr HeldSentence kMissedAtFirst {
    QT_TRANSLATE_N_NOOP("HitProbability",
        "Even at %2 fewer than %n shots in %1 land in the %3 zone, holding dead on; practise or "
        "get closer."),
    QT_TRANSLATE_N_NOOP("HitProbability",
        "Even at %2 fewer than %n shots in %1 land in the %3 zone, holding for the range; "
        "practise or get closer."),
    QT_TRANSLATE_NOOP("HitProbability",
        "Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding dead on; practise or "
        "get closer."),
    QT_TRANSLATE_NOOP("HitProbability",
        "Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding for the range; "
        "practise or get closer."),
};
// From here on %2 is the zone and %3 the reach, so the arguments go in another order than for the
// set above.
constexpr HeldSentence kEveryDistance {
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding dead "
        "on."),
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding for "
        "the range."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding dead "
        "on."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding for "
        "the range."),
};
// %4 is the energy floor. %3 stands twice, and one argument fills both places.
constexpr HeldSentence kEnergyEnds {
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 the ball keeps "
        "less than %4."),
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 the ball "
        "keeps less than %4."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 the ball keeps "
        "less than %4."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 the ball "
        "keeps less than %4."),
};
constexpr HeldSentence kShareEnds {
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 practise or get "
        "closer."),
    QT_TRANSLATE_N_NOOP("HitProbability",
        "%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 practise "
        "or get closer."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 practise or get "
        "closer."),
    QT_TRANSLATE_NOOP("HitProbability",
        "1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 practise "
        "or get closer."),
};

// The hold's sentence with the share in it: %n hits in %1 shots.
QString held(const HeldSentence &sentence, Hold hold, ShotsIn share)
{
    // A threshold of 0.5 comes here as 1 in 2, and so does 1.0, as 1 in 1.
    if (share.hits == 1)
        return QCoreApplication::translate(
            "HitProbability", hold == Hold::DeadOn ? sentence.oneDeadOn : sentence.oneRange)
            .arg(share.shots);
    // arg fills the lowest marker left: the shots take %1 here, which leaves %2 onwards to the
    // caller.
    return QCoreApplication::translate("HitProbability",
        hold == Hold::DeadOn ? sentence.deadOn : sentence.range, nullptr, share.hits)
        .arg(share.shots);
}

// Compares with the threshold as stored, not with the rounded fraction the sentence names; a row
// exactly at it passes.
bool hitsEnough(const HitRow &row, const Dispersion &dispersion)
{
    return row.probability >= dispersion.threshold;
}

} // namespace

ShotsIn shotsIn(double threshold)
{
    // Rounding to whole thousandths gives gcd integers to work on: 0.625 becomes 625, the common
    // divisor is 125 and the result 5 in 8. A threshold of 0.0004 becomes 0, and as gcd(0, 1000)
    // is 1000 it reads 0 in 1.
    const int perMille = int(std::lround(threshold * 1000));
    const int common = std::gcd(perMille, 1000);
    return { perMille / common, 1000 / common };
}

QString hitSentence(const HitTable &table, const Dispersion &dispersion, UnitSystem units)
{
    if (table.rows.isEmpty())
        return QCoreApplication::translate(
            "HitProbability", "The ball does not reach the first distance asked for.");
    // A row's distance is already a whole number in the units, so it is written unconverted; the
    // zone and the energy floor below come in inches and ft-lb and go through shownAs first.
    const auto distance
        = [units](int sample) { return quantityText(Quantity::Distance, sample, 0, units); };
    const QString zone = quantityText(
        Quantity::Length, shownAs(Quantity::Length, dispersion.zone, units), 1, units);
    const QString energy = quantityText(
        Quantity::Energy, shownAs(Quantity::Energy, dispersion.minimumEnergy, units), 0, units);
    const ShotsIn share = shotsIn(dispersion.threshold);
    const Hold hold = dispersion.hold;

    if (!table.ethicalRange) {
        const HitRow &first = table.rows.first();
        // The share is tested first, so a first row that fails on both the share and the energy is
        // reported as a miss.
        if (!hitsEnough(first, dispersion))
            return held(kMissedAtFirst, hold, share).arg(distance(first.distance), zone);
        return QCoreApplication::translate("HitProbability",
            "At %1 the ball keeps less than %2 already, so no distance is ethical.")
            .arg(distance(first.distance), energy);
    }
    const QString reach = distance(*table.ethicalRange);
    // The reach must be the distance of one of the rows, as the search stops only on a match. With
    // rows at 25, 50 and 75 and a reach of 50, last ends as 1 and the row at 75 tells what ended
    // the reach.
    qsizetype last = 0;
    while (table.rows[last].distance != *table.ethicalRange)
        ++last;
    if (last + 1 == table.rows.size())
        return held(kEveryDistance, hold, share).arg(zone, reach);
    // The row after the reach fails on the share, or else on the energy.
    if (hitsEnough(table.rows[last + 1], dispersion))
        return held(kEnergyEnds, hold, share).arg(zone, reach, energy);
    return held(kShareEnds, hold, share).arg(zone, reach);
}
