#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "openapi/document.hpp"
#include "openapi/schema.hpp"
#include "openapi/value.hpp"

// Short forms of the pieces a description is made of. Arguments come in the
// order their keys are written.
namespace openapi {

// The plain types with the format they almost always carry.
Schema int32_integer();
Schema int64_integer();
Schema float_number();
Schema double_number();

// Whether a client must send a parameter.
enum class Presence { Required, Optional };

// A path parameter is always required: the path cannot be written without it.
Parameter path_parameter(Str name, Schema schema);
Parameter path_parameter(Str name, Str description, Schema schema);

Parameter query_parameter(Str name, Presence presence, Schema schema);
Parameter query_parameter(Str name, Str description, Presence presence, Schema schema,
                          std::optional<Example> example = {});

Parameter header_parameter(Str name, Str description, Presence presence, Schema schema);

// A required request body with one "application/json" entry.
RequestBody json_request_body(Schema schema);
RequestBody json_request_body(Str description, Schema schema);
// The same with named examples of the body.
RequestBody json_request_body(Schema schema, std::map<Str, NamedExample> examples);

// A response with a description and nothing else.
Response response(Str description);
// A response whose content is one "application/json" entry.
Response json_response(Str description, Schema schema);
Response json_response(Str description, Schema schema, Example example);

// An optional field of an example record, written only when it holds a value.
template <class T>
void put_present(Example& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = *value;
}

// An optional field of an example record, written as null when it holds none.
template <class T>
Example or_null(const std::optional<T>& value) {
    return value ? Example(*value) : Example(nullptr);
}

// One row of an enumeration's wire names. A table of them is the one place
// the names live: the example records write them and the schema lists them,
// in the table's order.
template <class Enum>
struct WireName {
    Enum value;
    const char* name;
};

template <class Enum, std::size_t Size>
const char* wire_name(const WireName<Enum> (&names)[Size], Enum value) {
    for (const auto& row : names)
        if (row.value == value) return row.name;
    throw std::out_of_range("an enumerator without a wire name");
}

// A string schema whose `enum` lists the table's names.
template <class Enum, std::size_t Size>
Schema string_enum(const WireName<Enum> (&names)[Size]) {
    std::vector<Example> values;
    values.reserve(Size);
    for (const auto& row : names) values.emplace_back(row.name);
    return string().enum_values(std::move(values));
}

} // namespace openapi
