// Fuzz target: Extended against the x87 unit (x86 only). The input is a program for a small
// accumulator machine, 11 bytes an instruction: an operation byte, then 10 operand bytes. The
// operation byte picks the operation (add, subtract, multiply, divide, rint, trunc) and where
// the operand comes from: the raw 80-bit encoding in the 10 bytes, a value at an exponent near
// the accumulator's (so sums cancel and round ties), a 64-bit count as the parser produces, or
// one of the core's constants. Every step runs both through Extended and through native long
// double; the results must be the same bits, and a finite result becomes the next accumulator,
// so results feed back in as operands.
//
// At exit the target prints how many operations it compared, for the fuzzing record.

#include "fuzz_check.h"
#include "x87_native.h"

#include "extended.h"
#include "extended_constants.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace tipplomat;
using x87::Describe;
using x87::SameValue;

constexpr std::size_t kInstructionSize = 11;

struct Pair {
    long double native;
    Extended emulated;
};

struct OperationCounter {
    std::uint64_t compared = 0;
    ~OperationCounter() {
        std::fprintf(stderr, "fuzz_extended: %llu operations compared\n",
                     static_cast<unsigned long long>(compared));
    }
};
OperationCounter g_counter;

std::uint64_t Significand(const std::uint8_t *bytes) {
    std::uint64_t significand = 0;
    for (int k = 7; k >= 0; --k)
        significand = significand << 8 | bytes[k];
    return significand;
}

// value = (negative ? -1 : 1) * significand * 2^exponent, built both ways from the parts.
Pair FromParts(bool negative, std::uint64_t significand, int exponent, std::string_view input) {
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    Pair pair{negative ? -magnitude : magnitude,
              Extended::FromParts(negative, significand, exponent)};
    fuzz::Check(SameValue(pair.emulated, pair.native), input,
                "FromParts(" + std::to_string(negative) + ", " + std::to_string(significand) +
                    ", " + std::to_string(exponent) + ") is " + Describe(pair.emulated) + ", x87 " +
                    Describe(pair.native));
    return pair;
}

// A valid x87 encoding from any 80 bits: the explicit integer bit follows the exponent field,
// and the all-ones exponent (infinities, NaNs) becomes the largest finite one.
Pair RawOperand(const std::uint8_t *bytes, std::string_view input) {
    const unsigned signAndExponent = bytes[8] | unsigned{bytes[9]} << 8;
    const bool negative = (signAndExponent & 0x8000) != 0;
    unsigned field = signAndExponent & 0x7fff;
    std::uint64_t significand = Significand(bytes);
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    if (field == 0)
        return FromParts(negative, significand & ~kTopBit, -16445, input);
    if (field == 0x7fff)
        field = 0x7ffe;
    return FromParts(negative, significand | kTopBit, static_cast<int>(field) - 16383 - 63, input);
}

// A full significand at an exponent within +-64 of the accumulator's.
Pair NearOperand(const Pair &accumulator, const std::uint8_t *bytes, std::string_view input) {
    int exponent = 0;
    std::frexp(accumulator.native, &exponent);
    const int offset = static_cast<std::int8_t>(bytes[8]) % 65;
    const bool negative = (bytes[9] & 1) != 0;
    const std::uint64_t significand = Significand(bytes) >> (bytes[9] >> 1) % 64;
    int shifted = exponent - 64 + offset;
    if (shifted < -16445)
        shifted = -16445;
    if (shifted > 16384 - 64)
        shifted = 16384 - 64;
    return FromParts(negative, significand, shifted, input);
}

Pair CountOperand(const std::uint8_t *bytes) {
    // Small counts are what fields hold; the shift spreads the draws over every magnitude.
    const auto count = static_cast<std::int64_t>(Significand(bytes)) >> (bytes[8] % 64);
    return {static_cast<long double>(count), Extended(count)};
}

Pair ConstantOperand(const std::uint8_t *bytes) {
    static const long double kNative[] = {7.8L,  0.7L,  0.15L, 7000.0L, 10000.0L,
                                          10.0L, 1e19L, 1e32L, 1e480L,  1e4608L};
    static const Extended kEmulated[] = {
        constants::GramsPerLitrePercent(), constants::BodyWaterShare(),
        constants::EliminationPerHour(),   Extended(std::int64_t{7000}),
        Extended(std::int64_t{10000}),     Extended(std::int64_t{10}),
        constants::PowerOfTen(19),         constants::PowerOfTen(32),
        constants::PowerOfTen(480),        constants::PowerOfTen(4608)};
    const std::size_t k = bytes[0] % (sizeof kNative / sizeof kNative[0]);
    const bool negative = (bytes[1] & 1) != 0;
    return {negative ? -kNative[k] : kNative[k], negative ? -kEmulated[k] : kEmulated[k]};
}

long double Native(unsigned operation, long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    volatile long double result = 0;
    switch (operation) {
    case 0:
        result = x + y;
        break;
    case 1:
        result = x - y;
        break;
    case 2:
        result = x * y;
        break;
    case 3:
        result = x / y;
        break;
    case 4:
        result = std::rint(y); // the program never leaves round-to-nearest
        break;
    default:
        result = std::trunc(y);
        break;
    }
    return result;
}

Extended Emulated(unsigned operation, const Extended &a, const Extended &b) {
    switch (operation) {
    case 0:
        return a + b;
    case 1:
        return a - b;
    case 2:
        return a * b;
    case 3:
        return a / b;
    case 4:
        return b.Rint();
    default:
        return b.Trunc();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    Pair accumulator{1.0L, Extended(std::int64_t{1})};
    for (std::size_t at = 0; at + kInstructionSize <= size; at += kInstructionSize) {
        const unsigned code = data[at];
        const std::uint8_t *bytes = data + at + 1;
        const unsigned operation = code % 6;
        Pair operand = accumulator;
        switch (code / 6 % 4) {
        case 0:
            operand = RawOperand(bytes, input);
            break;
        case 1:
            operand = NearOperand(accumulator, bytes, input);
            break;
        case 2:
            operand = CountOperand(bytes);
            break;
        default:
            operand = ConstantOperand(bytes);
            break;
        }
        const long double expected = Native(operation, accumulator.native, operand.native);
        const Extended actual = Emulated(operation, accumulator.emulated, operand.emulated);
        ++g_counter.compared;
        fuzz::Check(SameValue(actual, expected), input,
                    "operation " + std::to_string(operation) + " on " +
                        Describe(accumulator.native) + " and " + Describe(operand.native) +
                        ": x87 " + Describe(expected) + ", Extended " + Describe(actual));
        if (std::isfinite(expected))
            accumulator = Pair{expected, actual};
        else
            accumulator = operand;
    }
    return 0;
}
