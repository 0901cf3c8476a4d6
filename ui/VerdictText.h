#pragma once

// The verdict on a figure in the user's language: the core's row, worded by the windows. In
// English the text is exactly the core's own.

#include "verdict.h"

#include <QString>

namespace tipplomat {

// The verdict of `figure`, its number written with `separator`, in the installed language.
Verdict TranslatedVerdict(Decimal4 figure, char separator);

// The text of `row` with `figureText` written into it, in the installed language.
QString VerdictText(VerdictRow row, const QString &figureText);

} // namespace tipplomat
