// Extended against the x87 unit itself, on x86 only: every operation of the core run both ways
// on generated operands must give the same bits, and every constant must equal the literal the
// compiler rounds for the x87 format.

#include "alcohol.h"
#include "decimal4.h"
#include "extended_constants.h"
#include "x87_native.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tipplomat {
namespace {

using x87::Describe;
using x87::FromNative;
using x87::SameValue;
using x87::ToNative;

TEST(ExtendedConstants, EqualTheX87Literals) {
    EXPECT_EQ(ToNative(constants::GramsPerLitrePercent()), 7.8L);
    EXPECT_EQ(ToNative(constants::BodyWaterShare()), 0.7L);
    EXPECT_EQ(ToNative(constants::EliminationPerHour()), 0.15L);

    const long double units[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                   1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                   1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                   1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    const long double thirty2s[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                      1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                      1e384L, 1e416L, 1e448L, 1e480L};
    const long double fiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                         1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(ToNative(constants::PowerOfTen(k)), units[k]) << "10^" << k;
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(ToNative(constants::PowerOfTen(32 * k)), thirty2s[k]) << "10^" << 32 * k;
    for (int k = 1; k < 10; ++k)
        EXPECT_EQ(ToNative(constants::PowerOfTen(512 * k)), fiveTwelves[k]) << "10^" << 512 * k;
}

TEST(X87Conversion, RoundTripsTheEdgesOfTheFormat) {
    using limits = std::numeric_limits<long double>;
    for (const long double x :
         {0.0L, -0.0L, 1.0L, -7.8L, limits::max(), -limits::max(), limits::min(),
          limits::denorm_min(), -limits::denorm_min(), limits::min() - limits::denorm_min(),
          limits::infinity(), -limits::infinity()}) {
        EXPECT_TRUE(SameValue(FromNative(x), x)) << Describe(x);
    }
}

// Operands from every corner the arithmetic can reach.
class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {
        // The values field texts produce: counts of typical texts, and the constants.
        for (const char *text : {"70", "82.5", "0.5", "0.33", "0.7", "40", "12.5", "4.8", "0.398",
                                 "3", "1.5", "-0.3911", "922337203685477.5807", "0.0001", "1e3"})
            fieldValues_.push_back(static_cast<long double>(ParseDecimal4(text, '.').count));
        for (const long double c : {7.8L, 0.7L, 0.15L, 7000.0L, 10000.0L, 10.0L, 1e19L, 1e4608L})
            fieldValues_.push_back(c);
    }

    long double Next() {
        const bool negative = Below(2) == 0;
        long double x = 0;
        switch (Below(7)) {
        case 0: // any normal value
            x = Normal(random_() | kTopBit, static_cast<int>(Below(32766)) - 16382);
            break;
        case 1: // any subnormal value
            x = std::ldexp(static_cast<long double>(random_() >> Below(64)), -16445);
            break;
        case 2: // near the top of the range, where sums and products overflow
            x = Normal(random_() | kTopBit, 16383 - static_cast<int>(Below(4)));
            break;
        case 3: // near the bottom, where results become subnormal
            x = Normal(random_() | kTopBit, -16382 + static_cast<int>(Below(70)));
            break;
        case 4: // short significands at nearby exponents: exact results and ties
            x = std::ldexp(static_cast<long double>(random_() >> (40 + Below(24))),
                           static_cast<int>(Below(130)) - 65);
            break;
        case 5: // a field value
            x = fieldValues_[Below(static_cast<unsigned>(fieldValues_.size()))];
            break;
        default: // a moderate value with a full significand
            x = Normal(random_() | kTopBit, static_cast<int>(Below(140)) - 70);
            break;
        }
        return negative ? -x : x;
    }

    // A second operand that makes a + b round a tie: half a unit in the last place of a, or an
    // odd multiple of it.
    long double TieFor(long double a) {
        int exponent = 0;
        std::frexp(a, &exponent);
        const long double halfUlp = std::ldexp(1.0L, std::max(exponent - 65, -16445));
        const long double b = halfUlp * static_cast<long double>(2 * Below(4) + 1);
        return Below(2) == 0 ? b : -b;
    }

    unsigned Below(unsigned bound) { return static_cast<unsigned>(random_() % bound); }

private:
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

    // significand * 2^(exponent - 63): a normal value with the given unbiased exponent.
    static long double Normal(std::uint64_t significand, int exponent) {
        return std::ldexp(static_cast<long double>(significand), exponent - 63);
    }

    std::mt19937_64 random_;
    std::vector<long double> fieldValues_;
};

enum class Operation { Add, Subtract, Multiply, Divide, Rint, Trunc };

// The native result, every step stored, so nothing is folded or fused.
long double Native(Operation op, long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    volatile long double result = 0;
    switch (op) {
    case Operation::Add:
        result = x + y;
        break;
    case Operation::Subtract:
        result = x - y;
        break;
    case Operation::Multiply:
        result = x * y;
        break;
    case Operation::Divide:
        result = x / y;
        break;
    case Operation::Rint:
        result = std::rint(x); // the program never leaves round-to-nearest
        break;
    case Operation::Trunc:
        result = std::trunc(x);
        break;
    }
    return result;
}

Extended Emulated(Operation op, const Extended &a, const Extended &b) {
    switch (op) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    case Operation::Rint:
        return a.Rint();
    case Operation::Trunc:
        return a.Trunc();
    }
    return Extended();
}

