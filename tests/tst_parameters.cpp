/*
 * Checks how typed text becomes a parameter's value, and which stored values still count as ones
 * that could have been typed. Rows of the first check pair a parameter and a text with either the
 * double expected or the exact refusal sentence, and parse() tells the two kinds apart by whether
 * the sentence is empty. The second check puts one value into an otherwise default set and asks
 * typeableValue about it. Qt Test runs each test slot once per row added by the slot of the same
 * name ending in _data, fetching the columns by name.
 */
#include "parameters.h"

#include <QTest>

// Lets a Parameter be held in a QVariant, which addColumn<Parameter> and QFETCH need to carry it
// from a row to its test.
Q_DECLARE_METATYPE(Parameter)

class TestParameters : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void storedValuePassesABoundByOneBit_data();
    void storedValuePassesABoundByOneBit();
};

void TestParameters::parse_data()
{
    // Typed text to the value stored, or to the sentence the window shows;
    // every sentence written out here, not read from the rule table.
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("text");
    // Refused rows hold 0.0 here as a filler, which parse() does not compare.
    QTest::addColumn<double>("value"); // when refusal is empty
    QTest::addColumn<QString>("refusal");
    // An accepted row leaves the sentence empty, and parse() takes that emptiness as the sign that
    // a value is expected. A refused row must therefore have a sentence with some text in it.
    const auto accept = [](const char *name, Parameter parameter, const char *text, double value) {
        QTest::newRow(name) << parameter << QString::fromUtf8(text) << value << QString();
    };
    const auto refuse
        = [](const char *name, Parameter parameter, const char *text, const char *sentence) {
              QTest::newRow(name) << parameter << QString::fromUtf8(text) << 0.0
                                  << QString::fromUtf8(sentence);
          };
    using P = Parameter;

    // Both bounds belong to the range, although the sentences say "greater than" and "less than":
    // 0.05 is accepted and 0.0499 is refused with a sentence that names 0.05.
    accept("caliber at its lower bound", P::Caliber, "0.05", 0.05);
    accept("caliber at its upper bound", P::Caliber, "1.5", 1.5);
    refuse("caliber just below", P::Caliber, "0.0499", "Caliber must be greater than 0.05");
    refuse("caliber just above", P::Caliber, "1.5001", "Caliber must be less than 1.5");
    refuse("caliber in words", P::Caliber, "half", "Caliber is not a valid number");
    accept("weight at its lower bound", P::Weight, "1", 1);
    accept("weight at its upper bound", P::Weight, "7000", 7000);
    refuse("weight below", P::Weight, "0.9", "Weight must be greater than 1 gr.");
    refuse("weight above", P::Weight, "7000.1", "Weight must be less than 7000 gr.");
    refuse("weight empty", P::Weight, "", "Weight is not a valid number");
    accept("velocity at its lower bound", P::MuzzleVelocity, "100", 100);
    accept("velocity at its upper bound", P::MuzzleVelocity, "4000", 4000);
    // Scientific notation is valid input: 1.2e3 gives 1200, inside the range 100 to 4000.
    accept("velocity with an exponent", P::MuzzleVelocity, "1.2e3", 1200);
    accept("pressure at its lower bound", P::Pressure, "15", 15);
    accept("pressure at its upper bound", P::Pressure, "32.5", 32.5);
    refuse("pressure below", P::Pressure, "14.99", "Pressure must be greater than 15 inHg.");
    refuse("pressure above", P::Pressure, "32.51", "Pressure must be less than 32.5 inHg.");
    refuse("pressure in words", P::Pressure, "high", "Pressure is not a valid number");
    accept("humidity of dry air", P::Humidity, "0", 0);
    accept("humidity saturated", P::Humidity, "100", 100);
    refuse("humidity below", P::Humidity, "-1", "Humidity must be greater than 0 %.");
    refuse("humidity above", P::Humidity, "100.1", "Humidity must be less than 100 %.");
    refuse("velocity below", P::MuzzleVelocity, "99.9", "MV must be greater than 100 fps");
    refuse("velocity above", P::MuzzleVelocity, "4001", "MV must be less than 4000 fps");
    // Text that gives no finite number is refused as not a number, not as out of range. So "inf"
    // and 1e999, which is too large for a double, do not get the sentence about 4000 fps.
    refuse("velocity nan", P::MuzzleVelocity, "nan", "MV is not a valid number");
    refuse("velocity inf", P::MuzzleVelocity, "inf", "MV is not a valid number");
    refuse("velocity overflowing", P::MuzzleVelocity, "1e999", "MV is not a valid number");
    refuse("velocity with a unit", P::MuzzleVelocity, "1200fps", "MV is not a valid number");
    accept("sight height at its lower bound", P::SightHeight, "0", 0);
    accept("sight height at its upper bound", P::SightHeight, "12", 12);
    refuse("sight height below", P::SightHeight, "-0.1", "Sight height must be greater than 0 in.");
    refuse("sight height above", P::SightHeight, "12.1", "Sight height must be less than 12 in.");
    refuse("sight height -inf", P::SightHeight, "-inf", "Sight height is not a valid number");
    accept("sight distance at its lower bound", P::AimDistance, "5", 5);
    accept("sight distance at its upper bound", P::AimDistance, "200", 200);
    refuse("sight distance below", P::AimDistance, "4.9", "Aim point must be greater than 5 yds.");
    refuse("sight distance above", P::AimDistance, "201", "Aim point must be less than 200 yds.");
    refuse("sight distance in words", P::AimDistance, "far", "Aim point is not a valid number");
    accept("wind at its lower bound", P::CrossWind, "0", 0);
    accept("wind at its upper bound", P::CrossWind, "60", 60);
    // Spaces around a number are ignored, but one inside it is not skipped: "1 0" is refused
    // instead of being read as 10.
    accept("wind between spaces", P::CrossWind, "  5 ", 5);
    // The sentences are compared letter for letter, so a unit given for one bound and not the
    // other, as with 0 and 60 mph here, is part of what is expected.
    refuse("wind below", P::CrossWind, "-1", "Wind must be greater than 0");
    refuse("wind above", P::CrossWind, "60.5", "Wind must be less than 60 mph");
    refuse("wind with a space inside", P::CrossWind, "1 0", "Wind is not a valid number");
    accept("temperature at its lower bound", P::Temperature, "-10", -10);
    accept("temperature at its upper bound", P::Temperature, "120", 120);
    accept("temperature with decimals", P::Temperature, "95.5", 95.5);
    refuse("temperature below", P::Temperature, "-10.5", "Temp. must be greater than -10 deg.");
    refuse("temperature above", P::Temperature, "121", "Temp. must be less than 120 deg.");
    // The name in a sentence can differ by kind of refusal: "Temp." for the range, "Temperature"
    // for text that is no number.
    refuse("temperature in words", P::Temperature, "warm", "Temperature is not a valid number");

    // Altitude is held to a list of values instead of a range, so 1500 is refused although it lies
    // between two entries. The same sentence serves for numbers below, between and above the
    // entries, and also for text that is no number, such as "Sea Level".
    const char altitudes[] = "Altitude must be one of 0, 1000, 2000, 3000, 4000, 5000, 6000, "
                             "7000, 8000, 9000, 10000, 12000, 14000, 16000 ft.";
    accept("altitude at sea level", P::Altitude, "0", 0);
    accept("altitude every 1000 ft below 10000", P::Altitude, "9000", 9000);
    accept("altitude every 2000 ft from 10000", P::Altitude, "12000", 12000);
    accept("altitude at the top of the list", P::Altitude, "16000", 16000);
    accept("altitude between spaces", P::Altitude, " 5000 ", 5000);
    refuse("altitude between the list's entries", P::Altitude, "1500", altitudes);
    refuse("altitude skipped above 10000", P::Altitude, "11000", altitudes);
    refuse("altitude above the list", P::Altitude, "18000", altitudes);
    refuse("altitude below sea level", P::Altitude, "-1000", altitudes);
    refuse("altitude by the list's label", P::Altitude, "Sea Level", altitudes);

    // The point-mass model's values are rows too, with the settings' sentences.
    accept("form factor at its lower bound", P::FormFactor, "0.5", 0.5);
    refuse("form factor above", P::FormFactor, "2.01", "Form factor must be less than 2");
    refuse("coefficient below", P::BallisticCoefficient, "0.009",
        "Ballistic coefficient must be greater than 0.01");
    accept("angle downhill at its bound", P::ShootingAngle, "-60", -60);
    refuse("angle above", P::ShootingAngle, "60.1", "Shooting angle must be less than 60 deg.");
    // The range stops a tenth short of the full turn, so 360 is refused and a wind from there has
    // to be typed as 0 if at all.
    accept("wind from its last tenth", P::WindDirection, "359.9", 359.9);
    refuse("wind from a full turn", P::WindDirection, "360",
        "Wind direction must be less than 359.9 deg.");
    // A bullet's: typing them gives them; not giving them is no typed value.
    accept("length at its lower bound", P::BulletLength, "0.1", 0.1);
    accept("length at its upper bound", P::BulletLength, "3", 3);
    refuse("length below", P::BulletLength, "0.09", "Bullet length must be greater than 0.1 in.");
    refuse("length above", P::BulletLength, "3.01", "Bullet length must be less than 3 in.");
    // A typed 0 is refused here, while a stored 0 for the same parameter passes typeableValue in
    // the other test. The two rules differ on purpose of the rows and must not be merged.
    refuse(
        "no length typed as 0", P::BulletLength, "0", "Bullet length must be greater than 0.1 in.");
    refuse("length in words", P::BulletLength, "long", "Bullet length is not a valid number");
    accept("twist at its lower bound", P::Twist, "3", 3);
    accept("twist at its upper bound", P::Twist, "200", 200);
    refuse("twist below", P::Twist, "2.9", "Twist must be greater than 3 in.");
    refuse("twist above", P::Twist, "201", "Twist must be less than 200 in.");
    refuse("twist as a ratio", P::Twist, "1:28", "Twist is not a valid number");
}

