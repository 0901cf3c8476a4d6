#pragma once

// The arithmetic of one drinking test, on the texts of the main window's fields.
//
// The estimate is Widmark's formula with fixed constants: each bottle adds
//     litres * 7.8 * percent / (weight * 0.7)   per mille
// to a running total, and the current figure is that total less 0.15 per mille per hour.
//
// Every operation takes texts as they stand in the fields, all written with the decimal
// separator it is given, and parses them with ParseDecimal4 in
// a fixed order; the first bad text ends the operation with EConvertError quoting it. The
// arithmetic is the x87 80-bit extended format, emulated bit for bit on every CPU (extended.h),
// one rounding per step in the order documented below, so every machine gives the same figure;
// a zero weight raises EZeroDivide (or EInvalidOp for 0 / 0), and a result outside the Decimal4
// range raises EInvalidOp. Nothing is written anywhere: callers store the results.

#include "decimal4.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tipplomat {

// The two commands that add a bottle form the bottle's share in a different order, which can
// change the last digit of the total where the exact share ends in half a ten-thousandth.
enum class AddBottleForm {
    NextBottle,   // q = (l * 7.8 * p) / (w * 0.7)
    CalculateNow, // q = (l * 7.8 * p) / w / 7000 * 10000
};

// Returns the new running total, FormatDecimal4(round(total + q)), with l, p, w and total the
// counts of the parsed texts, parsed in the order litres, percent, weight, runningTotal. The share
// q is formed before the total is parsed, so with a zero weight a bad total is never reported.
// Every text, the returned total too, is written with `separator`.
//     ("0.5", "5", "70", "0", either form)          -> "0.398"
//     ("0.35", "0.5", "40", "0", NextBottle)        -> "0.0488"  (share exactly 487.5)
//     ("0.35", "0.5", "40", "0", CalculateNow)      -> "0.0487"  (share just below 487.5)
std::string AddBottle(std::string_view litres, std::string_view percent, std::string_view weight,
                      std::string_view runningTotal, AddBottleForm form, char separator);

// The figure left after the hours of drinking: round(total - hours * 0.15), ties to even, and 0
// where that would be negative (a blood-alcohol level has no negative values). Parses the total
// first, then the hours. ("0.398", "2") -> 0.098; ("1", "0.001") -> 0.9998.
Decimal4 CurrentPerMille(std::string_view runningTotal, std::string_view hours, char separator);

// The figure in tenths of per mille, truncated toward zero: 0.4999 -> 4, 7.3 -> 73,
// -0.25 -> -2. Figures beyond the 32-bit range saturate at INT32_MIN / INT32_MAX. Cannot fail.
std::int32_t BarPosition(Decimal4 figure);

// "<n>. Bottle", the number written as FormatDecimal4 writes it: 2 -> "2. Bottle". A whole number
// has no separator in its text, so the caption needs none.
std::string BottleCaption(std::int32_t bottle);

} // namespace tipplomat
