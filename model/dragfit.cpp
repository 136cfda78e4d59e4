#include "dragfit.h"

#include "flightvalues.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "shot.h"
#include "unitfields.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kHalvings = 60;

// As the table shows the value: speed whole, path to a tenth.
QString shown(Measure measure, double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', measure == Measure::Speed ? 0 : 1);
}

QString knobText(double knob)
{
    return QStringLiteral("%1").arg(knob, 0, 'f', 3);
}

// The sentence's opening: "No form factor from 0.500 to 2.000".
QString noKnob(const DragKnob &knob)
{
    return QStringLiteral("No %1 from %2 to %3")
        .arg(QLatin1String(knob.name), knobText(knob.rule.lower), knobText(knob.rule.upper));
}

Outcome<void> checkMeasurement(const Shot &shot, const Measurement &measurement)
{
    if (shot.mModel == BallisticModel::Classic)
        return Failure { QStringLiteral(
            "The classic model has no drag to fit; choose the point-mass model.") };
    const UnitSystem units = shot.mUnits;
    const EntryRule &distance = fitDistanceRule(units);
    if (!(measurement.distance >= distance.lower))
        return Failure { QString::fromUtf8(distance.belowLower) };
    if (!(measurement.distance <= distance.upper))
        return Failure { QString::fromUtf8(distance.aboveUpper) };
    const EntryRule &value = measuredRule(measurement.measure, units);
    if (!std::isfinite(measurement.value))
        return Failure { QString::fromUtf8(value.notANumber) };
    if (measurement.value < value.lower)
        return Failure { QString::fromUtf8(value.belowLower) };
    if (measurement.value > value.upper)
        return Failure { QString::fromUtf8(value.aboveUpper) };
    // Near the muzzle the path is the sight's geometry and barely feels the drag.
    if (measurement.measure == Measure::Path && !(measurement.distance > shot.mAimDistance))
        return Failure { QStringLiteral("A group's height fits the drag only past the sight-in "
                                        "distance (%1 %2).")
                             .arg(shot.mAimDistance, 0, 'f', 0)
                             .arg(QLatin1String(distanceUnit(units))) };
    return {};
}

} // namespace

const DragKnob &dragKnob(const Shot &shot)
{
    static const DragKnob formFactor { "form factor", "form-factor", &Shot::mFormFactor,
        parameterRule(Parameter::FormFactor, UnitSystem::Imperial), true };
    // The coefficient divides the drag where the form factor multiplies it.
    static const DragKnob coefficient { "ballistic coefficient", "bc", &Shot::mBallisticCoefficient,
        parameterRule(Parameter::BallisticCoefficient, UnitSystem::Imperial), false };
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
    static constexpr EntryRule yards { 1, 395, "Distance is not a whole number of yards",
        "Distance must be greater than 1 yd.", "Distance must be less than 395 yd." };
    // The metric table's rows run to 395 m as the imperial table's to 395 yd.
    static constexpr EntryRule metres { 1, 395, "Distance is not a whole number of metres",
        "Distance must be greater than 1 m.", "Distance must be less than 395 m." };
    return units == UnitSystem::Metric ? metres : yards;
}

const EntryRule &measuredRule(Measure measure, UnitSystem units)
{
    static constexpr EntryRule speed { 1, 4000, "Speed is not a valid number",
        "Speed must be greater than 1 ft/s", "Speed must be less than 4000 ft/s" };
    static constexpr EntryRule path { -10000, 10000, "Path is not a valid number",
        "Path must be greater than -10000 in.", "Path must be less than 10000 in." };
    // Up to the muzzle velocity's metric limit, so a speed is within the
    // imperial rule once converted; the path's limits are the inches' exactly.
    static constexpr EntryRule metricSpeed { 1, 1219, "Speed is not a valid number",
        "Speed must be greater than 1 m/s", "Speed must be less than 1219 m/s" };
    static constexpr EntryRule metricPath { -25400, 25400, "Path is not a valid number",
        "Path must be greater than -25400 cm.", "Path must be less than 25400 cm." };
    if (units == UnitSystem::Metric)
        return measure == Measure::Speed ? metricSpeed : metricPath;
    return measure == Measure::Speed ? speed : path;
}

