#include "fixedpoint.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace {

constexpr int kFractionBits = 52;
constexpr int kExponentBias = 1075; // the IEEE bias plus the fraction's bits
constexpr std::uint64_t kMaxMagnitude = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kPowersOfTen[] = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull,
    1000000ull, 10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
    1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull,
    10000000000000000ull, 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull };
constexpr int kMaxDecimals = int(std::size(kPowersOfTen)) - 1;
// Sign, 20 digits of a 64-bit integer, the point and the decimals, and room
// to pad the usual fields in place.
constexpr int kBufferSize = 2 + 20 + kMaxDecimals + 24;

// |value| * 10^decimals rounded to a whole number, ties away from zero, worked
// out in integers on the exact binary value: |value| = significand * 2^exponent.
// None when it does not fit in 64 bits (or value is not finite); QString::arg
// writes those.
std::optional<std::uint64_t> scaledMagnitude(double value, int decimals)
{
    if (decimals < 0 || decimals > kMaxDecimals)
        return std::nullopt;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = int((bits >> kFractionBits) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t(1) << kFractionBits) - 1);
    if (biasedExponent == 0x7ff)
        return std::nullopt;
    if (significand == 0 && biasedExponent == 0)
        return 0;
    int exponent = 1 - kExponentBias; // a subnormal's
    if (biasedExponent != 0) {
        significand |= std::uint64_t(1) << kFractionBits;
        exponent = biasedExponent - kExponentBias;
    }
    // Trailing zero bits go into the exponent, so that more values fit.
    const int zeros = __builtin_ctzll(significand);
    significand >>= zeros;
    exponent += zeros;

    const std::uint64_t power = kPowersOfTen[decimals];
    if (significand > kMaxMagnitude / power)
        return std::nullopt;
    const std::uint64_t scaled = significand * power;
    if (exponent >= 0) {
        if (exponent >= 64 || scaled > (kMaxMagnitude >> exponent))
            return std::nullopt;
        return scaled << exponent;
    }
    const int shift = -exponent;
    if (shift > 64)
        return 0; // scaled < 2^64 <= 2^(shift - 1), less than a half
    if (shift == 64)
        return scaled >> 63; // 1 from a half up
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    const std::uint64_t fraction = scaled & (half + (half - 1));
    return (scaled >> shift) + (fraction >= half ? 1 : 0);
}

// Writes the number backwards so that it ends at end; returns its first byte.
char *writeBackwards(char *end, std::uint64_t magnitude, int decimals, bool negative)
{
    char *first = end;
    for (int k = 0; k < decimals; ++k) {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (decimals > 0)
        *--first = '.';
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--first = '-';
    return first;
}

// Appends the text that ends at the end of buffer, padded to width; a negative
// width aligns it to the left, as in QString::arg.
void appendPadded(QByteArray &out, const char *buffer, char *first, int width)
{
    const char *const end = buffer + kBufferSize;
    const qsizetype padding = std::abs(width) - (end - first);
    if (width > 0 && padding > 0 && padding <= first - buffer) {
        // Most fields: padded in place and appended at once.
        first -= padding;
        std::memset(first, ' ', size_t(padding));
    } else if (width > 0 && padding > 0) {
        out.append(padding, ' ');
    }
    out.append(first, end - first);
    if (width < 0 && padding > 0)
        out.append(padding, ' ');
}

} // namespace

void appendFixed(QByteArray &out, double value, int decimals, int width)
{
    const std::optional<std::uint64_t> magnitude = scaledMagnitude(value, decimals);
    if (!magnitude) {
        out += QStringLiteral("%1").arg(value, width, 'f', decimals).toLatin1();
        return;
    }
    char buffer[kBufferSize];
    appendPadded(
        out, buffer, writeBackwards(buffer + kBufferSize, *magnitude, decimals, value < 0), width);
}

void appendInteger(QByteArray &out, int value, int width)
{
    // Through an unsigned magnitude, which holds the lowest int's too.
    const std::uint64_t magnitude
        = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    char buffer[kBufferSize];
    appendPadded(out, buffer, writeBackwards(buffer + kBufferSize, magnitude, 0, value < 0), width);
}

QString fixedText(double value, int decimals)
{
    QByteArray out;
    appendFixed(out, value, decimals);
    return QString::fromLatin1(out);
}
