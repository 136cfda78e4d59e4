/*
 * Writes the text that tells a sweep's shots apart: a '#' line put before a shot's output, or
 * tab-ended columns that begin a one-line-per-shot output. Both walk parameterFields() and choose
 * by takenBy, so that table's order is the order of the names and columns. The label is decided
 * shot by shot, while header and row both choose their columns from mBase and mParameters, which
 * keeps a row's cells under their names. Numbers take the decimals kept in mParameters, except the
 * form factor, which works out its own.
 */
#include "sweep.h"

#include "airsettings.h"
#include "fixedpoint.h"
#include "quantity.h"
#include "shot.h"
#include "unitfields.h"

// How a sweep names its shots: the line that labels each one, and the
// columns a line per shot begins with.

void Sweep::appendLabel(QByteArray &out, const Shot &shot) const
{
    out += '#';
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        // A shot in the altitude's standard air has the line it always had.
        if (isMeasuredAirValue(field.parameter) && !hasMeasuredAir(shot))
            continue;
        out += ' ';
        out += optionName(shot, field.parameter);
        out += ' ';
        appendValue(out, shot, field.parameter);
    }
    // The classic model's line is as it always was.
    if (shot.mModel == BallisticModel::PointMass) {
        out += " model point-mass";
        appendSettings(out, shot);
    }
    out += '\n';
}

// The point-mass settings that are not their defaults, as options would give them.
void Sweep::appendSettings(QByteArray &out, const Shot &shot) const
{
    // With a drag table other than the sphere's the form factor is left out of the label even when
    // it is not 1; appendPointMassSettings() writes its column either way.
    if (shot.mDragFunction != DragFunction::Sphere) {
        out += " drag ";
        out += dragFunctionName(shot.mDragFunction).toLatin1();
    } else if (shot.mFormFactor != 1) {
        out += " form-factor ";
        appendFormFactor(out, shot);
    }
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::PointMass || field.parameter == Parameter::FormFactor)
            continue;
        // The ballistic coefficient is named with every drag table but the sphere's, even at its
        // default; the other settings are named only when they differ from theirs.
        const bool named = field.parameter == Parameter::BallisticCoefficient
            ? shot.mDragFunction != DragFunction::Sphere
            : shot.*field.member != defaultValue(field.parameter);
        if (!named)
            continue;
        out += ' ';
        out += field.option;
        out += ' ';
        // Written as stored, without the shownValue() conversion that appendValue() makes, so
        // these settings read the same in either unit system.
        appendFixed(out, shot.*field.member, mParameters[int(field.parameter)].decimals);
    }
    // A bullet's length and twist as given, in the sweep's units.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::Bullet || shot.*field.member == kNotGiven)
            continue;
        out += ' ';
        out += field.option;
        out += ' ';
        appendValue(out, shot, field.parameter);
    }
    if (shot.mTwist != kNotGiven && shot.mTwistHand == TwistHand::Left)
        out += " twist-left";
}

// The form factor is never swept: as many decimals as its value needs.
void Sweep::appendFormFactor(QByteArray &out, const Shot &shot)
{
    appendFixed(out, shot.mFormFactor,
        decimalsFor(shot.mFormFactor, parameterField(Parameter::FormFactor).decimals));
}

void Sweep::appendValue(QByteArray &out, const Shot &shot, Parameter parameter) const
{
    // The shot holds imperial units, so the value is converted to mUnits first; the decimals
    // belong to the sweep's parameter and are the same for every shot.
    appendFixed(out, shownValue(parameter, shot.*parameterField(parameter).member, mUnits),
        mParameters[int(parameter)].decimals);
}

bool Sweep::namesValue(Parameter parameter) const
{
    // Asks the base rather than a shot, so that header and rows get one answer for the whole run.
    return !isMeasuredAirValue(parameter) || hasMeasuredAir(mBase);
}

const char *Sweep::optionName(const Shot &shot, Parameter parameter)
{
    if (parameter == Parameter::Pressure && shot.mPressureSource == AirPressure::SeaLevel)
        return kSeaLevelPressureOption;
    return parameterField(parameter).option;
}

bool Sweep::hasPointMassSettings() const
{
    if (mBase.mModel != BallisticModel::PointMass)
        return false;
    // A setting that was given counts even when it equals its default; the test after the loop
    // catches those that come with the base shot.
    for (const ParameterField &field : parameterFields())
        if (field.takenBy == TakenBy::PointMass && mParameters[int(field.parameter)].given)
            return true;
    return hasOwnDrag(mBase) || isSlopedShot(mBase) || hasOwnWindDirection(mBase);
}

QByteArray Sweep::pointMassSettingsHeader()
{
    QByteArray out = "drag\t";
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::PointMass)
            continue;
        out += field.option;
        out += '\t';
    }
    return out;
}

bool Sweep::hasTwist() const
{
    return mBase.hasTwist() || mParameters[int(Parameter::Twist)].given;
}

QByteArray Sweep::bulletHeader()
{
    QByteArray out;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::Bullet)
            continue;
        out += field.option;
        out += '\t';
    }
    // The hand has no ParameterField, so it is added after the loop, and appendBullet() has to
    // write it last as well.
    return out + "hand\t";
}

void Sweep::appendBullet(QByteArray &out, const Shot &shot) const
{
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::Bullet)
            continue;
        appendValue(out, shot, field.parameter);
        out += '\t';
    }
    out += twistHandName(shot.mTwistHand).toLatin1();
    out += '\t';
}

void Sweep::appendShotColumnsHeader(QByteArray &out, bool alwaysBullet) const
{
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel || !namesValue(field.parameter))
            continue;
        // The header belongs to no single shot, so the base decides which of the two pressure
        // names heads the column.
        out += optionName(base(), field.parameter);
        out += '\t';
    }
    if (hasPointMassSettings())
        out += pointMassSettingsHeader();
    if (alwaysBullet || hasTwist())
        out += bulletHeader();
}

void Sweep::appendShotColumns(QByteArray &out, const Shot &shot, bool alwaysBullet) const
{
    // These tests and their order must stay those of appendShotColumnsHeader(), or cells slip
    // under the wrong names. No line feed is added, so the row can go on.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel || !namesValue(field.parameter))
            continue;
        appendValue(out, shot, field.parameter);
        out += '\t';
    }
    if (hasPointMassSettings())
        appendPointMassSettings(out, shot);
    if (alwaysBullet || hasTwist())
        appendBullet(out, shot);
}

void Sweep::appendPointMassSettings(QByteArray &out, const Shot &shot) const
{
    out += dragFunctionName(shot.mDragFunction).toLatin1();
    out += '\t';
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::PointMass)
            continue;
        if (field.parameter == Parameter::FormFactor)
            appendFormFactor(out, shot);
        else
            appendFixed(out, shot.*field.member, mParameters[int(field.parameter)].decimals);
        out += '\t';
    }
}
