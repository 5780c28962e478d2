/*
 * Builds JSON Schema values for an OpenAPI document through rvalue-qualified chained setters and
 * writes them to an emitter. A Schema keeps its kind, a short inline type list, format, reference,
 * description, required names, sorted properties and subschemas directly; every other keyword sits
 * in a Rare block that is allocated by the first setter touching one. Free factories such as
 * string(), array() and one_of() choose the kind, and emit() dispatches on it to one of four
 * writers, each with its own key order and its own subset of keywords, so a setting its kind's
 * writer does not read is kept but never written.
 */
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
    // A value outside the enumerators writes an empty type name.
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
    // An empty examples vector writes nothing, so examples({}) is the same as never calling it.
    if (!examples.empty()) put_list(out, "examples", examples);
}

void put_discriminator(render::Emitter& out, const std::optional<Discriminator>& discriminator) {
    if (!discriminator) return;
    out.key("discriminator");
    out.begin_object();
    put(out, "propertyName", discriminator->property_name.view());
    if (!discriminator->mapping.empty()) {
        // The mapping is copied so the stored discriminator keeps its insertion order while the
        // output is sorted by key; stable_sort keeps two equal keys in the order they were added,
        // and both are written.
        auto mapping = discriminator->mapping;
        std::stable_sort(mapping.begin(), mapping.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out.key("mapping");
        out.begin_object();
        for (const auto& [key, target] : mapping) put(out, key, target.view());
        out.end_object();
    }
    out.end_object();
}

} // namespace

// One named entry of properties_, which property() keeps sorted by name with at most one entry per
// name.
struct Schema::Property {
    Str name;
    Schema schema;
};

// Keywords most schemas never set; rare_ holds a block only after a setter writes one of them, so
// a plain schema carries one null pointer instead of all these fields.
struct Schema::Rare {
    Str title;
    Str summary;
    std::optional<Example> default_value;
    std::optional<std::vector<Example>> enum_values;
    std::optional<Example> example;
    std::vector<Example> examples;
    std::optional<Schema> additional_properties;
    std::optional<bool> additional_properties_allowed;
    std::optional<Schema> property_names;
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
    Str pattern;
    std::optional<std::uint64_t> max_properties;
    std::optional<std::uint64_t> min_properties;
    Str content_encoding;
    Str content_media_type;
    std::vector<Schema> prefix_items;
    std::optional<std::uint64_t> max_items;
    std::optional<std::uint64_t> min_items;
    // A plain bool: false and never set are the same, and neither one writes uniqueItems.
    bool unique_items = false;
    std::optional<Discriminator> discriminator;
};

Schema::Schema(Kind kind, std::initializer_list<Type> types) : kind_(kind) {
    // The whole list is checked before any entry is stored, so a list that is too long throws
    // without writing past types_.
    if (types.size() > std::size(types_)) throw std::length_error("a type list longer than its names");
    for (Type type : types) types_[type_count_++] = type;
}

// Written out because rare_ is a unique_ptr: the Rare block is deep-copied so the two schemas
// never share it, and types_ is copied whole, including the slots past type_count_.
Schema::Schema(const Schema& other)
    : kind_(other.kind_), type_count_(other.type_count_), format_(other.format_), reference_(other.reference_),
      description_(other.description_), required_(other.required_), properties_(other.properties_),
      subschemas_(other.subschemas_), rare_(other.rare_ ? std::make_unique<Rare>(*other.rare_) : nullptr) {
    std::copy(std::begin(other.types_), std::end(other.types_), types_);
}

Schema::Schema(Schema&&) noexcept = default;
Schema& Schema::operator=(Schema&&) noexcept = default;
Schema::~Schema() = default;

Schema& Schema::operator=(const Schema& other) {
    // Copies into a temporary and then move-assigns it, so a copy that throws leaves *this
    // unchanged.
    if (this != &other) *this = Schema(other);
    return *this;
}

