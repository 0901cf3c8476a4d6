// Extended on its own, the same on every CPU: exact construction, the format's edges (largest
// value, subnormals, overflow), rounding ties to even, the integer conversions, comparisons, and
// the isolation of MPFR's per-thread exponent range and flags.

#include "decimal4.h"
#include "error_matchers.h"
#include "extended.h"
#include "extended_constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace tipplomat {

// GoogleTest finds this printer by argument-dependent lookup, so it stays in tipplomat itself:
// that lookup would not search the unnamed namespace below. For an infinity only the sign of the
// parts is used.
void PrintTo(const Extended &x, std::ostream *out) {
    const Extended::Parts parts = x.ToParts();
    if (x.IsNaN())
        *out << "nan";
    else if (x.IsInfinite())
        *out << (parts.negative ? "-inf" : "inf");
    else
        *out << (parts.negative ? "-" : "") << parts.significand << "*2^" << parts.exponent;
}

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

// The value is significand * 2^exponent with no need to normalise, so Parts(false, 7, -1) is 3.5.
Extended Parts(bool negative, std::uint64_t significand, int exponent) {
    return Extended::FromParts(negative, significand, exponent);
}

// The format's landmarks.
const Extended kLargest = Parts(false, kAllOnes, 16384 - 64);
// 2^63 * 2^(-16382 - 63) = 2^-16382, the least value that still has a full 64-bit significand.
const Extended kSmallestNormal = Parts(false, kTopBit, -16382 - 63);
// One unit of the subnormal grid: subnormal values are whole multiples of it, and the tests below
// count in these units.
const Extended kSmallestSubnormal = Parts(false, 1, -16445);
const Extended kHalf = Parts(false, 1, -1);

// Expects the normalised form: bit 63 of the significand set, or 0 with exponent 0 for zero. Each
// finite magnitude then has one spelling, and comparing the parts compares the exact value.
void ExpectParts(const Extended &x, bool negative, std::uint64_t significand, int exponent) {
    const Extended::Parts parts = x.ToParts();
    EXPECT_EQ(parts.negative, negative);
    EXPECT_EQ(parts.significand, significand);
    EXPECT_EQ(parts.exponent, exponent);
}

// 2^63 - 1 has only 63 significant bits, so normalising shifts it left once and gives exponent -1.
// Likewise -3 becomes (3 * 2^62) * 2^-62. The way back through ToInt64 must be exact at both ends
// of the signed range.
TEST(Extended, HoldsEvery64BitIntegerExactly) {
    ExpectParts(Extended(kMinCount), true, kTopBit, 0);
    ExpectParts(Extended(kMaxCount), false, kAllOnes << 1, -1);
    ExpectParts(Extended(kAllOnes), false, kAllOnes, 0);
    ExpectParts(Extended(std::int64_t{-3}), true, 3 * (kTopBit >> 1), -62);
    ExpectParts(Extended(std::int64_t{0}), false, 0, 0);
    EXPECT_EQ(Extended(kMaxCount).ToInt64(), kMaxCount);
    EXPECT_EQ(Extended(kMinCount).ToInt64(), kMinCount);
    EXPECT_EQ(Extended(std::int64_t{-12345}).ToInt64(), -12345);
}

struct PartsCase {
    bool negative;
    std::uint64_t significand;
    int exponent;
    // The normalised parts of the value the format holds for them.
    bool heldNegative;
    std::uint64_t heldSignificand;
    int heldExponent;
};

class FromParts : public ::testing::TestWithParam<PartsCase> {};

// The rows hold finite results only, so an infinity ends the test before its parts are compared;
// overflow has a test of its own.
TEST_P(FromParts, HoldsTheValueOrRoundsItIntoTheFormat) {
    const PartsCase &c = GetParam();
    const Extended x = Extended::FromParts(c.negative, c.significand, c.exponent);
    ASSERT_FALSE(x.IsInfinite());
    ExpectParts(x, c.heldNegative, c.heldSignificand, c.heldExponent);
}

