#pragma once

#include "outcome.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct Shot;

// The values a user sets for a shot, in the order a command-line sweep nests
// them. The altitude is chosen from a list; the others are typed.
enum class Parameter {
    Caliber,
    Weight,
    MuzzleVelocity,
    SightHeight,
    AimDistance,
    CrossWind,
    Altitude,
    Temperature,
};

// Everything the window and the command line need to know of one parameter;
// adding a parameter means adding its row here and its member to Shot.
struct ParameterField {
    Parameter parameter;
    const char *option;      // vellaro-table's option, without the dashes
    const char *description; // vellaro-table's help text; %1 takes acceptedValues()
    double Shot::*member;
    // Stores a value together with the values derived from it; null where a
    // plain store into the member is the whole rule.
    void (Shot::*setter)(double);
    int decimals; // as the window shows the value
    // How a chart's legend names the value, UTF-8, %1 the value with those
    // decimals; a unit alone where no other parameter shares it.
    const char *legend;
    // Typed values: the closed range and the sentences that refuse a value.
    // The altitude is checked against altitudeChoices() instead.
    double lower;
    double upper;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
};

inline constexpr int kParameterCount = 8;

const std::array<ParameterField, kParameterCount> &parameterFields();
const ParameterField &parameterField(Parameter parameter);

// Stores the value in the shot the way the field's setter says.
void applyParameter(Shot &shot, Parameter parameter, double value);

// A value for each parameter (indexed by Parameter), or none where the shot
// keeps its own.
using ParameterValues = std::array<std::optional<double>, kParameterCount>;

// Stores the values given in the table's order, each as typing it would: a
// calibre brings its round ball's weight and an altitude its standard
// temperature before a weight or temperature given with them replaces it.
// The series and the sight slope are left for the next run.
void applyParameters(Shot &shot, const ParameterValues &values);

// The first of a whole set of values (indexed by Parameter) that no typing
// could have stored, if any: a value not finite, outside its field's range or
// off the altitude list, but for a weight that is the calibre's round ball and
// a temperature that is the altitude's standard one, which the calibre and the
// altitude store themselves.
std::optional<Parameter> untypeableParameter(const std::array<double, kParameterCount> &values);

// The altitudes in feet a user can choose from: sea level, every 1000 ft to
// 9000, then every 2000 ft to 16000.
QList<double> altitudeChoices();

// The values a parameter accepts, as a user reads them: "0.05 to 1.5", or the
// altitudes listed in feet, "0, 1000, ... 16000".
QString acceptedValues(Parameter parameter);

// Converts the text as a field does: surrounding spaces are allowed, bounds are
// inclusive, and text that does not give a finite number is refused as not a
// valid number. An altitude must be one of the list's. A refusal is the
// window's sentence, without markup.
Outcome<double> parseParameter(Parameter parameter, const QString &text);

// A typed value's closed range and the sentences that refuse a value.
struct EntryRule {
    double lower;
    double upper;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
};

// Converts the text by the same rules as a parameter's field.
Outcome<double> parseEntry(const EntryRule &rule, const QString &text);

// The rule's range as a user reads it: "0.5 to 2".
QString acceptedValues(const EntryRule &rule);

// Whether a stored value is one the rule accepts: finite and within its range.
bool withinRule(const EntryRule &rule, double value);

// The point-mass model's form factor: its range and refusals, as a field's.
const EntryRule &formFactorRule();

// The two values the point-blank analysis asks for besides the shot.
struct AnalysisField {
    const char *option; // vellaro-table's option, without the dashes
    double initial;
    int decimals; // as a field shows the value
    EntryRule rule;
};

const AnalysisField &vitalZoneField();     // inches, the height of the vital zone
const AnalysisField &minimumEnergyField(); // ft-lb, 0 for no floor
