/*
 * Applies the model, drag table, form factor, twist and stability options to the base shot,
 * refusing those that do not fit together. The order matters: a change of model resets the drag
 * table, and a change of table resets the form factor, so the model comes first, then the table,
 * then the form factor. The twist and stability checks judge the model and table that result, and
 * accept a length or twist from the options or from the load.
 */
#include "parsemodel.h"

#include "load.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>

namespace {

// Settings that every model takes keep the load's values; the others go back to their defaults.
// The drag table and the twist's hand are reset by name, as the loop covers only the fields of
// parameterFields().
void resetPointMassSettings(Shot &shot)
{
    shot.mDragFunction = Shot().mDragFunction;
    for (const ParameterField &field : parameterFields())
        if (field.takenBy != TakenBy::EveryModel)
            shot.*field.member = defaultValue(field.parameter);
    shot.mTwistHand = Shot().mTwistHand;
}

QString rowOption(Parameter parameter)
{
    return QString::fromLatin1(parameterField(parameter).option);
}

// Whether the shots have the value, given or the load's.
bool hasValue(const Reading &reading, Parameter parameter)
{
    // A value given may be swept and so need not be in the base shot; the base shot answers only
    // for the load.
    return reading.given(rowOption(parameter))
        || reading.base.*parameterField(parameter).member != kNotGiven;
}

QString coefficientOption()
{
    return QString::fromLatin1(parameterField(Parameter::BallisticCoefficient).option);
}

} // namespace

Outcome<void> readModel(Reading &reading)
{
    const std::optional<BallisticModel> model
        = modelNamed(reading.parser.value(reading.options.model));
    if (!model)
        return Failure { QStringLiteral("--model: give %1 or %2.")
                             .arg(QLatin1String(kClassicModel), QLatin1String(kPointMassModel)) };
    // Compared before the new model is stored. Naming the model the shot already has keeps the
    // load's settings; going from a point-mass load to the classic model drops its drag table and
    // twist.
    if (*model != reading.base.mModel)
        resetPointMassSettings(reading.base);
    reading.base.mModel = *model;
    return {};
}

Outcome<void> readDrag(Reading &reading)
{
    Shot &base = reading.base;
    const std::optional<DragFunction> function
        = dragFunctionNamed(reading.parser.value(reading.options.drag));
    if (!function)
        return Failure { QStringLiteral("--drag: give sphere, g1 or g7.") };
    // A coefficient belongs to a standard projectile: one saved for another
    // projectile of a load is not carried over to a new table unasked. A
    // fit finds it.
    const bool fitting = reading.parser.isSet(reading.options.fitSpeed)
        || reading.parser.isSet(reading.options.fitPath);
    // The base shot still has its former table here. With a sphere there, --drag g7 alone is
    // refused, while --drag g7 with --bc, or with a fit, goes on.
    if (*function != DragFunction::Sphere && !reading.given(coefficientOption()) && !fitting
        && base.mDragFunction == DragFunction::Sphere)
        return Failure { QStringLiteral("--drag: a %1 table needs the bullet's ballistic "
                                        "coefficient; give --bc as well.")
                             .arg(dragFunctionName(*function).toUpper()) };
    // Must come before the table is overwritten. A load's form factor of 1.2 survives when its own
    // table is named again and becomes 1 when the table changes.
    if (*function != base.mDragFunction)
        base.mFormFactor = 1;
    base.mDragFunction = *function;
    return {};
}

Outcome<void> refuseCoefficientWithSphere(Reading &reading)
{
    // Judged by the table in force after --drag, so a load saved with g1 or g7 takes --bc without
    // naming the table again.
    if (reading.base.mDragFunction == DragFunction::Sphere)
        return Failure { QStringLiteral(
            "--bc: the sphere table has no ballistic coefficient; give --drag g1 or g7 as well.") };
    return {};
}

Outcome<void> readTwist(Reading &reading)
{
    Shot &base = reading.base;
    const QString length = rowOption(Parameter::BulletLength);
    const QString twist = rowOption(Parameter::Twist);
    const QString left = optionName(reading.options.twistLeft);
    // Only options given are judged, so a length or twist that comes with a load refuses nothing
    // here. The first one given, in this order, is the one named in the refusal.
    for (const QString &option : { length, twist, left }) {
        if (!reading.given(option))
            continue;
        // Asked before the table, because on the classic model the user has to change both the
        // model and the table.
        if (base.mModel == BallisticModel::Classic)
            return Failure { QStringLiteral("--%1: a round ball needs no spin to fly point "
                                            "first; give --model point-mass and --drag g1 or g7 "
                                            "for a bullet.")
                                 .arg(option) };
        if (base.mDragFunction == DragFunction::Sphere)
            return Failure { QStringLiteral("--%1: a round ball needs no spin to fly point "
                                            "first; give --drag g1 or g7 for a bullet.")
                                 .arg(option) };
    }
    const bool hasLength = hasValue(reading, Parameter::BulletLength);
    const bool hasTwist = hasValue(reading, Parameter::Twist);
    // The other half of the pair may come from the load: --twist alone is enough when the load has
    // a bullet length.
    if (reading.given(length) && !hasTwist)
        return Failure {
            QStringLiteral("--%1: give the barrel's --%2 as well.").arg(length, twist)
        };
    if (reading.given(twist) && !hasLength)
        return Failure {
            QStringLiteral("--%1: give the bullet's --%2 as well.").arg(twist, length)
        };
    if (reading.given(left) && !hasTwist)
        return Failure { QStringLiteral("--%1: give the barrel's --%2 as well.").arg(left, twist) };
    // --twist-left alone turns the load's own twist left; with neither option the load's hand
    // stays.
    if (reading.given(twist) || reading.given(left))
        base.mTwistHand = reading.given(left) ? TwistHand::Left : TwistHand::Right;
    return {};
}

Outcome<void> readStability(Reading &reading)
{
    const Shot &base = reading.base;
    // Values from the load alone are enough here, since hasValue looks at both sources.
    if (base.mModel == BallisticModel::Classic || base.mDragFunction == DragFunction::Sphere
        || !hasValue(reading, Parameter::BulletLength) || !hasValue(reading, Parameter::Twist))
        return Failure { QStringLiteral("--%1: give the bullet's --%2 and --%3, with --model "
                                        "point-mass and --drag g1 or g7.")
                             .arg(optionName(reading.options.stability),
                                 rowOption(Parameter::BulletLength), rowOption(Parameter::Twist)) };
    reading.request.output = Output::Stability;
    return {};
}

Outcome<void> readFormFactor(Reading &reading)
{
    if (reading.base.mDragFunction != DragFunction::Sphere)
        return Failure { QStringLiteral("--form-factor: a %1 table has no form factor; its "
                                        "--bc takes the form factor's place.")
                             .arg(dragFunctionName(reading.base.mDragFunction).toUpper()) };
    // A form factor is a plain ratio, so the unit system passed for its rule does not follow the
    // run's units.
    const Outcome<double> factor = readEntry(reading, optionName(reading.options.formFactor),
        parameterRule(Parameter::FormFactor, UnitSystem::Imperial));
    if (!factor)
        return Failure { factor.reason() };
    reading.base.mFormFactor = factor.value();
    return {};
}
