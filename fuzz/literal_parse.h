#pragma once

// ParseDecimal4 worked exactly as the number rules read, with no shortcut: every digit and every
// scaling factor goes through one rounded extended operation, and the nearest extended powers of
// ten come from strtold (correctly rounded) rather than from compiler-rounded literals. The parse
// fuzz target holds the core's fast paths against it on every input.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tipplomat::fuzz {

// The count of the text, or nothing when the text is refused.
std::optional<std::int64_t> LiteralParseDecimal4(std::string_view text, char separator);

} // namespace tipplomat::fuzz
