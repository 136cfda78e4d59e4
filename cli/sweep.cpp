/*
 * Holds a sweep as one axis of values per parameter and works out a shot from its index, so the
 * combinations are never stored as a list. setParameter reads a single value or FROM:TO:STEP into
 * an axis; count() multiplies the axes given, and shot() splits an index into a position on each.
 * Parameters not given add no axis.
 */
#include "sweep.h"

#include "airsettings.h"
#include "fixedpoint.h"
#include "quantity.h"
#include "shot.h"
#include "unitfields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxDecimals = 6;
// FROM + k*STEP may miss TO by a rounding error; TO still counts.
constexpr double kStepTolerance = 1e-9;

} // namespace

// Adds decimals until the value is whole at that scale, so 0.125 starting from 1 gives 3. A value
// that never comes out whole stops at kMaxDecimals.
int Sweep::decimalsFor(double value, int decimals)
{
    for (; decimals < kMaxDecimals; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            break;
    }
    return decimals;
}

namespace {

// FROM, FROM + STEP, ... up to TO, each of which must be one of the list's
// entries: a value off the list refuses the sweep rather than being left out
// unseen. Each value finds its entry within a rounding error of the step.
Outcome<QList<double>> altitudesBetween(
    double from, double to, double step, UnitSystem units, int decimals)
{
    const QList<double> choices = altitudeChoices(units);
    // Each step finds an entry of its own, so a sweep that stays on the list
    // ends within the list's length, and a tiny step at its second value.
    const double count = std::floor((to - from) / step + kStepTolerance) + 1;
    QList<double> values;
    // Stops at the first step that finds no entry, so a huge count never runs its length.
    for (double k = 0; k < count; ++k) {
        const auto entry = std::find_if(choices.cbegin(), choices.cend(), [&](double altitude) {
            // Measured in steps, so the tolerance is a fraction of the step and not a fixed
            // height. The list's own number is what gets appended, free of the rounding in from +
            // k * step.
            return std::abs((altitude - from) / step - k) < kStepTolerance;
        });
        if (entry == choices.cend())
            return Failure { QStringLiteral("the sweep steps to %1 %2, which is not one of %3 %2.")
                                 .arg(fixedText(from + k * step, decimals),
                                     unitSymbol(Quantity::Altitude, units),
                                     acceptedValues(Parameter::Altitude, units)) };
        values.append(*entry);
    }
    return values;
}

} // namespace

std::array<Sweep::Values, Sweep::kAxisCount> Sweep::initialParameters(UnitSystem units)
{
    std::array<Values, kAxisCount> parameters;
    for (const ParameterField &field : parameterFields())
        parameters[int(field.parameter)].decimals = shownDecimals(field.parameter, units);
    return parameters;
}

Sweep::Sweep(UnitSystem units) : mUnits(units), mParameters(initialParameters(units))
{
}

QString Sweep::tooManyShots()
{
    return QStringLiteral("the sweep would fly more than %1 shots.").arg(kMaxShots, 0, 'f', 0);
}

Outcome<void> Sweep::setParameter(Parameter parameter, const QString &text)
{
    return setAxis(
        int(parameter), text,
        [parameter, units = mUnits](
            const QString &part) { return parseParameter(parameter, part, units); },
        shownDecimals(parameter, mUnits), parameter == Parameter::Altitude);
}

Outcome<void> Sweep::setAxis(int index, const QString &text,
    const std::function<Outcome<double>(const QString &)> &parse, int fieldDecimals, bool listed)
{
    Values &axis = mParameters[index];
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 1) {
        const Outcome<double> single = parse(text);
        if (!single)
            return Failure { single.reason() };
        // A single value is stored as a list of one, so at(0) returns exactly what was parsed.
        axis = {};
        axis.given = true;
        axis.listed = { single.value() };
        axis.count = 1;
        axis.decimals = decimalsFor(single.value(), fieldDecimals);
        return {};
    }
    if (parts.size() != 3)
        return Failure { QStringLiteral("give a value or FROM:TO:STEP.") };

    const Outcome<double> from = parse(parts[0]);
    const Outcome<double> to = parse(parts[1]);
    bool converted = false;
    // The step is a difference, not a setting, so it is not held to the parameter's own rule.
    const double step = parts[2].toDouble(&converted);
    if (!from)
        return Failure { from.reason() };
    if (!to)
        return Failure { to.reason() };
    // Written as !(step > 0) so that zero and negative steps are both refused before the division
    // below.
    if (!converted || !std::isfinite(step) || !(step > 0))
        return Failure { QStringLiteral("the step must be a positive number.") };
    if (to.value() < from.value())
        return Failure { QStringLiteral("the sweep must not end below its start.") };

    // Clears what an earlier call left, above all listed, which at() prefers to from and step.
    axis = {};
    axis.given = true;
    // Start and step both count: 2.5 with a step of 0.25, from one decimal, gives two.
    axis.decimals = decimalsFor(step, decimalsFor(from.value(), fieldDecimals));
    if (listed) {
        const Outcome<QList<double>> altitudes
            = altitudesBetween(from.value(), to.value(), step, mUnits, axis.decimals);
        if (!altitudes)
            return Failure { altitudes.reason() };
        axis.listed = altitudes.value();
        axis.count = axis.listed.size();
        return {};
    }
    // Counted in floating point, so that a tiny step cannot overflow a counter.
    const double count = std::floor((to.value() - from.value()) / step + kStepTolerance) + 1;
    // Checked before the conversion to qsizetype, which could not hold a very large count. For
    // 0:0.3:0.1 the division falls just short of 3; the tolerance lifts it, giving 4 values.
    if (count > kMaxShots)
        return Failure { tooManyShots() };
    axis.from = from.value();
    axis.step = step;
    axis.to = to.value();
    axis.count = qsizetype(count);
    return {};
}

double Sweep::Values::at(qsizetype k) const
{
    if (!listed.isEmpty())
        return listed[k];
    // The last step can land just above TO, as 3 * 0.1 does above 0.3, so it is held to TO.
    return std::min(from + double(k) * step, to);
}

std::optional<qsizetype> Sweep::count() const
{
    // Multiplied as a double so that several long axes cannot overflow an integer. With no axis
    // given the product stays 1, the base shot alone.
    double count = 1;
    for (const Values &axis : mParameters)
        if (axis.given)
            count *= double(axis.count);
    if (count > kMaxShots)
        return std::nullopt;
    return qsizetype(count);
}

// Lists the fastest axis first. Two axes of 3 and then 4 values give {4, 1} and {3, 4}: the stride
// is how far the index moves for one step on that axis. The order must match the one in shot().
QList<Sweep::Axis> Sweep::axes() const
{
    QList<Axis> axes;
    qsizetype stride = 1;
    for (int index = kAxisCount - 1; index >= 0; --index) {
        const Values &axis = mParameters[index];
        if (!axis.given)
            continue;
        axes.append({ axis.count, stride });
        stride *= axis.count;
    }
    return axes;
}

// Expects an index from 0 to count() - 1. With axes of 3 and then 4 values, index 6 gives position
// 2 on the last axis (6 % 4) and, from 6 / 4 = 1, position 1 on the first.
Shot Sweep::shot(qsizetype index) const
{
    ParameterValues values;
    for (int axisIndex = kAxisCount - 1; axisIndex >= 0; --axisIndex) {
        if (!mParameters[axisIndex].given)
            continue;
        const Values &axis = mParameters[axisIndex];
        values[axisIndex] = axis.at(index % axis.count);
        index /= axis.count;
    }
    Shot shot = mBase;
    applyTypedValues(shot, values, mUnits);
    return shot;
}
