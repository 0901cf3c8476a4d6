/*
 * Checks the blood alcohol figures from typed text to displayed result: adding a bottle to a
 * running total, subtracting what the hours eliminate, and turning a figure into a bar position or
 * a bottle number into a caption. Most checks are tables of cases fed to a parameterized test,
 * with single tests for separators and error order. Fields are passed as text, so parsing,
 * arithmetic, rounding and formatting are exercised together. The separator goes into each call as
 * an argument, and the tests rely on no call changing what a later one reads.
 */
#include "alcohol.h"
#include "error_matchers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tipplomat {
namespace {

// Holds no state; it only gives the parameterized suites and the single tests below a common base.
class AlcoholTest : public ::testing::Test {};

// One bottle as the user types it, with the total before it. The name becomes part of the test's
// name, so it must be unique in its table and hold only letters, digits and underscores.
struct BottleCase {
    const char *name;
    const char *litres, *percent, *weight, *total;
    const char *nextBottle;   // the new total in the Next Bottle form
    const char *calculateNow; // and in the Calculate now form
};

class AddBottleGives : public AlcoholTest, public ::testing::WithParamInterface<BottleCase> {};

TEST_P(AddBottleGives, TheRoundedNewTotalInEachForm) {
    const BottleCase &c = GetParam();
    // Both forms run on the same texts and have their own expected result, because their
    // arithmetic may round differently on an exact half.
    EXPECT_EQ(AddBottle(c.litres, c.percent, c.weight, c.total, AddBottleForm::NextBottle, '.'),
              c.nextBottle);
    EXPECT_EQ(AddBottle(c.litres, c.percent, c.weight, c.total, AddBottleForm::CalculateNow, '.'),
              c.calculateNow);
}

// The expected shares fit litres * percent * 78 / (7 * weight). For the first beer that is 0.5 * 5
// * 78 / 490 = 0.39796, written as 0.398; for the spirits it is exactly 3.9. The last case spells
// the first beer's numbers with blanks, exponents and a lone separator for zero, so it must give
// the same total.
INSTANTIATE_TEST_SUITE_P(
    Bottles, AddBottleGives,
    ::testing::Values(
        BottleCase{"FirstBeer", "0.5", "5", "70", "0", "0.398", "0.398"},
        // The exact share is 487.5 ten-thousandths: Next Bottle forms it exactly and rounds to
        // the even 488, Calculate now lands just below the half.
        BottleCase{"FormsDifferOnAnExactHalf", "0.35", "0.5", "40", "0", "0.0488", "0.0487"},
        // Only the sum is rounded, never the bottle's share on its own.
        BottleCase{"SecondBottleRoundsTheSum", "0.33", "5", "70", "0.398", "0.6607", "0.6607"},
        BottleCase{"Spirits", "0.7", "40", "80", "0", "3.9", "3.9"},
        BottleCase{"SmallBeer", "0.3", "5", "80", "0", "0.2089", "0.2089"},
        BottleCase{"EmptyBottleKeepsTheTotal", "0", "0", "70", "0.398", "0.398", "0.398"},
        BottleCase{"EmptyBottleOnZero", "0", "5", "70", "0", "0", "0"},
        BottleCase{"NegativeShare", "0.5", "-5", "70", "1", "0.602", "0.602"},
        BottleCase{"TwoNegativesMakeAPositiveShare", "-0.5", "-5", "70", "0", "0.398", "0.398"},
        BottleCase{"BlanksAndExponents", " 5e-1 ", "+5", "7E1", ".", "0.398", "0.398"}),
    [](const auto &info) { return std::string(info.param.name); });

// The second call takes the first one's result as its total, so text written with a comma must
// also be readable with a comma.
TEST_F(AlcoholTest, AddBottleFollowsTheSeparator) {
    EXPECT_EQ(AddBottle("0,5", "5", "70", "0", AddBottleForm::NextBottle, ','), "0,398");
    EXPECT_EQ(AddBottle("0,33", "5", "70", "0,398", AddBottleForm::NextBottle, ','), "0,6607");
}

// One drinking test under ',' and another under '.', computed in turn: each reads and writes its
// own separator only.
TEST_F(AlcoholTest, TwoTestsUnderDifferentSeparatorsStayApart) {
    // The second round repeats the calls after a refused parse and after both separators have been
    // used, so anything left behind by the first round would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(AddBottle("0,5", "5", "70", "0", AddBottleForm::NextBottle, ','), "0,398");
        EXPECT_EQ(AddBottle("0.5", "5", "70", "0", AddBottleForm::CalculateNow, '.'), "0.398");
        EXPECT_EQ(CurrentPerMille("0,398", "2", ',').count, 980);
        EXPECT_THROW(CurrentPerMille("0,398", "2", '.'), EConvertError);
        EXPECT_EQ(CurrentPerMille("0.398", "2", '.').count, 980);
        EXPECT_EQ(AddBottle("0,33", "5", "70", "0,398", AddBottleForm::NextBottle, ','), "0,6607");
    }
}

