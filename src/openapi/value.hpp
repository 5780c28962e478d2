#pragma once

#include <cstdint>
#include <variant>

#include <nlohmann/json.hpp>

#include "render/emitter.hpp"

namespace openapi {

// A free value carried by the document (`example`, `examples`, `default`,
// `enum`, named example values). Its objects keep their keys in byte order
// at every depth; a 32-bit float put into it is widened to double.
using Example = nlohmann::json;

// Writes an example value: keys in byte order, non-finite floats as null.
void emit(render::Emitter& out, const Example& example);

// Only the kinds that have an `emit` of their own are written: a text or a
// number must not reach the example rules through nlohmann's converting
// constructor, nor an example value skip them.
template <class T>
void emit(render::Emitter& out, const T& value) = delete;

// The number of `minimum`, `maximum`, `multipleOf` and the exclusive bounds:
// a whole float is written as the integer it equals.
class Number {
public:
    Number(std::int64_t value) : value_(value) {}
    Number(int value) : value_(std::int64_t{value}) {}
    Number(std::uint64_t value) : value_(value) {}
    Number(double value) : value_(value) {}

    friend void emit(render::Emitter& out, const Number& number);

private:
    std::variant<std::int64_t, std::uint64_t, double> value_;
};

void emit(render::Emitter& out, const Number& number);

} // namespace openapi
