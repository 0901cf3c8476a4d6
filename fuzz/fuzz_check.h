#pragma once

// Failure reporting shared by the fuzz targets. A failed check prints what went wrong and the
// input as a C string literal, ready to paste into a regression test, then aborts: libFuzzer
// saves the input as a crash, and the corpus replay fails the test.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tipplomat::fuzz {

inline std::string Escaped(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x\"\"", byte);
            out += hex; // the "" ends the escape, so that a following hex digit is its own char
        }
    }
    return out + "\"";
}

[[noreturn]] inline void Fail(std::string_view input, const std::string &what) {
    std::fprintf(stderr, "fuzz check failed: %s\ninput: %s\n", what.c_str(),
                 Escaped(input).c_str());
    std::abort();
}

inline void Check(bool condition, std::string_view input, const std::string &what) {
    if (!condition)
        Fail(input, what);
}

} // namespace tipplomat::fuzz
