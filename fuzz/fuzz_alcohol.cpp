// Fuzz target: the arithmetic of a drinking test on arbitrary field texts.
//
// The input is split at newlines into the litres, percent, weight, running-total and hours texts
// (missing ones are "0"; the hours text takes the rest, newlines included). Under both
// separators and with both AddBottle forms: only the core's four error kinds escape; a
// conversion error quotes the first refused text in the parse order; a returned total is a
// canonical text that parses back; the current figure is never negative, its bar position is
// its tenths and its verdict writes the figure and ends in " for thousand.".

#include "fuzz_check.h"

#include "alcohol.h"
#include "decimal4.h"
#include "errors.h"
#include "verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tipplomat;
using fuzz::Check;
using fuzz::Fail;

struct Fields {
    std::string_view litres = "0";
    std::string_view percent = "0";
    std::string_view weight = "0";
    std::string_view total = "0";
    std::string_view hours = "0";
    char separator = '.'; // the one every text is read and written with
};

Fields SplitFields(std::string_view input) {
    // Braces: aggregate initialisation. The implicit constructor that "Fields fields;" calls
    // returns `this` under the 32-bit ARM ABI, and GCC 14 for armhf warns that it goes unused.
    Fields fields{};
    std::string_view *const order[] = {&fields.litres, &fields.percent, &fields.weight,
                                       &fields.total, &fields.hours};
    for (std::size_t k = 0; k < std::size(order) && !input.empty(); ++k) {
        const std::size_t newline = input.find('\n');
        if (k + 1 == std::size(order) || newline == std::string_view::npos) {
            *order[k] = input;
            break;
        }
        *order[k] = input.substr(0, newline);
        input.remove_prefix(newline + 1);
    }
    return fields;
}

