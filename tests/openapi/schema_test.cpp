/*
 * Tests how Schema builder values are written. Each schema kind has a fixed key order that does
 * not depend on the order of builder calls. Properties are sorted by byte, required keeps call
 * order, and the type key follows the kind and nullability. Constraint numbers write whole floats
 * as integers, while example values keep floats as floats, widen float to double, turn non-finite
 * values into null and sort keys at every depth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "openapi/schema.hpp"
#include "tree.hpp"

namespace schema_test {
namespace {

using namespace openapi;

using test::keys;
using test::tree;
using Value = test::Tree;

// Builder calls are made roughly in reverse of the expected order, so the result checks the
// writer's order, not the call order.
TEST(SchemaKeyOrder, EveryKindWritesItsKeysInItsOwnOrder) {
    // An object schema also writes string, number and content keys such as pattern and minimum
    // when they are set.
    const Schema full_object = object()
                                   .content_media_type("text/plain")
                                   .content_encoding("base64")
                                   .min_properties(1)
                                   .max_properties(2)
                                   .pattern("^a$")
                                   .min_length(1)
                                   .max_length(2)
                                   .exclusive_minimum(0)
                                   .exclusive_maximum(9)
                                   .minimum(1)
                                   .maximum(8)
                                   .multiple_of(1)
                                   .read_only(true)
                                   .write_only(false)
                                   .examples({Example{1}})
                                   .example(Example{1})
                                   .deprecated(false)
                                   .property_names(string())
                                   .additional_properties(false)
                                   .property("a", string())
                                   .required("a")
                                   .enum_values({Example{1}})
                                   .default_value(Example{1})
                                   .description("d")
                                   .format(Format::Int32)
                                   .title("t");
    // The items key comes from array(string()), and prefix_items adds prefixItems right after it.
    const Schema full_array = array(string())
                                  .content_media_type("m")
                                  .content_encoding("e")
                                  .unique_items(true)
                                  .min_items(1)
                                  .max_items(2)
                                  .default_value(Example::array())
                                  .examples({Example::array()})
                                  .example(Example::array())
                                  .deprecated(true)
                                  .description("d")
                                  .prefix_items({string()})
                                  .title("t");
    // The same setters are applied to each composition kind, so the cases differ only in the
    // leading composition key.
    const auto composition = [](Schema schema) {
        return std::move(schema)
            .discriminator({"kind", {}})
            .examples({Example{1}})
            .example(Example{1})
            .default_value(Example{1})
            .description("d")
            .title("t");
    };
    // For any-of, the title is set but not written, which is why its expected list has no "title".
    // A reference writes description before summary.
    const struct {
        const char* kind;
        Schema schema;
        std::vector<std::string> keys;
    } cases[] = {
        {"object", full_object,
         {"type", "title", "format", "description", "default", "enum", "required", "properties",
          "additionalProperties", "propertyNames", "deprecated", "example", "examples", "writeOnly", "readOnly",
          "multipleOf", "maximum", "minimum", "exclusiveMaximum", "exclusiveMinimum", "maxLength", "minLength",
          "pattern", "maxProperties", "minProperties", "contentEncoding", "contentMediaType"}},
        {"array", full_array,
         {"type", "title", "items", "prefixItems", "description", "deprecated", "example", "examples", "default",
          "maxItems", "minItems", "uniqueItems", "contentEncoding", "contentMediaType"}},
        {"one-of", composition(one_of({string()})),
         {"oneOf", "title", "description", "default", "example", "examples", "discriminator"}},
        {"all-of", composition(all_of({string()})),
         {"allOf", "title", "description", "default", "example", "examples", "discriminator"}},
        {"any-of (no title)", composition(any_of({string()})),
         {"anyOf", "description", "default", "example", "examples", "discriminator"}},
        {"reference", ref("Voice").summary("s").description("d"), {"$ref", "description", "summary"}},
    };
    for (const auto& c : cases) EXPECT_EQ(keys(tree(c.schema)), c.keys) << c.kind;
}

// required({"text","id"}) then required("audio") appends, giving ["text","id","audio"]. Properties
// sort by byte, so "Zed" ('Z' is 0x5A) comes before "audio" ('a' is 0x61).
TEST(SchemaKeyOrder, PropertiesInByteOrderRequiredInCallOrder) {
    const Value value = tree(object()
                                 .required({"text", "id"})
                                 .required("audio")
                                 .property("text", string())
                                 .property("id", string())
                                 .property("audio", string())
                                 .property("Zed", string()));
    EXPECT_EQ(keys(value["properties"]), (std::vector<std::string>{"Zed", "audio", "id", "text"}));
    EXPECT_EQ(value["required"].dump(), R"(["text","id","audio"])");
}

// The second property call under the same name replaces the first schema rather than adding a key.
TEST(SchemaKeyOrder, AddingAPropertyAgainReplacesItsSchema) {
    const Value value = tree(object().property("a", string()).property("a", integer()));
    EXPECT_EQ(value.dump(), R"({"type":"object","properties":{"a":{"type":"integer"}}})");
}

// nullable turns type into an array with "null" second. any_value writes no type, nullable_ref
// puts the null branch first in a oneOf, an empty ref description is dropped, and
// unique_items(false) writes nothing.
TEST(SchemaTypes, TypeKeyFollowsTheKind) {
    const struct {
        const char* what;
        Schema schema;
        const char* json;
    } cases[] = {
        {"object kind by default", object(), R"({"type":"object"})"},
        {"plain string", string(), R"({"type":"string"})"},
        {"nullable plain field", integer().format(Format::Int32).nullable(),
         R"({"type":["integer","null"],"format":"int32"})"},
        {"nullable array", array(string()).nullable(), R"({"type":["array","null"],"items":{"type":"string"}})"},
        {"any value", any_value().description("x"), R"({"description":"x"})"},
        {"one-of without type", one_of({string(), integer()}), R"({"oneOf":[{"type":"string"},{"type":"integer"}]})"},
        {"array without items", array_without_items(), R"({"type":"array","items":false})"},
        {"nullable reference", nullable_ref("Params", "Parameters the function accepts"),
         R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/Params","description":"Parameters the function accepts"}]})"},
        {"bare nullable reference", nullable_ref("Voice"), R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/Voice"}]})"},
        {"reference with an empty description", ref("Voice").description(""), R"({"$ref":"#/components/schemas/Voice"})"},
        {"empty enum is still written", string().enum_values({}), R"({"type":"string","enum":[]})"},
        {"custom format verbatim", string().format("uri"), R"({"type":"string","format":"uri"})"},
        {"unique items only when true", array(string()).unique_items(false), R"({"type":"array","items":{"type":"string"}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(tree(c.schema).dump(), c.json) << c.what;
}

// Whole floats within ±2^63 are written as integers; larger ones and fractions stay floats, and
// infinity or NaN becomes null.
TEST(ConstraintNumbers, WholeFloatsAreWrittenAsIntegers) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        Number number;
        const char* json;
    } cases[] = {
        {2.0, "2"},
        {0.0, "0"},
        {-0.0, "0"},
        {60.0, "60"},
        {-3.0, "-3"},
        {0.5, "0.5"},
        {3, "3"},
        {std::int64_t{-7}, "-7"},
        {std::uint64_t{18446744073709551615u}, "18446744073709551615"},
        {9223372036854775808.0, "9223372036854775808"},   // 2^63: the largest whole float kept whole
        {-9223372036854775808.0, "-9223372036854775808"},
        {1e19, "1e+19"},                                  // above 2^63: stays a float
        {inf, "null"},
        {std::nan(""), "null"},
    };
    // Each Number becomes a tree; the expected text tells whether the result must be a float
    // event.
    for (const auto& c : cases) {
        const Value value = tree(c.number);
        EXPECT_EQ(value.dump(), c.json) << c.json;
        // dump() prints a non-finite float as null too: the event kind tells them apart
        EXPECT_EQ(value.is_number_float(), std::strpbrk(c.json, ".e") != nullptr) << c.json;
    }
    // Constraint values set from doubles follow the same rule: 2.0 becomes 2 and 0.0 becomes 0.
    EXPECT_EQ(tree(number().maximum(2.0).minimum(0.0)).dump(),
              R"({"type":"number","maximum":2,"minimum":0})");
}

// Keys sort at every depth: name, nested, volume at the top, then a before z, then b before y.
TEST(ExampleValues, KeysSortedAtEveryDepthAndFloatsWidened) {
    Example record;
    record["volume"] = 0.7f;
    record["name"] = "Nova";
    record["nested"] = {{"z", 1}, {"a", {{"y", 0.7}, {"b", nullptr}}}};
    // 0.7f widened to double is written as 0.699999988079071, not as 0.7.
    EXPECT_EQ(tree(record).dump(),
              R"({"name":"Nova","nested":{"a":{"b":null,"y":0.7},"z":1},"volume":0.699999988079071})");
}

// Unlike constraint numbers, an example's 30.0 stays a float ("30.0") while 30 stays an integer.
TEST(ExampleValues, NonFiniteFloatsBecomeNull) {
    const Example values = {std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::nan(""), 30.0, 30, -4};
    const Value value = tree(values);
    // Positions 0 to 2 are non-finite and written as null; the loop below checks that they are
    // real nulls.
    EXPECT_EQ(value.dump(), "[null,null,null,30.0,30,-4]");
    // dump() prints a non-finite float as null too: the event must be a null
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(value[n].is_null()) << n;
}

// Examples inside a schema keep 30.0 as a float and sort keys, so keyterms comes before timeout.
TEST(ExampleValues, SchemaExamplesAreWrittenThroughTheSameRules) {
    const Value value =
        tree(object().examples({Example{{"timeout", 30.0}, {"keyterms", {"Lydia", "Dragon Bridge"}}}}));
    EXPECT_EQ(value["examples"].dump(), R"([{"keyterms":["Lydia","Dragon Bridge"],"timeout":30.0}])");
}

} // namespace
} // namespace schema_test
