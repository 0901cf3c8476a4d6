/*
 * Pins down the four-decimal number type: reading text into a count of ten-thousandths, writing a
 * count back, and rounding or truncating extended values to integers. Tables of cases drive
 * parameterized tests, and a seeded sweep checks that writing and then reading gives back the same
 * count. Ties go to the even count, and values outside the signed 64-bit range raise an error
 * instead of wrapping. The digit accumulator is also tested directly, because its switch from
 * integer to extended arithmetic decides how long texts round.
 */
#include "decimal4.h"
#include "digit_accumulator.h"
#include "error_matchers.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tipplomat {
namespace {

constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

// Holds no state, so the tests may run in any order.
class Decimal4Test : public ::testing::Test {};

// The count is the value times 10000, so the text 0.5 has the count 5000.
struct ParseCase {
    const char *text;
    std::int64_t count;
};

class ParseAccepts : public Decimal4Test, public ::testing::WithParamInterface<ParseCase> {};

// The tables below share this one check and differ only in the rule they cover.
TEST_P(ParseAccepts, GivesTheCountRoundedHalfToEven) {
    const ParseCase &c = GetParam();
    EXPECT_EQ(ParseDecimal4(c.text, '.').count, c.count) << "text: \"" << c.text << "\"";
}

// A separator needs no digits on either side, so even a lone one reads as zero, and a sign before
// it changes nothing. Blanks are allowed at both ends, and a count has no negative zero.
INSTANTIATE_TEST_SUITE_P(Syntax, ParseAccepts,
                         ::testing::Values(ParseCase{"70", 700000}, ParseCase{"0.5", 5000},
                                           ParseCase{".5", 5000}, ParseCase{"-.5", -5000},
                                           ParseCase{"5.", 50000}, ParseCase{"007", 70000},
                                           ParseCase{"+2", 20000}, ParseCase{" 5 ", 50000},
                                           ParseCase{"   -12.25   ", -122500}, ParseCase{".", 0},
                                           ParseCase{"+.", 0}, ParseCase{"-.", 0},
                                           ParseCase{"-0", 0}, ParseCase{"0000.0000", 0}));

// An exponent mark without digits counts as exponent 0, with or without a sign. Leading zeros do
// not use up the exponent's limit. 1e14 is the largest power of ten that fits, since its count is
// 10^18 and the next would be 10^19, above 2^63.
INSTANTIATE_TEST_SUITE_P(
    Exponent, ParseAccepts,
    ::testing::Values(ParseCase{"1e3", 10000000}, ParseCase{"1E+3", 10000000},
                      ParseCase{"1.5e-2", 150}, ParseCase{"1E-3", 10}, ParseCase{"1e-4", 1},
                      ParseCase{"1e-5", 0}, ParseCase{"1e", 10000}, ParseCase{"1e-", 10000},
                      ParseCase{"1e+", 10000}, ParseCase{"1e0000000003", 10000000},
                      ParseCase{"1e-500", 0}, ParseCase{".5e1", 50000}, ParseCase{"0e500", 0},
                      ParseCase{"1e14", 1000000000000000000},
                      ParseCase{"123456789e-3", 1234567890}));

// The fifth decimal makes the half: 0.00015 is 1.5 counts and goes to 2, 0.00025 is 2.5 and also
// goes to 2, 0.00035 is 3.5 and goes to 4. Negative ties mirror the positive ones. The last text
// keeps its final 1, which puts it just above the half, so it rounds up.
INSTANTIATE_TEST_SUITE_P(HalfToEvenTies, ParseAccepts,
                         ::testing::Values(ParseCase{"0.00005", 0}, ParseCase{"-0.00005", 0},
                                           ParseCase{"0.00015", 2}, ParseCase{"0.00025", 2},
                                           ParseCase{"0.00035", 4}, ParseCase{"-0.00015", -2},
                                           ParseCase{"1.00005", 10000}, ParseCase{"1.00015", 10002},
                                           ParseCase{"0.99995", 10000},
                                           // Past 2^64 the accumulator rounds: the last digit is
                                           // lost and the text reads as an exact tie.
                                           ParseCase{"0.000050000000000000000001", 0},
                                           ParseCase{"0.0000500000000000000001", 1}));

// 2.71828 is 27182.8 counts and rounds to 27183. In the last case 10^-29 times 10^25 is 0.0001, so
// digits and exponent must be combined before anything is rounded; rounding the mantissa first
// would give 0.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ParseAccepts,
    ::testing::Values(ParseCase{"2.71828", 27183}, ParseCase{"0.123456", 1235},
                      ParseCase{"9.99999", 100000}, ParseCase{"0.00004999", 0},
                      ParseCase{"-2.71828", -27183},
                      // More digits than 2^64 holds: the accumulator rounds from there on.
                      ParseCase{"18446744073709551616e-15", 184467441},
                      ParseCase{"0.00000000000000000000000000001e25", 1}));

