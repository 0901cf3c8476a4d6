#include "decimal4.h"

#include "digit_accumulator.h"
#include "extended_constants.h"


namespace tipplomat {

namespace {

constexpr std::uint64_t kExactPow10[20] = {1ULL,
                                           10ULL,
                                           100ULL,
                                           1000ULL,
                                           10000ULL,
                                           100000ULL,
                                           1000000ULL,
                                           10000000ULL,
                                           100000000ULL,
                                           1000000000ULL,
                                           10000000000ULL,
                                           100000000000ULL,
                                           1000000000000ULL,
                                           10000000000000ULL,
                                           100000000000000ULL,
                                           1000000000000000ULL,
                                           10000000000000000ULL,
                                           100000000000000000ULL,
                                           1000000000000000000ULL,
                                           10000000000000000000ULL};

// -2^63 and 2^63, the ends of the count range (2^63 itself lies outside).
const Extended &MinusTwoTo63() {
    static const Extended value = Extended::FromParts(true, 1, 63);
    return value;
}
const Extended &TwoTo63() {
    static const Extended value = Extended::FromParts(false, 1, 63);
    return value;
}

// Texts with so many fraction digits scale to less than the smallest extended denormal.
constexpr std::int64_t kScaleToZero = -5120;
// Exponent digits stop being read once the exponent has reached this value.
constexpr std::int64_t kExponentCap = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// a * 10^scale in up to three correctly rounded steps (units, then 32s, then 512s of the
// exponent), or a / 10^-scale for a negative scale. A product that leaves the finite range is
// infinite, and stays so through the later steps: RoundToCount refuses it like any value outside
// the count range.
Extended Scale(Extended a, std::int64_t scale) {
    if (scale == 0)
        return a;
    if (scale <= kScaleToZero)
        return Extended();
    const int m = static_cast<int>(scale < 0 ? -scale : scale);
    // A factor of 10^0 is exactly 1 and would leave a unchanged, so its step is skipped.
    for (const int n : {m % 32, 32 * ((m / 32) % 16), 512 * (m / 512)}) {
        if (n == 0)
            continue;
        const Extended &factor = constants::PowerOfTen(n);
        a = scale > 0 ? a * factor : a / factor;
    }
    return a;
}

// Count of a text whose digits form an exact integer below 2^64 and whose scale is a small
// non-negative power of ten: no rounding happens, so integer arithmetic gives the same count as
// the extended steps. Returns false when the product does not fit (the caller then takes the
// general path, which also reports out-of-range counts).
bool ExactCount(std::uint64_t digits, std::int64_t scale, bool negative, std::int64_t &count) {
    if (scale < 0 || scale >= 20)
        return false;
    std::uint64_t magnitude;
    if (__builtin_mul_overflow(digits, kExactPow10[scale], &magnitude))
        return false;
    constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63; // |INT64_MIN|
    if (magnitude > (negative ? kMinMagnitude : kMinMagnitude - 1))
        return false;
    count =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// Rounds to the nearest integer, ties to even, and checks the signed 64-bit range.
bool RoundToCount(const Extended &value, std::int64_t &count) {
    const Extended rounded = value.Rint();
    if (!(rounded >= MinusTwoTo63() && rounded < TwoTo63()))
        return false;
    count = rounded.ToInt64();
    return true;
}

} // namespace

Decimal4 ParseDecimal4(std::string_view text, char separator) {
    const std::size_t end = text.size();
    std::size_t i = 0;

    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    DigitAccumulator digits;
    bool readMantissa = false;
    while (i < end && IsDigit(text[i])) {
        digits.Push(static_cast<unsigned>(text[i] - '0'));
        readMantissa = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (i < end && text[i] == separator) {
        readMantissa = true;
        ++i;
        while (i < end && IsDigit(text[i])) {
            digits.Push(static_cast<unsigned>(text[i] - '0'));
            ++fractionDigits;
            ++i;
        }
    }
    if (!readMantissa)
        throw EConvertError(text);

    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < end && IsDigit(text[i]) && exponent < kExponentCap) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        throw EConvertError(text);

    const std::int64_t scale = exponent - fractionDigits + 4;
    std::int64_t count;
    if (digits.IsExact() && ExactCount(digits.Exact(), scale, negative, count))
        return Decimal4{count};

    // An accumulator that overflowed is refused even where the scale would bring it back to zero.
    Extended a = Scale(digits.Value(), scale);
    if (negative)
        a = -a;
    if (digits.Overflowed() || !RoundToCount(a, count))
        throw EConvertError(text);
    return Decimal4{count};
}

std::string FormatDecimal4(Decimal4 value, char separator) {
    if (value.count == 0)
        return "0";
    char buffer[24];
    char *const end = buffer + sizeof buffer;
    char *p = end;

    const bool negative = value.count < 0;
    // Unsigned negation, so that -2^63 has the magnitude 2^63.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.count)
                                             : static_cast<std::uint64_t>(value.count);
    std::uint64_t integer = magnitude / 10000;
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);

    if (fraction != 0) {
        int width = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        for (; width > 0; --width) {
            *--p = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--p = separator;
    }
    do {
        *--p = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    if (negative)
        *--p = '-';
    return std::string(p, end);
}

Decimal4 RoundToDecimal4(const Extended &value) {
    std::int64_t count;
    if (!RoundToCount(value, count))
        throw EInvalidOp();
    return Decimal4{count};
}

// ToInt64 raises EInvalidOp for every integer outside the signed 64-bit range, infinities and
// NaN included, which is exactly the range check that truncation needs.
std::int64_t Truncate(const Extended &value) {
    return value.Trunc().ToInt64();
}

} // namespace tipplomat
