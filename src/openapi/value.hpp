#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace openapi {

// The emitted tree: objects keep the order in which keys are added.
using Value = nlohmann::ordered_json;

// Collects the members of one emitted object in order and makes the object
// with a single allocation. Growing an ordered_json object member by member
// would copy every member already in it whenever its storage grows: its
// entries hold a const key, so they cannot be moved.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::size_t expected_members = 8) { members_.reserve(expected_members); }

    void add(std::string key, Value value) { members_.emplace_back(std::move(key), std::move(value)); }
    Value finish() &&;

private:
    std::vector<std::pair<std::string, Value>> members_;
};

// A free value carried by the document (`example`, `examples`, `default`,
// `enum`, named example values). Its objects keep their keys in byte order
// at every depth; a 32-bit float put into it is widened to double.
using Example = nlohmann::json;

// An example value as it is emitted: keys in byte order, non-finite floats
// written as null.
Value to_value(const Example& example);

// The number of `minimum`, `maximum`, `multipleOf` and the exclusive bounds:
// a whole float is written as the integer it equals.
class Number {
public:
    Number(std::int64_t value) : value_(value) {}
    Number(int value) : value_(std::int64_t{value}) {}
    Number(std::uint64_t value) : value_(value) {}
    Number(double value) : value_(value) {}

    Value to_value() const;

private:
    std::variant<std::int64_t, std::uint64_t, double> value_;
};

} // namespace openapi
