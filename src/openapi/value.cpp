/*
 * Turns example values and bound numbers into emitter events. An example is walked depth first:
 * objects and arrays become begin, key and end events, each scalar goes to its matching emitter
 * call, and null, binary and discarded values all end in one written null. A Number holding a
 * whole double inside the 64-bit range is written as the integer it equals rather than as a float.
 */
#include "openapi/value.hpp"

#include <cmath>

namespace openapi {

void emit(render::Emitter& out, const Example& example) {
    switch (example.type()) {
    case Example::value_t::object:
        out.begin_object();
        // nlohmann::json keeps object keys in a std::map: byte order already.
        for (const auto& [key, member] : example.items()) {
            out.key(key);
            emit(out, member);
        }
        return out.end_object();
    case Example::value_t::array:
        out.begin_array();
        for (const auto& element : example) emit(out, element);
        return out.end_array();
    // A NaN or infinite example reaches Emitter::floating, which writes null.
    case Example::value_t::number_float: return out.floating(example.get<double>());
    case Example::value_t::number_integer: return out.signed_integer(example.get<std::int64_t>());
    case Example::value_t::number_unsigned: return out.unsigned_integer(example.get<std::uint64_t>());
    case Example::value_t::string: return out.text(example.get_ref<const std::string&>());
    case Example::value_t::boolean: return out.boolean(example.get<bool>());
    case Example::value_t::null:
    case Example::value_t::binary:
    case Example::value_t::discarded: break;
    }
    out.null();
}

void emit(render::Emitter& out, const Number& number) {
    if (const auto* whole = std::get_if<std::int64_t>(&number.value_)) return out.signed_integer(*whole);
    if (const auto* whole = std::get_if<std::uint64_t>(&number.value_)) return out.unsigned_integer(*whole);
    const double value = std::get<double>(number.value_);
    constexpr double two_to_63 = 9223372036854775808.0;
    // 1500.0 passes and is written as 1500; 2.5 fails trunc. NaN fails the equality and infinity
    // fails the range, so both go on to floating and come out null.
    if (std::trunc(value) == value && std::fabs(value) <= two_to_63) {
        // 2^63 itself only fits the unsigned kind
        if (value == two_to_63) return out.unsigned_integer(std::uint64_t{1} << 63);
        // Whole and within [-2^63, 2^63), so the cast is exact; -2^63 gives INT64_MIN.
        return out.signed_integer(static_cast<std::int64_t>(value));
    }
    out.floating(value);
}

} // namespace openapi
