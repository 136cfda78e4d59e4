/*
 * Keeps one constant table with a row per shot parameter, and parses, checks, applies and
 * describes values by looking up their row. Typed text goes through parseParameter, which sends
 * the altitude to a list of allowed values and the rest through parseEntry to checkEntry; the
 * outcome is a number or a translated sentence saying why there is none. Accepted numbers reach a
 * Shot through applyParameter, which does no checking itself. typeableValue asks the reverse
 * question, about numbers already held. The vital zone and the minimum energy have no row in the
 * table and carry their own rules.
 */
#include "parameters.h"

#include "shot.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// In the order of the enumeration.
constexpr std::array<ParameterField, kParameterCount> kFields { {
    { Parameter::Caliber, "caliber", "Calibre in inches, %1 (default 0.5).",
        QT_TRANSLATE_NOOP("Parameters", "caliber"), QT_TRANSLATE_NOOP("Parameters", "Caliber:"),
        "mEditCaliber", QT_TRANSLATE_NOOP("Parameters", "Caliber, in inches"),
        QT_TRANSLATE_NOOP("Parameters", "Caliber, in millimetres"), "", "caliber", "caliber", 1,
        Quantity::Caliber, &Shot::mCaliber, &Shot::setCaliber, TakenBy::EveryModel, 2, 2, "%1 in",
        "%1 mm", 0.05, 1.5, QT_TRANSLATE_NOOP("Parameters", "Caliber is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Caliber must be greater than 0.05"),
        QT_TRANSLATE_NOOP("Parameters", "Caliber must be less than 1.5"),
        QT_TRANSLATE_NOOP("Parameters", "Caliber must be greater than %1 mm"),
        QT_TRANSLATE_NOOP("Parameters", "Caliber must be less than %1 mm") },
    { Parameter::Weight, "weight", "Weight in grains, %1 (default: a round ball of the calibre).",
        QT_TRANSLATE_NOOP("Parameters", "weight"), QT_TRANSLATE_NOOP("Parameters", "Weight:"),
        "mEditWeight", QT_TRANSLATE_NOOP("Parameters", "Weight, in grains"),
        QT_TRANSLATE_NOOP("Parameters", "Weight, in grams"), "", "weight", "weight", 1,
        Quantity::Weight, &Shot::mWeight, nullptr, TakenBy::EveryModel, 1, 2, "%1 gr", "%1 g", 1,
        7000, QT_TRANSLATE_NOOP("Parameters", "Weight is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Weight must be greater than 1 gr."),
        QT_TRANSLATE_NOOP("Parameters", "Weight must be less than 7000 gr."),
        QT_TRANSLATE_NOOP("Parameters", "Weight must be greater than %1 g."),
        QT_TRANSLATE_NOOP("Parameters", "Weight must be less than %1 g.") },
    { Parameter::MuzzleVelocity, "velocity", "Muzzle velocity in ft/s, %1 (default 1400).",
        QT_TRANSLATE_NOOP("Parameters", "velocity"),
        QT_TRANSLATE_NOOP("Parameters", "Muzzle Velocity:"), "mEditVelocity",
        QT_TRANSLATE_NOOP("Parameters", "MV in fps"), QT_TRANSLATE_NOOP("Parameters", "MV in m/s"),
        "", "muzzle_velocity", "muzzleVelocity", 1, Quantity::Speed, &Shot::mMuzzleVelocity,
        nullptr, TakenBy::EveryModel, 0, 0, "%1 ft/s", "%1 m/s", 100, 4000,
        QT_TRANSLATE_NOOP("Parameters", "MV is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "MV must be greater than 100 fps"),
        QT_TRANSLATE_NOOP("Parameters", "MV must be less than 4000 fps"),
        QT_TRANSLATE_NOOP("Parameters", "MV must be greater than %1 m/s"),
        QT_TRANSLATE_NOOP("Parameters", "MV must be less than %1 m/s") },
    { Parameter::SightHeight, "sight-height",
        "Front sight above the bore centre in inches, %1 (default 1).",
        QT_TRANSLATE_NOOP("Parameters", "sight height"),
        QT_TRANSLATE_NOOP("Parameters", "Sight Height:"), "mEditSight",
        QT_TRANSLATE_NOOP("Parameters", "Top of front sight above bore center in inches"),
        QT_TRANSLATE_NOOP("Parameters", "Top of front sight above bore center in centimetres"), "",
        "sight_height", "sightHeight", 1, Quantity::Length, &Shot::mSightHeight, nullptr,
        TakenBy::EveryModel, 1, 1, QT_TRANSLATE_NOOP("Parameters", "sight %1 in"),
        QT_TRANSLATE_NOOP("Parameters", "sight %1 cm"), 0, 12,
        QT_TRANSLATE_NOOP("Parameters", "Sight height is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Sight height must be greater than 0 in."),
        QT_TRANSLATE_NOOP("Parameters", "Sight height must be less than 12 in."),
        QT_TRANSLATE_NOOP("Parameters", "Sight height must be greater than %1 cm."),
        QT_TRANSLATE_NOOP("Parameters", "Sight height must be less than %1 cm.") },
    { Parameter::AimDistance, "sight-distance", "Sight-in distance in yards, %1 (default 50).",
        QT_TRANSLATE_NOOP("Parameters", "sight distance"),
        QT_TRANSLATE_NOOP("Parameters", "Sighting Distance:"), "mEditAim",
        QT_TRANSLATE_NOOP("Parameters", "Sight-in distance, in yards"),
        QT_TRANSLATE_NOOP("Parameters", "Sight-in distance, in metres"), "", "sight_distance",
        "sightDistance", 1, Quantity::Distance, &Shot::mAimDistance, nullptr, TakenBy::EveryModel,
        0, 0, QT_TRANSLATE_NOOP("Parameters", "sight-in %1 yd"),
        QT_TRANSLATE_NOOP("Parameters", "sight-in %1 m"), 5, 200,
        QT_TRANSLATE_NOOP("Parameters", "Aim point is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Aim point must be greater than 5 yds."),
        QT_TRANSLATE_NOOP("Parameters", "Aim point must be less than 200 yds."),
        QT_TRANSLATE_NOOP("Parameters", "Aim point must be greater than %1 m."),
        QT_TRANSLATE_NOOP("Parameters", "Aim point must be less than %1 m.") },
    { Parameter::CrossWind, "wind", "Cross wind in mph, %1 (default 0).",
        QT_TRANSLATE_NOOP("Parameters", "wind"), QT_TRANSLATE_NOOP("Parameters", "Cross Wind:"),
        "mEditWind", QT_TRANSLATE_NOOP("Parameters", "Cross wind in mph"),
        QT_TRANSLATE_NOOP("Parameters", "Cross wind in m/s"), "", "cross_wind", "crossWind", 1,
        Quantity::WindSpeed, &Shot::mCrossWind, nullptr, TakenBy::EveryModel, 0, 1,
        QT_TRANSLATE_NOOP("Parameters", "wind %1 mph"),
        QT_TRANSLATE_NOOP("Parameters", "wind %1 m/s"), 0, 60,
        QT_TRANSLATE_NOOP("Parameters", "Wind is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Wind must be greater than 0"),
        QT_TRANSLATE_NOOP("Parameters", "Wind must be less than 60 mph"),
        QT_TRANSLATE_NOOP("Parameters", "Wind must be greater than %1 m/s"),
        QT_TRANSLATE_NOOP("Parameters", "Wind must be less than %1 m/s") },
    { Parameter::Altitude, "altitude", "Altitude in feet, one of %1; 0 is sea level (default 0).",
        QT_TRANSLATE_NOOP("Parameters", "altitude"), QT_TRANSLATE_NOOP("Parameters", "Altitude:"),
        "mAltitude", "", "", "", "altitude", "altitude", 1, Quantity::Altitude, &Shot::mAltitude,
        &Shot::setAltitude, TakenBy::EveryModel, 0, 0, "%1 ft", "%1 m", 0, 16000, nullptr, nullptr,
        nullptr, nullptr, nullptr },
    { Parameter::Temperature, "temperature",
        "Temperature in degrees F, %1 (default: the altitude's standard temperature).",
        QT_TRANSLATE_NOOP("Parameters", "temperature"),
        QT_TRANSLATE_NOOP("Parameters", "Temperature:"), "mEditTemp",
        QT_TRANSLATE_NOOP("Parameters", "Air temperature, in degrees Fahrenheit"),
        QT_TRANSLATE_NOOP("Parameters", "Air temperature, in degrees Celsius"), "", "temperature",
        "temperature", 1, Quantity::Temperature, &Shot::mTemperature, nullptr, TakenBy::EveryModel,
        0, 1, "%1 \u00b0F", "%1 \u00b0C", -10, 120,
        QT_TRANSLATE_NOOP("Parameters", "Temperature is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Temp. must be greater than -10 deg."),
        QT_TRANSLATE_NOOP("Parameters", "Temp. must be less than 120 deg."),
        QT_TRANSLATE_NOOP("Parameters",
            "Temp. must be greater than %1 \u00b0"
            "C."),
        QT_TRANSLATE_NOOP("Parameters",
            "Temp. must be less than %1 \u00b0"
            "C.") },
    { Parameter::Pressure, "pressure",
        "Station pressure in inHg, as a barometer reads it where the shot is fired, %1; "
        "without it or --sea-level-pressure, the altitude's standard air.",
        QT_TRANSLATE_NOOP("Parameters", "pressure"), QT_TRANSLATE_NOOP("Parameters", "&Pressure:"),
        "mEditPressure", QT_TRANSLATE_NOOP("Parameters", "Air pressure, in inches of mercury, %1"),
        QT_TRANSLATE_NOOP("Parameters", "Air pressure, in hectopascals, %1"), "", "pressure",
        "pressure", 3, Quantity::Pressure, &Shot::mPressure, nullptr, TakenBy::EveryModel, 2, 1,
        "%1 inHg", "%1 hPa", 15, 32.5,
        QT_TRANSLATE_NOOP("Parameters", "Pressure is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Pressure must be greater than 15 inHg."),
        QT_TRANSLATE_NOOP("Parameters", "Pressure must be less than 32.5 inHg."),
        QT_TRANSLATE_NOOP("Parameters", "Pressure must be greater than %1 hPa."),
        QT_TRANSLATE_NOOP("Parameters", "Pressure must be less than %1 hPa.") },
    { Parameter::Humidity, "humidity",
        "Relative humidity in percent, %1, with --pressure or --sea-level-pressure (default 0).",
        QT_TRANSLATE_NOOP("Parameters", "humidity"), QT_TRANSLATE_NOOP("Parameters", "&Humidity:"),
        "mEditHumidity", QT_TRANSLATE_NOOP("Parameters", "Relative humidity, in percent, %1"),
        nullptr, "%", "humidity", "humidity", 3, Quantity::Percent, &Shot::mHumidity, nullptr,
        TakenBy::EveryModel, 0, 0, QT_TRANSLATE_NOOP("Parameters", "humidity %1 %"),
        QT_TRANSLATE_NOOP("Parameters", "humidity %1 %"), 0, 100,
        QT_TRANSLATE_NOOP("Parameters", "Humidity is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Humidity must be greater than 0 %."),
        QT_TRANSLATE_NOOP("Parameters", "Humidity must be less than 100 %."), nullptr, nullptr },
    { Parameter::FormFactor, "form-factor",
        "Scales the point-mass model's sphere drag, %1 (default 1).",
        QT_TRANSLATE_NOOP("Parameters", "form factor"),
        QT_TRANSLATE_NOOP("Parameters", "&Form Factor:"), "mEditFormFactor",
        QT_TRANSLATE_NOOP("Parameters", "Scales the sphere's drag, %1"), nullptr, "", "form_factor",
        "formFactor", 1, Quantity::Ratio, &Shot::mFormFactor, nullptr, TakenBy::PointMass, 2, 2,
        QT_TRANSLATE_NOOP("Parameters", "form factor %1"),
        QT_TRANSLATE_NOOP("Parameters", "form factor %1"), 0.5, 2,
        QT_TRANSLATE_NOOP("Parameters", "Form factor is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Form factor must be greater than 0.5"),
        QT_TRANSLATE_NOOP("Parameters", "Form factor must be less than 2"), nullptr, nullptr },
    { Parameter::BallisticCoefficient, "bc",
        "The G1 or G7 ballistic coefficient in lb/in\u00b2 the bullet's maker publishes, %1; "
        "needed with --drag g1 or g7.",
        QT_TRANSLATE_NOOP("Parameters", "ballistic coefficient"),
        QT_TRANSLATE_NOOP("Parameters", "&Ballistic Coefficient:"), "mEditBallisticCoefficient",
        QT_TRANSLATE_NOOP("Parameters", "The bullet maker's G1 or G7 coefficient, %1"), nullptr,
        "lb/in\u00b2", "ballistic_coefficient", "ballisticCoefficient", 2, Quantity::Ratio,
        &Shot::mBallisticCoefficient, nullptr, TakenBy::PointMass, 3, 3,
        QT_TRANSLATE_NOOP("Parameters", "BC %1"), QT_TRANSLATE_NOOP("Parameters", "BC %1"), 0.01, 2,
        QT_TRANSLATE_NOOP("Parameters", "Ballistic coefficient is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Ballistic coefficient must be greater than 0.01"),
        QT_TRANSLATE_NOOP("Parameters", "Ballistic coefficient must be less than 2"), nullptr,
        nullptr },
    { Parameter::ShootingAngle, "angle",
        "The point-mass model's shooting angle in degrees, %1, positive uphill (default 0). The "
        "sight-in stays on level ground; rows are yards (metres with --units metric) along the "
        "line of sight.",
        QT_TRANSLATE_NOOP("Parameters", "shooting angle"),
        QT_TRANSLATE_NOOP("Parameters", "Shooting &Angle:"), "mEditShootingAngle",
        QT_TRANSLATE_NOOP("Parameters",
            "Degrees up (positive) or down (negative), %1; sighted in on level ground"),
        nullptr, "\u00b0", "shooting_angle", "shootingAngle", 2, Quantity::Angle,
        &Shot::mShootingAngle, nullptr, TakenBy::PointMass, 1, 1,
        QT_TRANSLATE_NOOP("Parameters", "angle %1\u00b0"),
        QT_TRANSLATE_NOOP("Parameters", "angle %1\u00b0"), -60, 60,
        QT_TRANSLATE_NOOP("Parameters", "Shooting angle is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Shooting angle must be greater than -60 deg."),
        QT_TRANSLATE_NOOP("Parameters", "Shooting angle must be less than 60 deg."), nullptr,
        nullptr },
    { Parameter::WindDirection, "wind-from",
        "Where the point-mass model's wind blows from in degrees, clockwise from the target, %1: "
        "0 a head wind, 90 from the right, 180 from behind, 270 from the left (the default, the "
        "cross wind of --wind).",
        QT_TRANSLATE_NOOP("Parameters", "wind direction"),
        QT_TRANSLATE_NOOP("Parameters", "&Wind From:"), "mEditWindDirection",
        QT_TRANSLATE_NOOP("Parameters", "Where the wind blows from, clockwise from the target, %1"),
        nullptr, "\u00b0", "wind_direction", "windDirection", 2, Quantity::Angle,
        &Shot::mWindDirection, nullptr, TakenBy::PointMass, 1, 1,
        QT_TRANSLATE_NOOP("Parameters", "wind from %1\u00b0"),
        QT_TRANSLATE_NOOP("Parameters", "wind from %1\u00b0"), 0, 359.9,
        QT_TRANSLATE_NOOP("Parameters", "Wind direction is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Wind direction must be greater than 0 deg."),
        QT_TRANSLATE_NOOP("Parameters", "Wind direction must be less than 359.9 deg."), nullptr,
        nullptr },
    { Parameter::BulletLength, "length",
        "The bullet's length in inches, %1; with --twist, its stability and spin drift (--drag g1 "
        "or g7).",
        QT_TRANSLATE_NOOP("Parameters", "bullet length"),
        QT_TRANSLATE_NOOP("Parameters", "Bullet &Length:"), "mEditBulletLength",
        QT_TRANSLATE_NOOP("Parameters",
            "The bullet's length in inches, %1; with the twist, its stability and spin drift"),
        QT_TRANSLATE_NOOP("Parameters",
            "The bullet's length in millimetres, %1; with the twist, its stability and spin drift"),
        "", "bullet_length", "bulletLength", 3, Quantity::Caliber, &Shot::mBulletLength, nullptr,
        TakenBy::Bullet, 3, 1, QT_TRANSLATE_NOOP("Parameters", "%1 in long"),
        QT_TRANSLATE_NOOP("Parameters", "%1 mm long"), 0.1, 3,
        QT_TRANSLATE_NOOP("Parameters", "Bullet length is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Bullet length must be greater than 0.1 in."),
        QT_TRANSLATE_NOOP("Parameters", "Bullet length must be less than 3 in."),
        QT_TRANSLATE_NOOP("Parameters", "Bullet length must be greater than %1 mm."),
        QT_TRANSLATE_NOOP("Parameters", "Bullet length must be less than %1 mm.") },
    { Parameter::Twist, "twist",
        "The barrel's twist, one turn in so many inches, %1; with --length, the bullet's "
        "stability and spin drift (--drag g1 or g7).",
        QT_TRANSLATE_NOOP("Parameters", "twist"),
        QT_TRANSLATE_NOOP("Parameters", "Twi&st, One Turn In:"), "mEditTwist",
        QT_TRANSLATE_NOOP("Parameters", "The rifling's twist, one turn in so many inches, %1"),
        QT_TRANSLATE_NOOP("Parameters", "The rifling's twist, one turn in so many millimetres, %1"),
        "", "twist", "twist", 3, Quantity::Caliber, &Shot::mTwist, nullptr, TakenBy::Bullet, 1, 0,
        QT_TRANSLATE_NOOP("Parameters", "1:%1 in twist"),
        QT_TRANSLATE_NOOP("Parameters", "1:%1 mm twist"), 3, 200,
        QT_TRANSLATE_NOOP("Parameters", "Twist is not a valid number"),
        QT_TRANSLATE_NOOP("Parameters", "Twist must be greater than 3 in."),
        QT_TRANSLATE_NOOP("Parameters", "Twist must be less than 200 in."),
        QT_TRANSLATE_NOOP("Parameters", "Twist must be greater than %1 mm."),
        QT_TRANSLATE_NOOP("Parameters", "Twist must be less than %1 mm.") },
} };

// Compares each row's enumeration value with its index, at compile time. parameterField finds a
// row by casting the parameter to an index, so a row out of place would silently give another
// parameter's bounds, texts and Shot member.
constexpr bool inOrder()
{
    int index = 0;
    // index++ compares first and counts after, so the first row is held against 0 and the second
    // against 1. Rows missing from the end would be zero-filled by the array and fail here too, as
    // their 0 doesn't match their index.
    for (const ParameterField &field : kFields)
        if (static_cast<int>(field.parameter) != index++)
            return false;
    return true;
}
// A new parameter's row has to stand at the same place as its enumerator, or the build stops here.
static_assert(inOrder(), "one row per parameter, in the order of the enumeration");

// Takes an altitude only when it equals one of altitudeChoices: 9000 passes, while 9500 is refused
// although it lies within the row's 0 to 16000. Text that isn't a number gets the same sentence as
// a wrong number, the one that lists the choices.
Outcome<double> parseAltitude(const QString &text)
{
    bool converted = false;
    const double feet = text.toDouble(&converted);
    // Comparing doubles exactly works because the choices are whole numbers, which a double holds
    // without rounding, so "1000" and "1e3" both match. A nan equals nothing and falls through to
    // the refusal.
    if (converted && altitudeChoices().contains(feet))
        return feet;
    return Failure { QCoreApplication::translate("Parameters", "Altitude must be one of %1 ft.")
                         .arg(acceptedValues(Parameter::Altitude)) };
}

} // namespace