// The negative side reaches one count further than the positive side. The third text is 0.4 of a
// count below the minimum and is still accepted, because the range applies to the rounded count.
INSTANTIATE_TEST_SUITE_P(RangeLimits, ParseAccepts,
                         ::testing::Values(ParseCase{"922337203685477.5807", kMaxCount},
                                           ParseCase{"-922337203685477.5808", kMinCount},
                                           ParseCase{"-922337203685477.58084", kMinCount},
                                           ParseCase{"9223372036854775807e-4", kMaxCount}));

// The parameter is a std::string rather than a C string, so that a text with a NUL byte keeps its
// full length.
class ParseRefuses : public Decimal4Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(ParseRefuses, RaisesTheConversionErrorQuotingTheTextUnchanged) {
    const std::string &text = GetParam();
    EXPECT_THROW_MESSAGE(ParseDecimal4(text, '.'), EConvertError,
                         "'" + text + "' is not a valid floating point value");
    // The windows quote the same text in the user's language.
    try {
        // The text is parsed a second time to reach the exception object; the check above has
        // already failed if nothing was raised.
        ParseDecimal4(text, '.');
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.text(), text);
    }
}

// Only the space counts as a blank, so tabs are refused, as are blanks inside the number, grouping
// and digits outside ASCII. 1e-5000 is refused although its value would round to 0: the exponent
// has one digit too many, whereas 1e-500 is accepted. 1e4999 has a readable exponent and fails on
// its size.
INSTANTIATE_TEST_SUITE_P(Syntax, ParseRefuses,
                         ::testing::Values("", "   ", "-", "+", "e5", "5 5", "- 5", "+-5", "--5",
                                           "5.5.5", "1e2e3", "1e+-3", "\t5", "5\t", "1,5",
                                           "1.000,5", "1 000", "5%", "0x10", "abc", " 1,5 ", "5e 3",
                                           "1e5000", "1e-5000", "1e4999", std::string("5\0", 2),
                                           "\xc2\xbd", "<b>5</b>", "١"));

// The first two texts lie one count beyond each end. 922337203685478 fails as a whole number,
// because its count would be 9223372036854780000. The long texts must be refused even where the
// scaling would bring them back to a small number.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ParseRefuses,
    ::testing::Values("922337203685477.5808", "-922337203685477.5809", "922337203685478", "1e15",
                      "12345678901234567890", "1e500", "-1e500", "922337203685477.58075",
                      // 20 digits: the accumulator rounds up to 5 * 2^64 on the last one, which
                      // scales to 2^63, one count past the largest.
                      "922337203685477.58074",
                      // So many digits that the accumulator leaves the extended range: the
                      // scale leaves it infinite, or (5200 fraction digits, a scale of -5196)
                      // makes it 0, which only the accumulator's overflow refuses.
                      "0." + std::string(5000, '1'), std::string(5000, '9') + "e-500",
                      "0." + std::string(5200, '9'),
                      // Digits within the extended range that the exponent scales past it.
                      std::string(4500, '9') + "e500", "-" + std::string(4500, '9') + "e500"));

