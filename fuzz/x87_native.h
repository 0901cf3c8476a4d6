#pragma once

// The x87 unit as a test oracle for Extended: conversions between Extended and the native long
// double of x86, where that type is the very format Extended emulates, and bit-for-bit
// comparison of their results. Only for x86 builds of tests and fuzz targets.

#include "extended.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace tipplomat::x87 {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 oracle needs long double to be the x87 extended format");

// Exact for every finite value and the infinities.
inline Extended FromNative(long double x) {
    const bool negative = std::signbit(x);
    if (std::isinf(x))
        return Extended::FromParts(negative, 1, 20000); // past the range: an infinity
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent); // in [0.5, 1) or 0
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return Extended::FromParts(negative, significand, significand == 0 ? 0 : exponent - 64);
}

// Exact for every finite value of Extended.
inline long double ToNative(const Extended &x) {
    const Extended::Parts parts = x.ToParts();
    const long double magnitude =
        x.IsInfinite() ? std::numeric_limits<long double>::infinity()
                       : std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
}

// True when both are the same NaN class, infinity or number, sign of zero included.
inline bool SameValue(const Extended &x, long double native) {
    if (std::isnan(native))
        return x.IsNaN();
    if (x.IsNaN() || x.IsInfinite() != static_cast<bool>(std::isinf(native)) ||
        x.IsNegative() != static_cast<bool>(std::signbit(native)))
        return false;
    return std::isinf(native) || ToNative(x) == native;
}

inline std::string Describe(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

inline std::string Describe(const Extended &x) {
    if (x.IsNaN())
        return "nan";
    return Describe(ToNative(x));
}

} // namespace tipplomat::x87