// Expected exponents come from normalising: 5 * 2^-1 is (5 * 2^61) * 2^-62. For 3 * 2^-16446, the
// 1.5 units round to 2 units, which is 2^-16444 and so 2^63 * 2^(-16444 - 63).
INSTANTIATE_TEST_SUITE_P(
    Values, FromParts,
    ::testing::Values(
        PartsCase{false, 1, 0, false, kTopBit, -63}, PartsCase{true, 5, -1, true, 5ULL << 61, -62},
        PartsCase{false, kAllOnes, 16320, false, kAllOnes, 16320},         // the largest
        PartsCase{false, 1, -16445, false, kTopBit, -16445 - 63},          // smallest subnormal
        PartsCase{true, kTopBit, -16382 - 63, true, kTopBit, -16382 - 63}, // smallest normal
        PartsCase{false, 3, -16446, false, kTopBit, -16444 - 63}, // 1.5 subnormal units: tie up
        PartsCase{false, 5, -16446, false, kTopBit, -16444 - 63}, // 2.5 units: tie to even, down
        PartsCase{false, 1, -16446, false, 0, 0},                 // half a unit: tie to zero
        PartsCase{false, 0, 5, false, 0, 0}));

// One unit in the last place of the largest value is 2^16320, as its significand is all ones at
// that exponent. Half a unit is therefore 2^16319.
TEST(Extended, OverflowsToInfinityPastTheLargestValue) {
    EXPECT_TRUE(Extended::FromParts(false, 1, 16384).IsInfinite());
    EXPECT_TRUE((kLargest * Extended(std::int64_t{2})).IsInfinite());
    // Half a unit past the largest value is a tie, and its even neighbour is 2^16384.
    const Extended halfUnit = Parts(false, 1, 16319);
    EXPECT_TRUE((kLargest + halfUnit).IsInfinite());
    // A quarter of a unit is nearer to the largest value than to 2^16384, so the sum rounds back
    // instead of overflowing.
    EXPECT_EQ(kLargest + Parts(false, 1, 16318), kLargest);
    // IsInfinite holds for either sign, so the sign needs a check of its own.
    EXPECT_TRUE((-kLargest - halfUnit).IsNegative());
    EXPECT_TRUE((-kLargest - halfUnit).IsInfinite());
}

// The sum is expected at the exponent of a, so a row must not carry out of 64 bits: kAllOnes would
// round up to 2^64 and need exponent + 1. a must have bit 63 set, or the half unit would be
// representable and no tie.
struct TieCase {
    std::uint64_t a;
    int exponent; // a * 2^exponent + 2^(exponent - 1), one half unit of a
    std::uint64_t sum;
};

class RoundsASumTie : public ::testing::TestWithParam<TieCase> {};

TEST_P(RoundsASumTie, ToTheEvenNeighbour) {
    const TieCase &c = GetParam();
    const Extended sum = Parts(false, c.a, c.exponent) + Parts(false, 1, c.exponent - 1);
    ExpectParts(sum, false, c.sum, c.exponent);
}

// Odd significands go up and even ones stay, which tells ties to even from ties always up or
// always down. The last row uses -16381 and not -16382 because its half unit is then 2^-16445, the
// smallest subnormal; one exponent lower, FromParts would round the half unit itself to zero.
INSTANTIATE_TEST_SUITE_P(Values, RoundsASumTie,
                         ::testing::Values(TieCase{kTopBit + 1, 0, kTopBit + 2},
                                           TieCase{kTopBit + 2, 0, kTopBit + 2},
                                           TieCase{kAllOnes - 1, -70, kAllOnes - 1},
                                           TieCase{kTopBit + 3, 5000, kTopBit + 4},
                                           // at the bottom of the normal range
                                           TieCase{kTopBit + 1, -16381 - 63, kTopBit + 2}));

