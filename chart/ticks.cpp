/*
 * Picks a round tick step for an axis, then lists and labels the ticks, with small margins so that
 * rounding neither drops a tick nor adds one.
 */
#include "ticks.h"

#include "fixedpoint.h"

#include <algorithm>
#include <cmath>

Ticks niceTicks(double low, double high, double count)
{
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    // From 0 to 100 with a count of 8, raw is 12.5, magnitude 10 and fraction 1.25, which rounds
    // up to a step of 20.
    const double raw = (high - low) / std::max(count, 1.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double step = (fraction <= 1          ? 1
                                : fraction <= 2 ? 2
                                : fraction <= 5 ? 5
                                                : 10)
        * magnitude;
    Ticks ticks;
    ticks.low = low;
    ticks.high = high;
    ticks.step = step;
    // Without the margin, a low end a hair above a multiple of the step would lose its own tick.
    ticks.first = std::ceil(low / step - 1e-9) * step;
    ticks.decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return ticks;
}

QList<double> Ticks::values() const
{
    QList<double> values;
    for (int k = 0;; ++k) {
        const double value = first + k * step;
        if (value > high + step * 1e-9)
            break;
        // Steps of a tenth add up to values a hair off zero.
        values.append(std::abs(value) < step * 1e-9 ? 0 : value);
    }
    return values;
}

QString Ticks::label(double value) const
{
    return fixedText(value, decimals);
}

bool Ticks::operator==(const Ticks &other) const
{
    // The decimals follow from the step.
    return low == other.low && high == other.high && step == other.step && first == other.first;
}
