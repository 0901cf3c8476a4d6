#pragma once

// The extended arithmetic of the calculation core: the x87 80-bit format, one rounding per
// operation, to nearest with ties to even. Each operation checks for the faults that a trapping
// FPU would report and throws before its result is used, so a fault surfaces at the step where
// it happens and the floating-point environment is never touched.

#include "errors.h"

#include <cmath>
#include <limits>

namespace tipplomat {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculation core needs the 80-bit extended format (64-bit significand) for "
              "long double; on this platform its figures would differ");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must have the 15-bit exponent of the x87 extended format");

namespace extended {

// Operands are always finite here (every value comes from a Decimal4 count or a constant), so an
// infinite result can only mean the magnitude left the finite range.
inline Extended CheckFinite(Extended result) {
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

inline Extended Add(Extended a, Extended b) {
    return CheckFinite(a + b);
}
inline Extended Subtract(Extended a, Extended b) {
    return CheckFinite(a - b);
}
inline Extended Multiply(Extended a, Extended b) {
    return CheckFinite(a * b);
}

inline Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckFinite(a / b);
}

} // namespace extended
} // namespace tipplomat