// Hands out the table itself, not a copy, so references to its rows stay valid for the whole run.
const std::array<ParameterField, kParameterCount> &parameterFields()
{
    return kFields;
}

// The static_assert above is what makes the parameter's number the index of its own row. The index
// isn't checked, so only parameters below kParameterCount may be passed.
const ParameterField &parameterField(Parameter parameter)
{
    return kFields[static_cast<int>(parameter)];
}

// Reads the default from a default-built Shot through the row's member pointer, so a default
// changed in Shot changes here as well. The defaults quoted in the table's help texts are plain
// words and have to be changed by hand.
double defaultValue(Parameter parameter)
{
    // Built on the first call and kept; later calls only read it.
    static const Shot defaults;
    return defaults.*parameterField(parameter).member;
}

// Gives the defaults indexed by parameter, the same layout in which typeableValue takes its
// values.
std::array<double, kParameterCount> defaultValues()
{
    std::array<double, kParameterCount> values {};
    for (const ParameterField &field : kFields)
        values[int(field.parameter)] = defaultValue(field.parameter);
    return values;
}

// Builds the rule for imperial values from the row's bounds and its imperial sentences, leaving
// the metric ones out. The altitude's row has null sentences, so its rule can't word a refusal;
// parseParameter and typeableValue deal with the altitude before they ask for a rule.
EntryRule imperialRule(Parameter parameter)
{
    const ParameterField &field = parameterField(parameter);
    return { field.lower, field.upper, field.notANumber, field.belowLower, field.aboveUpper };
}

