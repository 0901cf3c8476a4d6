#pragma once

// The extended arithmetic of the calculation core: the x87 80-bit format (a 64-bit significand,
// a 15-bit exponent, subnormals), one rounding per operation, to nearest with ties to even.
//
// The format is emulated in software with MPFR, not taken from the CPU's long double, which is
// that format on x86 only (arm64 has a 128-bit one, armhf plain double). Every operation rounds
// its exact result to 64 bits, then into the format's exponent range, subnormals included, so
// each result is bit for bit the one the x87 unit gives, on every machine.
//
// MPFR keeps its exponent range and its flags per thread. Each operation here sets the range it
// needs and puts back the caller's range and flags before it returns, so neither side can
// disturb the other.
//
// The checked operations in namespace extended throw for the faults that a trapping FPU would
// report, before their result is used, so a fault surfaces at the step where it happens.

#include "errors.h"

#include <cstdint>
// <cstdint> first: mpfr.h declares its intmax_t functions only when it is already included.
#include <mpfr.h>

namespace tipplomat {

class Extended {
public:
    // Zero.
    Extended() noexcept;
    // Exact: 64 bits always fit the significand.
    explicit Extended(std::int64_t value) noexcept;
    explicit Extended(std::uint64_t value) noexcept;

    Extended(const Extended &other) noexcept;
    Extended &operator=(const Extended &other) noexcept;

    // Exactly (negative ? -1 : 1) * significand * 2^exponent when the format holds that value;
    // otherwise rounded as an operation's result would be (to infinity past the largest value).
    static Extended FromParts(bool negative, std::uint64_t significand, int exponent);

    // The value nearest to a decimal number written in C syntax ("7.8", "1e4608"), ties to even.
    static Extended NearestTo(const char *decimal);

    // The inverse of FromParts for finite values, normalised: the significand has its top bit
    // set unless the value is zero (then significand and exponent are 0).
    struct Parts {
        bool negative;
        std::uint64_t significand;
        int exponent;
    };
    Parts ToParts() const;

    bool IsInfinite() const;
    bool IsNaN() const;
    bool IsNegative() const; // the sign bit, so also true for -0

    // Rounded once, with IEEE results at the edges (an infinity on overflow, a NaN for 0 / 0);
    // the checked operations below turn those into faults.
    friend Extended operator+(const Extended &a, const Extended &b);
    friend Extended operator-(const Extended &a, const Extended &b);
    friend Extended operator*(const Extended &a, const Extended &b);
    friend Extended operator/(const Extended &a, const Extended &b);
    friend Extended operator-(const Extended &a); // exact

    // Numeric comparisons: -0 == +0, and a NaN compares unequal to everything.
    friend bool operator==(const Extended &a, const Extended &b);
    friend bool operator!=(const Extended &a, const Extended &b);
    friend bool operator<(const Extended &a, const Extended &b);
    friend bool operator<=(const Extended &a, const Extended &b);
    friend bool operator>(const Extended &a, const Extended &b);
    friend bool operator>=(const Extended &a, const Extended &b);

    // The nearest integer, a tie to the even one (2.5 -> 2, -3.5 -> -4).
    Extended Rint() const;
    // The integer part, toward zero (-2.7 -> -2).
    Extended Trunc() const;
    // The value as an integer. Raises EInvalidOp unless it is an integer in the int64 range.
    std::int64_t ToInt64() const;

private:
    // The significand lives inside the object (MPFR's custom allocation), so a value costs no
    // heap allocation; limbs are 64 bits on 64-bit CPUs and 32 bits on 32-bit ones.
    static constexpr int kPrecision = 64;
    static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    void CopyFrom(const Extended &other) noexcept;
    mpfr_ptr Get() { return &value_; }
    mpfr_srcptr Get() const { return &value_; }

    mp_limb_t limbs_[kLimbs];
    __mpfr_struct value_;
};

namespace extended {

// Operands are always finite here (every value comes from a Decimal4 count or a constant), so an
// infinite result can only mean the magnitude left the finite range.
Extended Add(const Extended &a, const Extended &b);
Extended Subtract(const Extended &a, const Extended &b);
Extended Multiply(const Extended &a, const Extended &b);
// Raises EZeroDivide for x / 0, and EInvalidOp for 0 / 0.
Extended Divide(const Extended &a, const Extended &b);

} // namespace extended
} // namespace tipplomat
