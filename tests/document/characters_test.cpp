/*
 * Checks the Character schema and its meta: which properties are required, the nullable one-of
 * reference for meta, the list-form example, the single tagged variant of CharacterMeta, and the
 * Characters response holding an inline array of references. The last test ties the example's meta
 * tag to the enum in the meta schema, so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "finished_document.hpp"

namespace characters_test {
namespace {

using test::compact;
using test::schema_component;

TEST(Character, MetaIsTheOnlyOptionalPropertyAndANullableReference) {
    const auto& character = schema_component("Character");
    EXPECT_EQ(compact(character["required"]),
              R"(["id","name","short_name","greeting","description","voice_ids"])");
    std::string names;
    for (const auto& [key, value] : character["properties"].items()) names += key + " ";
    // Joining names with a trailing space gives one string in byte order; meta appears here
    // although it is absent from required.
    EXPECT_EQ(names, "description greeting id meta name short_name voice_ids ");
    // A one-of of null and the reference, rather than a type list, is how this optional reference
    // must be written.
    EXPECT_EQ(compact(character["properties"]["meta"]),
              R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/CharacterMeta"}]})");
    EXPECT_EQ(compact(character["properties"]["voice_ids"]), R"({"type":"array","items":{"type":"string"}})");
    // The component carries no description of its own, unlike the catalogue components.
    EXPECT_FALSE(character.contains("description"));
}

TEST(Character, ExampleIsAListWithTheTaggedMeta) {
    const auto& character = schema_component("Character");
    // The example must be written under the plural key as a one-element array, not under example.
    EXPECT_FALSE(character.contains("example"));
    EXPECT_EQ(compact(character["examples"]),
              R"([{"description":"Chloe is a friendly assistant who loves to help you.","greeting":"Hiya!",)"
              R"("id":"01956752-e94b-7a55-b9d9-249858e817dd","meta":{"skin_url":"https://example.com/skins/chloe.png",)"
              R"("type":"Minecraft"},"name":"Chloe Awesome","short_name":"Chloe",)"
              R"("voice_ids":["01955d76-ed5b-73e0-a88d-cbeb3c5b499d"]}])");
}

TEST(CharacterMeta, OneOfWithASingleAllOf) {
    EXPECT_EQ(compact(schema_component("CharacterMeta")),
              R"({"oneOf":[{"allOf":[{"$ref":"#/components/schemas/CharacterMinecraftMeta"},)"
              R"({"type":"object","required":["type"],"properties":{"type":{"type":"string","enum":["Minecraft"]}}}]}]})");
    EXPECT_EQ(compact(schema_component("CharacterMinecraftMeta")),
              R"({"type":"object","required":["skin_url"],"properties":{"skin_url":{"type":"string"}}})");
}

TEST(Characters, ResponseHoldsAnInlineListOfReferences) {
    EXPECT_EQ(compact(test::response_component("Characters")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["characters"],)"
              R"("properties":{"characters":{"type":"array","items":{"$ref":"#/components/schemas/Character"}}}}}}})");
}

// The example's meta carries the tag that the meta schema enumerates.
TEST(CharacterMeta, ExampleTagIsTheEnumeratedOne) {
    const auto& example_meta = schema_component("Character")["examples"][0]["meta"];
    const auto& tag_schema = schema_component("CharacterMeta")["oneOf"][0]["allOf"][1]["properties"]["type"];
    // Wrapping the example's compact tag in brackets must give the enum exactly, so the enum holds
    // one value and it is the example's.
    EXPECT_EQ(compact(tag_schema["enum"]), "[" + compact(example_meta["type"]) + "]");
}

} // namespace
} // namespace characters_test
