/*
 * Parses decimal texts into function-local statics on first use, thread-safely, and hands out
 * references to them, so later calls neither parse nor round again.
 */
#include "extended_constants.h"

#include <string>

namespace tipplomat::constants {

namespace {

struct PowersOfTen {
    Extended units[32];       // 10^0 .. 10^31
    Extended thirty2s[16];    // 10^0, 10^32 .. 10^480
    Extended fiveTwelves[10]; // 10^0, 10^512 .. 10^4608

    PowersOfTen() {
        // Each power is rounded straight from its own text; building it by repeated multiplication
        // would add a rounding error per inexact step.
        const auto nearest = [](int n) {
            return Extended::NearestTo(("1e" + std::to_string(n)).c_str());
        };
        for (int k = 0; k < 32; ++k)
            units[k] = nearest(k);
        for (int k = 0; k < 16; ++k)
            thirty2s[k] = nearest(32 * k);
        for (int k = 0; k < 10; ++k)
            fiveTwelves[k] = nearest(512 * k);
    }
};

} // namespace

const Extended &GramsPerLitrePercent() {
    static const Extended value = Extended::NearestTo("7.8");
    return value;
}

const Extended &BodyWaterShare() {
    static const Extended value = Extended::NearestTo("0.7");
    return value;
}

const Extended &EliminationPerHour() {
    static const Extended value = Extended::NearestTo("0.15");
    return value;
}

const Extended &PowerOfTen(int n) {
    static const PowersOfTen powers;
    if (n < 32)
        return powers.units[n];
    // The division drops a remainder, so n must be an exact multiple: 480 gives slot 15, but 40
    // would give 10^32.
    if (n < 512)
        return powers.thirty2s[n / 32];
    return powers.fiveTwelves[n / 512];
}

} // namespace tipplomat::constants