// Writes the value without checking its range, so it has to have passed parseParameter or a like
// check first.
void applyParameter(Shot &shot, Parameter parameter, double value)
{
    const ParameterField &field = parameterField(parameter);
    // The caliber's and the altitude's rows name a setter, which is preferred to the bare member
    // so that whatever Shot does in it isn't passed over. The other rows hold nullptr there and
    // are assigned directly.
    if (field.setter)
        (shot.*field.setter)(value);
    else
        shot.*field.member = value;
}

// Applies the given values in the table's order, which puts the caliber before the weight and the
// altitude before the temperature. Whatever else a setter may change, a weight or temperature
// given alongside is written after it and stands.
void applyParameters(Shot &shot, const ParameterValues &values)
{
    // The condition asks whether the optional holds a value, not whether the number is zero: a
    // given wind of 0 is applied, while an empty entry leaves the shot's own value alone.
    for (const ParameterField &field : parameterFields())
        if (const std::optional<double> &value = values[int(field.parameter)])
            applyParameter(shot, field.parameter, *value);
}

// Whether a value is one that entry accepts, or one of the few exceptions that stand for a derived
// or absent value. It needs the whole set, not just the one number, because a weight is judged
// against the caliber and a temperature against the altitude.
bool typeableValue(Parameter parameter, const std::array<double, kParameterCount> &values)
{
    const auto valueOf = [&values](Parameter p) { return values[int(p)]; };
    const double value = valueOf(parameter);
    // Taken first and settled here, since the range test below would let through altitudes that
    // aren't in the list, such as 1500.
    if (parameter == Parameter::Altitude)
        return altitudeChoices().contains(value);
    // A value within the bounds, or one double past them, needs no further reason. The tests below
    // see only values that failed this one.
    if (storableByRule(imperialRule(parameter), value))
        return true;
    // The weight of a round ball of this caliber is accepted even outside 1 to 7000 gr. The
    // comparison is exact, so it holds for a weight computed by the same function from the same
    // caliber, not for one that was rounded in between.
    if (parameter == Parameter::Weight)
        return value == Shot::roundBallWeight(valueOf(Parameter::Caliber));
    // In the same way the standard temperature of the set's altitude is accepted even outside -10
    // to 120. Once the altitude changes, the old standard temperature has to pass by the bounds
    // alone.
    if (parameter == Parameter::Temperature)
        return value == Air::standardTemperature(valueOf(Parameter::Altitude));
    // These two may be left out of a shot, which kNotGiven marks in place of a measure. It is let
    // through here only; parseParameter holds typed text to the bounds.
    if (parameter == Parameter::BulletLength || parameter == Parameter::Twist)
        return value == kNotGiven;
    // The remaining parameters have no exception: outside the bounds means no.
    return false;
}

