#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "openapi/str.hpp"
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
    Str property_name;
    std::vector<std::pair<Str, Str>> mapping;  // written in byte order of the key
};

// One schema of any of the five kinds, or a reference to a schema component.
// Builders are chained on temporaries, `string().description("Name")`, and
// hand back the same temporary: a chain makes one schema, not one per call.
// Its result is taken by value (`Schema s = ...`), never by reference.
// Every key is written only when set; the kind decides which keys exist and
// their order.
class Schema {
public:
    enum class Kind : std::uint8_t { Object, Array, OneOf, AllOf, AnyOf, Reference };

    Schema(Kind kind, std::initializer_list<Type> types);
    Schema(const Schema& other);
    Schema(Schema&& other) noexcept;
    Schema& operator=(const Schema& other);
    Schema& operator=(Schema&& other) noexcept;
    ~Schema();

    // Appends "null" to the type list: the form of an optional plain field.
    Schema&& nullable() &&;
    // Drops the `type` key: the schema accepts any value.
    Schema&& any_type() &&;

    Schema&& title(Str text) &&;
    Schema&& format(Format format) &&;
    Schema&& format(Str format) &&;
    Schema&& description(Str text) &&;
    Schema&& summary(Str text) &&;  // references only
    Schema&& default_value(Example value) &&;
    Schema&& enum_values(std::vector<Example> values) &&;
    // Appends to `required`, in the order of the calls; no duplicate check.
    Schema&& required(Str name) &&;
    Schema&& required(std::initializer_list<Str> names) &&;
    // Adds or replaces a property; properties are written in byte order.
    Schema&& property(Str name, Schema&& schema) &&;
    Schema&& property(Str name, const Schema& schema) &&;
    Schema&& additional_properties(Schema schema) &&;
    Schema&& additional_properties(bool allowed) &&;
    Schema&& property_names(Schema schema) &&;
    Schema&& deprecated(bool flag) &&;
    Schema&& example(Example value) &&;
    Schema&& examples(std::vector<Example> values) &&;
    Schema&& write_only(bool flag) &&;
    Schema&& read_only(bool flag) &&;
    Schema&& multiple_of(Number value) &&;
    Schema&& maximum(Number value) &&;
    Schema&& minimum(Number value) &&;
    Schema&& exclusive_maximum(Number value) &&;
    Schema&& exclusive_minimum(Number value) &&;
    Schema&& max_length(std::uint64_t value) &&;
    Schema&& min_length(std::uint64_t value) &&;
    Schema&& pattern(Str regex) &&;
    Schema&& max_properties(std::uint64_t value) &&;
    Schema&& min_properties(std::uint64_t value) &&;
    Schema&& content_encoding(Str encoding) &&;
    Schema&& content_media_type(Str media_type) &&;
    Schema&& prefix_items(std::vector<Schema> schemas) &&;
    Schema&& max_items(std::uint64_t value) &&;
    Schema&& min_items(std::uint64_t value) &&;
    Schema&& unique_items(bool flag) &&;
    Schema&& discriminator(Discriminator discriminator) &&;

    void emit(render::Emitter& out) const;

private:
    friend Schema array(Schema items);
    friend Schema one_of(std::vector<Schema> schemas);
    friend Schema all_of(std::vector<Schema> schemas);
    friend Schema any_of(std::vector<Schema> schemas);
    friend Schema ref_to(Str reference);

    struct Property;
    // The keys that few schemas set.
    struct Rare;
    Rare& rare();
    const Rare& rare() const;  // all absent when none is set

    void emit_object(render::Emitter& out) const;
    void emit_array(render::Emitter& out) const;
    void emit_composition(render::Emitter& out, const char* key) const;
    void emit_reference(render::Emitter& out) const;
    void emit_type(render::Emitter& out) const;

    // A document holds a few thousand schemas, and a builder expression keeps
    // all of its temporaries to its end: the common keys are held inline and
    // small, the rare ones apart, allocated by the first that is set.
    Kind kind_;
    std::uint8_t type_count_ = 0;  // 0: any value
    Type types_[6]{};
    Str format_;
    Str reference_;  // "#/components/schemas/<component>"; references only
    Str description_;
    std::vector<Str> required_;
    std::vector<Property> properties_;  // kept in byte order of the name
    // The items of an array (none: `items: false`), or the schemas of a
    // composition.
    std::vector<Schema> subschemas_;
    std::unique_ptr<Rare> rare_;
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
Schema ref(std::string_view component);
// A reference given its whole `$ref` text.
Schema ref_to(Str reference);
// An optional field whose type is a component: one-of the null schema and
// the reference (which carries the description, if any).
Schema nullable_ref(std::string_view component, Str description = {});
Schema nullable_ref_to(Str reference, Str description = {});

inline void emit(render::Emitter& out, const Schema& schema) { schema.emit(out); }

} // namespace openapi
