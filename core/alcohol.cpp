#include "alcohol.h"

#include <limits>

namespace tipplomat {

namespace {

using extended::Add;
using extended::Divide;
using extended::Multiply;
using extended::Subtract;

// Each constant is the extended value nearest to the decimal; the compiler rounds the literals.
constexpr Extended kGramsPerLitrePercent = 7.8L;
constexpr Extended kBodyWaterShare = 0.7L;
constexpr Extended kBodyWaterShareDivisor = 7000; // 0.7 applied as / 7000 * 10000
constexpr Extended kCountsPerUnit = 10000;
constexpr Extended kEliminationPerHour = 0.15L;
constexpr Extended kTenthsPerUnit = 10;

} // namespace

std::string AddBottle(std::string_view litres, std::string_view percent, std::string_view weight,
                      std::string_view runningTotal, AddBottleForm form, char separator) {
    const Extended l = ParseDecimal4(litres, separator).count;
    Extended a = Multiply(l, kGramsPerLitrePercent);
    const Extended p = ParseDecimal4(percent, separator).count;
    a = Multiply(p, a);
    const Extended w = ParseDecimal4(weight, separator).count;
    Extended q;
    if (form == AddBottleForm::NextBottle) {
        const Extended d = Multiply(w, kBodyWaterShare);
        q = Divide(a, d);
    } else {
        q = Divide(a, w);
        q = Divide(q, kBodyWaterShareDivisor);
        q = Multiply(q, kCountsPerUnit);
    }
    const Extended t = ParseDecimal4(runningTotal, separator).count;
    return FormatDecimal4(RoundToDecimal4(Add(t, q)), separator);
}

Decimal4 CurrentPerMille(std::string_view runningTotal, std::string_view hours, char separator) {
    const Extended t = ParseDecimal4(runningTotal, separator).count;
    const Extended h = ParseDecimal4(hours, separator).count;
    const Extended e = Multiply(h, kEliminationPerHour);
    const Decimal4 figure = RoundToDecimal4(Subtract(t, e));
    return figure.count < 0 ? Decimal4{0} : figure;
}

std::int32_t BarPosition(Decimal4 figure) {
    Extended x = Multiply(figure.count, kTenthsPerUnit);
    x = Divide(x, kCountsPerUnit);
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
    return FormatDecimal4(Decimal4{std::int64_t{bottle} * 10000}, kNoFraction) + ". Bottle";
}

} // namespace tipplomat