// The altitudes that can be chosen, rising: 0, then 1000 to 9000 by thousands, then 10000 to 16000
// by two thousands, 14 in all. parseAltitude, typeableValue and acceptedValues draw on this list,
// so a change here reaches the check and the refusal's wording together.
QList<double> altitudeChoices()
{
    QList<double> feet { 0 };
    // Stops short of 10000, which the next loop adds; with <= it would be listed twice.
    for (int altitude = 1000; altitude < 10000; altitude += 1000)
        feet.append(altitude);
    // Here the end is included, so the steps are 10000, 12000, 14000 and 16000. The last is also
    // the upper bound in the altitude's row, and the two have to be kept equal by hand.
    for (int altitude = 10000; altitude <= 16000; altitude += 2000)
        feet.append(altitude);
    return feet;
}

// Puts into words what a parameter takes: the altitude's choices one by one, "0, 1000, 2000" and
// on, and for the others the rule's range, such as "100 to 4000" for the muzzle velocity.
QString acceptedValues(Parameter parameter)
{
    if (parameter == Parameter::Altitude) {
        QStringList listed;
        // Fixed notation with no decimals writes whole feet and no exponent.
        for (double feet : altitudeChoices())
            listed.append(QStringLiteral("%1").arg(feet, 0, 'f', 0));
        return listed.join(QStringLiteral(", "));
    }
    return acceptedValues(imperialRule(parameter));
}