// Multiplying the smallest subnormal by 3 or 5 is exact, so only the division rounds. The product
// further down is 2^-16382 * (1 - 2^-64), half a subnormal unit below the smallest normal value.
// That is a tie between 2^63 - 1 and 2^63 units, and the even 2^63 units are the smallest normal
// value again.
TEST(Extended, RoundsSubnormalResultsOnceToTheSubnormalGrid) {
    // 3 * smallest / 2 is a tie between 1 and 2 units: even is 2. 5 / 2: between 2 and 3, even 2.
    const Extended two(std::int64_t{2});
    ExpectParts((kSmallestSubnormal * Extended(std::int64_t{3})) / two, false, kTopBit,
                -16444 - 63);
    ExpectParts((kSmallestSubnormal * Extended(std::int64_t{5})) / two, false, kTopBit,
                -16444 - 63);
    // A product just under the smallest normal value, rounded straight to the subnormal grid.
    ExpectParts(kSmallestNormal * Parts(false, kAllOnes, -64), false, kTopBit, -16382 - 63);
    EXPECT_EQ(kSmallestSubnormal / Extended(std::int64_t{4}), Extended());
    // A quarter of a unit rounds to zero but keeps its sign. The comparison above could not show
    // this, because == treats both zeros as equal.
    EXPECT_TRUE((-kSmallestSubnormal / Extended(std::int64_t{4})).IsNegative());
}

// The operators return infinity or NaN for these faults, while the functions in namespace extended
// throw at the step that causes them.
TEST(ExtendedArithmetic, FaultsRaiseTheirErrorsAtTheStep) {
    const Extended five(std::int64_t{5});
    const Extended zero;
    EXPECT_THROW_MESSAGE(extended::Divide(five, zero), EZeroDivide,
                         "Floating point division by zero");
    EXPECT_THROW_MESSAGE(extended::Divide(-five, zero), EZeroDivide,
                         "Floating point division by zero");
    // Zero over zero has no limit to overflow to, so it is an invalid operation and not a division
    // by zero.
    EXPECT_THROW_MESSAGE(extended::Divide(zero, zero), EInvalidOp,
                         "Invalid floating point operation");
    EXPECT_THROW_MESSAGE(extended::Multiply(kLargest, Extended(std::int64_t{2})), EOverflow,
                         "Floating point overflow");
    EXPECT_THROW_MESSAGE(extended::Add(kLargest, kLargest), EOverflow, "Floating point overflow");
    EXPECT_THROW_MESSAGE(extended::Subtract(-kLargest, kLargest), EOverflow,
                         "Floating point overflow");
    // Dividing by one half doubles the value, so a quotient can overflow with a nonzero divisor.
    EXPECT_THROW_MESSAGE(extended::Divide(kLargest, kHalf), EOverflow, "Floating point overflow");
    // Underflow is no fault: the result is the rounded (here zero) value.
    EXPECT_EQ(extended::Divide(kSmallestSubnormal, Extended(std::int64_t{4})), zero);
    // The largest value itself is no overflow.
    EXPECT_EQ(extended::Add(kLargest, zero), kLargest);
    EXPECT_EQ(extended::Multiply(kLargest, Extended(std::int64_t{1})), kLargest);
    EXPECT_EQ(extended::Subtract(kLargest, zero), kLargest);
    EXPECT_EQ(extended::Divide(kLargest, Extended(std::int64_t{1})), kLargest);
}

// The first three results are exact. In 7 / 3 the part beyond the 64 bits is a third of a unit, so
// it rounds down.
TEST(ExtendedArithmetic, CheckedOperationsGiveTheRoundedResult) {
    const Extended seven(std::int64_t{7});
    const Extended three(std::int64_t{3});
    EXPECT_EQ(extended::Add(seven, three), Extended(std::int64_t{10}));
    EXPECT_EQ(extended::Subtract(seven, three), Extended(std::int64_t{4}));
    EXPECT_EQ(extended::Multiply(seven, three), Extended(std::int64_t{21}));
    // 7 / 3 = 2.333..., rounded: 0x9555555555555555 * 2^-62.
    ExpectParts(extended::Divide(seven, three), false, 0x9555555555555555ULL, -62);
}

