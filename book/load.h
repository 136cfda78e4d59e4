#pragma once

#include "hitrange.h"
#include "outcome.h"
#include "parameters.h"
#include "shot.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The names a load gives the models, which the book and the JSON document
// keep; the classic model's is the one a load has when nothing else is said.
inline constexpr char kClassicModel[] = "classic";
inline constexpr char kPointMassModel[] = "point-mass";
// The book format and exchange version that added the drag table's name and
// the point-mass values after it.
inline constexpr int kDragTableFormat = 2;
// The book format and exchange version that added the measured air: the
// pressure's source by name, the pressure and the humidity.
inline constexpr int kMeasuredAirFormat = 3;
// The book format and exchange version that added a bullet's length and
// twist and the twist's hand.
inline constexpr int kTwistFormat = 3;
// The book format and exchange version that added the shooter's dispersion,
// the hit probability's inputs.
inline constexpr int kDispersionFormat = 4;

// The shooter's dispersion as a load keeps it: the values as Dispersion
// stores them (inches, ft/s, mph, yards, the share of hits, ft-lb), and the
// hold by its name, checked as the load's other names are (values.hold is
// not read).
struct LoadDispersion {
    Dispersion values;
    QString hold;
};

// A dispersion's values, in the order the book's columns, the document's
// keys and the check of a load take them, after the hold: the file formats'
// names, which never follow a rename, and the words a refusal names it by.
struct DispersionValue {
    double Dispersion::*member;
    const char *column;
    const char *key;
    const char *noun;
};
const QList<DispersionValue> &dispersionValues();

// Where a load's names stand among its values, in the book's columns, the
// exchange's keys and the check of a load: the model's before the first value
// only the point-mass model takes, the drag table's before the first such
// value of its format.
inline bool followsModelName(const ParameterField &field)
{
    return field.takenBy == TakenBy::PointMass;
}
inline bool followsDragName(const ParameterField &field)
{
    return field.takenBy == TakenBy::PointMass && field.sinceFormat >= kDragTableFormat;
}
// The pressure's source before the pressure it names.
inline bool followsPressureSourceName(const ParameterField &field)
{
    return field.parameter == Parameter::Pressure;
}
// The twist's hand comes right after the twist it turns.
inline bool precedesHandName(const ParameterField &field)
{
    return field.parameter == Parameter::Twist;
}

// The longest name a load may have, in characters (Unicode code points).
inline constexpr int kLoadNameMaxLength = 80;

// One named load: a shot's values as Shot stores them (not rounded as a field
// shows them), the model and drag table they were meant for, and the user's
// notes. A classic load holds the point-mass values' defaults.
struct Load {
    QString name;
    QString notes;
    QDateTime saved; // UTC; set by the book when the load is saved
    QString model = QString::fromLatin1(kClassicModel);
    QString drag = QStringLiteral("sphere");                      // the drag table's name
    QString twistHand = QStringLiteral("right");                  // the twist's hand's name
    std::array<double, kParameterCount> values = defaultValues(); // indexed by Parameter
    QString pressureSource = QStringLiteral("standard");          // the pressure's source's name
    std::optional<LoadDispersion> dispersion = std::nullopt;      // none until the shooter sets it

    double value(Parameter parameter) const { return values[static_cast<int>(parameter)]; }
    void setValue(Parameter parameter, double value)
    {
        values[static_cast<int>(parameter)] = value;
    }
};

// The model's name, and the model of a name (none for a name no model has).
QString modelName(BallisticModel model);
std::optional<BallisticModel> modelNamed(const QString &name);

// The shot's values, model, drag table, pressure source, twist's hand and
// dispersion under a name, saved time unset.
Load loadFromShot(const QString &name, const Shot &shot, const QString &notes = {});

// Stores the load's values in the shot as typing them in the parameter
// table's order would (see applyParameters), with its model, drag table,
// pressure source, twist's hand and dispersion (none when the load has
// none), once checkLoad() accepts it; a refused load leaves the shot as it
// was. The series and the sight slope are left for the next run.
Outcome<void> applyLoad(Shot &shot, const Load &load);

// A name is 1 to 80 characters of any text but control characters (a tab or a
// line feed would break a listing a script reads line by line).
Outcome<void> checkLoadName(const QString &name);

// The notes fit a list's tooltip and stay quick to filter: up to this many
// characters (Unicode code points).
inline constexpr int kLoadNotesMaxLength = 10000;

// Notes up to kLoadNotesMaxLength characters; the refusal follows "has" or
// a colon: "notes longer than 10000 characters".
Outcome<void> checkLoadNotes(const QString &notes);

// Whether a load holds values a user could have entered: its name and notes,
// values a user could have typed (see typeableValue), the name of a model and
// of a drag table. The refusal names the load, the value and what is
// accepted; the model's name is checked before the values only the point-mass
// model takes, the drag table's before those of the book's second format, the
// pressure source's before the pressure, the twist's hand after the twist,
// then a dispersion's hold and each of its values by its field's rule (in
// the stored units, a bound passed by no more than the last bit a metric
// value's conversion may add).
Outcome<void> checkLoad(const Load &load);

// The name, or the name with " (2)", " (3)", ... after it (shortened to fit),
// whichever is first not among the taken names; for importing a load beside
// one of the same name.
QString unusedName(const QString &name, const QStringList &taken);

// Keeping both when an import brings names the book holds: each incoming load
// whose name is among the clashes takes an unused name, taken neither in the
// book (its held names) nor by another incoming load.
void renameClashes(QList<Load> &incoming, const QStringList &clashes, const QStringList &held);
