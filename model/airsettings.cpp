#include "airsettings.h"

#include "quantity.h"
#include "shot.h"
#include "unitfields.h"

QString pressureSourceName(AirPressure source)
{
    switch (source) {
    case AirPressure::Standard:
        return QStringLiteral("standard");
    case AirPressure::Station:
        return QStringLiteral("station");
    case AirPressure::SeaLevel:
        return QStringLiteral("sea-level");
    }
    return {}; // not reached: every source has its name
}

std::optional<AirPressure> pressureSourceNamed(const QString &name)
{
    for (AirPressure source :
        { AirPressure::Standard, AirPressure::Station, AirPressure::SeaLevel })
        if (name == pressureSourceName(source))
            return source;
    return std::nullopt;
}

bool hasMeasuredAir(const Shot &shot)
{
    return shot.mPressureSource != AirPressure::Standard;
}

bool isMeasuredAirValue(Parameter parameter)
{
    return parameter == Parameter::Pressure || parameter == Parameter::Humidity;
}

QString pressureText(const Shot &shot, UnitSystem units)
{
    const QString pressure
        = quantityText(Quantity::Pressure, shownValue(Parameter::Pressure, shot.mPressure, units),
            shownDecimals(Parameter::Pressure, units), units);
    return shot.mPressureSource == AirPressure::SeaLevel
        ? QStringLiteral("sea-level pressure %1").arg(pressure)
        : QStringLiteral("station pressure %1").arg(pressure);
}

QString densityText(const Air &air)
{
    return QStringLiteral("%1 kg/m\u00b3").arg(air.density(), 0, 'f', 4);
}

QString densityAltitudeText(const Air &air, UnitSystem units)
{
    return quantityText(
        Quantity::Altitude, shownAs(Quantity::Altitude, air.densityAltitude(), units), 0, units);
}

QString airDescription(const Shot &shot, UnitSystem units)
{
    if (!hasMeasuredAir(shot))
        return {};
    QString text = pressureText(shot, units);
    if (shot.mPressureSource == AirPressure::SeaLevel)
        text += QStringLiteral(" at %1").arg(quantityText(
            Quantity::Altitude, shownValue(Parameter::Altitude, shot.mAltitude, units), 0, units));
    const Air air = shot.air();
    return text
        + QStringLiteral(", humidity %1 %, density %2, density altitude %3")
              .arg(shot.mHumidity, 0, 'f', 0)
              .arg(densityText(air), densityAltitudeText(air, units));
}
