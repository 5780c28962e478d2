#pragma once

#include <random>
#include <string>

namespace test {

// Texts that stress a notation: quotes, indicators, spaces at either end,
// line breaks at both ends, tabs and control characters, number-like and
// boolean-like words, non-ASCII letters.
inline std::string random_text(std::mt19937& random) {
    static const char* const pieces[] = {
        "a", "word", " ", "  ", "\n", "\n\n", "\t", "\r", "\r\n", "'", "\"", "\\", ": ", ":", " #", "#", "-", "- ",
        "?", "!", "&", "*", "|", ">", "%", "@", "`", "{", "}", "[", "]", ",", "~", "null", "Null", "true", "FALSE",
        "yes", "no", "on", "0", "200", "-7", "+3", "0x1F", "0o17", "0b10", "0.5", ".5", "1e5", ".inf", "-.Inf", ".nan",
        "16:9", "2026-02-18T12:00:00Z", "---", "...", "\x01", "\x1f", "\x7f", "\u00e9", "\u00df", "\u2014", "\u2192",
        "\u0085", "\u2028", "\u2029", "\ufeff", "\xf0\x9f\x8e\xae", "#/components/schemas/Voice", "data:image/png",
    };
    constexpr std::size_t count = sizeof(pieces) / sizeof(pieces[0]);
    std::uniform_int_distribution<std::size_t> length(0, 6);
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
    return text;
}

} // namespace test
