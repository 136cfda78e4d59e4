#include "parameters.h"

#include "shot.h"

#include <QStringList>

#include <cmath>

namespace {

// In the order of the enumeration.
constexpr std::array<ParameterField, kParameterCount> kFields { {
    { Parameter::Caliber, "caliber", "Calibre in inches, %1 (default 0.5).", &Shot::mCaliber,
        &Shot::setCaliber, 2, "%1 in", 0.05, 1.5, "Caliber is not a valid number",
        "Caliber must be greater than 0.05", "Caliber must be less than 1.5" },
    { Parameter::Weight, "weight", "Weight in grains, %1 (default: a round ball of the calibre).",
        &Shot::mWeight, nullptr, 1, "%1 gr", 1, 7000, "Weight is not a valid number",
        "Weight must be greater than 1 gr.", "Weight must be less than 7000 gr." },
    { Parameter::MuzzleVelocity, "velocity", "Muzzle velocity in ft/s, %1 (default 1400).",
        &Shot::mMuzzleVelocity, nullptr, 0, "%1 ft/s", 100, 4000, "MV is not a valid number",
        "MV must be greater than 100 fps", "MV must be less than 4000 fps" },
    { Parameter::SightHeight, "sight-height",
        "Front sight above the bore centre in inches, %1 (default 1).", &Shot::mSightHeight,
        nullptr, 1, "sight %1 in", 0, 12, "Sight height is not a valid number",
        "Sight height must be greater than 0 in.", "Sight height must be less than 12 in." },
    { Parameter::AimDistance, "sight-distance", "Sight-in distance in yards, %1 (default 50).",
        &Shot::mAimDistance, nullptr, 0, "sight-in %1 yd", 5, 200,
        "Aim point is not a valid number", "Aim point must be greater than 5 yds.",
        "Aim point must be less than 200 yds." },
    { Parameter::CrossWind, "wind", "Cross wind in mph, %1 (default 0).", &Shot::mCrossWind,
        nullptr, 0, "wind %1 mph", 0, 60, "Wind is not a valid number",
        "Wind must be greater than 0", "Wind must be less than 60 mph" },
    { Parameter::Altitude, "altitude", "Altitude in feet, one of %1; 0 is sea level (default 0).",
        &Shot::mAltitude, &Shot::setAltitude, 0, "%1 ft", 0, 16000, nullptr, nullptr, nullptr },
    { Parameter::Temperature, "temperature",
        "Temperature in degrees F, %1 (default: the altitude's standard temperature).",
        &Shot::mTemperature, nullptr, 0, "%1 \u00b0F", -10, 120,
        "Temperature is not a valid number", "Temp. must be greater than -10 deg.",
        "Temp. must be less than 120 deg." },
} };

Outcome<double> parseAltitude(const QString &text)
{
    bool converted = false;
    const double feet = text.toDouble(&converted);
    if (converted && altitudeChoices().contains(feet))
        return feet;
    return Failure {
        QStringLiteral("Altitude must be one of %1 ft.").arg(acceptedValues(Parameter::Altitude))
    };
}

} // namespace

const std::array<ParameterField, kParameterCount> &parameterFields()
{
    return kFields;
}

const ParameterField &parameterField(Parameter parameter)
{
    return kFields[static_cast<int>(parameter)];
}

void applyParameter(Shot &shot, Parameter parameter, double value)
{
    const ParameterField &field = parameterField(parameter);
    if (field.setter)
        (shot.*field.setter)(value);
    else
        shot.*field.member = value;
}

void applyParameters(Shot &shot, const ParameterValues &values)
{
    for (const ParameterField &field : parameterFields())
        if (const std::optional<double> &value = values[int(field.parameter)])
            applyParameter(shot, field.parameter, *value);
}

std::optional<Parameter> untypeableParameter(const std::array<double, kParameterCount> &values)
{
    const auto valueOf = [&values](Parameter parameter) { return values[int(parameter)]; };
    for (const ParameterField &field : parameterFields()) {
        const double value = valueOf(field.parameter);
        bool typeable = false;
        if (field.parameter == Parameter::Altitude)
            typeable = altitudeChoices().contains(value);
        else if (withinRule({ field.lower, field.upper, nullptr, nullptr, nullptr }, value))
            typeable = true;
        else if (field.parameter == Parameter::Weight)
            typeable = value == Shot::roundBallWeight(valueOf(Parameter::Caliber));
        else if (field.parameter == Parameter::Temperature)
            typeable = value == Air::standardTemperature(valueOf(Parameter::Altitude));
        if (!typeable)
            return field.parameter;
    }
    return std::nullopt;
}

QList<double> altitudeChoices()
{
    QList<double> feet { 0 };
    for (int altitude = 1000; altitude < 10000; altitude += 1000)
        feet.append(altitude);
    for (int altitude = 10000; altitude <= 16000; altitude += 2000)
        feet.append(altitude);
    return feet;
}

QString acceptedValues(Parameter parameter)
{
    if (parameter == Parameter::Altitude) {
        QStringList listed;
        for (double feet : altitudeChoices())
            listed.append(QStringLiteral("%1").arg(feet, 0, 'f', 0));
        return listed.join(QStringLiteral(", "));
    }
    const ParameterField &field = parameterField(parameter);
    return acceptedValues({ field.lower, field.upper, nullptr, nullptr, nullptr });
}

QString acceptedValues(const EntryRule &rule)
{
    return QStringLiteral("%1 to %2").arg(rule.lower).arg(rule.upper);
}

Outcome<double> parseParameter(Parameter parameter, const QString &text)
{
    if (parameter == Parameter::Altitude)
        return parseAltitude(text);
    const ParameterField &field = parameterField(parameter);
    return parseEntry(
        { field.lower, field.upper, field.notANumber, field.belowLower, field.aboveUpper }, text);
}

Outcome<double> parseEntry(const EntryRule &rule, const QString &text)
{
    bool converted = false;
    const double value = text.toDouble(&converted);
    // The conversion takes "nan", "inf" and overflowing exponents; none of them
    // is a value the trajectory can fly.
    if (!converted || !std::isfinite(value))
        return Failure { QString::fromUtf8(rule.notANumber) };
    if (value < rule.lower)
        return Failure { QString::fromUtf8(rule.belowLower) };
    if (value > rule.upper)
        return Failure { QString::fromUtf8(rule.aboveUpper) };
    return value;
}

bool withinRule(const EntryRule &rule, double value)
{
    return std::isfinite(value) && value >= rule.lower && value <= rule.upper;
}

const EntryRule &formFactorRule()
{
    static constexpr EntryRule rule { 0.5, 2, "Form factor is not a valid number",
        "Form factor must be greater than 0.5", "Form factor must be less than 2" };
    return rule;
}

const AnalysisField &vitalZoneField()
{
    static constexpr AnalysisField field { "point-blank", 6.0, 1,
        { 1, 48, "Vital zone is not a valid number", "Vital zone must be greater than 1 in.",
            "Vital zone must be less than 48 in." } };
    return field;
}

const AnalysisField &minimumEnergyField()
{
    static constexpr AnalysisField field { "min-energy", 500, 0,
        { 0, 10000, "Minimum energy is not a valid number",
            "Minimum energy must be 0 ft\u00b7lb (no floor) or more.",
            "Minimum energy must be less than 10000 ft\u00b7lb." } };
    return field;
}