Schema::Rare& Schema::rare() {
    // Each setter of a rare keyword calls this overload, which allocates the block on first use;
    // the writers use the const overload, which never allocates.
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

const Schema::Rare& Schema::rare() const {
    // One shared empty block stands in for schemas without rare_, so the writers read the same
    // fields whether or not a block was allocated.
    static const Rare none;
    return rare_ ? *rare_ : none;
}

Schema&& Schema::nullable() && {
    // Appends null after the types already listed; throws length_error when the list is already
    // full.
    if (type_count_ == std::size(types_)) throw std::length_error("a type list longer than its names");
    types_[type_count_++] = Type::Null;
    return std::move(*this);
}

// Dropping every type leaves emit_type writing no "type" key at all.
Schema&& Schema::any_type() && { type_count_ = 0; return std::move(*this); }
Schema&& Schema::title(Str text) && { rare().title = std::move(text); return std::move(*this); }
// The name comes from format_name and is borrowed as static text, not copied.
Schema&& Schema::format(Format format) && { format_ = Str::borrowed(format_name(format)); return std::move(*this); }
Schema&& Schema::format(Str format) && { format_ = std::move(format); return std::move(*this); }
Schema&& Schema::description(Str text) && { description_ = std::move(text); return std::move(*this); }
Schema&& Schema::summary(Str text) && { rare().summary = std::move(text); return std::move(*this); }
Schema&& Schema::default_value(Example value) && { rare().default_value = std::move(value); return std::move(*this); }
Schema&& Schema::enum_values(std::vector<Example> values) && { rare().enum_values = std::move(values); return std::move(*this); }
// Names are appended and later written in call order.
Schema&& Schema::required(Str name) && { required_.push_back(std::move(name)); return std::move(*this); }

Schema&& Schema::required(std::initializer_list<Str> names) && {
    required_.insert(required_.end(), names.begin(), names.end());
    return std::move(*this);
}

Schema&& Schema::property(Str name, Schema&& schema) && {
    // most objects have a few properties: one allocation rather than three
    if (properties_.empty()) properties_.reserve(4);
    // A binary search keeps properties_ sorted by name, and put_map writes them in that order.
    // Adding "kind" to [id, name] stops at name and inserts before it, giving [id, kind, name];
    // adding "id" again replaces its schema in place and leaves the order alone.
    const auto at = std::lower_bound(properties_.begin(), properties_.end(), name,
                                     [](const Property& entry, const Str& key) { return entry.name < key; });
    if (at != properties_.end() && at->name == name)
        at->schema = std::move(schema);
    else
        properties_.insert(at, Property{std::move(name), std::move(schema)});
    return std::move(*this);
}

Schema&& Schema::property(Str name, const Schema& schema) && {
    // Copies the schema and forwards it to the moving overload, so both overloads share the sorted
    // insert.
    return std::move(*this).property(std::move(name), Schema(schema));
}

Schema&& Schema::additional_properties(Schema schema) && {
    // The schema form and the boolean form exclude each other: each setter clears the other, so
    // emit_object, which puts both keys, writes at most one additionalProperties.
    rare().additional_properties = std::move(schema);
    rare().additional_properties_allowed.reset();
    return std::move(*this);
}

Schema&& Schema::additional_properties(bool allowed) && {
    rare().additional_properties.reset();
    rare().additional_properties_allowed = allowed;
    return std::move(*this);
}

Schema&& Schema::property_names(Schema schema) && {
    rare().property_names = std::move(schema);
    return std::move(*this);
}

Schema&& Schema::deprecated(bool flag) && { rare().deprecated = flag; return std::move(*this); }
Schema&& Schema::example(Example value) && { rare().example = std::move(value); return std::move(*this); }
Schema&& Schema::examples(std::vector<Example> values) && { rare().examples = std::move(values); return std::move(*this); }
Schema&& Schema::write_only(bool flag) && { rare().write_only = flag; return std::move(*this); }
Schema&& Schema::read_only(bool flag) && { rare().read_only = flag; return std::move(*this); }
Schema&& Schema::multiple_of(Number value) && { rare().multiple_of = value; return std::move(*this); }
Schema&& Schema::maximum(Number value) && { rare().maximum = value; return std::move(*this); }
Schema&& Schema::minimum(Number value) && { rare().minimum = value; return std::move(*this); }
Schema&& Schema::exclusive_maximum(Number value) && { rare().exclusive_maximum = value; return std::move(*this); }
Schema&& Schema::exclusive_minimum(Number value) && { rare().exclusive_minimum = value; return std::move(*this); }
Schema&& Schema::max_length(std::uint64_t value) && { rare().max_length = value; return std::move(*this); }
Schema&& Schema::min_length(std::uint64_t value) && { rare().min_length = value; return std::move(*this); }
Schema&& Schema::pattern(Str regex) && { rare().pattern = std::move(regex); return std::move(*this); }
Schema&& Schema::max_properties(std::uint64_t value) && { rare().max_properties = value; return std::move(*this); }
Schema&& Schema::min_properties(std::uint64_t value) && { rare().min_properties = value; return std::move(*this); }
Schema&& Schema::content_encoding(Str encoding) && { rare().content_encoding = std::move(encoding); return std::move(*this); }
Schema&& Schema::content_media_type(Str media_type) && { rare().content_media_type = std::move(media_type); return std::move(*this); }
Schema&& Schema::prefix_items(std::vector<Schema> schemas) && { rare().prefix_items = std::move(schemas); return std::move(*this); }
Schema&& Schema::max_items(std::uint64_t value) && { rare().max_items = value; return std::move(*this); }
Schema&& Schema::min_items(std::uint64_t value) && { rare().min_items = value; return std::move(*this); }
Schema&& Schema::unique_items(bool flag) && { rare().unique_items = flag; return std::move(*this); }
Schema&& Schema::discriminator(Discriminator discriminator) && { rare().discriminator = std::move(discriminator); return std::move(*this); }

void Schema::emit_type(render::Emitter& out) const {
    // Zero types write no key, one type writes a single string, and more types write an array:
    // string().nullable() gives "type": ["string", "null"].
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
    // Here x is either the allocated block or the shared empty one, so rare keywords that were
    // never set write nothing.
    const Rare& x = rare();
    emit_type(out);
    put(out, "title", x.title);
    put(out, "format", format_);
    put(out, "description", description_);
    put(out, "default", x.default_value);
    // The enum key is written whenever it was set, even to an empty list, giving "enum": [].
    if (x.enum_values) put_list(out, "enum", *x.enum_values);
    if (!required_.empty()) put_texts(out, "required", required_);
    if (!properties_.empty()) put_map(out, "properties", properties_);
    put(out, "additionalProperties", x.additional_properties);
    put(out, "additionalProperties", x.additional_properties_allowed);
    put(out, "propertyNames", x.property_names);
    put(out, "deprecated", x.deprecated);
    put(out, "example", x.example);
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
    const Rare& x = rare();
    emit_type(out);
    put(out, "title", x.title);
    // Without an item schema, as array_without_items() makes, items is written as false; otherwise
    // only the first subschema is used.
    out.key("items");
    if (subschemas_.empty())
        out.boolean(false);
    else
        subschemas_.front().emit(out);
    if (!x.prefix_items.empty()) put_list(out, "prefixItems", x.prefix_items);
    put(out, "description", description_);
    put(out, "deprecated", x.deprecated);
    put(out, "example", x.example);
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
    const Rare& x = rare();
    // The subschema list comes first and is always written, even when empty; a type follows only
    // when nullable() added one, because the composition factories start with no types.
    put_list(out, key, subschemas_);
    emit_type(out);
    if (kind_ != Kind::AnyOf) put(out, "title", x.title);
    put(out, "description", description_);
    put(out, "default", x.default_value);
    put(out, "example", x.example);
    put_examples(out, x.examples);
    // Only the composition kinds write the discriminator; the object and array writers ignore it.
    put_discriminator(out, x.discriminator);
}

void Schema::emit_reference(render::Emitter& out) const {
    // A reference writes only $ref, description and summary, and skips an empty description; every
    // other setting on it is kept but never written.
    put(out, "$ref", reference_.view());
    put_unless_empty(out, "description", description_);
    if (rare_) put_unless_empty(out, "summary", rare_->summary);
}

namespace {

// Moved in: a braced list would copy the schema.
Schema null_or(Schema schema) {
    // The null choice goes first, so the output reads {"oneOf": [{"type": "null"}, {"$ref":
    // ...}]}.
    std::vector<Schema> choices;
    choices.reserve(2);
    choices.push_back(null());
    choices.push_back(std::move(schema));
    return one_of(std::move(choices));
}

} // namespace

// The scalar factories all use the object kind with one type, so they share emit_object and its
// key order.
Schema object() { return Schema(Schema::Kind::Object, {Type::Object}); }
Schema string() { return Schema(Schema::Kind::Object, {Type::String}); }
Schema integer() { return Schema(Schema::Kind::Object, {Type::Integer}); }
Schema number() { return Schema(Schema::Kind::Object, {Type::Number}); }
Schema boolean() { return Schema(Schema::Kind::Object, {Type::Boolean}); }
Schema null() { return Schema(Schema::Kind::Object, {Type::Null}); }
// With no types, this schema writes no type key and so places no type constraint on the value.
Schema any_value() { return Schema(Schema::Kind::Object, {}); }

Schema array(Schema items) {
    Schema schema(Schema::Kind::Array, {Type::Array});
    // The front of subschemas_ is the items schema that emit_array writes.
    schema.subschemas_.push_back(std::move(items));
    return schema;
}

Schema array_without_items() { return Schema(Schema::Kind::Array, {Type::Array}); }

Schema one_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::OneOf, {});
    schema.subschemas_ = std::move(schemas);
    return schema;
}

Schema all_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::AllOf, {});
    schema.subschemas_ = std::move(schemas);
    return schema;
}

Schema any_of(std::vector<Schema> schemas) {
    Schema schema(Schema::Kind::AnyOf, {});
    schema.subschemas_ = std::move(schemas);
    return schema;
}

Schema ref_to(Str reference) {
    Schema schema(Schema::Kind::Reference, {});
    schema.reference_ = std::move(reference);
    return schema;
}

// Joins the prefix with the bare component name to build its own reference text, e.g. "Price"
// gives "#/components/schemas/Price"; the handle overload borrows a text instead.
Schema ref(std::string_view component) { return ref_to(Str::joined("#/components/schemas/", component)); }

Schema nullable_ref_to(Str reference, Str description) {
    // The description goes on the $ref branch inside oneOf, not on the outer schema.
    return null_or(ref_to(std::move(reference)).description(std::move(description)));
}

Schema nullable_ref(std::string_view component, Str description) {
    return null_or(ref(component).description(std::move(description)));
}

} // namespace openapi