// Works from the rule alone, so it serves rules that don't come from the table as well. The
// caliber's bounds of 0.05 and 1.5 give "0.05 to 1.5".
QString acceptedValues(const EntryRule &rule)
{
    // Each arg fills the lowest-numbered marker left, so the lower bound has to come first. A
    // translation can still put the two markers in another order.
    return QCoreApplication::translate("Parameters", "%1 to %2").arg(rule.lower).arg(rule.upper);
}

// Turns typed text into a value in the table's imperial units, or a refusal. It doesn't touch a
// Shot; the caller passes the value on to applyParameter.
Outcome<double> parseParameter(Parameter parameter, const QString &text)
{
    // The altitude goes by its list instead of a range, and its row has no sentences for
    // parseEntry to refuse with.
    if (parameter == Parameter::Altitude)
        return parseAltitude(text);
    return parseEntry(imperialRule(parameter), text);
}

// Handles text for whatever rule it is given, in the unit of that rule's bounds. For the muzzle
// velocity, "fast" and empty text are refused as not a number, while "90" converts and is left to
// checkEntry.
Outcome<double> parseEntry(const EntryRule &rule, const QString &text)
{
    bool converted = false;
    // QString's conversion follows the C locale whatever the user's: "0.5" is a number and "0,5"
    // is not.
    const double value = text.toDouble(&converted);
    // entryRefusal wants a bound to fill in, and the lower one is passed for that. It shows only
    // if the sentence has a %1, which the table's not-a-number sentences don't.
    if (!converted)
        return Failure { entryRefusal(rule, rule.notANumber, rule.lower) };
    return checkEntry(rule, value);
}

