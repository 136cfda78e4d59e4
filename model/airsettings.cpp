/*
 * Turns a shot's air into text and its pressure source into a name and back. The sentence builders
 * take pressure, humidity and altitude from the shot as entered, while density and density
 * altitude are computed by the Air that the shot builds. Nothing is cached, so each call reflects
 * the shot as it stands.
 */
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
    // The match is exact and case-sensitive: "Station" finds nothing. A new source must join this
    // list too, or its name would be written but not read back.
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

namespace {

QString pressureValue(const Shot &shot, UnitSystem units)
{
    return quantityText(Quantity::Pressure, shownValue(Parameter::Pressure, shot.mPressure, units),
        shownDecimals(Parameter::Pressure, units), units);
}

} // namespace

QString pressureText(const Shot &shot, UnitSystem units)
{
    // Standard air would fall into the station wording, so callers check hasMeasuredAir() first.
    const char *text = shot.mPressureSource == AirPressure::SeaLevel
        ? QT_TRANSLATE_NOOP("AirSettings", "sea-level pressure %1")
        : QT_TRANSLATE_NOOP("AirSettings", "station pressure %1");
    return worded(Wording::Reader, "AirSettings", text).arg(pressureValue(shot, units));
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

QString airDescription(const Shot &shot, UnitSystem units, Wording wording)
{
    if (!hasMeasuredAir(shot))
        return {};
    const Air air = shot.air();
    const QString humidity = QStringLiteral("%1").arg(shot.mHumidity, 0, 'f', 0);
    // Only this sentence needs the altitude, which sets the station pressure: 30 inHg at 5000 ft
    // becomes about 24.95 inHg before the density is worked out.
    if (shot.mPressureSource == AirPressure::SeaLevel)
        return worded(wording, "AirSettings",
            QT_TRANSLATE_NOOP("AirSettings",
                "sea-level pressure %1 at %2, humidity %3 %, density %4, density altitude %5"))
            .arg(pressureValue(shot, units),
                quantityText(Quantity::Altitude,
                    shownValue(Parameter::Altitude, shot.mAltitude, units), 0, units),
                humidity, densityText(air), densityAltitudeText(air, units));
    // The multi-argument arg() fills every placeholder in one pass, so inserted text is never
    // searched for placeholders. Humidity is rounded only here; the density uses the full value.
    return worded(wording, "AirSettings",
        QT_TRANSLATE_NOOP(
            "AirSettings", "station pressure %1, humidity %2 %, density %3, density altitude %4"))
        .arg(pressureValue(shot, units), humidity, densityText(air),
            densityAltitudeText(air, units));
}
