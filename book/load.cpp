#include "load.h"

#include "shot.h"

#include <cmath>

namespace {

// Characters as a user counts them: a letter outside the Basic Multilingual
// Plane is one, not the two UTF-16 units QString holds for it.
qsizetype characterCount(const QString &text)
{
    return text.toUcs4().size();
}

QString firstCharacters(const QString &text, qsizetype count)
{
    const QList<uint> codePoints = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()),
        std::min(count, codePoints.size()));
}

QString parameterName(Parameter parameter)
{
    return QString::fromLatin1(parameterField(parameter).option)
        .replace(QLatin1Char('-'), QLatin1Char(' '));
}

// Within the field's range, or the value a rule derives from another one.
bool reachable(const Load &load, Parameter parameter)
{
    const double value = load.value(parameter);
    const ParameterField &field = parameterField(parameter);
    if (value >= field.lower && value <= field.upper)
        return true;
    if (parameter == Parameter::Weight)
        return value == Shot::roundBallWeight(load.value(Parameter::Caliber));
    if (parameter == Parameter::Temperature)
        return value == Shot::standardTemperature(load.value(Parameter::Altitude));
    return false;
}

} // namespace

QString modelName(BallisticModel model)
{
    return QString::fromLatin1(
        model == BallisticModel::PointMass ? kPointMassModel : kClassicModel);
}

std::optional<BallisticModel> modelNamed(const QString &name)
{
    for (const BallisticModel model : { BallisticModel::Classic, BallisticModel::PointMass }) {
        if (name == modelName(model))
            return model;
    }
    return std::nullopt;
}

Load loadFromShot(const QString &name, const Shot &shot, const QString &notes)
{
    Load load;
    load.name = name;
    for (const ParameterField &field : parameterFields())
        load.setValue(field.parameter, shot.*field.member);
    load.model = modelName(shot.mModel);
    load.formFactor = shot.mFormFactor;
    load.notes = notes;
    return load;
}

void applyLoad(Shot &shot, const Load &load)
{
    shot.setCaliber(load.value(Parameter::Caliber));
    shot.mWeight = load.value(Parameter::Weight);
    shot.mMuzzleVelocity = load.value(Parameter::MuzzleVelocity);
    shot.mSightHeight = load.value(Parameter::SightHeight);
    shot.mAimDistance = load.value(Parameter::AimDistance);
    shot.mCrossWind = load.value(Parameter::CrossWind);
    shot.setAltitude(load.value(Parameter::Altitude));
    shot.setTemperature(load.value(Parameter::Temperature));
    // checkLoad() refuses a name no model has; the classic model otherwise.
    shot.mModel = modelNamed(load.model).value_or(BallisticModel::Classic);
    shot.mFormFactor = load.formFactor;
}

Outcome<void> checkLoadName(const QString &name)
{
    if (name.isEmpty())
        return Failure { QStringLiteral("a load needs a name") };
    if (characterCount(name) > kLoadNameMaxLength)
        return Failure { QStringLiteral("the name '%1…' is longer than %2 characters")
                             .arg(firstCharacters(name, 20))
                             .arg(kLoadNameMaxLength) };
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return Failure { QStringLiteral("the name '%1' holds a control character "
                                            "(a tab or a line break, for instance)")
                                 .arg(name) };
    }
    return {};
}

Outcome<void> checkLoadNotes(const QString &notes)
{
    if (characterCount(notes) > kLoadNotesMaxLength)
        return Failure {
            QStringLiteral("notes longer than %1 characters").arg(kLoadNotesMaxLength)
        };
    return {};
}

Outcome<void> checkLoad(const Load &load)
{
    if (Outcome<void> named = checkLoadName(load.name); !named)
        return named;
    if (Outcome<void> notes = checkLoadNotes(load.notes); !notes)
        return Failure { QStringLiteral("the load '%1' has %2").arg(load.name, notes.reason()) };
    for (const ParameterField &field : parameterFields()) {
        const double value = load.value(field.parameter);
        const bool accepted = field.parameter == Parameter::Altitude
            ? altitudeChoices().contains(value)
            : std::isfinite(value) && reachable(load, field.parameter);
        if (!accepted)
            return Failure {
                QStringLiteral("the load '%1' has its %2 outside the accepted values, %3")
                    .arg(load.name, parameterName(field.parameter), acceptedValues(field.parameter))
            };
    }
    if (load.model.isEmpty())
        return Failure { QStringLiteral("the load '%1' names no model").arg(load.name) };
    if (!modelNamed(load.model))
        return Failure { QStringLiteral("the load '%1' is for a model this program does not "
                                        "have, '%2'")
                             .arg(load.name, load.model) };
    if (!std::isfinite(load.formFactor) || load.formFactor <= 0)
        return Failure { QStringLiteral(
            "the load '%1' has a form factor that is not a positive number")
                             .arg(load.name) };
    return {};
}

QString unusedName(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        QString candidate
            = firstCharacters(name, kLoadNameMaxLength - characterCount(suffix)) + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}
