#include "verdict.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace tipplomat {

namespace {

struct Row {
    std::int64_t upTo; // the largest count the row covers
    const char *prefix;
    Picture picture;
};

// In ascending order of their upper bounds; each row starts where the one before ends. The texts
// are the program's own wording, spelling included.
constexpr Row kRows[] = {
    {4999,
     "You can drive as long as you want to, without any problems. But remember a drink more and "
     "you will also have to much alcool in your blood. You have already ",
     Picture::Warning},
    {8000,
     "You already have too much alcool in the blood to drive a car. But you can still take your "
     "bike to drive in town and to drink more. You have already ",
     Picture::Warning},
    {20000,
     "You are drunk now: leave the car and the bike where they are, and go home on foot or let a "
     "sober friend drive you. You have ",
     Picture::NoEntry},
    {35000,
     "Hey, you can not know that you drunk so much, because you do not know anymore what happened "
     "then. You should have had a big blackout. You have ",
     Picture::Warning},
    {50000,
     "Hey, do not play with this alcool meter. If you drunk so much you should be death now "
     "(please remark the should). You have ",
     Picture::Warning},
    {std::numeric_limits<std::int64_t>::max(),
     "I think you are a current drinker and you have training in do this. You know it is not "
     "healthy do be so drunk, so make a break and wait some days to drink some other alcool. You "
     "have ",
     Picture::Warning},
};

const Row &RowOf(Decimal4 figure) {
    // The last row reaches up to the largest count, so the search always stops at a row.
    const Row *row = std::begin(kRows);
    while (figure.count > row->upTo)
        ++row;
    return *row;
}

} // namespace

Verdict ChooseVerdict(Decimal4 figure, char separator) {
    const Row &row = RowOf(figure);
    return {row.prefix + FormatDecimal4(figure, separator) + " for thousand.", row.picture};
}

VerdictRow ChooseVerdictRow(Decimal4 figure) {
    return static_cast<VerdictRow>(&RowOf(figure) - std::begin(kRows));
}

Picture PictureOf(VerdictRow row) {
    return kRows[static_cast<std::size_t>(row)].picture;
}

} // namespace tipplomat
