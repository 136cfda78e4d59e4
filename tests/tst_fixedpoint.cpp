/*
 * Checks that appendFixed() and appendInteger() write byte for byte what QString::arg() writes for
 * the same value, width and decimals. A table of hand-picked values ties both to literal text;
 * after that, random values from several families are compared with QString::arg() alone. A family
 * is a function that draws one double, and it is told the number of decimals so that it can aim at
 * the places where rounding to that many decimals changes its result. The generators are seeded
 * from the row's name or from the width, so a run draws the same values again.
 */
#include "fixedpoint.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Starts from an empty array, so what comes back is exactly what appendFixed() added.
QByteArray fixed(double value, int decimals, int width)
{
    QByteArray out;
    appendFixed(out, value, decimals, width);
    return out;
}

QByteArray integer(int value, int width)
{
    QByteArray out;
    appendInteger(out, value, width);
    return out;
}

// Copies the bits instead of casting a pointer, which the language's aliasing rules would leave
// undefined. The bits are laid out as sign, 11 exponent bits, 52 fraction bits.
double fromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr std::uint64_t kFractionMask = (std::uint64_t(1) << 52) - 1;
constexpr int kBias = 1023;

using Random = std::mt19937_64;
// Draws one value of a family.
using Family = double (*)(Random &, int decimals);

double withRandomSign(Random &random, double value)
{
    return random() & 1 ? -value : value;
}

// A random fraction and a binary exponent drawn evenly from [low, high].
double randomBinary(Random &random, int low, int high)
{
    // The biased exponent has to stay within 1 to 2046 to give a normal number. The callers'
    // exponents run from -70 to 997, so 953 to 2020 is stored. The sign bit is left at 0 here and
    // drawn afterwards by withRandomSign().
    const int exponent = std::uniform_int_distribution<int>(low, high)(random);
    return withRandomSign(
        random, fromBits((std::uint64_t(exponent + kBias) << 52) | (random() & kFractionMask)));
}

// The rows' families of values, each aimed at one way the rounding could go wrong.
double acrossMagnitudes(Random &random, int)
{
    return randomBinary(random, -70, 70); // about 1e-21 to 1e21
}

// The double nearest a decimal tie, (k + 1/2) / 10^decimals, and up to two
// steps either side of it, for k of 1 to 12 digits.
double nearTies(Random &random, int decimals)
{
    const int digits = std::uniform_int_distribution<int>(1, 12)(random);
    // k may be 0 and has at most the drawn number of digits. With k = 12 and two decimals the
    // value is 12.5 / 100 = 0.125.
    const double k
        = std::floor(std::uniform_real_distribution<double>(0, std::pow(10.0, digits))(random));
    double value = (k + 0.5) / std::pow(10.0, decimals);
    const int steps = std::uniform_int_distribution<int>(-2, 2)(random);
    // Most decimal ties have no exact double, so the nearest one already lies a little above or
    // below. Stepping through its neighbours puts values on both sides of the tie. The value is
    // still positive here, so stepping towards 0 makes it smaller.
    for (int s = 0; s < std::abs(steps); ++s)
        value = std::nextafter(value, steps < 0 ? 0.0 : 1e300);
    return withRandomSign(random, value);
}

// Exact ties: an odd multiple of 2^-(decimals + 1) times 10^decimals ends in
// exactly one half (0.125 at two decimals, 2.5 at none).
double exactTies(Random &random, int decimals)
{
    const int bits = std::uniform_int_distribution<int>(1, 50)(random);
    // bits is at least 1, which keeps the shift at 63 or less; a shift by 64 would be undefined.
    // The result has at most 51 bits, so the conversion to double below is exact and the tie stays
    // a true tie. With one bit and two decimals, odd is 1 or 3, giving 0.125 or 0.375.
    const std::uint64_t odd = ((random() >> (64 - bits)) << 1) | 1;
    return withRandomSign(random, std::ldexp(double(odd), -(decimals + 1)));
}

// Below zero but within half a unit of the last decimal, the half itself included.
double negativeToZero(Random &random, int decimals)
{
    const double half = 0.5 / std::pow(10.0, decimals);
    if (random() % 16 == 0)
        return -half;
    // The power of two spreads the values over many magnitudes; the uniform draw alone would
    // rarely come close to zero.
    return -std::uniform_real_distribution<double>(0, half)(random)
        * std::pow(2.0, -int(random() % 64));
}

