#include "dragfit.h"

#include "flightvalues.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "shot.h"
#include "unitfields.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Sixty halvings shrink a range such as 0.5 to 2 to about 1e-18, finer than a double can tell
// apart there, so no test for convergence is needed. The price is a full flight per halving.
constexpr int kHalvings = 60;

// As the table shows the value: speed whole, path to a tenth.
QString shown(Measure measure, double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', measure == Measure::Speed ? 0 : 1);
}

// Three decimals, matching the rounding at the end of fitDrag(), so 1.25 reads "1.250".
QString knobText(double knob)
{
    return QStringLiteral("%1").arg(knob, 0, 'f', 3);
}

QString fitText(const char *source)
{
    return QCoreApplication::translate("DragFit", source);
}

Outcome<void> checkMeasurement(const Shot &shot, const Measurement &measurement, UnitSystem units)
{
    if (shot.mModel == BallisticModel::Classic)
        return Failure { fitText(QT_TRANSLATE_NOOP(
            "DragFit", "The classic model has no drag to fit; choose the point-mass model.")) };
    const EntryRule &distance = fitDistanceRule(units);
    if (!(measurement.distance >= distance.lower))
        return Failure { entryRefusal(distance, distance.belowLower, distance.lower) };
    if (!(measurement.distance <= distance.upper))
        return Failure { entryRefusal(distance, distance.aboveUpper, distance.upper) };
    const EntryRule &value = measuredRule(measurement.measure, units);
    if (!std::isfinite(measurement.value))
        return Failure { entryRefusal(value, value.notANumber, value.lower) };
    if (measurement.value < value.lower)
        return Failure { entryRefusal(value, value.belowLower, value.lower) };
    if (measurement.value > value.upper)
        return Failure { entryRefusal(value, value.aboveUpper, value.upper) };
    // Near the muzzle the path is the sight's geometry and barely feels the drag.
    const double aim = sightInOnGrid(shot.mAimDistance, sampleGrid(units));
    if (measurement.measure == Measure::Path && !(measurement.distance > aim))
        return Failure { fitText(QT_TRANSLATE_NOOP("DragFit",
                                     "A group's height fits the drag only past the sight-in "
                                     "distance (%1 %2)."))
                             .arg(aim, 0, 'f', 0)
                             .arg(distanceUnit(units)) };
    return {};
}

Quantity measuredQuantity(Measure measure)
{
    return measure == Measure::Speed ? Quantity::Speed : Quantity::Length;
}

// The imperial limit in the units, rounded inward to the unit's decimals.
double inwardLimit(Quantity quantity, double imperial, bool lower, UnitSystem units)
{
    const Unit &unit = unitOf(quantity, units);
    const double scale = std::pow(10.0, unit.decimals);
    const double scaled = unit.fromImperial(imperial) * scale;
    // A conversion that lands within a hair of a decimal counts as that decimal.
    const double nearest = std::round(scaled);
    if (std::abs(scaled - nearest) < 1e-9)
        return nearest / scale;
    return (lower ? std::ceil(scaled) : std::floor(scaled)) / scale;
}

// A rule's sentences, whole for each measure and unit: the bound is their %1.
struct RuleWords {
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
};

// By measure (speed, path), then unit system (imperial, metric); the path's
// have always ended with a full stop, the speed's not.
constexpr RuleWords kMeasuredWords[2][2] = {
    { { QT_TRANSLATE_NOOP("DragFit", "Speed is not a valid number"),
          QT_TRANSLATE_NOOP("DragFit", "Speed must be greater than %1 ft/s"),
          QT_TRANSLATE_NOOP("DragFit", "Speed must be less than %1 ft/s") },
        { QT_TRANSLATE_NOOP("DragFit", "Speed is not a valid number"),
            QT_TRANSLATE_NOOP("DragFit", "Speed must be greater than %1 m/s"),
            QT_TRANSLATE_NOOP("DragFit", "Speed must be less than %1 m/s") } },
    { { QT_TRANSLATE_NOOP("DragFit", "Path is not a valid number"),
          QT_TRANSLATE_NOOP("DragFit", "Path must be greater than %1 in."),
          QT_TRANSLATE_NOOP("DragFit", "Path must be less than %1 in.") },
        { QT_TRANSLATE_NOOP("DragFit", "Path is not a valid number"),
            QT_TRANSLATE_NOOP("DragFit", "Path must be greater than %1 cm."),
            QT_TRANSLATE_NOOP("DragFit", "Path must be less than %1 cm.") } },
};

