// ParseDecimal4 takes shortcuts (integer accumulation while the digits fit 64 bits, an exact
// integer product for small scales). This test checks them against a literal reading of the
// algorithm: every step one extended operation, faults taken from the FPU's sticky flags, powers
// of ten from the C library's correctly rounded strtold.

#include "decimal4.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace tipplomat {
namespace {

long double NearestPowerOfTen(long m) {
    const std::string text = "1e" + std::to_string(m);
    return std::strtold(text.c_str(), nullptr);
}

std::optional<std::int64_t> LiteralParse(const std::string &text, char separator) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double a = 0; // volatile: every step is stored, so none is folded or fused
    bool any = false;
    for (; digit(i); ++i, any = true) {
        a = a * 10;
        a = a + (text[i] - '0');
    }
    long f = 0;
    if (i < text.size() && text[i] == separator) {
        any = true;
        for (++i; digit(i); ++i, ++f) {
            a = a * 10;
            a = a + (text[i] - '0');
        }
    }
    if (!any)
        return std::nullopt;
    long x = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            minus = text[i++] == '-';
        for (; digit(i) && x < 500; ++i)
            x = x * 10 + (text[i] - '0');
        if (minus)
            x = -x;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return std::nullopt;

    const long n = x - f + 4;
    if (n <= -5120) {
        a = 0;
    } else if (n != 0) {
        const long m = std::labs(n);
        const long exponents[3] = {m % 32, 32 * ((m / 32) % 16), 512 * (m / 512)};
        for (int step = 0; step < 3; ++step) {
            if (step > 0 && exponents[step] == 0)
                continue;
            const long double factor = NearestPowerOfTen(exponents[step]);
            a = n > 0 ? a * factor : a / factor;
        }
    }
    if (negative)
        a = -a;
    const long long count = std::llrintl(a); // raises FE_INVALID outside the 64-bit range
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID))
        return std::nullopt;
    return count;
}

std::optional<std::int64_t> LibraryParse(const std::string &text, char separator) {
    try {
        return ParseDecimal4(text, separator).count;
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// Texts built from the pieces the syntax knows, so that most are valid and reach the arithmetic:
// digit runs long enough to pass 2^64, scales that need every factor, and the range edges.
class TextGenerator {
public:
    explicit TextGenerator(std::uint64_t seed) : random_(seed) {}

    std::string Next(char separator) {
        std::string text;
        text.append(Below(3) == 0 ? Below(3) : 0, ' ');
        if (Below(3) == 0)
            text += "+-"[Below(2)];
        text += Digits(DigitCount());
        if (Below(4) != 0) {
            text += separator;
            text += Digits(DigitCount());
        }
        if (Below(3) == 0) {
            text += "eE"[Below(2)];
            if (Below(2) == 0)
                text += "+-"[Below(2)];
            text += std::to_string(Below(5) == 0 ? Below(5200) : Below(40));
        }
        text.append(Below(4) == 0 ? Below(3) : 0, ' ');
        if (Below(40) == 0) // an occasional stray character
            text.insert(Below(static_cast<unsigned>(text.size()) + 1), 1, " x.,e+-5"[Below(8)]);
        return text;
    }

private:
    unsigned Below(unsigned bound) { return static_cast<unsigned>(random_() % bound); }

    unsigned DigitCount() {
        switch (Below(6)) {
        case 0:
            return 0;
        case 1:
            return 18 + Below(5); // around 2^64
        case 2:
            return Below(40);
        default:
            return Below(8);
        }
    }

    std::string Digits(unsigned count) {
        std::string digits;
        for (unsigned k = 0; k < count; ++k)
            digits += static_cast<char>('0' + (Below(4) == 0 ? Below(10) : "0159"[Below(4)] - '0'));
        return digits;
    }

    std::mt19937_64 random_;
};

TEST(ParseDecimal4, AgreesWithTheLiteralAlgorithmOnGeneratedTexts) {
    for (const char separator : {'.', ','}) {
        TextGenerator generator(separator == '.' ? 1 : 2);
        int accepted = 0;
        for (int k = 0; k < 200000; ++k) {
            const std::string text = generator.Next(separator);
            const std::optional<std::int64_t> expected = LiteralParse(text, separator);
            ASSERT_EQ(LibraryParse(text, separator), expected) << "text \"" << text << "\"";
            accepted += expected.has_value();
        }
        // The generator must reach the arithmetic, not only the syntax checks.
        EXPECT_GT(accepted, 50000);
    }
}

TEST(ParseDecimal4, AgreesWithTheLiteralAlgorithmAtTheRangeEdges) {
    const char *const edges[] = {"922337203685477.5807",
                                 "922337203685477.58074",
                                 "922337203685477.58075",
                                 "-922337203685477.5808",
                                 "-922337203685477.58084",
                                 "-922337203685477.58085",
                                 "9223372036854775807e-4",
                                 "9223372036854775808e-4",
                                 "-9223372036854775808e-4",
                                 "-9223372036854775809e-4",
                                 "18446744073709551615",
                                 "18446744073709551616e-8",
                                 "1e4928",
                                 "1e-4928",
                                 "0.00005",
                                 "99999999999999999999999e-8"};
    for (const char *text : edges)
        EXPECT_EQ(LibraryParse(text, '.'), LiteralParse(text, '.')) << "text \"" << text << "\"";
}

} // namespace
} // namespace tipplomat
