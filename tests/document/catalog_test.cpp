/*
 * Checks the model catalogue operation and its four schema components against fixed expectations.
 * A helper fetches the operation; table-driven tests then walk the components and every listed
 * property, comparing key order, description length and line-break count, and the JSON left once
 * the description is erased from a local copy. The success entry, the response component and the
 * schema component must agree as compact text, and the extra 400 and 502 statuses must be copies
 * of the request error.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace catalog_test {
namespace {

using Strings = std::vector<std::string>;

using test::keys;

using test::line_breaks;

// Single lookup shared by the operation tests, so a changed path or method fails them all at once.
const test::Tree& list_catalog_models() { return test::operation("/catalog/models", "get"); }

TEST(Catalog, OperationKeysTagAndStatusSet) {
    const auto& operation = list_catalog_models();
    EXPECT_EQ(keys(operation), (Strings{"tags", "summary", "description", "operationId", "parameters", "responses"}));
    EXPECT_EQ(operation["operationId"], "list_catalog_models");
    EXPECT_EQ(operation["summary"], "List the Mervane model catalogue");
    EXPECT_EQ(test::compact(operation["tags"]), R"(["Catalog"])");
    // Seven statuses, two more than the account operations: 400 and 502, checked below as request
    // error copies.
    EXPECT_EQ(keys(operation["responses"]), (Strings{"200", "400", "401", "402", "429", "500", "502"}));

    const std::string description = operation["description"];
    // Length and break count together stand in for the text: 282 characters across four lines.
    EXPECT_EQ(line_breaks(description), 3);
    EXPECT_EQ(description.size(), 282u);
}

TEST(Catalog, ExtraStatusesAreRequestErrorCopies) {
    // Iterates only the two statuses this operation adds beyond the common set.
    for (const char* status : {"400", "502"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(test::compact(list_catalog_models()["responses"][status]),
                  test::compact(test::response_component("RequestError")));
    }
}

TEST(Catalog, KindParameterIsOptionalWithItsExampleBesideTheSchema) {
    const auto& parameters = list_catalog_models()["parameters"];
    ASSERT_EQ(parameters.size(), 1u);
    // auto copies the parameter out of the const document, so the erase below changes only this
    // local value.
    auto kind = parameters[0];
    const std::string description = kind["description"];
    EXPECT_EQ(line_breaks(description), 1);
    EXPECT_EQ(description.size(), 119u);
    // The example sits after schema as a sibling on the parameter, not inside the schema.
    EXPECT_EQ(keys(kind), (Strings{"name", "in", "description", "required", "schema", "example"}));
    kind.erase("description");
    // Once the description is gone the rest is short enough to compare literally; its type list
    // admits null because the parameter is optional.
    EXPECT_EQ(test::compact(kind),
              R"({"name":"kind","in":"query","required":false,"schema":{"type":["string","null"]},"example":"llm"})");
}

TEST(Catalog, SuccessEntryResponseComponentAndSchemaComponentAgree) {
    const auto& response = test::response_component("CatalogModels");
    EXPECT_EQ(test::compact(list_catalog_models()["responses"]["200"]), test::compact(response));
    EXPECT_EQ(response["description"], "The Mervane model catalogue.");
    EXPECT_EQ(keys(response["content"]["application/json"]), Strings{"schema"});
    EXPECT_EQ(test::compact(response["content"]["application/json"]["schema"]),
              test::compact(test::schema_component("CatalogModels")));
}

// Expected shape of one component: required lists are compared in declaration order, property
// names in byte order.
struct ComponentShape {
    const char* name;
    const char* description;
    Strings required;
    Strings properties;
};

// CatalogModel is the only row where required and properties differ: model_key, providers and
// thinking are properties that are not required.
const ComponentShape components[] = {
    {"CatalogPrice", "A price in Joules, per the unit the model's kind is billed in.", {"joules", "per"},
     {"joules", "per"}},
    {"CatalogProvider", "One upstream provider of a chat model.", {"id", "name", "price"}, {"id", "name", "price"}},
    {"CatalogModel",
     "One model of the Mervane catalogue.",
     {"id", "object", "kind", "name", "description", "price", "patron_only"},
     {"description", "id", "kind", "model_key", "name", "object", "patron_only", "price", "providers", "thinking"}},
    {"CatalogModels", "The Mervane model catalogue.", {"object", "data"}, {"data", "object"}},
};

TEST(Catalog, RequiredKeepsDeclarationOrderWhilePropertiesAreSorted) {
    for (const auto& expected : components) {
        SCOPED_TRACE(expected.name);
        const auto& schema = test::schema_component(expected.name);
        // No schema-level example on any catalogue component.
        EXPECT_EQ(keys(schema), (Strings{"type", "description", "required", "properties"}));
        EXPECT_EQ(schema["type"], "object");
        EXPECT_EQ(schema["description"], expected.description);
        // get<Strings> keeps the array order, so a required list that came out sorted would fail
        // here even with the same names.
        EXPECT_EQ(schema["required"].get<Strings>(), expected.required);
        EXPECT_EQ(keys(schema["properties"]), expected.properties);
    }
}

// One property to check: its description is pinned by length and line-break count, and everything
// else by the compact shape.
struct PropertyShape {
    const char* component;
    const char* property;
    // The property as written, less its description.
    const char* shape;
    std::size_t description_size;
    long description_line_breaks;
};

// References and arrays carry their description too; it is erased before the shape is compared, so
// no shape here contains one.
const PropertyShape properties[] = {
    {"CatalogPrice", "joules", R"({"type":"number","format":"double","example":0.3})", 49, 0},
    {"CatalogPrice", "per", R"({"type":"string","example":"1k_tokens"})", 137, 1},
    {"CatalogProvider", "id", R"({"type":"string","example":"deepseek_v3_2__deepinfra"})", 122, 1},
    {"CatalogProvider", "name", R"json({"type":"string","example":"DeepInfra (FP4)"})json", 19, 0},
    {"CatalogProvider", "price", R"({"$ref":"#/components/schemas/CatalogPrice"})", 34, 0},
    {"CatalogModel", "description", R"({"type":"string"})", 22, 0},
    {"CatalogModel", "id", R"({"type":"string","example":"deepseek_v3_2"})", 58, 0},
    {"CatalogModel", "kind", R"({"type":"string","example":"llm"})", 168, 2},
    {"CatalogModel", "model_key", R"({"type":["string","null"],"example":"text-embedding-3-small"})", 66, 0},
    {"CatalogModel", "name", R"({"type":"string","example":"DeepSeek V3.2"})", 35, 0},
    {"CatalogModel", "object", R"({"type":"string","example":"model"})", 14, 0},
    {"CatalogModel", "patron_only", R"({"type":"boolean"})", 88, 1},
    {"CatalogModel", "price", R"({"$ref":"#/components/schemas/CatalogPrice"})", 22, 0},
    {"CatalogModel", "providers", R"({"type":"array","items":{"$ref":"#/components/schemas/CatalogProvider"}})", 97, 1},
    {"CatalogModel", "thinking", R"({"type":["boolean","null"]})", 77, 1},
    {"CatalogModels", "data", R"({"type":"array","items":{"$ref":"#/components/schemas/CatalogModel"}})", 53, 0},
    {"CatalogModels", "object", R"({"type":"string","example":"list"})", 13, 0},
};

TEST(Catalog, PropertyShapesAndDescriptions) {
    for (const auto& expected : properties) {
        SCOPED_TRACE(std::string(expected.component) + "." + expected.property);
        // A copy, not a reference, so erasing the description does not touch the shared document.
        auto property = test::schema_component(expected.component)["properties"][expected.property];
        const std::string description = property["description"];
        EXPECT_EQ(description.size(), expected.description_size);
        EXPECT_EQ(line_breaks(description), expected.description_line_breaks);
        // The description follows `$ref` on references and `items` on arrays.
        const Strings written = keys(property);
        // Key order is checked only for references and arrays; every other property is checked by
        // its shape alone.
        if (property.contains("$ref")) {
            EXPECT_EQ(written, (Strings{"$ref", "description"}));
        }
        if (property.contains("items")) {
            EXPECT_EQ(written, (Strings{"type", "items", "description"}));
        }
        // Removing the description leaves the compact text comparable with the table entry
        // regardless of the description's wording.
        property.erase("description");
        EXPECT_EQ(test::compact(property), expected.shape);
    }
}

TEST(Catalog, PriceExampleStaysFractional) {
    const auto& example = test::schema_component("CatalogPrice")["properties"]["joules"]["example"];
    // Requires the example to be stored as a floating-point number, so 0.3 rendered as an integer
    // or a string fails even before the value check.
    EXPECT_TRUE(example.is_number_float());
    EXPECT_EQ(example.get<double>(), 0.3);
}

} // namespace
} // namespace catalog_test
