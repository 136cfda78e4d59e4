/*
 * Reads the measured air's options. Both kinds of pressure go into the same sweep parameter, so
 * the base shot's pressure source is what tells them apart, and it has to be settled before the
 * humidity check looks at the base.
 */
#include "parseair.h"

#include "airsettings.h"
#include "messages.h"
#include "parameters.h"
#include "tableoptions.h"

namespace {

QString optionOf(Parameter parameter)
{
    return QString::fromLatin1(parameterField(parameter).option);
}

} // namespace

Outcome<void> readSeaLevelPressure(Reading &reading)
{
    const QString option = optionName(reading.options.seaLevelPressure);
    const Outcome<void> set
        = reading.request.sweep.setParameter(Parameter::Pressure, reading.value(option));
    if (!set)
        return Failure { optionRefusal(option, set.reason()) };
    return {};
}

Outcome<void> readPressureSource(Reading &reading)
{
    // A station pressure wins if both are given; with neither, the base keeps its source.
    if (reading.given(optionOf(Parameter::Pressure)))
        reading.base.mPressureSource = AirPressure::Station;
    else if (reading.given(optionName(reading.options.seaLevelPressure)))
        reading.base.mPressureSource = AirPressure::SeaLevel;
    return {};
}

Outcome<void> refuseHumidityInStandardAir(Reading &reading)
{
    // Looks at the base, not the options, so a saved load with measured air is enough.
    if (hasMeasuredAir(reading.base))
        return {};
    return Failure { QStringLiteral("--%1: the altitude's standard air has no humidity; give "
                                    "--%2 or --%3 as well.")
                         .arg(optionOf(Parameter::Humidity), optionOf(Parameter::Pressure),
                             optionName(reading.options.seaLevelPressure)) };
}