// Zero (of either sign) now and then.
double subnormal(Random &random, int)
{
    if (random() % 64 == 0)
        return withRandomSign(random, 0.0);
    // With the exponent bits all 0, the fraction alone makes a subnormal number.
    return withRandomSign(random, fromBits(random() & kFractionMask));
}

// Up to 1e300: far too wide for 64 bits.
double huge(Random &random, int)
{
    return randomBinary(random, 60, 997);
}

// Around 2^64 / 10^decimals, where the scaled value stops fitting in 64 bits.
double edgeOf64Bits(Random &random, int decimals)
{
    // At no decimals the edge is 64; at three it is log2(2^64 / 1000) = 54.03, cut to 54, so the
    // exponents run from 42 to 56 and fall on both sides of the limit.
    const int edge = int(std::log2(std::pow(2.0, 64) / std::pow(10.0, decimals)));
    return randomBinary(random, edge - 12, edge + 2);
}

} // namespace

class TestFixedPoint : public QObject {
    Q_OBJECT

private slots:
    void knownValues_data();
    void knownValues();
    void equalsArg_data();
    void equalsArg();
    void integersEqualArg_data();
    void integersEqualArg();
};

void TestFixedPoint::knownValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("tie at two decimals rounds up") << 0.125 << 2 << 0 << QByteArray("0.13");
    QTest::newRow("negative tie rounds away from zero") << -0.125 << 2 << 0 << QByteArray("-0.13");
    QTest::newRow("tie at no decimals") << 2.5 << 0 << 0 << QByteArray("3");
    QTest::newRow("negative tie at no decimals") << -2.5 << 0 << 0 << QByteArray("-3");
    // The text follows the double that is stored, not the decimal typed: 2.675 is stored as
    // 2.67499999..., so it rounds down.
    QTest::newRow("2.675 lies below its tie") << 2.675 << 2 << 0 << QByteArray("2.67");
    QTest::newRow("0.0005 lies above its tie") << 0.0005 << 3 << 0 << QByteArray("0.001");
    QTest::newRow("-0.05 lies beyond its tie") << -0.05 << 1 << 0 << QByteArray("-0.1");
    // The sign belongs to a value below zero, even when all its digits round to 0. Negative zero
    // is not below zero and is written without one.
    QTest::newRow("negative to zero keeps its sign") << -0.04 << 0 << 0 << QByteArray("-0");
    QTest::newRow("negative to zero in a field") << -0.04 << 1 << 10 << QByteArray("      -0.0");
    QTest::newRow("tiny negative") << -1e-300 << 3 << 0 << QByteArray("-0.000");
    QTest::newRow("negative zero has no sign") << -0.0 << 1 << 0 << QByteArray("0.0");
    QTest::newRow("zero in a field") << 0.0 << 3 << 10 << QByteArray("     0.000");
    QTest::newRow("smallest subnormal") << 5e-324 << 0 << 0 << QByteArray("0");
    QTest::newRow("wider than its field, not cut")
        << 12345.678 << 3 << 5 << QByteArray("12345.678");
    QTest::newRow("negative width aligns left") << 1.5 << 1 << -10 << QByteArray("1.5       ");
    // (2^53 - 1) * 2^11 = 2^64 - 2048, the last double before the value itself needs more than 64
    // bits. Three decimals ask for a scaled value a thousand times larger.
    QTest::newRow("largest double below 2^64") << std::ldexp(double((std::uint64_t(1) << 53) - 1),
        11) << 3 << 0 << QByteArray("18446744073709549568.000");
    QTest::newRow("2^64") << std::ldexp(1.0, 64) << 0 << 0 << QByteArray("18446744073709551616");
    QTest::newRow("1e21") << 1e21 << 1 << 0 << QByteArray("1000000000000000000000.0");
    QTest::newRow("1e300 in all its digits")
        << 1e300 << 0 << 10
        << QByteArray("10000000000000000525047602552044202487044685811081591549158541155118024579"
                      "88908195786371375080447864043704443832883878176942523235360430575644792184"
                      "78670698284838720092657580373783023379478809005936895323497079994508111903"
                      "89676408800746527427801424945792587888200568428381156694721963868654594005"
                      "40160");
    QTest::newRow("not a number") << nan << 1 << 0 << QByteArray("nan");
    QTest::newRow("negative not a number") << -nan << 1 << 0 << QByteArray("nan");
    QTest::newRow("infinity in a field") << inf << 3 << 10 << QByteArray("       inf");
    QTest::newRow("negative infinity") << -inf << 0 << 0 << QByteArray("-inf");
}

