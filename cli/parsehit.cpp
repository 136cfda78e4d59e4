/*
 * Turns the hit probability's options into two sets of values: the request's zone, energy and
 * threshold, kept in the run's units for the lines to show, and the base shot's dispersion, kept
 * in stored units for the calculation. The zone is read first and leaves a starting energy in the
 * request. The dispersion is put together later from the loaded one or the initial one, and takes
 * up the zone and energy found there, so both must be read before it.
 */
#include "parsehit.h"

#include "hitfields.h"
#include "quantity.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>

namespace {

// The index also picks the option in hitValues, so that list has to keep the order of the
// enumerators.
HitValue hitValueAt(int index)
{
    return static_cast<HitValue>(index);
}

// --min-energy does not count here: given with --point-blank alone, it leaves the base shot's
// dispersion as it was.
bool anyHitOption(const Reading &reading)
{
    const TableOptions &o = reading.options;
    if (reading.parser.isSet(o.hitProbability) || reading.parser.isSet(o.hold))
        return true;
    for (const QCommandLineOption &option : o.hitValues)
        if (reading.parser.isSet(option))
            return true;
    return false;
}

} // namespace

Outcome<void> readHitZone(Reading &reading)
{
    Request &request = reading.request;
    const UnitSystem units = request.sweep.units();
    const Outcome<double> zone = readEntry(
        reading, optionName(reading.options.hitProbability), vitalZoneField(units).rule);
    if (!zone)
        return Failure { zone.reason() };
    request.output = Output::HitProbability;
    request.zone = zone.value();
    // An ethical range keeps an energy fit for game unless told otherwise;
    // --min-energy, read next, replaces it.
    request.minimumEnergy = minimumEnergyField(units).initial;
    return {};
}

Outcome<void> readDispersion(Reading &reading)
{
    if (!anyHitOption(reading))
        return {};
    const TableOptions &o = reading.options;
    Request &request = reading.request;
    const UnitSystem units = request.sweep.units();
    const std::optional<Dispersion> &loaded = reading.base.mDispersion;
    // Worked on as a copy and handed to the base shot only at the end, so a refusal on the way
    // leaves the shot's dispersion unchanged.
    Dispersion dispersion = loaded.value_or(initialDispersion(units));
    // One zone a run: the hit probability's, or on a card --point-blank's.
    if (reading.parser.isSet(o.hitProbability) || reading.parser.isSet(o.pointBlank))
        dispersion.zone = storedZone(request.zone, units);
    if (reading.parser.isSet(o.minimumEnergy))
        dispersion.minimumEnergy = storedEnergy(request.minimumEnergy, units);
    // The lines name the values as given, else as the load has them.
    if (loaded && !reading.parser.isSet(o.minimumEnergy))
        request.minimumEnergy = shownAs(Quantity::Energy, loaded->minimumEnergy, units);
    request.threshold = loaded ? shownHitValue(HitValue::Threshold, loaded->threshold, units)
                               : hitField(HitValue::Threshold, units).initial;
    for (int index = 0; index < kHitValueCount; ++index) {
        const HitValue value = hitValueAt(index);
        const QString option = optionName(o.hitValues[index]);
        if (!reading.given(option))
            continue;
        const Outcome<double> typed = readEntry(reading, option, hitField(value, units).rule);
        if (!typed)
            return Failure { typed.reason() };
        dispersion.*hitMember(value) = storedHitValue(value, typed.value(), units);
        // The typed number itself is kept, so the lines show it without a conversion to stored
        // units and back.
        if (value == HitValue::Threshold)
            request.threshold = typed.value();
    }
    if (reading.parser.isSet(o.hold)) {
        const std::optional<Hold> hold = holdNamed(reading.parser.value(o.hold));
        if (!hold)
            return Failure { QStringLiteral("--%1: give %2 or %3.")
                                 .arg(optionName(o.hold), holdName(Hold::DeadOn),
                                     holdName(Hold::Range)) };
        dispersion.hold = *hold;
    }
    // Held dead on, the distance is never judged: a spread given for it would
    // change nothing.
    const QString rangeSd = optionName(o.hitValues[int(HitValue::RangeSd)]);
    // Checked after --hold, so a load already held for the range accepts the option alone. A
    // spread that comes from the load is not refused, only one that is given.
    if (reading.given(rangeSd) && dispersion.hold == Hold::DeadOn)
        return Failure { QStringLiteral("--%1: held dead on, the distance is not judged; give "
                                        "--%2 %3 as well.")
                             .arg(rangeSd, optionName(o.hold), holdName(Hold::Range)) };
    reading.base.mDispersion = dispersion;
    return {};
}