std::optional<Decimal4> TryParse(std::string_view text, char separator) {
    try {
        return ParseDecimal4(text, separator);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

std::string ConvertErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// message() is compared rather than what(): a text may hold NUL bytes, where the C string that
// what() returns ends early. what() must still be that message's C string.
bool QuotesExactly(const EConvertError &e, std::string_view text) {
    return e.message() == ConvertErrorText(text) && std::strcmp(e.what(), e.message().c_str()) == 0;
}

// Checks that a conversion error quotes the first refused text of `texts`, in order.
template <std::size_t N>
void CheckQuotesFirstRefused(const EConvertError &e, const std::array<std::string_view, N> &texts,
                             char separator, std::string_view input, const char *operation) {
    for (std::string_view text : texts) {
        if (!TryParse(text, separator)) {
            Check(QuotesExactly(e, text), input,
                  std::string(operation) + " quoted the wrong text: " + e.message());
            return;
        }
    }
    Fail(input, std::string(operation) + " raised a conversion error on good texts: " + e.what());
}

const char *FormName(AddBottleForm form) {
    return form == AddBottleForm::NextBottle ? "AddBottle(NextBottle)" : "AddBottle(CalculateNow)";
}

// Returns the new total's count, or nothing when AddBottle raised one of the expected errors.
std::optional<Decimal4> CheckAddBottle(const Fields &f, AddBottleForm form,
                                       std::string_view input) {
    const char *name = FormName(form);
    try {
        const std::string total =
            AddBottle(f.litres, f.percent, f.weight, f.total, form, f.separator);
        const auto parsed = TryParse(total, f.separator);
        Check(parsed.has_value(), input,
              std::string(name) + " returned \"" + total + "\", which does not parse back");
        Check(FormatDecimal4(*parsed, f.separator) == total, input,
              std::string(name) + " returned the non-canonical \"" + total + "\"");
        return parsed;
    } catch (const EConvertError &e) {
        CheckQuotesFirstRefused(e, std::array{f.litres, f.percent, f.weight, f.total}, f.separator,
                                input, name);
    } catch (const EZeroDivide &) {
        const auto w = TryParse(f.weight, f.separator);
        Check(w && w->count == 0, input, std::string(name) + ": division by zero, weight not 0");
    } catch (const EInvalidOp &) {
        // 0 / 0 with a zero weight, or a total outside the Decimal4 range.
    } catch (const EOverflow &) {
    } catch (const std::exception &e) {
        Fail(input,
             std::string(name) + " raised an error of a kind outside the core's: " + e.what());
    } catch (...) {
        Fail(input, std::string(name) + " raised a non-standard exception");
    }
    return std::nullopt;
}

// The two forms differ only in the rounding of a few extended steps, so their totals differ by
// at most one count, plus the share's size times a few units in the last place.
void CheckFormsAgree(const Fields &f, Decimal4 next, Decimal4 now, std::string_view input) {
    const long double share =
        static_cast<long double>(TryParse(f.litres, f.separator)->count) * 7.8L *
        static_cast<long double>(TryParse(f.percent, f.separator)->count) /
        (static_cast<long double>(TryParse(f.weight, f.separator)->count) * 0.7L);
    const long double tolerance = 2 + std::fabs(share) * 0x1p-58L;
    const long double difference =
        std::fabs(static_cast<long double>(next.count) - static_cast<long double>(now.count));
    Check(difference <= tolerance, input,
          "the two AddBottle forms differ by " + std::to_string(difference) + " counts");
}

void CheckFigure(const Fields &f, std::string_view input) {
    Decimal4 figure{};
    try {
        figure = CurrentPerMille(f.total, f.hours, f.separator);
    } catch (const EConvertError &e) {
        CheckQuotesFirstRefused(e, std::array{f.total, f.hours}, f.separator, input,
                                "CurrentPerMille");
        return;
    } catch (const EInvalidOp &) {
        return; // the difference lies outside the Decimal4 range
    } catch (const EZeroDivide &) {
        return;
    } catch (const EOverflow &) {
        return;
    } catch (const std::exception &e) {
        Fail(input, std::string("CurrentPerMille raised an error of a kind outside the core's: ") +
                        e.what());
    } catch (...) {
        Fail(input, "CurrentPerMille raised a non-standard exception");
    }
    const std::string figureText = FormatDecimal4(figure, f.separator);
    Check(figure.count >= 0, input, "negative figure " + figureText);
    // Elimination never adds alcohol: with non-negative hours the figure is at most the total.
    const Decimal4 total = *TryParse(f.total, f.separator);
    if (TryParse(f.hours, f.separator)->count >= 0)
        Check(figure.count <= std::max<std::int64_t>(total.count, 0), input,
              "figure " + figureText + " above the total");

    const std::int32_t bar = BarPosition(figure);
    const std::int64_t tenths = figure.count / 1000;
    const std::int64_t expectedBar = std::min<std::int64_t>(tenths, INT32_MAX);
    Check(bar == expectedBar, input,
          "BarPosition(" + figureText + ") = " + std::to_string(bar) + ", not " +
              std::to_string(expectedBar));

    const Verdict verdict = ChooseVerdict(figure, f.separator);
    const std::string ending = figureText + " for thousand.";
    Check(verdict.text.size() > ending.size() &&
              verdict.text.compare(verdict.text.size() - ending.size(), ending.size(), ending) == 0,
          input, "verdict does not end with the figure: " + verdict.text);
    const bool drunk = figure.count > 8000 && figure.count <= 20000;
    Check((verdict.picture == Picture::NoEntry) == drunk, input,
          "wrong picture for figure " + figureText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    Fields fields = SplitFields(input);
    for (const char separator : {'.', ','}) {
        fields.separator = separator;
        const auto next = CheckAddBottle(fields, AddBottleForm::NextBottle, input);
        const auto now = CheckAddBottle(fields, AddBottleForm::CalculateNow, input);
        if (next && now)
            CheckFormsAgree(fields, *next, *now, input);
        CheckFigure(fields, input);
    }
    return 0;
}