// The check for a number that is already converted, shared by typed text and callers that hold a
// double. Both bounds are themselves accepted. The finite test has to come before them: nan
// compares false with either bound and would otherwise be returned as a good value.
Outcome<double> checkEntry(const EntryRule &rule, double value)
{
    // The conversion takes "nan", "inf" and overflowing exponents; none of them
    // is a value the trajectory can fly.
    if (!std::isfinite(value))
        return Failure { entryRefusal(rule, rule.notANumber, rule.lower) };
    // With the muzzle velocity's bounds of 100 and 4000, 99.9 is refused here, 100 passes, and
    // 4000.1 is refused by the next test.
    if (value < rule.lower)
        return Failure { entryRefusal(rule, rule.belowLower, rule.lower) };
    if (value > rule.upper)
        return Failure { entryRefusal(rule, rule.aboveUpper, rule.upper) };
    return value;
}

// Words a refusal in the user's language. The sentence is looked up in the rule's own context, so
// it has to be marked for translation under that same context, as the table's are under
// "Parameters".
QString entryRefusal(const EntryRule &rule, const char *sentence, double bound)
{
    const QString text = QCoreApplication::translate(rule.context, sentence);
    // The imperial sentences carry their bound in words, while the metric ones leave a %1 for it:
    // "MV must be greater than %1 m/s" with a bound of 30.48 ends in "30.48 m/s". The test keeps
    // arg from being called on text with no marker, which Qt warns about.
    return text.contains(QLatin1String("%1")) ? text.arg(bound) : text;
}

