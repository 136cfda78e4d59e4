/*
 * Puts a shot's point-mass settings into words and reads the names among them back. The readers
 * compare against the same names the writers give, so each spelling is kept in one place. Small
 * predicates tell which settings differ from their defaults, and pointMassDescription() uses them
 * to choose which of the separately worded parts it joins.
 */
#include "pointmasssettings.h"

#include "parameters.h"
#include "shot.h"

#include <QCoreApplication>

#include <cmath>

namespace {

int decimalsOf(Parameter parameter)
{
    return parameterField(parameter).decimals;
}

// Whole values without decimals, others with the wind direction's one.
QString degreesText(double value)
{
    const double magnitude = std::fabs(value);
    // With one decimal, 90 reads "90°" and 22.5 reads "22.5°". A value just short of whole, such
    // as 89.96, still takes its decimal and reads "90.0°".
    const bool whole = magnitude == std::floor(magnitude);
    return QStringLiteral("%1\u00b0")
        .arg(magnitude, 0, 'f', whole ? 0 : decimalsOf(Parameter::WindDirection));
}

} // namespace

QString dragFunctionName(DragFunction function)
{
    switch (function) {
    case DragFunction::Sphere:
        return QStringLiteral("sphere");
    case DragFunction::G1:
        return QStringLiteral("g1");
    case DragFunction::G7:
        return QStringLiteral("g7");
    }
    return QStringLiteral("sphere"); // not reached: every table has its case
}

std::optional<DragFunction> dragFunctionNamed(const QString &name)
{
    // The match is exact, case included: "g1" is found, "G1" is not. A table left out of this list
    // would have a name that is written but not read back.
    for (DragFunction function : { DragFunction::Sphere, DragFunction::G1, DragFunction::G7 })
        if (name == dragFunctionName(function))
            return function;
    return std::nullopt;
}

QString twistHandName(TwistHand hand)
{
    return hand == TwistHand::Left ? QStringLiteral("left") : QStringLiteral("right");
}

std::optional<TwistHand> twistHandNamed(const QString &name)
{
    for (TwistHand hand : { TwistHand::Right, TwistHand::Left })
        if (name == twistHandName(hand))
            return hand;
    return std::nullopt;
}

bool hasOwnDrag(const Shot &shot)
{
    // The ballistic coefficient needs no test: the sphere's drag ignores it, and a standard
    // projectile counts as own drag whatever its coefficient.
    return shot.mDragFunction != DragFunction::Sphere || shot.mFormFactor != 1;
}

bool isSlopedShot(const Shot &shot)
{
    return shot.mShootingAngle != 0;
}

bool hasOwnWindDirection(const Shot &shot)
{
    return shot.mWindDirection != defaultValue(Parameter::WindDirection);
}

QString dragText(const Shot &shot, Wording wording)
{
    // A form factor other than 1 goes unmentioned here, because a standard projectile's drag is
    // scaled through its ballistic coefficient instead.
    if (shot.mDragFunction != DragFunction::Sphere)
        return worded(
            wording, "PointMassSettings", QT_TRANSLATE_NOOP("PointMassSettings", "%1, BC %2"))
            .arg(dragFunctionName(shot.mDragFunction).toUpper())
            .arg(shot.mBallisticCoefficient, 0, 'f', decimalsOf(Parameter::BallisticCoefficient));
    if (shot.mFormFactor != 1)
        return worded(wording, "PointMassSettings",
            QT_TRANSLATE_NOOP("PointMassSettings", "standard sphere, form factor %1"))
            .arg(shot.mFormFactor, 0, 'f', decimalsOf(Parameter::FormFactor));
    return worded(
        wording, "PointMassSettings", QT_TRANSLATE_NOOP("PointMassSettings", "standard sphere"));
}

QString angleText(const Shot &shot, Wording wording)
{
    if (!isSlopedShot(shot))
        return worded(
            wording, "PointMassSettings", QT_TRANSLATE_NOOP("PointMassSettings", "level"));
    // The word carries the direction and the sign is dropped below, so -20 reads "20.0° downhill".
    const char *text = shot.mShootingAngle > 0
        ? QT_TRANSLATE_NOOP("PointMassSettings", "%1\u00b0 uphill")
        : QT_TRANSLATE_NOOP("PointMassSettings", "%1\u00b0 downhill");
    return worded(wording, "PointMassSettings", text)
        .arg(std::fabs(shot.mShootingAngle), 0, 'f', decimalsOf(Parameter::ShootingAngle));
}

QString windFromText(const Shot &shot, Wording wording)
{
    return worded(
        wording, "PointMassSettings", QT_TRANSLATE_NOOP("PointMassSettings", "wind from %1"))
        .arg(degreesText(shot.mWindDirection));
}

QString pointMassDescription(const Shot &shot)
{
    QString text = QStringLiteral("(%1)").arg(dragText(shot, Wording::Files));
    if (isSlopedShot(shot))
        text += QStringLiteral(", ") + angleText(shot, Wording::Files);
    if (hasOwnWindDirection(shot))
        text += QStringLiteral(", ") + windFromText(shot, Wording::Files);
    return text;
}

QString clockPosition(double windDirection)
{
    // Each hour is 30 degrees; only whole hours have a name.
    const double hours = windDirection / 30;
    if (hours != std::floor(hours))
        return {};
    // 0 and 360 both name 12 o'clock: 360 / 30 is 12 already, while 0 needs the replacement. 90
    // gives 3; 45 gives 1.5 and has already returned an empty text.
    const int hour = int(hours) == 0 ? 12 : int(hours);
    return QCoreApplication::translate("PointMassSettings", "%1 o'clock").arg(hour);
}
