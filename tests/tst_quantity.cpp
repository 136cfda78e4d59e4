/*
 * Checks the conversions between the stored imperial values and the units shown, along with the
 * words and number texts that go with them. Metric values go out through shownAs() and back
 * through storedFrom(), while imperial ones must pass through unchanged. Each data function fills
 * a table that the test of the same name reads row by row, and no window is needed.
 */
#include "quantity.h"

#include <QTest>

#include <cmath>

namespace {

// For a definition's constant: the very double the text reads as.
constexpr int kExact = -1;

} // namespace

// Qt Test keeps column values in its own typed storage, so both enums must be known to the
// meta-type system before addColumn() and QFETCH can use them. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(UnitSystem)

class TestQuantity : public QObject {
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void imperialIsAsStored();
    void words_data();
    void words();
    void quantityText_data();
    void quantityText();
};

void TestQuantity::conversions_data()
{
    // Worked by hand from the units' definitions: 1 in = 25.4 mm, 1 yd =
    // 0.9144 m, 1 ft = 0.3048 m, 1 mph = 0.44704 m/s, 1 gr = 64.79891 mg, °C =
    // (°F - 32) / 1.8, 1 ft·lb = 1.3558179483314004 J, 1 lbf = 4.4482216152605 N
    // and 1 inHg = 33.86389 hPa.
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("imperial");
    // Digits after the point to compare, or kExact for a comparison without rounding.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("metric");
    // Caliber and Length are both stored in inches but shown differently: 1 in of calibre gives
    // 25.4 mm, 6 in of length gives 15.24 cm.
    QTest::newRow("1 in calibre") << Quantity::Caliber << 1.0 << 1 << "25.4";
    QTest::newRow("6 in zone") << Quantity::Length << 6.0 << 2 << "15.24";
    QTest::newRow("100 yd") << Quantity::Distance << 100.0 << 2 << "91.44";
    QTest::newRow("1400 ft/s") << Quantity::Speed << 1400.0 << 2 << "426.72";
    QTest::newRow("10 mph") << Quantity::WindSpeed << 10.0 << 4 << "4.4704";
    QTest::newRow("7000 gr, a pound") << Quantity::Weight << 7000.0 << 5 << "453.59237";
    // With an input of 1 the result is the conversion factor itself, so it can be required to
    // match to the last bit.
    QTest::newRow("1 ft-lb") << Quantity::Energy << 1.0 << kExact << "1.3558179483314004";
    QTest::newRow("1 lbf") << Quantity::Force << 1.0 << kExact << "4.4482216152605";
    // Temperature has an offset as well as a factor: (70 - 32) / 1.8 = 21.111. At -40 both scales
    // agree, as -72 / 1.8 = -40.
    QTest::newRow("70 °F") << Quantity::Temperature << 70.0 << 3 << "21.111";
    QTest::newRow("-40 °F is -40 °C") << Quantity::Temperature << -40.0 << 1 << "-40.0";
    QTest::newRow("16000 ft") << Quantity::Altitude << 16000.0 << 1 << "4876.8";
    QTest::newRow("29.92 inHg") << Quantity::Pressure << 29.92 << 1 << "1013.2";
    QTest::newRow("degrees are degrees") << Quantity::Angle << 22.5 << 1 << "22.5";
}

void TestQuantity::conversions()
{
    QFETCH(Quantity, quantity);
    QFETCH(double, imperial);
    QFETCH(int, decimals);
    QFETCH(QString, metric);
    const double shown = shownAs(quantity, imperial, UnitSystem::Metric);
    // The exact case uses == on doubles and prints 17 digits on failure, enough to tell any two
    // different doubles apart.
    if (decimals == kExact)
        QVERIFY2(shown == metric.toDouble(), qPrintable(QString::number(shown, 'g', 17)));
    else
        QCOMPARE(QString::number(shown, 'f', decimals), metric);
    // And back, to the rounding of one division or multiplication.
    const double stored = storedFrom(quantity, shown, UnitSystem::Metric);
    // The tolerance grows with the value, 7e-9 for 7000 gr, but never drops below 1e-12, so small
    // values are not held to an impossibly tight limit.
    QVERIFY2(std::abs(stored - imperial) <= 1e-12 * std::max(1.0, std::abs(imperial)),
        qPrintable(QString::number(stored, 'g', 17)));
}

void TestQuantity::imperialIsAsStored()
{
    // The imperial units are the stored ones: no arithmetic at all, to the bit.
    for (const double value : { 0.1, 187.52019810416664, -9.94, 1e300 }) {
        // Compared with == because QCOMPARE allows doubles a small difference, which would hide a
        // needless conversion there and back.
        QVERIFY(shownAs(Quantity::Temperature, value, UnitSystem::Imperial) == value);
        QVERIFY(storedFrom(Quantity::Energy, value, UnitSystem::Imperial) == value);
    }
}

void TestQuantity::words_data()
{
    // What sentences and headings put after a number, as the program has
    // always written them.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // The words are fetched while the rows are built, so words() only compares two strings. One
    // unit can have several forms, and each function is tried with a quantity where its form
    // matters.
    const UnitSystem imperial = UnitSystem::Imperial;
    const UnitSystem metric = UnitSystem::Metric;
    QTest::newRow("energy, a middle dot")
        << unitSymbol(Quantity::Energy, imperial) << QStringLiteral("ft\u00b7lb");
    QTest::newRow("degrees C") << unitSymbol(Quantity::Temperature, metric)
                               << QStringLiteral("\u00b0C");
    QTest::newRow("a sentence's metres") << unitName(Quantity::Distance, metric) << "metres";
    QTest::newRow("one yard") << unitOne(Quantity::Distance, imperial) << "a yard";
    QTest::newRow("the table's heading") << unitHeading(Quantity::Energy, metric) << "Joules";
    QTest::newRow("a card's column") << unitColumn(Quantity::Speed, metric) << "mps";
    QTest::newRow("metric files' suffix") << unitsFileSuffix(metric) << "_m";
    QTest::newRow("imperial files have none") << unitsFileSuffix(imperial) << "";
}

void TestQuantity::words()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(word, expected);
}

// The number passed in is already in the units shown, so nothing is converted: 12.5 stays 12.5 and
// gains its symbol. 45.72 m, which is 50 yd, rounds to 46 without decimals, and a ratio ends
// without a trailing space.
void TestQuantity::quantityText_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("text");
    QTest::newRow("a height") << Quantity::Length << 12.5 << 1 << UnitSystem::Metric << "12.5 cm";
    QTest::newRow("the default sight-in")
        << Quantity::Distance << 45.72 << 0 << UnitSystem::Metric << "46 m";
    QTest::newRow("a ratio has no symbol")
        << Quantity::Ratio << 0.25 << 2 << UnitSystem::Imperial << "0.25";
}

void TestQuantity::quantityText()
{
    QFETCH(Quantity, quantity);
    QFETCH(double, shown);
    QFETCH(int, decimals);
    QFETCH(UnitSystem, units);
    QFETCH(QString, text);
    // The leading :: picks the free function, which this test's own name would otherwise hide.
    QCOMPARE(::quantityText(quantity, shown, decimals, units), text);
}

QTEST_GUILESS_MAIN(TestQuantity)
#include "tst_quantity.moc"
