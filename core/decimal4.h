#pragma once

// Decimal4: the program's one number type, a fixed-point value with exactly four decimals.
//
// A Decimal4 is its count, a signed 64-bit integer holding the value times 10000, so the range is
// -922337203685477.5808 to 922337203685477.5807. There is no negative zero, infinity or NaN.
//
// Text form
// ---------
// ParseDecimal4 accepts, in this order:
//     blanks* [+|-] digits* [sep digits*] [(E|e) [+|-] digits*] blanks*
// where "blanks" are the character ' ' only (a tab is an ordinary, invalid character), "sep" is
// the separator passed in, and at least one digit or the separator must stand before the
// exponent. No digit grouping. An exponent marker without digits reads as e0 ("1e-" is 1).
// Exponent digits are read only while the exponent is below 500; a digit left over after that
// makes the text invalid ("1e5000"), while "1e500" is read and is simply out of range.
//
// Rounding: the digits are accumulated into an extended value (the x87 80-bit format, emulated
// identically on every CPU: extended.h), scaled by powers of ten and rounded once to an integer
// count, ties to even. For up to 19 significant digits and a modest exponent this is the exact
// decimal value rounded to four decimals, half to even:
//     "0.5" -> 0.5   "-.5" -> -0.5   " 5 " -> 5   "1.5e-2" -> 0.015   "." -> 0
//     "0.00015" -> 0.0002   "0.00025" -> 0.0002   "2.71828" -> 2.7183   "1e-5" -> 0
// Fails: every refused text, a count outside the 64-bit range included, raises EConvertError
// with the message "'<text>' is not a valid floating point value", the text quoted unchanged:
//     "" "   " "-" "e5" "5 5" "+-5" "1,5" (with '.' as separator) "1e15" "\t5"
//
// FormatDecimal4 writes the shortest exact text: "-" for negatives, the integer part without
// leading zeros, then the separator and the fraction without trailing zeros if it is not zero.
// No plus sign, blanks, grouping or exponent; at most 21 characters:
//     0 -> "0"   3980 -> "0.398"   -2500 -> "-0.25"   10000000 -> "1000"
// ParseDecimal4(FormatDecimal4(d, sep), sep) == d for every d and separator.
//
// Decimal separator
// -----------------
// Every function that reads or writes text takes the separator as an argument, and the core keeps
// no separator of its own: one process can read two conventions at once, and nothing needs
// resetting between callers. The application reads the user's regional settings and decides which
// one is in force.

#include "extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tipplomat {

struct Decimal4 {
    std::int64_t count; // value = count / 10000

    friend bool operator==(Decimal4 a, Decimal4 b) { return a.count == b.count; }
    friend bool operator!=(Decimal4 a, Decimal4 b) { return a.count != b.count; }
};

// Parses a field text written with `separator`. Raises EConvertError only, whatever the text.
Decimal4 ParseDecimal4(std::string_view text, char separator);

// The shortest text, written with `separator`, that parses back to the same value under it.
std::string FormatDecimal4(Decimal4 value, char separator);

// Rounds an extended value that counts ten-thousandths to the nearest count, a tie to the even
// one: 9998.5 -> 9998, 9999.5 -> 10000, -2.5 -> -2. Raises EInvalidOp when the rounded count lies
// outside the signed 64-bit range (2^63 - 0.5 rounds to 2^63 and fails).
Decimal4 RoundToDecimal4(const Extended &value);

// Drops the fraction toward zero: 4.9999 -> 4, -2.5 -> -2, -0.9 -> 0. Raises EInvalidOp when the
// integer part lies outside the signed 64-bit range.
std::int64_t Truncate(const Extended &value);

} // namespace tipplomat
