#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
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

// An example value held once. A braced list copies its elements, and the
// records of a request body or a response are declared in braced lists:
// copied, this holder shares the value rather than the whole tree.
// A default one is absent.
class SharedExample {
public:
    SharedExample() = default;
    template <class Value>
        requires(!std::same_as<std::remove_cvref_t<Value>, SharedExample>) && std::constructible_from<Example, Value&&>
    SharedExample(Value&& value) : value_(std::make_shared<const Example>(std::forward<Value>(value))) {}

    explicit operator bool() const { return value_ != nullptr; }
    const Example& operator*() const { return *value_; }

private:
    std::shared_ptr<const Example> value_;
};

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
