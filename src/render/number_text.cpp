/*
 * Turns a finite double into the shortest text that reads back as the same value. The sign is
 * written first and only the magnitude is handled after it; zero becomes "0.0" or "-0.0".
 * Otherwise std::to_chars in scientific form supplies the shortest digits and a decimal exponent.
 * These are split apart and laid out in one of four shapes, chosen by where the decimal point
 * falls.
 */
#include "render/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

std::string_view float_text(double value, char (&buffer)[32]) {
    char* out = buffer;
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    // signbit holds for -0.0 too, so it becomes "-0.0".
    if (value == 0) {
        std::memcpy(out, "0.0", 3);
        return {buffer, static_cast<std::size_t>(out + 3 - buffer)};
    }
    // The shortest digits, then placed by the rules of the float form.
    char scientific[32];
    // For 1500 this gives "1.5e+03": the digits "15" and the exponent 3.
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific).ptr;
    char digits[20];
    int count = 0;
    const char* at = scientific;
    for (; *at != 'e'; ++at)
        if (*at != '.') digits[count++] = *at;
    ++at;  // 'e'
    const bool negative_exponent = *at++ == '-';
    int exponent = 0;
    std::from_chars(at, end, exponent);
    if (negative_exponent) exponent = -exponent;

    const int point = exponent + 1;  // digits before the decimal point
    // 1500: count 2, point 4, giving "15", then "00", then ".0".
    if (count <= point && point <= 15) {  // 1500.0
        out = std::copy(digits, digits + count, out);
        out = std::fill_n(out, point - count, '0');
        out = std::copy_n(".0", 2, out);
    } else if (0 < point && point <= 15) {  // 15.25
        out = std::copy(digits, digits + point, out);
        *out++ = '.';
        out = std::copy(digits + point, digits + count, out);
    } else if (-4 < point && point <= 0) {  // 0.0025
        out = std::copy_n("0.", 2, out);
        out = std::fill_n(out, -point, '0');
        out = std::copy(digits, digits + count, out);
    } else {  // 2.5e-07, 1e+21
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // Pads the exponent to two digits: "e-07", "e+21".
        if (magnitude < 10) *out++ = '0';
        out = std::to_chars(out, buffer + sizeof buffer, magnitude).ptr;
    }
    return {buffer, static_cast<std::size_t>(out - buffer)};
}

} // namespace render
