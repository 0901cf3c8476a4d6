/*
 * Reads a decimal text as a count of ten-thousandths in one left-to-right pass over blanks, sign,
 * mantissa, exponent and closing blanks, and refuses the text if anything is left over. The digits
 * gather in a long double, which is then scaled by at most three powers of ten and rounded to an
 * integer. An overflow noted at an earlier step survives to the final range check.
 */
#include "literal_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tipplomat::fuzz {

namespace {

long double NearestPowerOfTen(int exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

// The three factor tables of the scaling step: 10^k, 10^(32k) and 10^(512k).
struct PowersOfTen {
    long double units[32];
    long double thirty2s[16];
    long double five12s[10];

    PowersOfTen() {
        for (int k = 0; k < 32; ++k)
            units[k] = NearestPowerOfTen(k);
        for (int k = 0; k < 16; ++k)
            thirty2s[k] = NearestPowerOfTen(32 * k);
        for (int k = 0; k < 10; ++k)
            five12s[k] = NearestPowerOfTen(512 * k);
    }
};

const PowersOfTen &Powers() {
    static const PowersOfTen powers;
    return powers;
}

} // namespace

std::optional<std::int64_t> LiteralParseDecimal4(std::string_view text, char separator) {
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    const auto atDigit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

    while (at(' '))
        ++i;
    bool negative = false;
    if (at('+') || at('-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The masked overflow flag of the accumulation and scaling steps: an overflowed step leaves
    // an infinity, which no later step can turn finite again except the scale-to-zero shortcut.
    bool overflowed = false;
    long double a = 0;
    const auto push = [&](int digit) {
        // Two separate roundings, not one: with a 64-bit significand, 922337203685477.58074 first
        // rounds the product ending in 8070 to 8072, then adding 4 ties up to 8080. A single
        // rounding would stop at 8072 and accept the text.
        a = a * 10;
        a = a + digit;
        overflowed = overflowed || std::isinf(a);
    };

    bool readMantissa = false;
    while (atDigit()) {
        push(text[i++] - '0');
        readMantissa = true;
    }
    long long fractionDigits = 0;
    if (at(separator)) {
        ++i;
        readMantissa = true;
        while (atDigit()) {
            push(text[i++] - '0');
            ++fractionDigits;
        }
    }
    if (!readMantissa)
        return std::nullopt;

    long long exponent = 0;
    if (at('E') || at('e')) {
        ++i;
        bool exponentNegative = false;
        if (at('+') || at('-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // The limit is tested before each digit, so 4999 is read whole, while 5000 stops at 500
        // and its last 0 is refused as a leftover.
        while (atDigit() && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    while (at(' '))
        ++i;
    if (i != text.size())
        return std::nullopt;

    const long long n = exponent - fractionDigits + 4;
    // This bound also keeps the table index valid: m is at most 5119 below, and 5119 / 512 is 9.
    if (n <= -5120) {
        a = 0;
    } else if (n != 0) {
        const long long m = n < 0 ? -n : n;
        const auto apply = [&](long double factor) {
            a = n > 0 ? a * factor : a / factor;
            overflowed = overflowed || std::isinf(a);
        };
        apply(Powers().units[m % 32]);
        if ((m / 32) % 16 != 0)
            apply(Powers().thirty2s[(m / 32) % 16]);
        if (m / 512 != 0)
            apply(Powers().five12s[m / 512]);
    }
    if (negative)
        a = -a;
    const long double rounded = std::nearbyint(a);
    // The upper bound is strict because 2^63 is one past the largest count.
    if (overflowed || !(rounded >= -0x1p63L && rounded < 0x1p63L))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace tipplomat::fuzz