// A slightly wider test than checkEntry, for values that may have been through a unit conversion:
// each bound is moved outward by a single double.
bool storableByRule(const EntryRule &rule, double value)
{
    // A metric value at a bound converts to the imperial one or its neighbour.
    const double infinity = std::numeric_limits<double>::infinity();
    // For an upper bound of 60 this takes in the next double, about 60.000000000000007, and
    // nothing beyond it; 60.0001 still fails. The room is a rounding step, not a tolerance.
    return std::isfinite(value) && value >= std::nextafter(rule.lower, -infinity)
        && value <= std::nextafter(rule.upper, infinity);
}

// The entry for the vital zone's diameter in inches. It has no Parameter and so no row in kFields;
// its bounds and sentences stand here in the order imperialRule fills them.
const AnalysisField &vitalZoneField()
{
    // Static, so the returned reference outlives the call and each call gives the same object.
    static constexpr AnalysisField field { "point-blank", 6.0, 1,
        { 1, 48, QT_TRANSLATE_NOOP("Parameters", "Vital zone is not a valid number"),
            QT_TRANSLATE_NOOP("Parameters", "Vital zone must be greater than 1 in."),
            QT_TRANSLATE_NOOP("Parameters", "Vital zone must be less than 48 in.") } };
    return field;
}

// The entry for the least energy wanted, in ft-lb, built like the vital zone's.
const AnalysisField &minimumEnergyField()
{
    // The lower bound of 0 is a value with a meaning, no floor at all, and is accepted as such;
    // only a negative number gets the second sentence. Anything above 10000 gets the third.
    static constexpr AnalysisField field { "min-energy", 500, 0,
        { 0, 10000, QT_TRANSLATE_NOOP("Parameters", "Minimum energy is not a valid number"),
            QT_TRANSLATE_NOOP(
                "Parameters", "Minimum energy must be 0 ft\u00b7lb (no floor) or more."),
            QT_TRANSLATE_NOOP(
                "Parameters", "Minimum energy must be less than 10000 ft\u00b7lb.") } };
    return field;
}
