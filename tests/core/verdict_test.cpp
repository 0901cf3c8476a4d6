/*
 * Checks how a blood alcohol figure is turned into a verdict: a text, a picture and a row. Each
 * case gives a count in ten-thousandths, and the expected text is one of six fixed beginnings, the
 * figure as written, and a common ending. ChooseVerdict is checked for text and picture, and
 * ChooseVerdictRow and PictureOf must agree with it for the same count. The address of the
 * beginning also stands for the expected row, so the order of the texts matters.
 */
#include "verdict.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace tipplomat {
namespace {

// The texts are compared byte for byte, so their spelling is part of the expectation, and the
// trailing space separates them from the figure.
const std::string kDrive = "You can drive as long as you want to, without any problems. But "
                           "remember a drink more and you will also have to much alcool in your "
                           "blood. You have already ";
const std::string kBike = "You already have too much alcool in the blood to drive a car. But you "
                          "can still take your bike to drive in town and to drink more. You have "
                          "already ";
const std::string kDrunk = "You are drunk now: leave the car and the bike where they are, and go "
                           "home on foot or let a sober friend drive you. You have ";
const std::string kBlackout = "Hey, you can not know that you drunk so much, because you do not "
                              "know anymore what happened then. You should have had a big "
                              "blackout. You have ";
const std::string kDeath = "Hey, do not play with this alcool meter. If you drunk so much you "
                           "should be death now (please remark the should). You have ";
const std::string kDrinker = "I think you are a current drinker and you have training in do "
                             "this. You know it is not healthy do be so drunk, so make a break "
                             "and wait some days to drink some other alcool. You have ";

// Checks the constants of this file and not the library, so an accidental edit to one shows here
// first.
TEST(VerdictTexts, HaveTheirFixedLengths) {
    EXPECT_EQ(kDrive.size(), 156u);
    EXPECT_EQ(kBike.size(), 148u);
    EXPECT_EQ(kBlackout.size(), 143u);
    EXPECT_EQ(kDeath.size(), 123u);
    EXPECT_EQ(kDrinker.size(), 183u);
}

struct VerdictCase {
    // In ten-thousandths: 980 is 0.098.
    std::int64_t count;
    // Must point at one of the six constants above, because RowOfPrefix identifies the row by
    // address.
    const std::string *prefix;
    // Written without trailing zeros, and without a separator for whole numbers: 20000 gives 2.
    const char *figure;
    Picture picture;
};

// The row that the windows word in the user's language is the row whose English text
// ChooseVerdict gives.
VerdictRow RowOfPrefix(const std::string *prefix) {
    // The order must match the values of VerdictRow, counted from 0, since the index is cast to
    // it.
    const std::string *const prefixes[] = {&kDrive,    &kBike,  &kDrunk,
                                           &kBlackout, &kDeath, &kDrinker};
    int row = 0;
    // Compares addresses, not contents, and stops only at a match, so the prefix has to be in the
    // array.
    while (prefixes[row] != prefix)
        ++row;
    return static_cast<VerdictRow>(row);
}

class ChooseVerdictGives : public ::testing::TestWithParam<VerdictCase> {};

// The cases fix which side each bound belongs to: 0.5 already leaves the first row, while 0.8, 2,
// 3.5 and 5 still belong to the lower one. So 8000 gives kBike and 8001 gives kDrunk, the one row
// with the NoEntry picture.
TEST_P(ChooseVerdictGives, TheRowOfTheFigureWithTheFigureWrittenIn) {
    const VerdictCase &c = GetParam();
    const Verdict verdict = ChooseVerdict(Decimal4{c.count}, '.');
    EXPECT_EQ(verdict.text, *c.prefix + c.figure + " for thousand.") << "count " << c.count;
    EXPECT_EQ(verdict.picture, c.picture) << "count " << c.count;
    EXPECT_EQ(ChooseVerdictRow(Decimal4{c.count}), RowOfPrefix(c.prefix)) << "count " << c.count;
    EXPECT_EQ(PictureOf(ChooseVerdictRow(Decimal4{c.count})), c.picture) << "count " << c.count;
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Both sides of every bound, and the extremes of the count range.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ChooseVerdictGives,
    ::testing::Values(VerdictCase{980, &kDrive, "0.098", Picture::Warning},
                      VerdictCase{0, &kDrive, "0", Picture::Warning},
                      VerdictCase{-3911, &kDrive, "-0.3911", Picture::Warning},
                      VerdictCase{kMin, &kDrive, "-922337203685477.5808", Picture::Warning},
                      VerdictCase{4999, &kDrive, "0.4999", Picture::Warning},
                      VerdictCase{5000, &kBike, "0.5", Picture::Warning},
                      VerdictCase{8000, &kBike, "0.8", Picture::Warning},
                      VerdictCase{8001, &kDrunk, "0.8001", Picture::NoEntry},
                      VerdictCase{20000, &kDrunk, "2", Picture::NoEntry},
                      VerdictCase{20001, &kBlackout, "2.0001", Picture::Warning},
                      VerdictCase{34500, &kBlackout, "3.45", Picture::Warning},
                      VerdictCase{35000, &kBlackout, "3.5", Picture::Warning},
                      VerdictCase{35001, &kDeath, "3.5001", Picture::Warning},
                      VerdictCase{50000, &kDeath, "5", Picture::Warning},
                      VerdictCase{50001, &kDrinker, "5.0001", Picture::Warning},
                      VerdictCase{10000000, &kDrinker, "1000", Picture::Warning},
                      VerdictCase{kMax, &kDrinker, "922337203685477.5807", Picture::Warning}));

// Only the figure follows the separator; the full stop that ends the sentence stays.
TEST(ChooseVerdict, WritesTheFigureWithTheGivenSeparator) {
    EXPECT_EQ(ChooseVerdict(Decimal4{980}, ',').text, kDrive + "0,098 for thousand.");
}

} // namespace
} // namespace tipplomat
