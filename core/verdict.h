#pragma once

// The verdict table: a per-mille figure in plain words, with the figure written into the text.
//
// Rows, by the figure's count c (ten-thousandths of per mille); bounds are exact integers:
//     c < 5000              "You can drive as long as you want to, ..."   warning picture
//     5000 <= c <= 8000     "You already have too much alcool ..."        warning picture
//     8000 < c <= 20000     "You are drunk now: ..."                      no-entry picture
//     20000 < c <= 35000    "Hey, you can not know that you drunk ..."    warning picture
//     35000 < c <= 50000    "Hey, do not play with this alcool meter. ..." warning picture
//     c > 50000             "I think you are a current drinker ..."       warning picture
// The text is the row's prefix, FormatDecimal4 of the figure, then " for thousand.":
//     0.098 -> "You can drive ... You have already 0.098 for thousand."
// The figure is written with the separator that ChooseVerdict is given.
// Every figure has exactly one verdict; ChooseVerdict keeps no state and cannot fail.

#include "decimal4.h"

#include <string>

namespace tipplomat {

enum class Picture { Warning, NoEntry };

// The rows above, in order; the windows word each row in the user's language.
enum class VerdictRow { Drive, Bike, Drunk, Blackout, Death, Drinker };

struct Verdict {
    std::string text;
    Picture picture;
};

Verdict ChooseVerdict(Decimal4 figure, char separator);

// The row ChooseVerdict takes its text from, and that row's picture.
VerdictRow ChooseVerdictRow(Decimal4 figure);
Picture PictureOf(VerdictRow row);

} // namespace tipplomat