void TestFixedPoint::knownValues()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QByteArray, text);
    QCOMPARE(fixed(value, decimals, width), text);
    // Holds QString::arg() to the same literal, so a wrong expectation in the table cannot pass as
    // a rule of appendFixed().
    QCOMPARE(QStringLiteral("%1").arg(value, width, 'f', decimals).toLatin1(), text);
}

void TestFixedPoint::equalsArg_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    // The counts add up to 322000 values for each format, so the ten formats make 3.22 million
    // comparisons. A larger count is multiplied by ten in running time.
    const struct {
        const char *name;
        Family family;
        int count; // per decimal count and width
    } families[] = {
        { "across magnitudes", acrossMagnitudes, 100000 },
        { "near ties", nearTies, 100000 },
        { "exact ties", exactTies, 50000 },
        { "negative to zero", negativeToZero, 30000 },
        { "subnormal", subnormal, 10000 },
        { "edge of 64 bits", edgeOf64Bits, 30000 },
        { "huge", huge, 2000 },
    };
    // The pane's fields are 10 wide; the files and the sweep's shot labels have
    // no width and up to 6 decimals.
    const struct {
        int decimals;
        int width;
    } formats[] = { { 0, 10 }, { 1, 10 }, { 3, 10 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 },
        { 4, 0 }, { 5, 0 }, { 6, 0 } };
    for (const auto &family : families)
        for (const auto &format : formats)
            QTest::addRow("%s, %d decimals, width %d", family.name, format.decimals, format.width)
                << family.family << family.count << format.decimals << format.width;
}

void TestFixedPoint::equalsArg()
{
    QFETCH(Family, family);
    QFETCH(int, count);
    QFETCH(int, decimals);
    QFETCH(int, width);
    // Seeded by the row, so a failure repeats.
    Random random(qHash(QByteArray(QTest::currentDataTag())));
    for (int n = 0; n < count; ++n) {
        const double value = family(random, decimals);
        const QByteArray expected
            = QStringLiteral("%1").arg(value, width, 'f', decimals).toLatin1();
        const QByteArray actual = fixed(value, decimals, width);
        // Compared by hand so that the message can give the value with 17 significant digits,
        // enough to identify the double. The two texts go into a single arg() call, which fills
        // both places in one pass. The first difference ends the row.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("%1 (%2 decimals): '%3', QString::arg gives '%4'")
                                 .arg(value, 0, 'g', 17)
                                 .arg(decimals)
                                 .arg(QString::fromLatin1(actual), QString::fromLatin1(expected))));
    }
}

void TestFixedPoint::integersEqualArg_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("no width") << 0;
    QTest::newRow("width 10") << 10;
}

void TestFixedPoint::integersEqualArg()
{
    QFETCH(int, width);
    // The pairs 9 and 10, and 999999999 and 1000000000, lie where the number of digits grows. The
    // smallest int has no positive counterpart in an int, so code that simply negates it would
    // overflow.
    QList<int> values { 0, -1, 1, 9, 10, 395, 999999999, 1000000000,
        std::numeric_limits<int>::max(), std::numeric_limits<int>::min() };
    Random random(width);
    // Evenly drawn ints nearly all have nine or ten digits. Dividing by 2^0 to 2^30 brings in the
    // short ones as well. The shift stops at 30 because 2^31 does not fit an int.
    for (int n = 0; n < 100000; ++n)
        values.append(std::uniform_int_distribution<int>(
                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max())(random)
            / (1 << (random() % 31)));
    for (int value : values)
        QCOMPARE(integer(value, width), QStringLiteral("%1").arg(value, width).toLatin1());
}

QTEST_GUILESS_MAIN(TestFixedPoint)
#include "tst_fixedpoint.moc"