// The separator is an exact match, not a preference: a point is refused under the comma. A text
// without a separator reads the same under both.
TEST_F(Decimal4Test, ParseFollowsTheGivenSeparator) {
    EXPECT_EQ(ParseDecimal4("0,398", ',').count, 3980);
    EXPECT_EQ(ParseDecimal4("2", ',').count, 20000);
    EXPECT_THROW_MESSAGE(ParseDecimal4("0.398", ','), EConvertError,
                         "'0.398' is not a valid floating point value");
}

// Two conventions read and written in turn in one process: neither one's separator, nor a text
// refused under it, changes what the other reads or writes.
TEST_F(Decimal4Test, TwoSeparatorsUsedInTurnStayApart) {
    // The second round meets whatever the first one left behind, including the two refused texts.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ParseDecimal4("0,5", ',').count, 5000);
        EXPECT_THROW(ParseDecimal4("0,5", '.'), EConvertError);
        EXPECT_EQ(ParseDecimal4("0.5", '.').count, 5000);
        EXPECT_THROW(ParseDecimal4("0.5", ','), EConvertError);
        EXPECT_EQ(FormatDecimal4(Decimal4{3980}, ','), "0,398");
        EXPECT_EQ(FormatDecimal4(Decimal4{3980}, '.'), "0.398");
        EXPECT_EQ(ParseDecimal4("1.25", '.').count, 12500);
        EXPECT_EQ(FormatDecimal4(Decimal4{12500}, ','), "1,25");
    }
}

// Here the count is the input and the text the expected result, the reverse of the parse cases.
struct FormatCase {
    std::int64_t count;
    const char *text;
};

class FormatWrites : public Decimal4Test, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatWrites, TheShortestExactText) {
    EXPECT_EQ(FormatDecimal4(Decimal4{GetParam().count}, '.'), GetParam().text);
}

// Trailing zeros of the fraction are dropped, and the separator with them when nothing remains:
// 12345675000 is written 1234567.5 and 20000 is written 2. Zeros after the separator stay, as in
// 0.0398 for 398. The smallest count matters because its magnitude does not fit a signed 64-bit
// integer.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatWrites,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{1, "0.0001"}, FormatCase{-1, "-0.0001"},
                      FormatCase{398, "0.0398"}, FormatCase{3980, "0.398"},
                      FormatCase{-2500, "-0.25"}, FormatCase{-9999, "-0.9999"},
                      FormatCase{20000, "2"}, FormatCase{31837, "3.1837"}, FormatCase{100000, "10"},
                      FormatCase{10000000, "1000"}, FormatCase{12345675000, "1234567.5"},
                      FormatCase{-10000, "-1"}, FormatCase{kMaxCount, "922337203685477.5807"},
                      FormatCase{kMinCount, "-922337203685477.5808"}));

// The separator appears only when there is a fraction, so 2 looks the same under both conventions.
TEST_F(Decimal4Test, FormatWritesTheGivenSeparator) {
    EXPECT_EQ(FormatDecimal4(Decimal4{3980}, ','), "0,398");
    EXPECT_EQ(FormatDecimal4(Decimal4{12345675000}, ','), "1234567,5");
    EXPECT_EQ(FormatDecimal4(Decimal4{20000}, ','), "2");
}

