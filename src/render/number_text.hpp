#pragma once

#include <charconv>
#include <concepts>
#include <string_view>

// Numbers are written the same in JSON and YAML: these are their texts.
namespace render {

// The shortest text that reads back as `value`, in the JSON float form: a
// whole value keeps ".0", exponents are "e+NN" or "e-NN". Finite values only
// (the emitter sees to that).
std::string_view float_text(double value, char (&buffer)[32]);

template <std::integral Integer>
std::string_view integer_text(Integer value, char (&buffer)[24]) {
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

} // namespace render
