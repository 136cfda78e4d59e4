#include "unitfields.h"

#include "shot.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

using namespace units;

// The tolerance within which a converted bound is the decimal it is meant to
// be (0.05 in is 1.27 mm, whatever the last bit of the product).
constexpr double kDecimalTolerance = 1e-9;

// A converted bound rounded inward to the decimals, so that every value the
// metric range accepts converts into the imperial one.
double inward(double converted, int decimals, bool lower)
{
    const double scale = std::pow(10.0, decimals);
    const double nearest = std::round(converted * scale) / scale;
    if (std::abs(converted - nearest) < kDecimalTolerance)
        return nearest;
    return (lower ? std::ceil(converted * scale) : std::floor(converted * scale)) / scale;
}

using MetricRules = std::array<EntryRule, kParameterCount>;

// The metric sentences stay the table's templates, so that each is translated
// whole; parseEntry() fills in the bound.
MetricRules derivedMetricRules()
{
    MetricRules rules;
    for (const ParameterField &field : parameterFields()) {
        EntryRule &metric = rules[int(field.parameter)];
        metric = imperialRule(field.parameter);
        // The same units in both systems, or the altitude's list.
        if (!field.metricBelowLower)
            continue;
        metric.lower = inward(
            shownAs(field.quantity, field.lower, UnitSystem::Metric), field.metricDecimals, true);
        metric.upper = inward(
            shownAs(field.quantity, field.upper, UnitSystem::Metric), field.metricDecimals, false);
        metric.belowLower = field.metricBelowLower;
        metric.aboveUpper = field.metricAboveUpper;
    }
    return rules;
}

const EntryRule &metricRule(Parameter parameter)
{
    static const MetricRules rules = derivedMetricRules();
    return rules[int(parameter)];
}

bool isMetric(UnitSystem units)
{
    return units == UnitSystem::Metric;
}

// The feet of the altitude shown in the units, if it is one of the list's.
std::optional<double> altitudeFeet(double shown, UnitSystem units)
{
    const QList<double> feet = altitudeChoices();
    const qsizetype index = altitudeChoices(units).indexOf(shown);
    if (index < 0)
        return std::nullopt;
    return feet[index];
}

} // namespace

int shownDecimals(Parameter parameter, UnitSystem units)
{
    const ParameterField &field = parameterField(parameter);
    return isMetric(units) ? field.metricDecimals : field.decimals;
}

QString legendFormat(Parameter parameter, UnitSystem units)
{
    const ParameterField &field = parameterField(parameter);
    return QCoreApplication::translate(
        "Parameters", isMetric(units) ? field.metricLegend : field.legend);
}

QString parameterLabel(Parameter parameter)
{
    return QCoreApplication::translate("Parameters", parameterField(parameter).label);
}

QString parameterStatusTip(Parameter parameter, UnitSystem units)
{
    const ParameterField &field = parameterField(parameter);
    const char *tip
        = isMetric(units) && field.metricStatusTip ? field.metricStatusTip : field.statusTip;
    const QString text = QCoreApplication::translate("Parameters", tip);
    return text.contains(QLatin1String("%1")) ? text.arg(acceptedValues(parameter, units)) : text;
}

const EntryRule &parameterRule(Parameter parameter, UnitSystem units)
{
    static const auto imperial = [] {
        std::array<EntryRule, kParameterCount> rules {};
        for (const ParameterField &field : parameterFields())
            rules[int(field.parameter)] = imperialRule(field.parameter);
        return rules;
    }();
    return isMetric(units) ? metricRule(parameter) : imperial[int(parameter)];
}

QList<double> altitudeChoices(UnitSystem units)
{
    // The loop changes this local list in place and keeps its order, which altitudeFeet relies on
    // to pair metres with feet.
    QList<double> shown = altitudeChoices();
    for (double &altitude : shown)
        altitude = shownValue(Parameter::Altitude, altitude, units);
    return shown;
}

QString acceptedValues(Parameter parameter, UnitSystem units)
{
    if (parameter == Parameter::Altitude) {
        QStringList listed;
        for (double altitude : altitudeChoices(units))
            listed.append(QStringLiteral("%1").arg(altitude, 0, 'f', 0));
        return listed.join(QStringLiteral(", "));
    }
    return acceptedValues(parameterRule(parameter, units));
}

Outcome<double> parseParameter(Parameter parameter, const QString &text, UnitSystem units)
{
    if (parameter == Parameter::Altitude) {
        bool converted = false;
        const double altitude = text.toDouble(&converted);
        if (converted && altitudeFeet(altitude, units))
            return altitude;
        return Failure { QCoreApplication::translate("Parameters", "Altitude must be one of %1 %2.")
                             .arg(acceptedValues(Parameter::Altitude, units),
                                 unitSymbol(Quantity::Altitude, units)) };
    }
    return parseEntry(parameterRule(parameter, units), text);
}

double storedValue(Parameter parameter, double typed, UnitSystem units)
{
    // To a billionth of a yard, so that a flight puts it back as typed.
    if (parameter == Parameter::AimDistance)
        return sightInYards(typed, sampleGrid(units));
    const double stored = storedFrom(parameterField(parameter).quantity, typed, units);
    // An altitude on the list is the list's feet, not the whole metres' feet.
    if (parameter == Parameter::Altitude)
        return altitudeFeet(typed, units).value_or(stored);
    return stored;
}

double shownValue(Parameter parameter, double stored, UnitSystem units)
{
    // Where a flight on the units' grid sights in.
    if (parameter == Parameter::AimDistance)
        return sightInOnGrid(stored, sampleGrid(units));
    const double shown = shownAs(parameterField(parameter).quantity, stored, units);
    // The list's altitudes are whole metres.
    return parameter == Parameter::Altitude ? std::round(shown) : shown;
}

// The values are a copy, so the caller's stay as typed. The shot must already be in the given
// units: the sight-in distance passes through unconverted, and 100 typed as metres would count as
// 100 yd in a shot still in yards.
void applyTypedValues(Shot &shot, ParameterValues values, UnitSystem units)
{
    for (const ParameterField &field : parameterFields()) {
        std::optional<double> &value = values[int(field.parameter)];
        // An empty entry stays empty, so a parameter that was not typed is not turned into a
        // number.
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
        { 2.5, 121.9, QT_TRANSLATE_NOOP("Parameters", "Vital zone is not a valid number"),
            QT_TRANSLATE_NOOP("Parameters", "Vital zone must be greater than 2.5 cm."),
            QT_TRANSLATE_NOOP("Parameters", "Vital zone must be less than 121.9 cm.") } };
    return units == UnitSystem::Metric ? metric : vitalZoneField();
}

const AnalysisField &minimumEnergyField(UnitSystem units)
{
    static constexpr AnalysisField metric { "min-energy", 680, 0,
        { 0, 13558, QT_TRANSLATE_NOOP("Parameters", "Minimum energy is not a valid number"),
            QT_TRANSLATE_NOOP("Parameters", "Minimum energy must be greater than 0 J."),
            QT_TRANSLATE_NOOP("Parameters", "Minimum energy must be less than 13558 J.") } };
    return units == UnitSystem::Metric ? metric : minimumEnergyField();
}

double storedZone(double typed, UnitSystem units)
{
    return storedFrom(Quantity::Length, typed, units);
}

double storedEnergy(double typed, UnitSystem units)
{
    return storedFrom(Quantity::Energy, typed, units);
}