struct IntegerCase {
    Extended value;
    std::int64_t rint;
    std::int64_t trunc;
};

class ToInteger : public ::testing::TestWithParam<IntegerCase> {};

// ToInt64 throws for a fraction, so these lines also prove that Rint and Trunc leave a whole
// number.
TEST_P(ToInteger, RintTiesToEvenAndTruncTowardZero) {
    const IntegerCase &c = GetParam();
    EXPECT_EQ(c.value.Rint().ToInt64(), c.rint);
    EXPECT_EQ(c.value.Trunc().ToInt64(), c.trunc);
}

// 2.5 and 3.5 separate ties to even (2 and 4) from rounding halves up. The last row is -(2^63 -
// 0.5): its even neighbour is -2^63, which still fits, while truncation gives -2^63 + 1. The
// positive mirror would round to 2^63 and not fit.
INSTANTIATE_TEST_SUITE_P(
    Values, ToInteger,
    ::testing::Values(
        IntegerCase{Parts(false, 5, -1), 2, 2}, IntegerCase{Parts(false, 7, -1), 4, 3},
        IntegerCase{Parts(true, 5, -1), -2, -2}, IntegerCase{Parts(true, 7, -1), -4, -3},
        IntegerCase{Parts(false, 1, -1), 0, 0}, IntegerCase{Parts(true, 1, -1), 0, 0},
        IntegerCase{Parts(false, 11, -2), 3, 2}, // 2.75
        IntegerCase{Parts(true, 9, -2), -2, -2}, // -2.25
        IntegerCase{Parts(false, 1, -16445), 0, 0},
        IntegerCase{Parts(false, kAllOnes, -2), 1LL << 62, (1LL << 62) - 1}, // 2^62 - 0.25
        IntegerCase{Parts(true, kAllOnes, -1), kMinCount, kMinCount + 1}));

// In order: a fraction, 2^63 (one past the maximum), -2^63 - 1 (one below the minimum), the
// largest finite value, and an infinity made by overflow.
TEST(Extended, ToInt64RaisesInvalidOperationForAFractionOrOutOfRange) {
    for (const Extended &x : {kHalf, Parts(false, 1, 63), Parts(true, kTopBit + 1, 0), kLargest,
                              Extended::FromParts(false, 1, 20000)}) {
        SCOPED_TRACE(::testing::PrintToString(x));
        EXPECT_THROW_MESSAGE(x.ToInt64(), EInvalidOp, "Invalid floating point operation");
    }
}

// Pairs of counts and how they compare, for Decimal4 and for their extended values.
struct ComparisonCase {
    std::int64_t a;
    std::int64_t b;
    int order; // -1: a < b, 0: a == b, 1: a > b
};

class Comparisons : public ::testing::TestWithParam<ComparisonCase> {};

// Decimal4 is tested for equality only; the extended values go through all six operators, so each
// row also checks the outcomes that must be false.
TEST_P(Comparisons, FollowTheNumericOrder) {
    const ComparisonCase &c = GetParam();
    const Decimal4 da{c.a};
    const Decimal4 db{c.b};
    EXPECT_EQ(da == db, c.order == 0);
    EXPECT_EQ(da != db, c.order != 0);
    const Extended ea(c.a);
    const Extended eb(c.b);
    EXPECT_EQ(ea == eb, c.order == 0);
    EXPECT_EQ(ea != eb, c.order != 0);
    EXPECT_EQ(ea < eb, c.order < 0);
    EXPECT_EQ(ea <= eb, c.order <= 0);
    EXPECT_EQ(ea > eb, c.order > 0);
    EXPECT_EQ(ea >= eb, c.order >= 0);
}

