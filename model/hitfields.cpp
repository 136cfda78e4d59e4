/*
 * Holds the table of typed fields behind the hit probability's spreads and threshold, and carries
 * their values between the units typed and the units a Dispersion keeps. Each lookup goes through
 * one row per HitValue, which pairs the imperial and metric fields with the Dispersion member they
 * fill. Group, velocity SD and wind SD convert by their row's quantity, while the threshold and
 * the range SD have conversions of their own. The starting Dispersion is built by sending the
 * fields' initial values through that same conversion, so it holds what a user typing them would
 * get.
 */
#include "hitfields.h"

#include "quantity.h"
#include "samplegrid.h"
#include "unitfields.h"

#include <QCoreApplication>

#include <array>

namespace {

// The fields' refusals are in the context "HitFields", which each rule names.
struct HitFieldRow {
    AnalysisField imperial;
    AnalysisField metric;
    // Read by the two conversions below only for group, velocity SD and wind SD; they handle the
    // range SD and the threshold before looking at it.
    Quantity quantity;
    double Dispersion::*member;
};

// The threshold's percent is the same in both systems.
constexpr AnalysisField kThreshold { "hit-threshold", 90, 0,
    { 50, 99, QT_TRANSLATE_NOOP("HitFields", "Threshold is not a valid number"),
        QT_TRANSLATE_NOOP("HitFields", "Threshold must be greater than 50 %."),
        QT_TRANSLATE_NOOP("HitFields", "Threshold must be less than 99 %."), "HitFields" } };

// The rows stand in the order of HitValue, because rowOf indexes by the enumerator: a new value
// needs its row at the same position. The metric initial values are round figures of their own,
// not conversions: 2.0 in is 5.08 cm, but the metric group starts at 5.0. The upper limits are
// conversions cut to one decimal: 100 ft/s is 30.48 m/s, so 30.4.
const std::array<HitFieldRow, kHitValueCount> kHitFields { {
    { { "group", 2.0, 1,
          { 0, 20, QT_TRANSLATE_NOOP("HitFields", "Group is not a valid number"),
              QT_TRANSLATE_NOOP("HitFields", "Group must be 0 in or more."),
              QT_TRANSLATE_NOOP("HitFields", "Group must be less than 20 in."), "HitFields" } },
        { "group", 5.0, 1,
            { 0, 50.8, QT_TRANSLATE_NOOP("HitFields", "Group is not a valid number"),
                QT_TRANSLATE_NOOP("HitFields", "Group must be 0 cm or more."),
                QT_TRANSLATE_NOOP("HitFields", "Group must be less than 50.8 cm."), "HitFields" } },
        Quantity::Length, &Dispersion::group },
    { { "velocity-sd", 10, 1,
          { 0, 100, QT_TRANSLATE_NOOP("HitFields", "Velocity SD is not a valid number"),
              QT_TRANSLATE_NOOP("HitFields", "Velocity SD must be 0 ft/s or more."),
              QT_TRANSLATE_NOOP("HitFields", "Velocity SD must be less than 100 ft/s."),
              "HitFields" } },
        { "velocity-sd", 3, 1,
            { 0, 30.4, QT_TRANSLATE_NOOP("HitFields", "Velocity SD is not a valid number"),
                QT_TRANSLATE_NOOP("HitFields", "Velocity SD must be 0 m/s or more."),
                QT_TRANSLATE_NOOP("HitFields", "Velocity SD must be less than 30.4 m/s."),
                "HitFields" } },
        Quantity::Speed, &Dispersion::velocitySd },
    { { "wind-sd", 2.0, 1,
          { 0, 20, QT_TRANSLATE_NOOP("HitFields", "Wind SD is not a valid number"),
              QT_TRANSLATE_NOOP("HitFields", "Wind SD must be 0 mph or more."),
              QT_TRANSLATE_NOOP("HitFields", "Wind SD must be less than 20 mph."), "HitFields" } },
        { "wind-sd", 1.0, 1,
            { 0, 8.9, QT_TRANSLATE_NOOP("HitFields", "Wind SD is not a valid number"),
                QT_TRANSLATE_NOOP("HitFields", "Wind SD must be 0 m/s or more."),
                QT_TRANSLATE_NOOP("HitFields", "Wind SD must be less than 8.9 m/s."),
                "HitFields" } },
        Quantity::WindSpeed, &Dispersion::windSd },
    { { "range-sd", 10, 1,
          { 0, 100, QT_TRANSLATE_NOOP("HitFields", "Range SD is not a valid number"),
              QT_TRANSLATE_NOOP("HitFields", "Range SD must be 0 yd or more."),
              QT_TRANSLATE_NOOP("HitFields", "Range SD must be less than 100 yd."), "HitFields" } },
        { "range-sd", 10, 1,
            { 0, 91.4, QT_TRANSLATE_NOOP("HitFields", "Range SD is not a valid number"),
                QT_TRANSLATE_NOOP("HitFields", "Range SD must be 0 m or more."),
                QT_TRANSLATE_NOOP("HitFields", "Range SD must be less than 91.4 m."),
                "HitFields" } },
        Quantity::Distance, &Dispersion::rangeSd },
    { kThreshold, kThreshold, Quantity::Percent, &Dispersion::threshold },
} };

const HitFieldRow &rowOf(HitValue value)
{
    // The index is not checked, so the value must be one of the enumerators.
    return kHitFields[static_cast<int>(value)];
}

} // namespace

