#include "unitfields.h"

#include "quantity.h"
#include "samplegrid.h"
#include "shot.h"

#include <QStringList>

#include <cmath>

namespace {

using namespace units;

// A parameter in metric units: its rule, and how a typed value becomes the
// stored one, by exactly the division or formula of the unit's definition.
struct MetricField {
    int decimals;
    const char *legend;
    EntryRule rule;
    double (*stored)(double typed);
    double (*shown)(double stored);
};

// In the order of the enumeration; the altitude's rule is its list.
const MetricField kMetricFields[kParameterCount] = {
    { 2, "%1 mm",
        { 1.27, 38.1, "Caliber is not a valid number", "Caliber must be greater than 1.27 mm",
            "Caliber must be less than 38.1 mm" },
        [](double mm) { return mm / kMillimetresPerInch; },
        [](double in) { return in * kMillimetresPerInch; } },
    { 2, "%1 g",
        { 0.06, 453.59, "Weight is not a valid number", "Weight must be greater than 0.06 g.",
            "Weight must be less than 453.59 g." },
        [](double g) { return g / kGramsPerGrain; },
        [](double gr) { return gr * kGramsPerGrain; } },
    { 0, "%1 m/s",
        { 30, 1219, "MV is not a valid number", "MV must be greater than 30 m/s",
            "MV must be less than 1219 m/s" },
        [](double ms) { return ms / kMetresPerFoot; },
        [](double fps) { return fps * kMetresPerFoot; } },
    { 1, "sight %1 cm",
        { 0, 30.5, "Sight height is not a valid number", "Sight height must be greater than 0 cm.",
            "Sight height must be less than 30.5 cm." },
        [](double cm) { return cm / kCentimetresPerInch; },
        [](double in) { return in * kCentimetresPerInch; } },
    { 0, "sight-in %1 m",
        { 5, 200, "Aim point is not a valid number", "Aim point must be greater than 5 m.",
            "Aim point must be less than 200 m." },
        [](double m) { return sightInYards(m, SampleGrid::Metres); },
        [](double yd) { return sightInOnGrid(yd, SampleGrid::Metres); } },
    { 1, "wind %1 m/s",
        { 0, 26.8, "Wind is not a valid number", "Wind must be greater than 0 m/s",
            "Wind must be less than 26.8 m/s" },
        [](double ms) { return ms / kMetresPerSecondPerMph; },
        [](double mph) { return mph * kMetresPerSecondPerMph; } },
    { 0, "%1 m", { 0, 4877, nullptr, nullptr, nullptr }, nullptr,
        [](double ft) { return std::round(ft * kMetresPerFoot); } },
    { 1, "%1 \u00b0C",
        { -23.3, 48.9, "Temperature is not a valid number",
            "Temp. must be greater than -23.3 \u00b0C.", "Temp. must be less than 48.9 \u00b0C." },
        [](double c) { return (c * 1.8) + 32; }, [](double f) { return (f - 32) / 1.8; } },
};

const MetricField &metricField(Parameter parameter)
{
    return kMetricFields[static_cast<int>(parameter)];
}

// The feet of the altitude shown as the metres, if it is one of the list's.
std::optional<double> altitudeFeet(double metres)
{
    const QList<double> feet = altitudeChoices();
    const qsizetype index = altitudeChoices(UnitSystem::Metric).indexOf(metres);
    if (index < 0)
        return std::nullopt;
    return feet[index];
}

} // namespace

int shownDecimals(Parameter parameter, UnitSystem units)
{
    return units == UnitSystem::Metric ? metricField(parameter).decimals
                                       : parameterField(parameter).decimals;
}

const char *legendFormat(Parameter parameter, UnitSystem units)
{
    return units == UnitSystem::Metric ? metricField(parameter).legend
                                       : parameterField(parameter).legend;
}

QList<double> altitudeChoices(UnitSystem units)
{
    QList<double> shown = altitudeChoices();
    for (double &altitude : shown)
        altitude = shownValue(Parameter::Altitude, altitude, units);
    return shown;
}

QString acceptedValues(Parameter parameter, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return acceptedValues(parameter);
    if (parameter == Parameter::Altitude) {
        QStringList listed;
        for (double metres : altitudeChoices(units))
            listed.append(QStringLiteral("%1").arg(metres, 0, 'f', 0));
        return listed.join(QStringLiteral(", "));
    }
    const EntryRule &rule = metricField(parameter).rule;
    return QStringLiteral("%1 to %2").arg(rule.lower).arg(rule.upper);
}

Outcome<double> parseParameter(Parameter parameter, const QString &text, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return parseParameter(parameter, text);
    if (parameter == Parameter::Altitude) {
        bool converted = false;
        const double metres = text.toDouble(&converted);
        if (converted && altitudeFeet(metres))
            return metres;
        return Failure { QStringLiteral("Altitude must be one of %1 m.")
                             .arg(acceptedValues(Parameter::Altitude, units)) };
    }
    return parseEntry(metricField(parameter).rule, text);
}

double storedValue(Parameter parameter, double typed, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return typed;
    if (parameter == Parameter::Altitude)
        return altitudeFeet(typed).value_or(typed / kMetresPerFoot);
    return metricField(parameter).stored(typed);
}

double shownValue(Parameter parameter, double stored, UnitSystem units)
{
    return units == UnitSystem::Imperial ? stored : metricField(parameter).shown(stored);
}

void applyTypedValues(Shot &shot, ParameterValues values, UnitSystem units)
{
    for (const ParameterField &field : parameterFields()) {
        std::optional<double> &value = values[int(field.parameter)];
        if (value)
            value = storedValue(field.parameter, *value, units);
    }
    applyParameters(shot, values);
}

double shownValue(const Shot &shot, Parameter parameter, UnitSystem units)
{
    return shownValue(parameter, shot.*parameterField(parameter).member, units);
}

const AnalysisField &vitalZoneField(UnitSystem units)
{
    static constexpr AnalysisField metric { "point-blank", 15, 1,
        { 2.5, 121.9, "Vital zone is not a valid number", "Vital zone must be greater than 2.5 cm.",
            "Vital zone must be less than 121.9 cm." } };
    return units == UnitSystem::Metric ? metric : vitalZoneField();
}

const AnalysisField &minimumEnergyField(UnitSystem units)
{
    static constexpr AnalysisField metric { "min-energy", 680, 0,
        { 0, 13558, "Minimum energy is not a valid number",
            "Minimum energy must be greater than 0 J.",
            "Minimum energy must be less than 13558 J." } };
    return units == UnitSystem::Metric ? metric : minimumEnergyField();
}

double storedZone(double typed, UnitSystem units)
{
    return storedFrom(Quantity::Length, typed, units);
}

double storedEnergy(double typed, UnitSystem units)
{
    return units == UnitSystem::Metric ? typed / kJoulesPerFootPound : typed;
}
