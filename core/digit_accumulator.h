#pragma once

#include "extended.h"

#include <cstdint>

namespace tipplomat {

// The digit accumulator of ParseDecimal4: a := a * 10 + digit, each step rounded to extended.
// While the digits form an integer below 2^64 the extended value would be that integer exactly,
// so it is kept in a uint64_t until then (the common case, and much cheaper: ParseDecimal4 then
// counts in integer arithmetic); the first digit that would reach 2^64 moves it to extended
// arithmetic, from the same exact value, for good.
class DigitAccumulator {
public:
    void Push(unsigned digit) {
        if (!inExtended_) {
            std::uint64_t next;
            if (!__builtin_mul_overflow(exact_, std::uint64_t{10}, &next) &&
                !__builtin_add_overflow(next, std::uint64_t{digit}, &next)) {
                exact_ = next;
                return;
            }
            inExtended_ = true;
            value_ = Extended(exact_);
        }
        // Two separately rounded operations, in this order.
        value_ = value_ * Extended(std::uint64_t{10});
        value_ = value_ + Extended(std::uint64_t{digit});
        if (value_.IsInfinite())
            overflowed_ = true;
    }

    // True while the digits are held exactly in Exact().
    bool IsExact() const { return !inExtended_; }
    std::uint64_t Exact() const { return exact_; }
    Extended Value() const { return inExtended_ ? value_ : Extended(exact_); }
    bool Overflowed() const { return overflowed_; }

private:
    std::uint64_t exact_ = 0;
    Extended value_;
    bool inExtended_ = false;
    bool overflowed_ = false;
};

} // namespace tipplomat
