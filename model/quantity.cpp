/*
 * Describes each quantity once in a table that pairs its imperial unit with its metric one, names
 * and conversions included. The accessors below go through unitOf(), which uses the quantity's
 * enumeration value as the row index, so the table's order is part of its meaning and is checked
 * while compiling. Values are stored in imperial units; quantityText() expects a number already
 * converted and only formats it and adds the symbol.
 */
#include "quantity.h"

#include <QtGlobal>

namespace {

using namespace units;

// The conversion of a unit that needs none. With it every unit has two functions to call, so
// converting code needs no special case for imperial or unitless values, and the value comes back
// bit for bit.
constexpr double same(double value)
{
    return value;
}

// One row of the table. Each unit ends with a pair of functions: the first turns an imperial value
// into this unit, the second turns it back. The two must stay inverse to each other, or a value
// typed in metric would be stored as a different one.
struct QuantityUnits {
    Quantity quantity;
    // Both conversions are same() in every row, because imperial is what the program stores.
    Unit imperial;
    // For the temperature, 59 °F becomes (59 - 32) / 1.8 = 15 °C, and 15 * 1.8 + 32 gives 59
    // again. Angle, percent and ratio repeat their imperial unit here, so that a lookup works in
    // either system.
    Unit metric;
};

// In the order of the enumeration. Each metric conversion is the unit's
// definition, one multiplication or division (the temperature's two steps),
// so that a value converted here is the value every table has always shown.
constexpr QuantityUnits kQuantities[] = {
    { Quantity::Caliber,
        { "in", QT_TRANSLATE_NOOP("Quantity", "inches"), QT_TRANSLATE_NOOP("Quantity", "an inch"),
            "", "in", 2, same, same },
        { "mm", QT_TRANSLATE_NOOP("Quantity", "millimetres"),
            QT_TRANSLATE_NOOP("Quantity", "a millimetre"), "", "mm", 2,
            [](double in) { return in * kMillimetresPerInch; },
            [](double mm) { return mm / kMillimetresPerInch; } } },
    { Quantity::Length,
        { "in", QT_TRANSLATE_NOOP("Quantity", "inches"), QT_TRANSLATE_NOOP("Quantity", "an inch"),
            "", "in", 1, same, same },
        { "cm", QT_TRANSLATE_NOOP("Quantity", "centimetres"),
            QT_TRANSLATE_NOOP("Quantity", "a centimetre"), "", "cm", 1,
            [](double in) { return in * kCentimetresPerInch; },
            [](double cm) { return cm / kCentimetresPerInch; } } },
    { Quantity::Distance,
        { "yd", QT_TRANSLATE_NOOP("Quantity", "yards"), QT_TRANSLATE_NOOP("Quantity", "a yard"),
            "Yards", "yards", 0, same, same },
        { "m", QT_TRANSLATE_NOOP("Quantity", "metres"), QT_TRANSLATE_NOOP("Quantity", "a metre"),
            "Metres", "metres", 0, [](double yd) { return yd * kMetresPerYard; },
            [](double m) { return m / kMetresPerYard; } } },
    { Quantity::Speed,
        { "ft/s", QT_TRANSLATE_NOOP("Quantity", "feet per second"),
            QT_TRANSLATE_NOOP("Quantity", "a foot per second"), "", "fps", 0, same, same },
        { "m/s", QT_TRANSLATE_NOOP("Quantity", "metres per second"),
            QT_TRANSLATE_NOOP("Quantity", "a metre per second"), "", "mps", 0,
            [](double fps) { return fps * kMetresPerFoot; },
            [](double ms) { return ms / kMetresPerFoot; } } },
    { Quantity::WindSpeed,
        { "mph", QT_TRANSLATE_NOOP("Quantity", "miles per hour"),
            QT_TRANSLATE_NOOP("Quantity", "a mile per hour"), "", "", 0, same, same },
        { "m/s", QT_TRANSLATE_NOOP("Quantity", "metres per second"),
            QT_TRANSLATE_NOOP("Quantity", "a metre per second"), "", "", 1,
            [](double mph) { return mph * kMetresPerSecondPerMph; },
            [](double ms) { return ms / kMetresPerSecondPerMph; } } },
    { Quantity::Weight,
        { "gr", QT_TRANSLATE_NOOP("Quantity", "grains"), QT_TRANSLATE_NOOP("Quantity", "a grain"),
            "", "", 1, same, same },
        { "g", QT_TRANSLATE_NOOP("Quantity", "grams"), QT_TRANSLATE_NOOP("Quantity", "a gram"), "",
            "", 2, [](double gr) { return gr * kGramsPerGrain; },
            [](double g) { return g / kGramsPerGrain; } } },
    { Quantity::Energy,
        { "ft\u00b7lb", QT_TRANSLATE_NOOP("Quantity", "foot-pounds"),
            QT_TRANSLATE_NOOP("Quantity", "a foot-pound"), "Fpe", "ftlb", 0, same, same },
        { "J", QT_TRANSLATE_NOOP("Quantity", "joules"), QT_TRANSLATE_NOOP("Quantity", "a joule"),
            "Joules", "joules", 0, [](double ftlb) { return ftlb * kJoulesPerFootPound; },
            [](double j) { return j / kJoulesPerFootPound; } } },
    { Quantity::Force,
        { "lb", QT_TRANSLATE_NOOP("Quantity", "pounds"), QT_TRANSLATE_NOOP("Quantity", "a pound"),
            "", "", 2, same, same },
        { "N", QT_TRANSLATE_NOOP("Quantity", "newtons"), QT_TRANSLATE_NOOP("Quantity", "a newton"),
            "", "", 2, [](double lb) { return lb * kNewtonsPerPound; },
            [](double n) { return n / kNewtonsPerPound; } } },
    { Quantity::Temperature,
        { "\u00b0F", QT_TRANSLATE_NOOP("Quantity", "degrees F"),
            QT_TRANSLATE_NOOP("Quantity", "a degree F"), "", "", 0, same, same },
        { "\u00b0C", QT_TRANSLATE_NOOP("Quantity", "degrees C"),
            QT_TRANSLATE_NOOP("Quantity", "a degree C"), "", "", 1,
            [](double f) { return (f - 32) / 1.8; }, [](double c) { return (c * 1.8) + 32; } } },
    { Quantity::Altitude,
        { "ft", QT_TRANSLATE_NOOP("Quantity", "feet"), QT_TRANSLATE_NOOP("Quantity", "a foot"), "",
            "", 0, same, same },
        { "m", QT_TRANSLATE_NOOP("Quantity", "metres"), QT_TRANSLATE_NOOP("Quantity", "a metre"),
            "", "", 0, [](double ft) { return ft * kMetresPerFoot; },
            [](double m) { return m / kMetresPerFoot; } } },
    { Quantity::Pressure,
        { "inHg", QT_TRANSLATE_NOOP("Quantity", "inches of mercury"),
            QT_TRANSLATE_NOOP("Quantity", "an inch of mercury"), "", "", 2, same, same },
        { "hPa", QT_TRANSLATE_NOOP("Quantity", "hectopascals"),
            QT_TRANSLATE_NOOP("Quantity", "a hectopascal"), "", "", 1,
            [](double inHg) { return inHg * kHectopascalsPerInchOfMercury; },
            [](double hPa) { return hPa / kHectopascalsPerInchOfMercury; } } },
    { Quantity::Angle,
        { "\u00b0", QT_TRANSLATE_NOOP("Quantity", "degrees"),
            QT_TRANSLATE_NOOP("Quantity", "a degree"), "", "", 1, same, same },
        { "\u00b0", QT_TRANSLATE_NOOP("Quantity", "degrees"),
            QT_TRANSLATE_NOOP("Quantity", "a degree"), "", "", 1, same, same } },
    { Quantity::Percent,
        { "%", QT_TRANSLATE_NOOP("Quantity", "percent"), QT_TRANSLATE_NOOP("Quantity", "a percent"),
            "", "", 0, same, same },
        { "%", QT_TRANSLATE_NOOP("Quantity", "percent"), QT_TRANSLATE_NOOP("Quantity", "a percent"),
            "", "", 0, same, same } },
    { Quantity::Ratio, { "", "", "", "", "", 2, same, same },
        { "", "", "", "", "", 2, same, same } },
};

constexpr bool inOrder()
{
    int index = 0;
    // Row 0 must hold the enumeration's value 0, row 1 the value 1, and so on. With Length and
    // Distance swapped, the check fails at index 1, where it would meet the value 2.
    for (const QuantityUnits &row : kQuantities)
        if (static_cast<int>(row.quantity) != index++)
            return false;
    // Catches a table that stops early, which the loop alone would pass. Ratio has the value 13,
    // so 14 rows are needed. This counts on Ratio being the last enumerator: a quantity added
    // after it would escape the check, so new ones go before it.
    return index == static_cast<int>(Quantity::Ratio) + 1;
}
static_assert(inOrder(), "one row per quantity, in the order of the enumeration");

} // namespace