// Counts across the whole range, the extremes and values with every fraction shape among them,
// under both separators.
TEST_F(Decimal4Test, FormatThenParseGivesTheSameCount) {
    std::vector<std::int64_t> counts = {
        0,     1,         -1,        9999,          -9999,         10000, -10000,
        10001, kMaxCount, kMinCount, kMaxCount - 1, kMinCount + 1, 5000,  -5000};
    // The fixed seed gives the same counts on every run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // Mix full-range counts with small ones, which real fields hold.
        const int shift = static_cast<int>(random() % 64);
        // The right shift keeps the sign. A shift of 0 leaves the full-range value, while 63
        // leaves only 0 or -1.
        counts.push_back(static_cast<std::int64_t>(bits) >> shift);
    }
    for (const char separator : {'.', ','}) {
        for (const std::int64_t count : counts) {
            const std::string text = FormatDecimal4(Decimal4{count}, separator);
            // The longest text is that of the smallest count: a sign, 15 integer digits, the
            // separator and 4 fraction digits make 21.
            ASSERT_LE(text.size(), 21u);
            // An assertion rather than an expectation, so the first bad count ends the test
            // instead of flooding the output.
            ASSERT_EQ(ParseDecimal4(text, separator).count, count)
                << "count " << count << ", text \"" << text << "\"";
        }
    }
}

// value = (negative ? -1 : 1) * significand * 2^exponent, exactly.
Extended Parts(bool negative, std::uint64_t significand, int exponent) {
    return Extended::FromParts(negative, significand, exponent);
}

// numerator / denominator, rounded once.
Extended Ratio(std::int64_t numerator, std::int64_t denominator) {
    return extended::Divide(Extended(numerator), Extended(denominator));
}

// This is 2^64 - 1; with the exponent -1 it becomes 2^63 - 0.5, the value on which rounding and
// truncation part ways below.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

struct RoundCase {
    Extended value;
    std::int64_t count;
};

class RoundToDecimal4Gives : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDecimal4Gives, TheNearestCountTiesToEven) {
    // The value is taken apart for the failure message, so that it shows the exact binary value
    // and not a rounded decimal.
    const Extended::Parts parts = GetParam().value.ToParts();
    EXPECT_EQ(RoundToDecimal4(GetParam().value).count, GetParam().count)
        << "value " << (parts.negative ? "-" : "") << parts.significand << "*2^" << parts.exponent;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToDecimal4Gives,
    ::testing::Values(RoundCase{Ratio(39795918, 10000), 3980},
                      RoundCase{Parts(false, 19997, -1), 9998},  // 9998.5
                      RoundCase{Parts(false, 19999, -1), 10000}, // 9999.5
                      RoundCase{Parts(true, 5, -1), -2}, RoundCase{Parts(true, 7, -1), -4},
                      RoundCase{Parts(false, 1, -1), 0}, RoundCase{Parts(true, 1, -1), 0},
                      RoundCase{Parts(false, 3, -1), 2}, RoundCase{Extended(kMinCount), kMinCount},
                      RoundCase{Extended(kMaxCount), kMaxCount},
                      // -2^63 - 0.5 needs 65 bits: the sum rounds to -2^63.
                      RoundCase{extended::Subtract(Extended(kMinCount), Parts(false, 1, -1)),
                                kMinCount}));

// 2^63 - 0.5 is a tie between 2^63 - 1 and 2^63. The even one is 2^63, one past the largest count,
// so even a value below 2^63 must raise the error here.
TEST(RoundToDecimal4, RaisesInvalidOperationOutsideTheCountRange) {
    for (const Extended &value :
         {Parts(false, kAllOnes, -1), Parts(false, 1, 63), Parts(true, (1ULL << 63) + 1, 0),
          Extended::NearestTo("1e30"), Extended::NearestTo("-1e30")}) {
        EXPECT_THROW_MESSAGE(RoundToDecimal4(value), EInvalidOp,
                             "Invalid floating point operation");
    }
}

