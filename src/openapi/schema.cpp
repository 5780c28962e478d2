#include "openapi/schema.hpp"

#include <algorithm>
#include <stdexcept>

#include "openapi/emit.hpp"

namespace openapi {
namespace {

using namespace keys;

const char* type_name(Type type) {
    switch (type) {
    case Type::Object: return "object";
    case Type::String: return "string";
    case Type::Integer: return "integer";
    case Type::Number: return "number";
    case Type::Boolean: return "boolean";
    case Type::Array: return "array";
    case Type::Null: return "null";
    }
    return "";
}

const char* format_name(Format format) {
    switch (format) {
    case Format::Int32: return "int32";
    case Format::Int64: return "int64";
    case Format::Float: return "float";
    case Format::Double: return "double";
    case Format::Byte: return "byte";
    case Format::Binary: return "binary";
    case Format::Time: return "time";
    case Format::Date: return "date";
    case Format::DateTime: return "date-time";
    case Format::Duration: return "duration";
    case Format::Password: return "password";
    case Format::Uuid: return "uuid";
    case Format::Email: return "email";
    case Format::IdnEmail: return "idn-email";
    case Format::Hostname: return "hostname";
    case Format::IdnHostname: return "idn-hostname";
    case Format::Ipv4: return "ipv4";
    case Format::Ipv6: return "ipv6";
    case Format::UriTemplate: return "uri-template";
    case Format::JsonPointer: return "json-pointer";
    case Format::RelativeJsonPointer: return "relative-json-pointer";
    case Format::Regex: return "regex";
    }
    return "";
}

void put_examples(render::Emitter& out, const std::vector<Example>& examples) {
    if (!examples.empty()) put_list(out, "examples", examples);
}

void put_discriminator(render::Emitter& out, const std::optional<Discriminator>& discriminator) {
    if (!discriminator) return;
    out.key("discriminator");
    out.begin_object();
    put(out, "propertyName", discriminator->property_name);
    if (!discriminator->mapping.empty()) {
        auto mapping = discriminator->mapping;
        std::stable_sort(mapping.begin(), mapping.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out.key("mapping");
        out.begin_object();
        for (const auto& [key, target] : mapping) put(out, key, target);
        out.end_object();
    }
    out.end_object();
}

} // namespace

struct Schema::Extras {
    std::optional<std::string> custom_format;
    std::optional<std::vector<Example>> enum_values;
    std::vector<Example> examples;
    std::optional<std::string> title;
    std::optional<std::string> summary;
    std::optional<Example> default_value;
    std::shared_ptr<const Schema> additional_properties;
    std::optional<bool> additional_properties_allowed;
    std::shared_ptr<const Schema> property_names;
    std::optional<bool> deprecated;
    std::optional<bool> write_only;
    std::optional<bool> read_only;
    std::optional<Number> multiple_of;
    std::optional<Number> maximum;
    std::optional<Number> minimum;
    std::optional<Number> exclusive_maximum;
    std::optional<Number> exclusive_minimum;
    std::optional<std::uint64_t> max_length;
    std::optional<std::uint64_t> min_length;
    std::optional<std::string> pattern;
    std::optional<std::uint64_t> max_properties;
    std::optional<std::uint64_t> min_properties;
    std::string content_encoding;
    std::string content_media_type;
    std::vector<Schema> prefix_items;
    std::optional<std::uint64_t> max_items;
    std::optional<std::uint64_t> min_items;
    bool unique_items = false;
    std::optional<Discriminator> discriminator;
};

Schema::Schema(Kind kind, std::initializer_list<Type> types) : kind_(kind) {
    if (types.size() > std::size(types_)) throw std::length_error("a type list longer than its names");
    for (Type type : types) types_[type_count_++] = type;
}

Schema::Extras& Schema::extras() {
    if (!extras_)
        extras_ = std::make_shared<Extras>();
    else if (extras_.use_count() > 1)
        extras_ = std::make_shared<Extras>(*extras_);
    return *extras_;
}

const Schema::Extras& Schema::extras() const {
    static const Extras none;
    return extras_ ? *extras_ : none;
}

Schema Schema::nullable() && {
    if (type_count_ == std::size(types_)) throw std::length_error("a type list longer than its names");
    types_[type_count_++] = Type::Null;
    return std::move(*this);
}

Schema Schema::any_type() && { type_count_ = 0; return std::move(*this); }
Schema Schema::title(std::string text) && { extras().title = std::move(text); return std::move(*this); }
Schema Schema::format(Format format) && {
    format_ = format_name(format);
    if (extras_) extras().custom_format.reset();
    return std::move(*this);
}

Schema Schema::format(std::string format) && {
    format_ = nullptr;
    extras().custom_format = std::move(format);
    return std::move(*this);
}
Schema Schema::description(std::string text) && { description_ = std::move(text); return std::move(*this); }
Schema Schema::summary(std::string text) && { extras().summary = std::move(text); return std::move(*this); }
Schema Schema::default_value(Example value) && { extras().default_value = std::move(value); return std::move(*this); }
Schema Schema::enum_values(std::vector<Example> values) && { extras().enum_values = std::move(values); return std::move(*this); }
Schema Schema::required(std::string name) && { required_.push_back(std::move(name)); return std::move(*this); }

Schema Schema::required(std::initializer_list<const char*> names) && {
    required_.insert(required_.end(), names.begin(), names.end());
    return std::move(*this);
}

Schema Schema::property(std::string name, Schema schema) && {
    const auto at = std::lower_bound(properties_.begin(), properties_.end(), name,
                                     [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (at != properties_.end() && at->first == name)
        at->second = std::move(schema);
    else
        properties_.emplace(at, std::move(name), std::move(schema));
    return std::move(*this);
}

Schema Schema::additional_properties(Schema schema) && {
    extras().additional_properties = std::make_shared<const Schema>(std::move(schema));
    extras().additional_properties_allowed.reset();
    return std::move(*this);
}

Schema Schema::additional_properties(bool allowed) && {
    extras().additional_properties.reset();
    extras().additional_properties_allowed = allowed;
    return std::move(*this);
}

Schema Schema::property_names(Schema schema) && {
    extras().property_names = std::make_shared<const Schema>(std::move(schema));
    return std::move(*this);
}

Schema Schema::deprecated(bool flag) && { extras().deprecated = flag; return std::move(*this); }
Schema Schema::example(Example value) && { example_ = std::move(value); return std::move(*this); }
Schema Schema::examples(std::vector<Example> values) && { extras().examples = std::move(values); return std::move(*this); }
Schema Schema::write_only(bool flag) && { extras().write_only = flag; return std::move(*this); }
Schema Schema::read_only(bool flag) && { extras().read_only = flag; return std::move(*this); }
Schema Schema::multiple_of(Number value) && { extras().multiple_of = value; return std::move(*this); }
Schema Schema::maximum(Number value) && { extras().maximum = value; return std::move(*this); }
Schema Schema::minimum(Number value) && { extras().minimum = value; return std::move(*this); }
Schema Schema::exclusive_maximum(Number value) && { extras().exclusive_maximum = value; return std::move(*this); }
Schema Schema::exclusive_minimum(Number value) && { extras().exclusive_minimum = value; return std::move(*this); }
Schema Schema::max_length(std::uint64_t value) && { extras().max_length = value; return std::move(*this); }
Schema Schema::min_length(std::uint64_t value) && { extras().min_length = value; return std::move(*this); }
Schema Schema::pattern(std::string regex) && { extras().pattern = std::move(regex); return std::move(*this); }
Schema Schema::max_properties(std::uint64_t value) && { extras().max_properties = value; return std::move(*this); }
Schema Schema::min_properties(std::uint64_t value) && { extras().min_properties = value; return std::move(*this); }
Schema Schema::content_encoding(std::string encoding) && { extras().content_encoding = std::move(encoding); return std::move(*this); }
Schema Schema::content_media_type(std::string media_type) && { extras().content_media_type = std::move(media_type); return std::move(*this); }
Schema Schema::prefix_items(std::vector<Schema> schemas) && { extras().prefix_items = std::move(schemas); return std::move(*this); }
Schema Schema::max_items(std::uint64_t value) && { extras().max_items = value; return std::move(*this); }
Schema Schema::min_items(std::uint64_t value) && { extras().min_items = value; return std::move(*this); }
Schema Schema::unique_items(bool flag) && { extras().unique_items = flag; return std::move(*this); }
Schema Schema::discriminator(Discriminator discriminator) && { extras().discriminator = std::move(discriminator); return std::move(*this); }

void Schema::emit_type(render::Emitter& out) const {
    if (type_count_ == 0) return;
    out.key("type");
    if (type_count_ == 1) return out.text(type_name(types_[0]));
    out.begin_array();
    for (std::uint8_t n = 0; n < type_count_; ++n) out.text(type_name(types_[n]));
    out.end_array();
}

void Schema::emit(render::Emitter& out) const {
    out.begin_object();
    switch (kind_) {
    case Kind::Object: emit_object(out); break;
    case Kind::Array: emit_array(out); break;
    case Kind::OneOf: emit_composition(out, "oneOf"); break;
    case Kind::AllOf: emit_composition(out, "allOf"); break;
    case Kind::AnyOf: emit_composition(out, "anyOf"); break;
    case Kind::Reference: emit_reference(out); break;
    }
    out.end_object();
}

// Key order of an object-kind schema.
void Schema::emit_object(render::Emitter& out) const {
    const Extras& x = extras();
    emit_type(out);
    put(out, "title", x.title);
    if (format_)
        put(out, "format", format_);
    else
        put(out, "format", x.custom_format);
    put(out, "description", description_);
    put(out, "default", x.default_value);
    if (x.enum_values) put_list(out, "enum", *x.enum_values);
    if (!required_.empty()) {
        out.key("required");
        out.begin_array();
        for (const auto& name : required_) out.text(name);
        out.end_array();
    }
    if (!properties_.empty()) put_map(out, "properties", properties_);
    if (x.additional_properties) {
        out.key("additionalProperties");
        x.additional_properties->emit(out);
    }
    put(out, "additionalProperties", x.additional_properties_allowed);
    if (x.property_names) {
        out.key("propertyNames");
        x.property_names->emit(out);
    }
    put(out, "deprecated", x.deprecated);
    put(out, "example", example_);
    put_examples(out, x.examples);
    put(out, "writeOnly", x.write_only);
    put(out, "readOnly", x.read_only);
    put(out, "multipleOf", x.multiple_of);
    put(out, "maximum", x.maximum);
    put(out, "minimum", x.minimum);
    put(out, "exclusiveMaximum", x.exclusive_maximum);
    put(out, "exclusiveMinimum", x.exclusive_minimum);
    put(out, "maxLength", x.max_length);
    put(out, "minLength", x.min_length);
    put(out, "pattern", x.pattern);
    put(out, "maxProperties", x.max_properties);
    put(out, "minProperties", x.min_properties);
    put_unless_empty(out, "contentEncoding", x.content_encoding);
    put_unless_empty(out, "contentMediaType", x.content_media_type);
}

// Key order of an array-kind schema; `type` and `items` are always written.
void Schema::emit_array(render::Emitter& out) const {
    const Extras& x = extras();
    emit_type(out);
    put(out, "title", x.title);
    out.key("items");
    if (items_)
        items_->emit(out);
    else
        out.boolean(false);
    if (!x.prefix_items.empty()) put_list(out, "prefixItems", x.prefix_items);
    put(out, "description", description_);
    put(out, "deprecated", x.deprecated);
    put(out, "example", example_);
    put_examples(out, x.examples);
    put(out, "default", x.default_value);
    put(out, "maxItems", x.max_items);
    put(out, "minItems", x.min_items);
    if (x.unique_items) put(out, "uniqueItems", true);
    put_unless_empty(out, "contentEncoding", x.content_encoding);
    put_unless_empty(out, "contentMediaType", x.content_media_type);
}

// Key order of the oneOf, allOf and anyOf kinds (anyOf has no title).
void Schema::emit_composition(render::Emitter& out, const char* key) const {
    const Extras& x = extras();
    put_list(out, key, composition_);
    emit_type(out);
    if (kind_ != Kind::AnyOf) put(out, "title", x.title);
    put(out, "description", description_);
    put(out, "default", x.default_value);
    put(out, "example", example_);
    put_examples(out, x.examples);
    put_discriminator(out, x.discriminator);
}

void Schema::emit_reference(render::Emitter& out) const {
    const Extras& x = extras();
    put(out, "$ref", reference_);
    if (description_) put_unless_empty(out, "description", *description_);
    if (x.summary) put_unless_empty(out, "summary", *x.summary);
}

Schema object() { return Schema(Schema::Kind::Object, {Type::Object}); }
Schema string() { return Schema(Schema::Kind::Object, {Type::String}); }
Schema integer() { return Schema(Schema::Kind::Object, {Type::Integer}); }
Schema number() { return Schema(Schema::Kind::Object, {Type::Number}); }
Schema boolean() { return Schema(Schema::Kind::Object, {Type::Boolean}); }
Schema null() { return Schema(Schema::Kind::Object, {Type::Null}); }
Schema any_value() { return Schema(Schema::Kind::Object, {}); }

Schema array(Schema items) {
    Schema schema(Schema::Kind::Array, {Type::Array});
    schema.items_ = std::make_shared<const Schema>(std::move(items));
    return schema;
}

Schema array_without_items() { return Schema(Schema::Kind::Array, {Type::Array}); }

Schema one_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::OneOf, {});
    schema.composition_ = std::move(schemas);
    return schema;
}

Schema all_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::AllOf, {});
    schema.composition_ = std::move(schemas);
    return schema;
}

Schema any_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::AnyOf, {});
    schema.composition_ = std::move(schemas);
    return schema;
}

Schema ref(std::string component) {
    Schema schema(Schema::Kind::Reference, {});
    schema.reference_ = "#/components/schemas/" + std::move(component);
    return schema;
}

Schema nullable_ref(std::string component, std::optional<std::string> description) {
    Schema target = ref(std::move(component));
    if (description) target = std::move(target).description(std::move(*description));
    return one_of({null(), std::move(target)});
}

} // namespace openapi
