#include "shotdocument.h"

#include "parameters.h"
#include "unitfields.h"

#include <QSettings>

ShotDocument::ShotDocument(QObject *parent) : QObject(parent)
{
    // Off at first start; the choice is remembered.
    if (QSettings().value(QLatin1String(kMetricUnitsKey), false).toBool())
        mUnits = UnitSystem::Metric;
    mShot.setUnits(mUnits);
}

Shot ShotDocument::flownNow() const
{
    Shot flown = mShot;
    flown.computeTrajectory();
    return flown;
}

Outcome<double> ShotDocument::parse(Parameter parameter, const QString &text) const
{
    return parseParameter(parameter, text, mUnits);
}

void ShotDocument::store(Parameter parameter, double typed)
{
    ParameterValues values;
    values[int(parameter)] = typed;
    applyTypedValues(mShot, values, mUnits);
    emit changed();
}

double ShotDocument::shown(Parameter parameter) const
{
    return shownValue(mShot, parameter);
}

void ShotDocument::setAltitude(double feet)
{
    mShot.setAltitude(feet);
    emit changed();
}

void ShotDocument::setUnits(UnitSystem units)
{
    if (units == mUnits)
        return;
    mUnits = units;
    mShot.setUnits(units);
    QSettings().setValue(QLatin1String(kMetricUnitsKey), units == UnitSystem::Metric);
    emit unitsChanged(units);
}

void ShotDocument::setModel(BallisticModel model)
{
    mShot.mModel = model;
    emit changed();
}

void ShotDocument::setDragFunction(DragFunction function)
{
    if (function == mShot.mDragFunction)
        return;
    mShot.mDragFunction = function;
    emit changed();
}

void ShotDocument::setShot(const Shot &setup)
{
    mShot = setup;
    mShot.setUnits(mUnits);
    emit changed();
}

void ShotDocument::fire()
{
    mShot.computeTrajectory();
    emit flown();
}