// Parses one row's text and checks one side of the outcome: the value if the row has no sentence,
// the reason if it has one.
void TestParameters::parse()
{
    QFETCH(Parameter, parameter);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, refusal);
    const Outcome<double> parsed = parseParameter(parameter, text);
    if (refusal.isEmpty()) {
        // The reason is passed as the message, so a row refused by mistake shows the sentence it
        // got.
        QVERIFY2(parsed.ok(), qPrintable(parsed.reason()));
        // QCOMPARE allows doubles a tiny relative difference, so this is not a bit-for-bit check.
        // Where 0 is expected, the result has to be 0 itself.
        QCOMPARE(parsed.value(), value);
    } else {
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.reason(), refusal);
    }
}

void TestParameters::storedValuePassesABoundByOneBit_data()
{
    // 38.1 mm is stored as 1.5000000000000002 in, the double after 1.5; the
    // bounds' neighbours are written out as the doubles they are.
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<double>("value");
    // What typeableValue should answer for the value in this row.
    QTest::addColumn<bool>("typeable");
    QTest::newRow("1.5 in") << Parameter::Caliber << 1.5 << true;
    QTest::newRow("the double after 1.5 in") << Parameter::Caliber << 1.5000000000000002 << true;
    // The tolerance is a single step between neighbouring doubles. The neighbour of 1.5 passes,
    // and the one after that is already too far.
    QTest::newRow("two doubles after 1.5 in") << Parameter::Caliber << 1.5000000000000004 << false;
    QTest::newRow("the double before 0.05 in")
        << Parameter::Caliber << 0.049999999999999996 << true;
    QTest::newRow("two doubles before 0.05 in")
        << Parameter::Caliber << 0.049999999999999989 << false;
    // The neighbour below 0 is the smallest negative double there is, so the allowance has to work
    // at a bound of 0 too, where a tolerance scaled by the bound would be nothing.
    QTest::newRow("the double before 0 in")
        << Parameter::SightHeight << -4.9406564584124654e-324 << true;
    // 200 m lies more than 18 yd above the upper bound of 200 yd, far beyond one step, so a value
    // that came from a unit conversion gets no wider allowance.
    QTest::newRow("a 200 m sight-in, 218.7 yd")
        << Parameter::AimDistance << 218.72265966754156 << false;
    // A book stores a bullet's length and twist not given as 0.
    QTest::newRow("no length") << Parameter::BulletLength << 0.0 << true;
    QTest::newRow("no twist") << Parameter::Twist << 0.0 << true;
    // Accepting 0 does not open the gap up to the lower bound: 0.05 is above 0 but still below
    // 0.1. In the same way a twist of -28 is refused, although 0 passes.
    QTest::newRow("a length between 0 and its range") << Parameter::BulletLength << 0.05 << false;
    QTest::newRow("a negative twist") << Parameter::Twist << -28.0 << false;
}

// typeableValue receives the whole set of values, not one number, so the row's value is placed
// among the defaults at its parameter's index. This relies on the enumerators being usable as
// indexes below kParameterCount.
void TestParameters::storedValuePassesABoundByOneBit()
{
    QFETCH(Parameter, parameter);
    QFETCH(double, value);
    QFETCH(bool, typeable);
    std::array<double, kParameterCount> values = defaultValues();
    values[int(parameter)] = value;
    QCOMPARE(typeableValue(parameter, values), typeable);
}

// Starts the tests on a QCoreApplication, with no GUI. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestParameters)
#include "tst_parameters.moc"
