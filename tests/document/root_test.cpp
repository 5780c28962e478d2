/*
 * Whole-document checks. These cover root and info key order, the server entry, the declared tag
 * list and the introduction text. They also apply rules to every operation: total counts, unique
 * operation ids, exactly one tag each, every $ref resolving to a schema component, and every
 * example fitting its schema. The example check runs in two steps. The schema loop and
 * collect_examples gather triples of schema, example and location as pointers into the document.
 * expect_fits then walks each pair recursively.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace root_test {
namespace {

using test::document;

TEST(Root, KeysInOrder) {
    EXPECT_EQ(test::keys(document()), (std::vector<std::string>{"openapi", "info", "servers", "paths", "components", "tags"}));
    EXPECT_EQ(document()["openapi"], "3.1.0");
    EXPECT_EQ(test::keys(document()["components"]), (std::vector<std::string>{"schemas", "responses"}));
}

TEST(Root, InfoServerAndTags) {
    const auto& info = document()["info"];
    EXPECT_EQ(test::keys(info),
              (std::vector<std::string>{"title", "description", "termsOfService", "contact", "license", "version"}));
    EXPECT_EQ(info["title"], "Mervane Developer API");
    EXPECT_EQ(info["version"], "0.1.0");
    EXPECT_EQ(test::compact(info["contact"]), R"({"name":"varnel ai"})");
    EXPECT_EQ(test::compact(info["license"]), R"({"name":""})");
    EXPECT_EQ(test::compact(document()["servers"]), R"([{"url":"/v1"}])");
    // The server entry already supplies /v1, so no path key may repeat it.
    for (const auto& [path, item] : document()["paths"].items()) EXPECT_FALSE(path.starts_with("/v1")) << path;

    std::vector<std::string> tags;
    for (const auto& tag : document()["tags"]) {
        EXPECT_EQ(test::keys(tag), (std::vector<std::string>{"name", "description"}));
        tags.push_back(tag["name"]);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"System", "Chat", "Catalog", "STT", "TTS", "NPC", "Image", "3D Model",
                                              "Video", "Sprite", "Game Data", "Debug", "Alternative API format"}));
}

TEST(Root, IntroductionFramesAndAddresses) {
    const std::string text = document()["info"]["description"];
    EXPECT_TRUE(text.starts_with("\nThe **Mervane API** gives AI tools"));
    EXPECT_TRUE(text.ends_with("<b>NOTE:</b> By using this API you agree to our\n"));
    // 94 line breaks in total pins the introduction's paragraph structure.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 94);

    // the developer dashboard is linked twice, to the same page
    const std::string link = "[Developer Dashboard](";
    // If the link is absent, first is npos and first + 1 wraps to 0. The second search then fails
    // too, so the ASSERT below covers both cases.
    const auto first = text.find(link);
    const auto second = text.find(link, first + 1);
    ASSERT_NE(second, std::string::npos);
    // Returns the text between the link's opening parenthesis and the next closing one.
    const auto address = [&](std::size_t at) {
        const auto start = at + link.size();
        return text.substr(start, text.find(')', start) - start);
    };
    EXPECT_EQ(address(first), address(second));
    EXPECT_TRUE(address(first).starts_with("https://"));
}

// The shape of the whole API: every route, component and tag in place.
TEST(FinishedDocument, Shape) {
    std::set<std::string> ids;
    std::set<std::string> used_tags;
    std::size_t operations = 0;
    for (const auto& [path, item] : document()["paths"].items()) {
        for (const auto& [method, operation] : item.items()) {
            ++operations;
            // insert().second is false when the id is already in the set, which flags a duplicate.
            EXPECT_TRUE(ids.insert(operation["operationId"].get<std::string>()).second)
                << "duplicate operation id " << operation["operationId"];
            // ASSERT stops the test at the first operation without exactly one tag, so the [0]
            // below always has an element.
            ASSERT_EQ(operation["tags"].size(), 1u) << method << " " << path;
            used_tags.insert(operation["tags"][0].get<std::string>());
        }
    }
    // 50 operations over 44 paths: paths such as /stt/language hold more than one method.
    EXPECT_EQ(operations, 50u);
    EXPECT_EQ(document()["paths"].size(), 44u);
    EXPECT_EQ(document()["components"]["schemas"].size(), 89u);
    EXPECT_EQ(document()["components"]["responses"].size(), 28u);
    EXPECT_EQ(document()["tags"].size(), 13u);

    // Used tags equal the declared tags minus NPC, plus Embeddings and Profiles, which operations
    // use without a tag entry.
    std::set<std::string> expected_tags;
    for (const auto& tag : document()["tags"]) expected_tags.insert(tag["name"].get<std::string>());
    expected_tags.erase("NPC");
    expected_tags.insert({"Embeddings", "Profiles"});
    EXPECT_EQ(used_tags, expected_tags);
}

TEST(FinishedDocument, EveryReferenceResolvesAndNoResponseIsReferenced) {
    const auto& schemas = document()["components"]["schemas"];
    // Every value gathered for the key $ref must point under #/components/schemas/ and name an
    // existing schema. Any reference to a response component fails the first check.
    for (const auto& ref : test::collect(document(), "$ref")) {
        const std::string target = ref;
        ASSERT_TRUE(target.starts_with("#/components/schemas/")) << target;
        EXPECT_TRUE(schemas.contains(target.substr(std::string("#/components/schemas/").size()))) << target;
    }
}

// Example values are literals written apart from their schemas: an example
// object must hold every required property and no undeclared one, down through
// references, properties and array items.
void expect_fits(const test::Tree& schema, const test::Tree& example, const std::string& where) {
    static const std::string prefix = "#/components/schemas/";
    // A $ref is resolved first and the walk continues on the target schema with the same location
    // label.
    if (schema.contains("$ref")) {
        const std::string target = schema["$ref"];
        return expect_fits(document()["components"]["schemas"][target.substr(prefix.size())], example, where);
    }
    // Only object examples against schemas with properties are checked. A schema without
    // properties accepts any object.
    if (example.is_object() && schema.contains("properties")) {
        // A schema with no required list defaults to an empty array, so only undeclared keys are
        // checked.
        for (const auto& name : schema.value("required", test::Tree::array()))
            EXPECT_TRUE(example.contains(name.get<std::string>())) << where << " lacks " << name;
        for (const auto& [key, value] : example.items()) {
            EXPECT_TRUE(schema["properties"].contains(key)) << where << " has " << key;
            // Recursion happens only into declared properties, so an undeclared key is reported
            // once and not walked further.
            if (schema["properties"].contains(key)) expect_fits(schema["properties"][key], value, where + "." + key);
        }
    }
    // Array items are checked only when items is a single schema object. The location gains "[]",
    // for example "ImageEditRequest.images[]".
    if (example.is_array() && schema.contains("items") && schema["items"].is_object())
        for (const auto& item : example) expect_fits(schema["items"], item, where + "[]");
}

// Pointers into the document tree, plus a readable location for failure messages.
struct ExampleOf {
    const test::Tree* schema;
    const test::Tree* example;
    std::string where;
};

// The examples of media types and parameters below `node`.
void collect_examples(const test::Tree& node, const std::string& where, std::vector<ExampleOf>& found) {
    // Arrays pass their location unchanged to each element, and scalars end the walk.
    if (node.is_array()) {
        for (const auto& child : node) collect_examples(child, where, found);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("schema") && node.contains("example")) found.push_back({&node["schema"], &node["example"], where});
    // Named examples are checked through their value member, with the example name appended to the
    // location.
    if (node.contains("schema") && node.contains("examples"))
        for (const auto& [name, named] : node["examples"].items())
            found.push_back({&node["schema"], &named["value"], where + " " + name});
    // Every child is walked, including the node just recorded, so nested media types and
    // parameters are found at any depth.
    for (const auto& [key, child] : node.items()) collect_examples(child, where + "/" + key, found);
}

TEST(FinishedDocument, ExamplesFitTheirSchemas) {
    std::vector<ExampleOf> examples;
    for (const auto& [name, schema] : document()["components"]["schemas"].items()) {
        // Schema-level example is a single value, while examples is an array whose items are each
        // checked.
        if (schema.contains("example")) examples.push_back({&schema, &schema["example"], name});
        if (schema.contains("examples"))
            for (const auto& example : schema["examples"]) examples.push_back({&schema, &example, name});
    }
    collect_examples(document()["paths"], "paths", examples);
    collect_examples(document()["components"]["responses"], "responses", examples);
    // This guards against a collector that finds nothing, which would make the loop below pass
    // without checking anything.
    ASSERT_GT(examples.size(), 20u);
    for (const auto& [schema, example, where] : examples) expect_fits(*schema, *example, where);
}

TEST(FinishedDocument, PathsWithSeveralOperations) {
    const struct {
        const char* path;
        std::vector<std::string> methods;
    } cases[] = {
        {"/games/{game_id}/data/global", {"get", "put", "delete"}},
        {"/games/{game_id}/data/user", {"get", "put", "delete"}},
        {"/stt/language", {"get", "post"}},
        {"/tts/volume", {"get", "post"}},
    };
    // Methods are compared in order, so get must precede put and delete, and get must precede
    // post.
    for (const auto& c : cases) EXPECT_EQ(test::keys(document()["paths"][c.path]), c.methods) << c.path;
}

} // namespace
} // namespace root_test
