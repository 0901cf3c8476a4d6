// Fuzz target: ParseDecimal4 and FormatDecimal4 on arbitrary bytes, under both separators.
//
// ParseDecimal4 must either return the count that the literal step-by-step algorithm gives, or
// raise EConvertError quoting the text unchanged; nothing else may escape. An accepted text's
// count must come back unchanged through FormatDecimal4 and ParseDecimal4. The first eight bytes,
// read as a count, must round-trip and be written in the canonical shortest form.

#include "fuzz_check.h"
#include "literal_parse.h"

#include "decimal4.h"
#include "errors.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace tipplomat;
using fuzz::Check;
using fuzz::Fail;

constexpr char kSeparators[] = {'.', ','};

std::string ConvertErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// message() is compared rather than what(): a text may hold NUL bytes, where the C string that
// what() returns ends early. what() must still be that message's C string.
bool QuotesExactly(const EConvertError &e, std::string_view text) {
    return e.message() == ConvertErrorText(text) && std::strcmp(e.what(), e.message().c_str()) == 0;
}

void CheckRoundTrip(Decimal4 value, char separator, std::string_view input) {
    const std::string text = FormatDecimal4(value, separator);
    Decimal4 back{};
    try {
        back = ParseDecimal4(text, separator);
    } catch (const std::exception &e) {
        Fail(input,
             "FormatDecimal4 wrote \"" + text + "\", which ParseDecimal4 refuses: " + e.what());
    }
    Check(back == value, input,
          "\"" + text + "\" parses back to " + std::to_string(back.count) + ", not " +
              std::to_string(value.count));
}

// "0", or "-"? then an integer part without leading zeros, then optionally the separator and one
// to four fraction digits without trailing zeros.
void CheckCanonicalShape(const std::string &text, char separator, std::string_view input) {
    const std::string context = "FormatDecimal4 wrote \"" + text + "\"";
    Check(!text.empty() && text.size() <= 21, input, context + ": bad length");
    if (text == "0")
        return;
    std::size_t i = text[0] == '-' ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    Check(i > integerStart, input, context + ": no integer digits");
    Check(text[integerStart] != '0' || i == integerStart + 1, input, context + ": leading zero");
    if (i == text.size()) {
        Check(text != "-0", input, context + ": negative zero");
        return;
    }
    Check(text[i] == separator, input, context + ": expected the separator");
    const std::size_t fraction = text.size() - i - 1;
    Check(fraction >= 1 && fraction <= 4, input, context + ": fraction length");
    for (std::size_t k = i + 1; k < text.size(); ++k)
        Check(text[k] >= '0' && text[k] <= '9', input, context + ": non-digit in the fraction");
    Check(text.back() != '0', input, context + ": trailing zero");
}

void CheckParse(std::string_view text, char separator) {
    const auto expected = fuzz::LiteralParseDecimal4(text, separator);
    try {
        const Decimal4 value = ParseDecimal4(text, separator);
        Check(expected.has_value(), text,
              std::string("accepted under '") + separator + "' as " + std::to_string(value.count) +
                  ", but the literal algorithm refuses it");
        Check(value.count == *expected, text,
              std::string("under '") + separator + "' gives " + std::to_string(value.count) +
                  ", the literal algorithm " + std::to_string(*expected));
        CheckRoundTrip(value, separator, text);
    } catch (const EConvertError &e) {
        Check(!expected.has_value(), text,
              std::string("refused under '") + separator + "', but the literal algorithm gives " +
                  std::to_string(expected.value_or(0)));
        Check(QuotesExactly(e, text), text, "wrong conversion message: " + e.message());
    } catch (const std::exception &e) {
        Fail(text,
             std::string("ParseDecimal4 raised something other than EConvertError: ") + e.what());
    } catch (...) {
        Fail(text, "ParseDecimal4 raised a non-standard exception");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::int64_t count = 0;
    if (size >= sizeof count)
        std::memcpy(&count, data, sizeof count);

    for (const char separator : kSeparators) {
        CheckParse(bytes, separator);
        if (size >= sizeof count) {
            CheckRoundTrip(Decimal4{count}, separator, bytes);
            CheckCanonicalShape(FormatDecimal4(Decimal4{count}, separator), separator, bytes);
        }
    }
    return 0;
}