// The largest count and its predecessor differ only in the lowest bit, which a 53-bit significand
// would lose and the 64-bit one keeps.
INSTANTIATE_TEST_SUITE_P(Values, Comparisons,
                         ::testing::Values(ComparisonCase{0, 0, 0}, ComparisonCase{1, 2, -1},
                                           ComparisonCase{2, 1, 1}, ComparisonCase{-1, 1, -1},
                                           ComparisonCase{3980, 3980, 0},
                                           ComparisonCase{kMinCount, kMaxCount, -1},
                                           ComparisonCase{kMaxCount, kMaxCount - 1, 1},
                                           ComparisonCase{kMinCount, kMinCount, 0}));

TEST(Extended, ComparesZerosEqualAndNaNUnordered) {
    const Extended zero;
    const Extended minusZero = -zero;
    EXPECT_TRUE(minusZero.IsNegative());
    EXPECT_TRUE(zero == minusZero);
    EXPECT_FALSE(zero != minusZero);
    // The operator gives a quiet NaN here, where extended::Divide would throw EInvalidOp.
    const Extended nan = zero / zero;
    ASSERT_TRUE(nan.IsNaN());
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < zero || nan <= zero || nan > zero || nan >= zero);
}

// The source is overwritten after both copies are made, so a copy that shared its storage would
// show the new value 1.
TEST(Extended, CopiesKeepTheirOwnValue) {
    Extended a = Parts(true, 0x9555555555555555ULL, -62);
    const Extended b = a; // copy construction
    Extended c;
    c = a; // copy assignment
    a = Extended(std::int64_t{1});
    ExpectParts(b, true, 0x9555555555555555ULL, -62);
    ExpectParts(c, true, 0x9555555555555555ULL, -62);
    ExpectParts(a, false, kTopBit, -63);
    // Growing the vector may move its elements to new storage and destroy the old ones, so the
    // values are read only after the last push_back.
    std::vector<Extended> values(3, kLargest);
    values.push_back(kSmallestSubnormal);
    values.push_back(Extended::FromParts(false, 1, 20000));
    EXPECT_EQ(values[2], kLargest);
    EXPECT_EQ(values[3], kSmallestSubnormal);
    EXPECT_TRUE(values[4].IsInfinite());
}

// MPFR's exponent range and flags belong to the thread: Extended must neither depend on what a
// caller set there nor leave anything changed.
TEST(Extended, NeitherDependsOnNorChangesTheThreadsMpfrState) {
    // The range is saved because later tests run on the same thread. Checks up to the restore are
    // EXPECT, not ASSERT, since a fatal failure would return without restoring it.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-100);
    mpfr_set_emax(100);
    // Starts from no flags, so whatever is raised at the end came from the operations in between.
    mpfr_clear_flags();

    // Results far outside the caller's range, and one that rounds inexactly.
    ExpectParts(kSmallestSubnormal * Extended(std::int64_t{3}) / Extended(std::int64_t{2}), false,
                kTopBit, -16444 - 63);
    EXPECT_TRUE((kLargest + kLargest).IsInfinite());
    ExpectParts(Extended::NearestTo("1e4608"), false, 0xAE3511626ED559F0ULL, 15244);
    ExpectParts(Extended(std::int64_t{7}) / Extended(std::int64_t{3}), false, 0x9555555555555555ULL,
                -62);
    EXPECT_EQ(Parts(false, 7, -1).Rint().ToInt64(), 4);

    // Read before the restore below, which would hide a range left changed by an operation.
    EXPECT_EQ(mpfr_get_emin(), -100);
    EXPECT_EQ(mpfr_get_emax(), 100);
    EXPECT_EQ(mpfr_flags_save(), 0u) << "an operation left MPFR flags raised";
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

} // namespace
} // namespace tipplomat