const AnalysisField &hitField(HitValue value, UnitSystem units)
{
    return units == UnitSystem::Metric ? rowOf(value).metric : rowOf(value).imperial;
}

double storedHitValue(HitValue value, double typed, UnitSystem units)
{
    switch (value) {
    case HitValue::Threshold:
        // 90 typed is kept as 0.9.
        return typed / 100;
    case HitValue::RangeSd:
        // To a billionth of a yard, so that a metric flight takes it as typed.
        return sightInYards(typed, sampleGrid(units));
    default:
        return storedFrom(rowOf(value).quantity, typed, units);
    }
}

double shownHitValue(HitValue value, double stored, UnitSystem units)
{
    switch (value) {
    case HitValue::Threshold:
        return stored * 100;
    case HitValue::RangeSd:
        return sightInOnGrid(stored, sampleGrid(units));
    default:
        return shownAs(rowOf(value).quantity, stored, units);
    }
}

// Gives a pointer to member, so a caller can read or write the value in whichever Dispersion it
// holds, as initialDispersion does in its loop.
double Dispersion::*hitMember(HitValue value)
{
    return rowOf(value).member;
}

QString holdName(Hold hold)
{
    return hold == Hold::Range ? QStringLiteral("range") : QStringLiteral("dead-on");
}

std::optional<Hold> holdNamed(const QString &name)
{
    // Compares with holdName's own words, so the two directions cannot drift apart; the match is
    // exact, case included. A new Hold must join this list to be found.
    for (Hold hold : { Hold::DeadOn, Hold::Range })
        if (name == holdName(hold))
            return hold;
    return std::nullopt;
}

Dispersion initialDispersion(UnitSystem units)
{
    Dispersion dispersion;
    dispersion.zone = storedZone(vitalZoneField(units).initial, units);
    dispersion.minimumEnergy = storedEnergy(minimumEnergyField(units).initial, units);
    // The cast relies on the enumerators running from 0 to kHitValueCount - 1 without gaps.
    for (int value = 0; value < kHitValueCount; ++value) {
        const auto hit = static_cast<HitValue>(value);
        dispersion.*hitMember(hit) = storedHitValue(hit, hitField(hit, units).initial, units);
    }
    return dispersion;
}

Dispersion defaultDispersion()
{
    return initialDispersion(UnitSystem::Imperial);
}