// The table's rows run to 395 in either unit.
constexpr RuleWords kDistanceWords[2] = {
    { QT_TRANSLATE_NOOP("DragFit", "Distance is not a whole number of yards"),
        QT_TRANSLATE_NOOP("DragFit", "Distance must be greater than 1 yd."),
        QT_TRANSLATE_NOOP("DragFit", "Distance must be less than 395 yd.") },
    { QT_TRANSLATE_NOOP("DragFit", "Distance is not a whole number of metres"),
        QT_TRANSLATE_NOOP("DragFit", "Distance must be greater than 1 m."),
        QT_TRANSLATE_NOOP("DragFit", "Distance must be less than 395 m.") },
};

int systemIndex(UnitSystem units)
{
    return static_cast<int>(units);
}

EntryRule fitRule(double lower, double upper, const RuleWords &words)
{
    return { lower, upper, words.notANumber, words.belowLower, words.aboveUpper, "DragFit" };
}

// A measured value's limits in the units, from the imperial ones: a speed up
// to the muzzle velocity's, a path to 10000 in either way.
EntryRule measuredEntryRule(Measure measure, UnitSystem units)
{
    const Quantity quantity = measuredQuantity(measure);
    const bool speed = measure == Measure::Speed;
    const double lower = inwardLimit(quantity, speed ? 1 : -10000, true, units);
    const double upper = inwardLimit(quantity, speed ? 4000 : 10000, false, units);
    return fitRule(lower, upper, kMeasuredWords[speed ? 0 : 1][systemIndex(units)]);
}

} // namespace

const DragKnob &dragKnob(const Shot &shot)
{
    static const DragKnob formFactor { "form-factor", &Shot::mFormFactor,
        parameterRule(Parameter::FormFactor, UnitSystem::Imperial), true,
        QT_TRANSLATE_NOOP("DragFit", "No form factor from %1 to %2 carries the ball to %3."),
        QT_TRANSLATE_NOOP(
            "DragFit", "No form factor from %1 to %2 gives %3 %4 at %5; they give at most %6 %4."),
        QT_TRANSLATE_NOOP(
            "DragFit", "No form factor from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.") };
    // The coefficient divides the drag where the form factor multiplies it.
    static const DragKnob coefficient { "bc", &Shot::mBallisticCoefficient,
        parameterRule(Parameter::BallisticCoefficient, UnitSystem::Imperial), false,
        QT_TRANSLATE_NOOP(
            "DragFit", "No ballistic coefficient from %1 to %2 carries the ball to %3."),
        QT_TRANSLATE_NOOP("DragFit",
            "No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give at most %6 %4."),
        QT_TRANSLATE_NOOP("DragFit",
            "No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.") };
    switch (shot.mDragFunction) {
    case DragFunction::Sphere:
        break;
    case DragFunction::G1:
    case DragFunction::G7:
        return coefficient;
    }
    return formFactor;
}

const EntryRule &fitDistanceRule(UnitSystem units)
{
    // Made once, in the order of the unit systems.
    static const EntryRule rules[]
        = { fitRule(1, 395, kDistanceWords[0]), fitRule(1, 395, kDistanceWords[1]) };
    return rules[systemIndex(units)];
}

const EntryRule &measuredRule(Measure measure, UnitSystem units)
{
    static const EntryRule speeds[] = { measuredEntryRule(Measure::Speed, UnitSystem::Imperial),
        measuredEntryRule(Measure::Speed, UnitSystem::Metric) };
    static const EntryRule paths[] = { measuredEntryRule(Measure::Path, UnitSystem::Imperial),
        measuredEntryRule(Measure::Path, UnitSystem::Metric) };
    return (measure == Measure::Speed ? speeds : paths)[systemIndex(units)];
}

QString distanceUnit(UnitSystem units)
{
    return unitSymbol(Quantity::Distance, units);
}

QString measuredUnit(Measure measure, UnitSystem units)
{
    return unitSymbol(measuredQuantity(measure), units);
}

Outcome<int> parseFitDistance(const QString &text, UnitSystem units)
{
    const EntryRule &rule = fitDistanceRule(units);
    const Outcome<double> distance = parseEntry(rule, text);
    if (!distance)
        return Failure { distance.reason() };
    if (distance.value() != std::floor(distance.value()))
        return Failure { entryRefusal(rule, rule.notANumber, rule.lower) };
    return static_cast<int>(distance.value());
}

Outcome<double> parseMeasured(Measure measure, const QString &text, UnitSystem units)
{
    return parseEntry(measuredRule(measure, units), text);
}