const char *distanceUnit(UnitSystem units)
{
    return units == UnitSystem::Metric ? "m" : "yd";
}

const char *measuredUnit(Measure measure, UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return measure == Measure::Speed ? "m/s" : "cm";
    return measure == Measure::Speed ? "ft/s" : "in";
}

Outcome<int> parseFitDistance(const QString &text, UnitSystem units)
{
    const EntryRule &rule = fitDistanceRule(units);
    const Outcome<double> distance = parseEntry(rule, text);
    if (!distance)
        return Failure { distance.reason() };
    if (distance.value() != std::floor(distance.value()))
        return Failure { QString::fromUtf8(rule.notANumber) };
    return static_cast<int>(distance.value());
}

Outcome<double> parseMeasured(Measure measure, const QString &text, UnitSystem units)
{
    return parseEntry(measuredRule(measure, units), text);
}

double valueAt(const Shot &flown, Measure measure, int distance)
{
    if (distance < 0 || distance >= flown.mVelocities.size())
        return std::numeric_limits<double>::quiet_NaN();
    if (measure == Measure::Speed)
        return flown.mVelocities[distance];
    return pathAt(distance, flown.mSightSlope, flown.mSightHeight, flown.mDrops[distance]);
}

Outcome<DragFit> fitDrag(const Shot &shot, const Measurement &measurement)
{
    if (const Outcome<void> checked = checkMeasurement(shot, measurement); !checked)
        return Failure { checked.reason() };
    const DragKnob &knob = dragKnob(shot);
    const UnitSystem units = shot.mUnits;
    // The shot flies in ft/s and inches; a metric value is converted as typed
    // into a field, and the flown values shown in the units.
    const double target = measurement.measure == Measure::Speed
        ? storedSpeed(measurement.value, units)
        : storedHeight(measurement.value, units);
    const auto shownIn = [&](double flown) {
        return measurement.measure == Measure::Speed ? shownSpeed(flown, units)
                                                     : shownHeight(flown, units);
    };
    Shot trial = shot;
    const auto flownWith = [&](double value) {
        trial.*knob.member = value;
        trial.computeTrajectory();
        return valueAt(trial, measurement.measure, measurement.distance);
    };

    // A flight that falls short of the distance had too much drag: below any
    // target, as the bisection's comparison also takes it.
    const double lowest = -std::numeric_limits<double>::infinity();
    const auto reached = [&](double value) { return std::isnan(value) ? lowest : value; };
    const double atLower = reached(flownWith(knob.rule.lower));
    const double atUpper = reached(flownWith(knob.rule.upper));
    const double least = std::min(atLower, atUpper);
    const double most = std::max(atLower, atUpper);
    const QString unit = QLatin1String(measuredUnit(measurement.measure, units));
    const QString distance
        = QStringLiteral("%1 %2").arg(measurement.distance).arg(QLatin1String(distanceUnit(units)));
    if (most == lowest)
        return Failure { QStringLiteral("%1 carries the ball to %2.").arg(noKnob(knob), distance) };
    // The value and the range are compared as the sentence shows them, so
    // that no value is refused that it shows inside the range; one just
    // outside it is fitted to the nearer end.
    const auto shownNumber
        = [&](double value) { return shown(measurement.measure, value).toDouble(); };
    const double typed = shownNumber(measurement.value);
    const auto outOfRange = [&](double from, double to) -> Outcome<DragFit> {
        const QString range = from == lowest
            ? QStringLiteral("at most %1 %2").arg(shown(measurement.measure, shownIn(to)), unit)
            : QStringLiteral("%1 to %2 %3")
                  .arg(shown(measurement.measure, shownIn(from)),
                      shown(measurement.measure, shownIn(to)), unit);
        return Failure { QStringLiteral("%1 gives %2 %3 at %4; they give %5.")
                             .arg(noKnob(knob), shown(measurement.measure, measurement.value), unit,
                                 distance, range) };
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
