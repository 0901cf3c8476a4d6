#include "extended.h"

#include <cstring>

namespace tipplomat {

namespace {

// The x87 extended range in MPFR's convention of a significand in [0.5, 1): the largest finite
// value is (1 - 2^-64) * 2^16384, the smallest subnormal 2^-16445 = 0.5 * 2^-16444.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// Sets the x87 range for the lifetime of the object and then restores the thread's range and
// flags as they were, also when the operation throws.
class X87Range {
public:
    X87Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
    }
    ~X87Range() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    X87Range(const X87Range &) = delete;
    X87Range &operator=(const X87Range &) = delete;

private:
    const mpfr_exp_t emin_;
    const mpfr_exp_t emax_;
    const mpfr_flags_t flags_;
};

// Brings a result that MPFR rounded to 64 bits (with the ternary value that rounding returned)
// into the x87 range: to infinity past the largest value, and rounded once more to the
// subnormal grid below the smallest normal one. The ternary value lets MPFR avoid rounding a
// tie twice, so the result is the exact value rounded once, as the x87 unit rounds it.
void FitToFormat(mpfr_ptr x, int ternary) {
    ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
}

} // namespace

Extended::Extended() noexcept {
    mpfr_custom_init_set(Get(), MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

// Exact conversions raise no flag and need no range: 64 bits fit, far inside the exponents.
Extended::Extended(std::int64_t value) noexcept : Extended() {
    mpfr_set_sj(Get(), value, MPFR_RNDN);
}

Extended::Extended(std::uint64_t value) noexcept : Extended() {
    mpfr_set_uj(Get(), value, MPFR_RNDN);
}

Extended::Extended(const Extended &other) noexcept {
    CopyFrom(other);
}

Extended &Extended::operator=(const Extended &other) noexcept {
    if (this != &other)
        CopyFrom(other);
    return *this;
}

// A bit copy into this object's own limbs: exact, and unlike mpfr_set it raises no flag, not
// even for a NaN.
void Extended::CopyFrom(const Extended &other) noexcept {
    std::memcpy(limbs_, other.limbs_, sizeof limbs_);
    const int kind = mpfr_custom_get_kind(other.Get());
    // The exponent only means something for a regular number; MPFR ignores it otherwise.
    const mpfr_exp_t exponent =
        (kind == MPFR_REGULAR_KIND || kind == -MPFR_REGULAR_KIND) ? mpfr_get_exp(other.Get()) : 0;
    mpfr_custom_init_set(Get(), kind, exponent, kPrecision, limbs_);
}

Extended Extended::FromParts(bool negative, std::uint64_t significand, int exponent) {
    Extended result;
    X87Range range;
    int ternary = mpfr_set_uj_2exp(result.Get(), significand, exponent, MPFR_RNDN);
    if (negative) {
        mpfr_neg(result.Get(), result.Get(), MPFR_RNDN);
        ternary = -ternary;
    }
    FitToFormat(result.Get(), ternary);
    return result;
}

Extended Extended::NearestTo(const char *decimal) {
    Extended result;
    X87Range range;
    FitToFormat(result.Get(), mpfr_strtofr(result.Get(), decimal, nullptr, 10, MPFR_RNDN));
    return result;
}

Extended::Parts Extended::ToParts() const {
    Parts parts{IsNegative(), 0, 0};
    if (mpfr_zero_p(Get()) || !mpfr_number_p(Get()))
        return parts;
    X87Range range;
    // Move the binary point behind the last significand bit; exact, since 64 bits fit.
    Extended integer = *this;
    mpfr_abs(integer.Get(), integer.Get(), MPFR_RNDN);
    mpfr_set_exp(integer.Get(), kPrecision);
    parts.significand = mpfr_get_uj(integer.Get(), MPFR_RNDN);
    parts.exponent = static_cast<int>(mpfr_get_exp(Get()) - kPrecision);
    return parts;
}

bool Extended::IsInfinite() const {
    return mpfr_inf_p(Get()) != 0;
}

bool Extended::IsNaN() const {
    return mpfr_nan_p(Get()) != 0;
}

bool Extended::IsNegative() const {
    return mpfr_signbit(Get()) != 0;
}

// One rounding to 64 bits, then into the format's range.
#define TIPPLOMAT_EXTENDED_OPERATOR(symbol, operation)                                             \
    Extended operator symbol(const Extended &a, const Extended &b) {                               \
        Extended result;                                                                           \
        X87Range range;                                                                            \
        FitToFormat(result.Get(), operation(result.Get(), a.Get(), b.Get(), MPFR_RNDN));           \
        return result;                                                                             \
    }
TIPPLOMAT_EXTENDED_OPERATOR(+, mpfr_add)
TIPPLOMAT_EXTENDED_OPERATOR(-, mpfr_sub)
TIPPLOMAT_EXTENDED_OPERATOR(*, mpfr_mul)
TIPPLOMAT_EXTENDED_OPERATOR(/, mpfr_div)
#undef TIPPLOMAT_EXTENDED_OPERATOR

Extended operator-(const Extended &a) {
    Extended result = a;
    X87Range range; // exact, but a NaN would raise MPFR's NaN flag
    mpfr_neg(result.Get(), result.Get(), MPFR_RNDN);
    return result;
}

bool operator==(const Extended &a, const Extended &b) {
    return mpfr_equal_p(a.Get(), b.Get()) != 0;
}
bool operator!=(const Extended &a, const Extended &b) {
    return mpfr_lessgreater_p(a.Get(), b.Get()) != 0 || mpfr_unordered_p(a.Get(), b.Get()) != 0;
}
bool operator<(const Extended &a, const Extended &b) {
    return mpfr_less_p(a.Get(), b.Get()) != 0;
}
bool operator<=(const Extended &a, const Extended &b) {
    return mpfr_lessequal_p(a.Get(), b.Get()) != 0;
}
bool operator>(const Extended &a, const Extended &b) {
    return mpfr_greater_p(a.Get(), b.Get()) != 0;
}
bool operator>=(const Extended &a, const Extended &b) {
    return mpfr_greaterequal_p(a.Get(), b.Get()) != 0;
}

Extended Extended::Rint() const {
    Extended result;
    X87Range range;
    // An integer nearest to a 64-bit value needs at most 64 bits, so this never rounds twice.
    mpfr_rint(result.Get(), Get(), MPFR_RNDN);
    return result;
}

Extended Extended::Trunc() const {
    Extended result;
    X87Range range;
    mpfr_trunc(result.Get(), Get());
    return result;
}

std::int64_t Extended::ToInt64() const {
    X87Range range;
    if (!mpfr_integer_p(Get()) || !mpfr_fits_intmax_p(Get(), MPFR_RNDN))
        throw EInvalidOp();
    return static_cast<std::int64_t>(mpfr_get_sj(Get(), MPFR_RNDN));
}

namespace extended {

namespace {

Extended CheckFinite(Extended result) {
    if (result.IsInfinite())
        throw EOverflow();
    return result;
}

} // namespace

Extended Add(const Extended &a, const Extended &b) {
    return CheckFinite(a + b);
}

Extended Subtract(const Extended &a, const Extended &b) {
    return CheckFinite(a - b);
}

Extended Multiply(const Extended &a, const Extended &b) {
    return CheckFinite(a * b);
}

Extended Divide(const Extended &a, const Extended &b) {
    static const Extended zero;
    if (b == zero) {
        if (a == zero)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckFinite(a / b);
}

} // namespace extended
} // namespace tipplomat
