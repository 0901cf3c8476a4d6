/*
 * Turns field texts into a bottle's per mille share, a current figure, a bar position and a
 * caption. Parsed texts enter the extended steps as counts of ten-thousandths, and the per mille
 * results are rounded back to a count only at the end. The only state is three whole-number
 * constants, built on first use.
 */
#include "alcohol.h"

#include "extended_constants.h"

#include <limits>

namespace tipplomat {

namespace {

using extended::Add;
using extended::Divide;
using extended::Multiply;
using extended::Subtract;

using constants::BodyWaterShare;
using constants::EliminationPerHour;
using constants::GramsPerLitrePercent;

// Whole numbers, exact in the extended format.
const Extended &BodyWaterShareDivisor() { // 0.7 applied as / 7000 * 10000
    static const Extended value(std::int64_t{7000});
    return value;
}
const Extended &CountsPerUnit() {
    static const Extended value(std::int64_t{10000});
    return value;
}
const Extended &TenthsPerUnit() {
    static const Extended value(std::int64_t{10});
    return value;
}

} // namespace

std::string AddBottle(std::string_view litres, std::string_view percent, std::string_view weight,
                      std::string_view runningTotal, AddBottleForm form, char separator) {
    const Extended l(ParseDecimal4(litres, separator).count);
    Extended a = Multiply(l, GramsPerLitrePercent());
    const Extended p(ParseDecimal4(percent, separator).count);
    a = Multiply(p, a);
    const Extended w(ParseDecimal4(weight, separator).count);
    Extended q;
    // Of the scale factors in l, p and w, one 10000 survives, so q is itself a count: 5000 * 7.8 *
    // 50000 / (700000 * 0.7) = 3979.59. Reordering steps can change the last digit.
    if (form == AddBottleForm::NextBottle) {
        const Extended d = Multiply(w, BodyWaterShare());
        q = Divide(a, d);
    } else {
        q = Divide(a, w);
        q = Divide(q, BodyWaterShareDivisor());
        q = Multiply(q, CountsPerUnit());
    }
    const Extended t(ParseDecimal4(runningTotal, separator).count);
    return FormatDecimal4(RoundToDecimal4(Add(t, q)), separator);
}

Decimal4 CurrentPerMille(std::string_view runningTotal, std::string_view hours, char separator) {
    const Extended t(ParseDecimal4(runningTotal, separator).count);
    const Extended h(ParseDecimal4(hours, separator).count);
    // Hours stay scaled by 10000, so e is a count like t: 20000 * 0.15 = 3000.
    const Extended e = Multiply(h, EliminationPerHour());
    const Decimal4 figure = RoundToDecimal4(Subtract(t, e));
    return figure.count < 0 ? Decimal4{0} : figure;
}

std::int32_t BarPosition(Decimal4 figure) {
    Extended x = Multiply(Extended(figure.count), TenthsPerUnit());
    x = Divide(x, CountsPerUnit());
    // Even the largest count gives about 9.2e15 here, so Truncate stays within 64 bits and cannot
    // throw.
    const std::int64_t tenths = Truncate(x);
    if (tenths > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (tenths < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(tenths);
}

std::string BottleCaption(std::int32_t bottle) {
    // A whole number is written without a separator, so any one will do.
    constexpr char kNoFraction = '.';
    // Widened before multiplying, since bottle * 10000 can overflow 32 bits.
    return FormatDecimal4(Decimal4{std::int64_t{bottle} * 10000}, kNoFraction) + ". Bottle";
}

} // namespace tipplomat
