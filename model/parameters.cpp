#include "parameters.h"

#include <cmath>

namespace {

// In the order of the enumeration.
constexpr ParameterRule kRules[] = {
    { 0.05, 1.5, "Caliber is not a valid number", "Caliber must be greater than 0.05",
        "Caliber must be less than 1.5" },
    { 1, 7000, "Weight is not a valid number", "Weight must be greater than 1 gr.",
        "Weight must be less than 7000 gr." },
    { 100, 4000, "MV is not a valid number", "MV must be greater than 100 fps",
        "MV must be less than 4000 fps" },
    { 0, 12, "Sight height is not a valid number", "Sight height must be greater than 0 in.",
        "Sight height must be less than 12 in." },
    { 5, 200, "Aim point is not a valid number", "Aim point must be greater than 5 yds.",
        "Aim point must be less than 200 yds." },
    { 0, 60, "Wind is not a valid number", "Wind must be greater than 0",
        "Wind must be less than 60 mph" },
    { -10, 120, "Temperature is not a valid number", "Temp. must be greater than -10 deg.",
        "Temp. must be less than 120 deg." },
};

} // namespace

const ParameterRule &parameterRule(Parameter parameter)
{
    return kRules[static_cast<int>(parameter)];
}

ParsedParameter parseParameter(Parameter parameter, const QString &text)
{
    const ParameterRule &rule = parameterRule(parameter);
    bool converted = false;
    const double value = text.toDouble(&converted);
    // The conversion takes "nan", "inf" and overflowing exponents; none of them
    // is a value the trajectory can fly.
    if (!converted || !std::isfinite(value))
        return { false, 0, QString::fromLatin1(rule.notANumber) };
    if (value < rule.lower)
        return { false, 0, QString::fromLatin1(rule.belowLower) };
    if (value > rule.upper)
        return { false, 0, QString::fromLatin1(rule.aboveUpper) };
    return { true, value, {} };
}