TEST(Truncate, DropsTheFractionTowardZero) {
    EXPECT_EQ(Truncate(Ratio(49999, 10000)), 4);
    EXPECT_EQ(Truncate(Parts(true, 5, -1)), -2);
    EXPECT_EQ(Truncate(Ratio(-9, 10)), 0);
    // Rounding would give the minimum here; dropping the half gives one count more.
    EXPECT_EQ(Truncate(Parts(true, kAllOnes, -1)), kMinCount + 1); // -(2^63 - 0.5)
    EXPECT_EQ(Truncate(Extended(kMinCount)), kMinCount);
    EXPECT_EQ(Truncate(Extended(kMaxCount)), kMaxCount);
    // The same value that RoundToDecimal4 refuses is accepted here, because its integer part still
    // fits.
    EXPECT_EQ(Truncate(Parts(false, kAllOnes, -1)), kMaxCount); // 2^63 - 0.5
}

// The list starts at 2^63 itself and, on the negative side, at -(2^63 + 1), as -2^63 is still a
// valid result.
TEST(Truncate, RaisesInvalidOperationOutsideTheIntegerRange) {
    for (const Extended &value : {Parts(false, 1, 63), Parts(true, (1ULL << 63) + 1, 0),
                                  Extended::NearestTo("1e30"), Extended::NearestTo("-1e30")}) {
        EXPECT_THROW_MESSAGE(Truncate(value), EInvalidOp, "Invalid floating point operation");
    }
}

// The accumulator of ParseDecimal4 keeps the digits of a text in integer arithmetic while they
// stay below 2^64, the cheap path for every text a user types, and moves to extended arithmetic
// at the first digit that reaches 2^64.
struct AccumulatorCase {
    const char *digits;
    // Tells whether the digits stayed in integer arithmetic, not whether the final value is
    // representable.
    bool exact;
    Extended value;
};

class DigitAccumulatorHolds : public ::testing::TestWithParam<AccumulatorCase> {};

TEST_P(DigitAccumulatorHolds, IntegersBelow2To64Exactly) {
    const AccumulatorCase &c = GetParam();
    DigitAccumulator digits;
    // Digits go in from the most significant one. An empty string pushes nothing and checks the
    // starting state: zero, exact and not overflowed.
    for (const char *digit = c.digits; *digit != '\0'; ++digit)
        digits.Push(static_cast<unsigned>(*digit - '0'));
    EXPECT_EQ(digits.IsExact(), c.exact) << "digits " << c.digits;
    EXPECT_TRUE(digits.Value() == c.value) << "digits " << c.digits;
    // Leaving integer arithmetic is not an overflow; that is reserved for passing the extended
    // range.
    EXPECT_FALSE(digits.Overflowed()) << "digits " << c.digits;
}

// 18446744073709551615 is 2^64 - 1, the last exact integer. One more gives 2^64, held correctly as
// 1 * 2^64 but no longer marked exact. Another digit 0 gives 10 * 2^64, which is 5 * 2^65.
INSTANTIATE_TEST_SUITE_P(
    Values, DigitAccumulatorHolds,
    ::testing::Values(AccumulatorCase{"", true, Extended()}, AccumulatorCase{"0", true, Extended()},
                      AccumulatorCase{"398", true, Extended(std::uint64_t{398})},
                      AccumulatorCase{"18446744073709551615", true, Extended(kAllOnes)},
                      AccumulatorCase{"18446744073709551616", false, Parts(false, 1, 64)},
                      AccumulatorCase{"184467440737095516160", false, Parts(false, 5, 65)}));

// EXPECT_THROW accepts a derived type, so each line shows that a handler for the named base would
// catch the error.
TEST(ErrorKinds, DeriveAsTheApplicationExpects) {
    EXPECT_THROW(throw EInvalidOp(), EMathError);
    EXPECT_THROW(throw EZeroDivide(), EExternal);
    EXPECT_THROW(throw EOverflow(), Exception);
    EXPECT_THROW(throw EConvertError("x"), Exception);
    // Checked at compile time: a handler for EExternal must not catch a conversion error.
    static_assert(!std::is_base_of_v<EExternal, EConvertError>);
}

} // namespace
} // namespace tipplomat