TEST(ExtendedAgainstTheX87Unit, GivesTheSameBitsOnGeneratedOperands) {
    OperandGenerator generator(20261216);
    constexpr int kOperations = 400000;
    std::array<int, 6> count{};
    int subnormalResults = 0;
    int infiniteResults = 0;
    for (int k = 0; k < kOperations; ++k) {
        const auto op = static_cast<Operation>(generator.Below(6));
        const long double a = generator.Next();
        // Sums and differences get a partner that makes them a tie a quarter of the time.
        const long double b =
            (op == Operation::Add || op == Operation::Subtract) && generator.Below(4) == 0
                ? generator.TieFor(a)
                : generator.Next();
        const long double expected = Native(op, a, b);
        const Extended actual = Emulated(op, FromNative(a), FromNative(b));
        ASSERT_TRUE(SameValue(actual, expected))
            << "operation " << static_cast<int>(op) << " on " << Describe(a) << " and "
            << Describe(b) << ": x87 " << Describe(expected) << ", Extended " << Describe(actual);
        ++count[static_cast<std::size_t>(op)];
        subnormalResults += std::fpclassify(expected) == FP_SUBNORMAL;
        infiniteResults += std::isinf(expected) ? 1 : 0;
    }
    // The generator must reach the corners, not only the comfortable middle.
    for (const int n : count)
        EXPECT_GT(n, kOperations / 8);
    EXPECT_GT(subnormalResults, kOperations / 100);
    EXPECT_GT(infiniteResults, kOperations / 100);
}

// The core's own sequences on field values: AddBottle's and CurrentPerMille's steps.
TEST(ExtendedAgainstTheX87Unit, GivesTheSameBitsOnTheBottleSteps) {
    std::mt19937_64 random(7);
    for (int k = 0; k < 50000; ++k) {
        const auto count = [&](std::uint64_t bound) {
            return static_cast<std::int64_t>(random() % bound);
        };
        const std::int64_t l = count(100000), p = count(1000000), w = 1 + count(3000000),
                           t = count(1000000);
        volatile long double a = static_cast<long double>(l) * 7.8L;
        a = static_cast<long double>(p) * a;
        volatile long double d = static_cast<long double>(w) * 0.7L;
        volatile long double next = a / d;
        volatile long double now = a / static_cast<long double>(w);
        now = now / 7000.0L;
        now = now * 10000.0L;
        const volatile long double nextTotal = static_cast<long double>(t) + next;
        const volatile long double nowTotal = static_cast<long double>(t) + now;

        using namespace extended;
        Extended ea = Multiply(Extended(l), constants::GramsPerLitrePercent());
        ea = Multiply(Extended(p), ea);
        const Extended eNext = Divide(ea, Multiply(Extended(w), constants::BodyWaterShare()));
        Extended eNow = Divide(ea, Extended(w));
        eNow = Multiply(Divide(eNow, Extended(std::int64_t{7000})), Extended(std::int64_t{10000}));
        ASSERT_TRUE(SameValue(Add(Extended(t), eNext), nextTotal)) << l << " " << p << " " << w;
        ASSERT_TRUE(SameValue(Add(Extended(t), eNow), nowTotal)) << l << " " << p << " " << w;
    }
}

} // namespace
} // namespace tipplomat