const Unit &unitOf(Quantity quantity, UnitSystem units)
{
    // The index is not checked at run time; the assertion above vouches for the named enumerators
    // only. The reference is to a constant table, so it stays valid for the whole run.
    const QuantityUnits &row = kQuantities[static_cast<int>(quantity)];
    return units == UnitSystem::Metric ? row.metric : row.imperial;
}

QString unitSymbol(Quantity quantity, UnitSystem units)
{
    // The degree sign and the middle dot take two bytes each in UTF-8; read as Latin-1 they would
    // show as two characters.
    return QString::fromUtf8(unitOf(quantity, units).symbol);
}

QString unitName(Quantity quantity, UnitSystem units, Wording wording)
{
    // The context must be the one the table marks its names with, or no translation is found.
    return worded(wording, "Quantity", unitOf(quantity, units).name);
}

QString unitOne(Quantity quantity, UnitSystem units)
{
    // Gives the table's English words as they stand, without looking up a translation.
    return QString::fromUtf8(unitOf(quantity, units).one);
}

QString unitHeading(Quantity quantity, UnitSystem units)
{
    // Only distance and energy have a heading; for the others the text is empty.
    return QString::fromUtf8(unitOf(quantity, units).heading);
}

QString unitColumn(Quantity quantity, UnitSystem units)
{
    // Empty for quantities without a column name, such as weight and temperature. The names are
    // plain letters, "fps" where the symbol is "ft/s".
    return QString::fromUtf8(unitOf(quantity, units).column);
}

bool isStoredUnits(UnitSystem units)
{
    // Goes with the table's imperial conversions, which change nothing; storing in another system
    // would mean changing both.
    return units == UnitSystem::Imperial;
}

QString unitsFileSuffix(UnitSystem units)
{
    // The stored units add nothing to a file's name, so only metric files are marked.
    return isStoredUnits(units) ? QString() : QStringLiteral("_m");
}

// The value must already be in the given units: 12.7 with two decimals as a metric caliber reads
// "12.70 mm", but an unconverted 0.5 would read "0.50 mm".
QString quantityText(Quantity quantity, double shown, int decimals, UnitSystem units)
{
    // Fixed notation keeps exponents out, and a plain %1 writes a decimal point in every locale.
    const QString number = QStringLiteral("%1").arg(shown, 0, 'f', decimals);
    const QString symbol = unitSymbol(quantity, units);
    // A ratio has no symbol and gets no trailing space. Passing both texts in one call fills both
    // places at once, so the percent symbol is not taken for a place marker.
    return symbol.isEmpty() ? number : QStringLiteral("%1 %2").arg(number, symbol);
}