// Which error an operation raises, and which text a conversion error quotes, depends on the
// order in which it parses and computes.
struct FailureCase {
    // The message is the full expected text, including the quoted field for a conversion error.
    const char *name;
    const char *litres, *percent, *weight, *total;
    const char *message;
};

class AddBottleFails : public AlcoholTest, public ::testing::WithParamInterface<FailureCase> {};

// Several cases hold more than one bad field, and the message shows which one was reached first.
// The order they fix is litres, percent, weight, the division, then the total.
TEST_P(AddBottleFails, WithTheFirstFaultInParseOrder) {
    const FailureCase &c = GetParam();
    // Both forms must fail alike, whatever their rounding differences.
    for (const AddBottleForm form : {AddBottleForm::NextBottle, AddBottleForm::CalculateNow}) {
        try {
            AddBottle(c.litres, c.percent, c.weight, c.total, form, '.');
            ADD_FAILURE() << "no error";
        } catch (const Exception &error) {
            // Catching the common base lets one table cover conversion and arithmetic errors; the
            // message tells them apart.
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// A zero weight gives two different errors: a nonzero share divided by zero is a division by zero,
// while an empty bottle makes it zero by zero, an invalid operation. In the last case the total
// 922337203685477.5 is itself readable, but adding about 0.398 passes the largest count,
// 922337203685477.5807.
INSTANTIATE_TEST_SUITE_P(
    Failures, AddBottleFails,
    ::testing::Values(FailureCase{"AllFieldsAtStartAreZeroByZero", "0", "0", "0", "0",
                                  "Invalid floating point operation"},
                      FailureCase{"ZeroWeight", "0.5", "5", "0", "0",
                                  "Floating point division by zero"},
                      FailureCase{"ZeroWeightEmptyBottle", "0", "5", "0", "0",
                                  "Invalid floating point operation"},
                      // The share is formed before the total is parsed.
                      FailureCase{"ZeroWeightHidesABadTotal", "0.5", "5", "0", "junk",
                                  "Floating point division by zero"},
                      FailureCase{"LitresQuotedFirst", "abc", "x", "kg", "t",
                                  "'abc' is not a valid floating point value"},
                      FailureCase{"PercentBeforeWeight", "0.5", "5%", "kg", "t",
                                  "'5%' is not a valid floating point value"},
                      FailureCase{"WeightBeforeTotal", "0.5", "5", "70 kg", "t",
                                  "'70 kg' is not a valid floating point value"},
                      FailureCase{"BadTotal", "0.5", "5", "70", "0,398",
                                  "'0,398' is not a valid floating point value"},
                      FailureCase{"SumOutOfRange", "100000", "100000", "0.0001", "0",
                                  "Invalid floating point operation"},
                      FailureCase{"TotalNearTheTopOverflowsTheCount", "0.5", "5", "70",
                                  "922337203685477.5", "Invalid floating point operation"}),
    [](const auto &info) { return std::string(info.param.name); });

// The count is in ten-thousandths of a per mille, so 980 stands for 0.098.
struct FigureCase {
    const char *total, *hours;
    std::int64_t count;
};

class CurrentPerMilleGives : public AlcoholTest,
                             public ::testing::WithParamInterface<FigureCase> {};

TEST_P(CurrentPerMilleGives, TheTotalLessTheEliminationRoundedHalfToEven) {
    const FigureCase &c = GetParam();
    EXPECT_EQ(CurrentPerMille(c.total, c.hours, '.').count, c.count)
        << "total " << c.total << ", hours " << c.hours;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, CurrentPerMilleGives,
    ::testing::Values(FigureCase{"0.398", "2", 980}, FigureCase{"0.6607", "2", 3607},
                      FigureCase{"3.9", "3", 34500}, FigureCase{"0", "0", 0},
                      // 0.001 hours eliminate exactly 1.5 ten-thousandths.
                      FigureCase{"1", "0.001", 9998}, FigureCase{"1.0001", "0.001", 10000},
                      // Negative hours raise the figure.
                      FigureCase{"1", "-2", 13000},
                      // More hours than the total covers: no negative blood alcohol.
                      FigureCase{"0.2089", "4", 0}, FigureCase{"0", "1000", 0},
                      FigureCase{"-5", "0", 0}));

// Both fields are bad in the first call, so the quoted text proves the order.
TEST_F(AlcoholTest, CurrentPerMilleParsesTheTotalFirst) {
    EXPECT_THROW_MESSAGE(CurrentPerMille("x", "y", '.'), EConvertError,
                         "'x' is not a valid floating point value");
    EXPECT_THROW_MESSAGE(CurrentPerMille("0.398", "abc", '.'), EConvertError,
                         "'abc' is not a valid floating point value");
}

TEST_F(AlcoholTest, CurrentPerMilleRaisesInvalidOperationForAFigureOutOfRange) {
    EXPECT_THROW_MESSAGE(CurrentPerMille("922337203685477", "-1000", '.'), EInvalidOp,
                         "Invalid floating point operation");
    // The result is far below zero, yet it must raise an error rather than become 0: the range
    // check comes before negative figures are raised to zero.
    EXPECT_THROW_MESSAGE(CurrentPerMille("-922337203685477", "1000", '.'), EInvalidOp,
                         "Invalid floating point operation");
}

TEST_F(AlcoholTest, ATotalWithAFractionStopsParsingAfterTheSeparatorChanges) {
    EXPECT_THROW_MESSAGE(CurrentPerMille("0.398", "2", ','), EConvertError,
                         "'0.398' is not a valid floating point value");
    EXPECT_THROW_MESSAGE(AddBottle("0,5", "5", "70", "0.398", AddBottleForm::NextBottle, ','),
                         EConvertError, "'0.398' is not a valid floating point value");
    // A total without a fraction reads the same under either separator: 2 - 0.3 = 1.7, count
    // 17000.
    EXPECT_EQ(CurrentPerMille("2", "2", ',').count, 17000);
}

struct BarCase {
    std::int64_t count;
    std::int32_t position;
};

class BarPositionGives : public ::testing::TestWithParam<BarCase> {};

// One position is 1000 counts, so 4999 gives 4 and 5000 gives 5. Truncation, unlike floor, takes
// -2500 to -2.
TEST_P(BarPositionGives, TenthsOfPerMilleTruncatedTowardZero) {
    EXPECT_EQ(BarPosition(Decimal4{GetParam().count}), GetParam().position)
        << "count " << GetParam().count;
}

constexpr std::int32_t kMaxPosition = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinPosition = std::numeric_limits<std::int32_t>::min();

// 2147483647999 / 1000 still truncates to the largest 32-bit value, so it and the next count share
// one result, the first by division and the second by saturation. The 64-bit extremes check that
// the quotient is limited before it is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Positions, BarPositionGives,
    ::testing::Values(BarCase{980, 0}, BarCase{999, 0}, BarCase{4999, 4}, BarCase{5000, 5},
                      BarCase{50000, 50}, BarCase{73000, 73}, BarCase{34500, 34},
                      BarCase{-2500, -2}, BarCase{-9999, -9}, BarCase{0, 0},
                      // The last figures whose tenths fit 32 bits, and the first that saturate.
                      BarCase{2147483647999, kMaxPosition}, BarCase{2147483648000, kMaxPosition},
                      BarCase{-2147483648999, kMinPosition}, BarCase{-2147483649000, kMinPosition},
                      BarCase{std::numeric_limits<std::int64_t>::max(), kMaxPosition},
                      BarCase{std::numeric_limits<std::int64_t>::min(), kMinPosition}));

// The extremes check that a large number gets no thousands separators and that a negative one
// keeps its sign.
TEST(BottleCaption, WritesTheNumberWithoutGrouping) {
    EXPECT_EQ(BottleCaption(1), "1. Bottle");
    EXPECT_EQ(BottleCaption(2), "2. Bottle");
    EXPECT_EQ(BottleCaption(1000), "1000. Bottle");
    EXPECT_EQ(BottleCaption(std::numeric_limits<std::int32_t>::max()), "2147483647. Bottle");
    EXPECT_EQ(BottleCaption(std::numeric_limits<std::int32_t>::min()), "-2147483648. Bottle");
}

} // namespace
} // namespace tipplomat
