#pragma once

#include "outcome.h"
#include "quantity.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct Shot;

// The values a user sets for a shot, in the order they are stored (a value
// another one derives comes after it) and a command-line sweep nests them:
// the values every model flies with, then the point-mass model's own. The
// altitude is chosen from a list; the others are typed. The drag table and the
// model are named choices, not values.
enum class Parameter {
    Caliber,
    Weight,
    MuzzleVelocity,
    SightHeight,
    AimDistance,
    CrossWind,
    Altitude,
    Temperature,
    Pressure,
    Humidity,
    FormFactor,
    BallisticCoefficient,
    ShootingAngle,
    WindDirection,
    BulletLength,
    Twist,
};

inline constexpr int kParameterCount = 16;

// Which models fly with a value; the classic model ignores the point-mass
// model's own, and a classic load keeps their defaults. A bullet's own go
// with the point-mass model's G1 or G7 table: a round ball needs no spin to
// fly point first.
enum class TakenBy { EveryModel, PointMass, Bullet };

// Everything the program knows of one value, the one place it is described:
// adding a value means adding its row here and its member to Shot. The words
// a user reads (noun, label, tips, worded legends, refusals) are English,
// marked for translation in the context "Parameters" and translated where
// they are shown; the help text is vellaro-table's alone.
struct ParameterField {
    Parameter parameter;
    const char *option;      // vellaro-table's option, without the dashes
    const char *description; // vellaro-table's help text; %1 takes acceptedValues()
    // The words a refusal of the book or the command line names it by.
    const char *noun;
    // Its field: the label (with its shortcut), the edit's object name, and
    // the status tip in each unit system; %1, where a tip has it, takes
    // acceptedValues(). The unit written after the edit, UTF-8, empty where
    // the label alone names the value.
    const char *label;
    const char *objectName;
    const char *statusTip;
    const char *metricStatusTip;
    const char *unitLabel;
    // The load book's column and the exchange document's key, which are file
    // formats and never follow a rename, and the book format (and document
    // version) that added them. A value only the point-mass model takes is
    // optional before its format and reads as its default (the Shot's).
    const char *column;
    const char *key;
    int sinceFormat;
    Quantity quantity;
    double Shot::*member;
    // Stores a value together with the values derived from it; null where a
    // plain store into the member is the whole rule.
    void (Shot::*setter)(double);
    TakenBy takenBy;
    // As the field shows the value in each unit system.
    int decimals;
    int metricDecimals;
    // How a chart's legend names the value, UTF-8, %1 the value with those
    // decimals; a unit alone where no other parameter shares it.
    const char *legend;
    const char *metricLegend;
    // Typed values, in the imperial units: the closed range and the sentences
    // that refuse a value. The metric range is derived from it (see
    // parameterRule() in unitfields.h); its sentences take the derived limit
    // for %1, and are the imperial ones where the quantity is the same in both
    // systems. The altitude is checked against altitudeChoices() instead.
    double lower;
    double upper;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
    const char *metricBelowLower;
    const char *metricAboveUpper;
};

const std::array<ParameterField, kParameterCount> &parameterFields();
const ParameterField &parameterField(Parameter parameter);

// The value a new shot has, which a load or book that lacks it reads as.
double defaultValue(Parameter parameter);
// Every parameter's default, indexed by Parameter.
std::array<double, kParameterCount> defaultValues();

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

// Whether a whole set of values (indexed by Parameter) could have stored the
// parameter's by typing: a value finite, within its field's imperial range
// (or past a bound by no more than the last bit a metric value's conversion
// may add) or on the altitude list, or else a weight that is the calibre's
// round ball or a temperature that is the altitude's standard one, which the
// calibre and the altitude store themselves, or a bullet's length or twist
// not given (0).
bool typeableValue(Parameter parameter, const std::array<double, kParameterCount> &values);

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

// A typed value's closed range and the sentences that refuse a value, in
// English as the rule's table marks them for translation in the context; a
// sentence's %1, where it has one, is the bound it names.
struct EntryRule {
    double lower;
    double upper;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
    const char *context = "Parameters";
};

// Converts the text by the same rules as a parameter's field; a refusal is in
// the reader's language (English without a translator).
Outcome<double> parseEntry(const EntryRule &rule, const QString &text);
// The same rules for a value already read: refused as parseEntry() refuses
// it, or given back.
Outcome<double> checkEntry(const EntryRule &rule, double value);

// One of the rule's sentences as parseEntry() refuses with it: translated, and
// its bound filled in.
QString entryRefusal(const EntryRule &rule, const char *sentence, double bound);

// The rule's range as a user reads it: "0.5 to 2".
QString acceptedValues(const EntryRule &rule);

// Whether a stored value could have been typed by the rule in either unit
// system: finite, and within its range or past a bound by no more than the
// last bit a metric value's conversion may add.
bool storableByRule(const EntryRule &rule, double value);

// A typed parameter's imperial range and refusals (the altitude has its list).
EntryRule imperialRule(Parameter parameter);

// The two values the point-blank analysis asks for besides the shot.
struct AnalysisField {
    const char *option; // vellaro-table's option, without the dashes
    double initial;
    int decimals; // as a field shows the value
    EntryRule rule;
};

const AnalysisField &vitalZoneField();     // inches, the height of the vital zone
const AnalysisField &minimumEnergyField(); // ft-lb, 0 for no floor
