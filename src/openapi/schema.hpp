#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "openapi/value.hpp"

namespace openapi {

enum class Type : std::uint8_t { Object, String, Integer, Number, Boolean, Array, Null };

enum class Format {
    Int32, Int64, Float, Double, Byte, Binary, Time, Date, DateTime, Duration, Password, Uuid,
    Email, IdnEmail, Hostname, IdnHostname, Ipv4, Ipv6, UriTemplate, JsonPointer,
    RelativeJsonPointer, Regex,
};

class Schema;

struct Discriminator {
    std::string property_name;
    std::vector<std::pair<std::string, std::string>> mapping;  // written in byte order of the key
};

// One schema of any of the five kinds, or a reference to a schema component.
// Builders are chained on temporaries: `string().description("Name")`.
// Every key is written only when set; the kind decides which keys exist and
// their order.
class Schema {
public:
    enum class Kind : std::uint8_t { Object, Array, OneOf, AllOf, AnyOf, Reference };

    Schema(Kind kind, std::initializer_list<Type> types);

    // Appends "null" to the type list: the form of an optional plain field.
    Schema nullable() &&;
    // Drops the `type` key: the schema accepts any value.
    Schema any_type() &&;

    Schema title(std::string text) &&;
    Schema format(Format format) &&;
    Schema format(std::string format) &&;
    Schema description(std::string text) &&;
    Schema summary(std::string text) &&;  // references only
    Schema default_value(Example value) &&;
    Schema enum_values(std::vector<Example> values) &&;
    // Appends to `required`, in the order of the calls; no duplicate check.
    Schema required(std::string name) &&;
    Schema required(std::initializer_list<const char*> names) &&;
    // Adds or replaces a property; properties are written in byte order.
    Schema property(std::string name, Schema schema) &&;
    Schema additional_properties(Schema schema) &&;
    Schema additional_properties(bool allowed) &&;
    Schema property_names(Schema schema) &&;
    Schema deprecated(bool flag) &&;
    Schema example(Example value) &&;
    Schema examples(std::vector<Example> values) &&;
    Schema write_only(bool flag) &&;
    Schema read_only(bool flag) &&;
    Schema multiple_of(Number value) &&;
    Schema maximum(Number value) &&;
    Schema minimum(Number value) &&;
    Schema exclusive_maximum(Number value) &&;
    Schema exclusive_minimum(Number value) &&;
    Schema max_length(std::uint64_t value) &&;
    Schema min_length(std::uint64_t value) &&;
    Schema pattern(std::string regex) &&;
    Schema max_properties(std::uint64_t value) &&;
    Schema min_properties(std::uint64_t value) &&;
    Schema content_encoding(std::string encoding) &&;
    Schema content_media_type(std::string media_type) &&;
    Schema prefix_items(std::vector<Schema> schemas) &&;
    Schema max_items(std::uint64_t value) &&;
    Schema min_items(std::uint64_t value) &&;
    Schema unique_items(bool flag) &&;
    Schema discriminator(Discriminator discriminator) &&;

    void emit(render::Emitter& out) const;

private:
    friend Schema array(Schema items);
    friend Schema array_without_items();
    friend Schema one_of(std::vector<Schema> schemas);
    friend Schema all_of(std::vector<Schema> schemas);
    friend Schema any_of(std::vector<Schema> schemas);
    friend Schema ref(std::string component);

    struct Extras;
    // The rarely set keys, created on first write; shared between copies
    // until one of them writes. Unset, they read as all absent.
    Extras& extras();
    const Extras& extras() const;

    void emit_object(render::Emitter& out) const;
    void emit_array(render::Emitter& out) const;
    void emit_composition(render::Emitter& out, const char* key) const;
    void emit_reference(render::Emitter& out) const;
    void emit_type(render::Emitter& out) const;

    // A document holds a few thousand schemas: the common keys are held
    // inline and small, the rest apart.
    Kind kind_;
    std::uint8_t type_count_ = 0;  // 0: any value
    Type types_[8]{};
    const char* format_ = nullptr;  // a known format's name; a custom one is an extra
    std::string reference_;  // "#/components/schemas/<component>"; references only
    std::optional<std::string> description_;
    std::vector<std::string> required_;
    std::vector<std::pair<std::string, Schema>> properties_;  // kept in byte order of the name
    std::optional<Example> example_;
    std::shared_ptr<const Schema> items_;  // null with an array: `items: false`
    std::vector<Schema> composition_;  // oneOf, allOf or anyOf
    // Keys that few schemas set live apart, so the common schema stays small.
    std::shared_ptr<Extras> extras_;
};

// Object kind, which also carries the plain types.
Schema object();
Schema string();
Schema integer();
Schema number();
Schema boolean();
Schema null();
// A schema that accepts any value: written without `type`.
Schema any_value();
// Array kind.
Schema array(Schema items);
Schema array_without_items();  // `items: false`
// Compositions; they write no `type` unless one is set.
Schema one_of(std::vector<Schema> schemas);
Schema all_of(std::vector<Schema> schemas);
Schema any_of(std::vector<Schema> schemas);
// "#/components/schemas/<component>".
Schema ref(std::string component);
// An optional field whose type is a component: one-of the null schema and
// the reference (which carries the description, if any).
Schema nullable_ref(std::string component, std::optional<std::string> description = {});

inline void emit(render::Emitter& out, const Schema& schema) { schema.emit(out); }

} // namespace openapi
