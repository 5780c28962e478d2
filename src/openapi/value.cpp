#include "openapi/value.hpp"

#include <cmath>
#include <limits>

namespace openapi {

Value ObjectBuilder::finish() && {
    Value out = Value::object();
    auto& object = out.get_ref<Value::object_t&>();
    object.reserve(members_.size());
    // keys are distinct by construction: no lookup needed
    for (auto& [key, value] : members_) object.emplace_back(std::move(key), std::move(value));
    return out;
}

Value to_value(const Example& example) {
    switch (example.type()) {
    case Example::value_t::object: {
        ObjectBuilder out(example.size());
        // nlohmann::json keeps object keys in a std::map: byte order already.
        for (const auto& [key, member] : example.items()) out.add(key, to_value(member));
        return std::move(out).finish();
    }
    case Example::value_t::array: {
        Value out = Value::array();
        for (const auto& element : example) out.push_back(to_value(element));
        return out;
    }
    case Example::value_t::number_float: {
        const double value = example.get<double>();
        return std::isfinite(value) ? Value(value) : Value(nullptr);
    }
    case Example::value_t::number_integer: return Value(example.get<std::int64_t>());
    case Example::value_t::number_unsigned: return Value(example.get<std::uint64_t>());
    case Example::value_t::string: return Value(example.get_ref<const std::string&>());
    case Example::value_t::boolean: return Value(example.get<bool>());
    case Example::value_t::null:
    case Example::value_t::binary:
    case Example::value_t::discarded: break;
    }
    return Value(nullptr);
}

Value Number::to_value() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return Value(*whole);
    if (const auto* whole = std::get_if<std::uint64_t>(&value_)) return Value(*whole);
    const double value = std::get<double>(value_);
    if (!std::isfinite(value)) return Value(nullptr);
    constexpr double two_to_63 = 9223372036854775808.0;
    if (std::trunc(value) == value && std::fabs(value) <= two_to_63) {
        // 2^63 itself only fits the unsigned kind
        if (value == two_to_63) return Value(std::uint64_t{1} << 63);
        return Value(static_cast<std::int64_t>(value));
    }
    return Value(value);
}

} // namespace openapi