double valueAt(const Shot &shot, const Flight &flight, Measure measure, int distance)
{
    if (distance < 0 || distance >= flight.mVelocities.size())
        return std::numeric_limits<double>::quiet_NaN();
    if (measure == Measure::Speed)
        return flight.mVelocities[distance];
    return pathAt(distance, flight.mSightSlope, shot.mSightHeight, flight.mDrops[distance]);
}

Outcome<DragFit> fitDrag(const Shot &shot, const Measurement &measurement, UnitSystem units)
{
    if (const Outcome<void> checked = checkMeasurement(shot, measurement, units); !checked)
        return Failure { checked.reason() };
    const DragKnob &knob = dragKnob(shot);
    // The shot flies in ft/s and inches; a metric value is converted as typed
    // into a field, and the flown values shown in the units.
    const Quantity quantity = measuredQuantity(measurement.measure);
    const double target = storedFrom(quantity, measurement.value, units);
    const auto shownIn = [&](double flown) { return shownAs(quantity, flown, units); };
    const SampleGrid grid = sampleGrid(units);
    Shot trial = shot;
    const auto flownWith = [&](double value) {
        trial.*knob.member = value;
        return valueAt(trial, trial.fly(grid), measurement.measure, measurement.distance);
    };

    // A flight that falls short of the distance had too much drag: below any
    // target, as the bisection's comparison also takes it.
    const double lowest = -std::numeric_limits<double>::infinity();
    const auto reached = [&](double value) { return std::isnan(value) ? lowest : value; };
    const double atLower = reached(flownWith(knob.rule.lower));
    const double atUpper = reached(flownWith(knob.rule.upper));
    const double least = std::min(atLower, atUpper);
    const double most = std::max(atLower, atUpper);
    const QString unit = measuredUnit(measurement.measure, units);
    const QString distance
        = QStringLiteral("%1 %2").arg(measurement.distance).arg(distanceUnit(units));
    const QString knobLower = knobText(knob.rule.lower);
    const QString knobUpper = knobText(knob.rule.upper);
    if (most == lowest)
        return Failure { fitText(knob.noneCarries).arg(knobLower, knobUpper, distance) };
    // The value and the range are compared as the sentence shows them, so
    // that no value is refused that it shows inside the range; one just
    // outside it is fitted to the nearer end.
    const auto shownNumber
        = [&](double value) { return shown(measurement.measure, value).toDouble(); };
    const double typed = shownNumber(measurement.value);
    const auto outOfRange = [&](double from, double to) -> Outcome<DragFit> {
        const QString value = shown(measurement.measure, measurement.value);
        const QString most = shown(measurement.measure, shownIn(to));
        if (from == lowest)
            return Failure {
                fitText(knob.noneGivesAtMost).arg(knobLower, knobUpper, value, unit, distance, most)
            };
        return Failure { fitText(knob.noneGivesRange)
                             .arg(knobLower, knobUpper, value, unit, distance,
                                 shown(measurement.measure, shownIn(from)), most) };
    };
    const auto inside = [&](double from, double to) {
        return (from == lowest || typed >= shownNumber(shownIn(from)))
            && typed <= shownNumber(shownIn(to));
    };
    if (!inside(least, most))
        return outOfRange(least, most);

    double lo = knob.rule.lower;
    double hi = knob.rule.upper;
    for (int n = 0; n < kHalvings; ++n) {
        const double mid = (lo + hi) / 2;
        const bool moreDragNeeded = flownWith(mid) > target;
        if (moreDragNeeded == knob.largerMeansMoreDrag)
            lo = mid;
        else
            hi = mid;
    }
    double fitted = std::round(((lo + hi) / 2) * 1000) / 1000;
    double model = flownWith(fitted);
    if (std::isnan(model)) {
        // Rounded past the edge of the reach: the thousandth on the side of
        // less drag.
        fitted
            = knob.largerMeansMoreDrag ? std::floor(lo * 1000) / 1000 : std::ceil(hi * 1000) / 1000;
        model = flownWith(fitted);
    }
    // A bracket with an end that falls short has closed on the edge of the
    // reach, not on the value: the knobs that carry the ball to the distance
    // give what the limits, the bracket's end and the fitted knob give.
    const double atLo = flownWith(lo);
    const double atHi = flownWith(hi);
    if (std::isnan(atLo) || std::isnan(atHi) || std::isnan(model)) {
        double from = most;
        double to = most;
        for (const double value : { least, atLo, atHi, model }) {
            if (std::isnan(value) || value == lowest)
                continue;
            from = std::min(from, value);
            to = std::max(to, value);
        }
        if (!inside(from, to) || std::isnan(model))
            return outOfRange(from, to);
    }
    return DragFit { fitted, shownIn(model) };
}
