#include "parsemodel.h"

#include "load.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>

namespace {

void resetPointMassSettings(Shot &shot)
{
    shot.mDragFunction = Shot().mDragFunction;
    for (const ParameterField &field : parameterFields())
        if (field.takenBy == TakenBy::PointMass)
            shot.*field.member = defaultValue(field.parameter);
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
    if (*function != DragFunction::Sphere && !reading.given(coefficientOption()) && !fitting
        && base.mDragFunction == DragFunction::Sphere)
        return Failure { QStringLiteral("--drag: a %1 table needs the bullet's ballistic "
                                        "coefficient; give --bc as well.")
                             .arg(dragFunctionName(*function).toUpper()) };
    if (*function != base.mDragFunction)
        base.mFormFactor = 1;
    base.mDragFunction = *function;
    return {};
}

Outcome<void> refuseCoefficientWithSphere(Reading &reading)
{
    if (reading.base.mDragFunction == DragFunction::Sphere)
        return Failure { QStringLiteral(
            "--bc: the sphere table has no ballistic coefficient; give --drag g1 or g7 as well.") };
    return {};
}

Outcome<void> readFormFactor(Reading &reading)
{
    if (reading.base.mDragFunction != DragFunction::Sphere)
        return Failure { QStringLiteral("--form-factor: a %1 table has no form factor; its "
                                        "--bc takes the form factor's place.")
                             .arg(dragFunctionName(reading.base.mDragFunction).toUpper()) };
    const Outcome<double> factor = readEntry(reading, optionName(reading.options.formFactor),
        parameterRule(Parameter::FormFactor, UnitSystem::Imperial));
    if (!factor)
        return Failure { factor.reason() };
    reading.base.mFormFactor = factor.value();
    return {};
}
