#include "dragfit.h"

#include "flightvalues.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "shot.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kHalvings = 60;

const char *unitOf(Measure measure)
{
    return measure == Measure::Speed ? "ft/s" : "in";
}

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
    const EntryRule &distance = fitDistanceRule();
    if (!(measurement.distance >= distance.lower))
        return Failure { QString::fromUtf8(distance.belowLower) };
    if (!(measurement.distance <= distance.upper))
        return Failure { QString::fromUtf8(distance.aboveUpper) };
    const EntryRule &value = measuredRule(measurement.measure);
    if (!std::isfinite(measurement.value))
        return Failure { QString::fromUtf8(value.notANumber) };
    if (measurement.value < value.lower)
        return Failure { QString::fromUtf8(value.belowLower) };
    if (measurement.value > value.upper)
        return Failure { QString::fromUtf8(value.aboveUpper) };
    // Near the muzzle the path is the sight's geometry and barely feels the drag.
    if (measurement.measure == Measure::Path && !(measurement.distance > shot.mAimDistance))
        return Failure { QStringLiteral("A group's height fits the drag only past the sight-in "
                                        "distance (%1 yd).")
                             .arg(shot.mAimDistance, 0, 'f', 0) };
    return {};
}

} // namespace

const DragKnob &dragKnob(const Shot &shot)
{
    static const DragKnob formFactor { "form factor", "form-factor", &Shot::mFormFactor,
        formFactorRule(), true };
    // The coefficient divides the drag where the form factor multiplies it.
    static const DragKnob coefficient { "ballistic coefficient", "bc", &Shot::mBallisticCoefficient,
        ballisticCoefficientRule(), false };
    switch (shot.mDragFunction) {
    case DragFunction::Sphere:
        break;
    case DragFunction::G1:
    case DragFunction::G7:
        return coefficient;
    }
    return formFactor;
}

const EntryRule &fitDistanceRule()
{
    static constexpr EntryRule rule { 1, 395, "Distance is not a whole number of yards",
        "Distance must be greater than 1 yd.", "Distance must be less than 395 yd." };
    return rule;
}

const EntryRule &measuredRule(Measure measure)
{
    static constexpr EntryRule speed { 1, 4000, "Speed is not a valid number",
        "Speed must be greater than 1 fps", "Speed must be less than 4000 fps" };
    static constexpr EntryRule path { -10000, 10000, "Path is not a valid number",
        "Path must be greater than -10000 in.", "Path must be less than 10000 in." };
    return measure == Measure::Speed ? speed : path;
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
    const double target = measurement.value;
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
    const QString unit = QLatin1String(unitOf(measurement.measure));
    if (most == lowest)
        return Failure { QStringLiteral("%1 carries the ball to %2 yd.")
                             .arg(noKnob(knob))
                             .arg(measurement.distance) };
    if (!(target >= least && target <= most)) {
        const QString range = least == lowest
            ? QStringLiteral("at most %1 %2").arg(shown(measurement.measure, most), unit)
            : QStringLiteral("%1 to %2 %3")
                  .arg(shown(measurement.measure, least), shown(measurement.measure, most), unit);
        return Failure { QStringLiteral("%1 gives %2 %3 at %4 yd; they give %5.")
                             .arg(noKnob(knob), shown(measurement.measure, target), unit)
                             .arg(measurement.distance)
                             .arg(range) };
    }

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
    const double fitted = std::round(((lo + hi) / 2) * 1000) / 1000;
    return DragFit { fitted, flownWith(fitted) };
}
