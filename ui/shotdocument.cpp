/*
 * Keeps the shot's setup, the units and the last flight, and tells listeners of each change by a
 * signal. The state is always written before the signal goes out, so a slot reads the new values.
 * Changing the setup or the units leaves the stored flight alone; only fire replaces it.
 */
#include "shotdocument.h"

#include "parameters.h"
#include "samplegrid.h"
#include "unitfields.h"

#include <QSettings>

ShotDocument::ShotDocument(QObject *parent) : QObject(parent)
{
    // Off at first start; the choice is remembered.
    if (QSettings().value(QLatin1String(kMetricUnitsKey), false).toBool())
        mUnits = UnitSystem::Metric;
}

Flight ShotDocument::flyNow() const
{
    return mShot.fly(sampleGrid(mUnits));
}

Outcome<double> ShotDocument::parse(Parameter parameter, const QString &text) const
{
    return parseParameter(parameter, text, mUnits);
}

void ShotDocument::store(Parameter parameter, double typed)
{
    // Only this parameter's entry is filled, and the number is taken to be in the document's
    // units.
    ParameterValues values;
    values[int(parameter)] = typed;
    applyTypedValues(mShot, values, mUnits);
    emit changed();
}

double ShotDocument::shown(Parameter parameter) const
{
    return shownValue(mShot, parameter, mUnits);
}

void ShotDocument::setAltitude(double feet)
{
    mShot.setAltitude(feet);
    emit changed();
}

void ShotDocument::setUnits(UnitSystem units)
{
    // This stops the echo when a control showing the units reports them back.
    if (units == mUnits)
        return;
    mUnits = units;
    QSettings().setValue(QLatin1String(kMetricUnitsKey), units == UnitSystem::Metric);
    emit unitsChanged(units);
}

void ShotDocument::setModel(BallisticModel model)
{
    mShot.mModel = model;
    emit changed();
}

template <typename Choice> void ShotDocument::setChoice(Choice Shot::*member, Choice value)
{
    // Two empty optionals compare equal, so clearing a dispersion that is not set signals nothing.
    if (value == mShot.*member)
        return;
    mShot.*member = value;
    emit changed();
}

void ShotDocument::setDragFunction(DragFunction function)
{
    setChoice(&Shot::mDragFunction, function);
}

void ShotDocument::setPressureSource(AirPressure source)
{
    setChoice(&Shot::mPressureSource, source);
}

void ShotDocument::setTwistHand(TwistHand hand)
{
    setChoice(&Shot::mTwistHand, hand);
}

void ShotDocument::setDispersion(const std::optional<Dispersion> &dispersion)
{
    setChoice(&Shot::mDispersion, dispersion);
}

void ShotDocument::setShot(const Shot &setup)
{
    mShot = setup;
    emit changed();
}

void ShotDocument::fire()
{
    mFlight = flyNow();
    emit flown();
}
