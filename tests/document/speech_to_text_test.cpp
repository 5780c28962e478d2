/*
 * Pins the speech-to-text schema and response components down to their written text. The checks
 * cover key order, required lists that differ from property order, bounds written as whole numbers
 * beside a float example, and limits that live only in descriptions. Response components are
 * compared as full compact text, since operations copy them whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "finished_document.hpp"

namespace speech_to_text_test {
namespace {

using test::compact;
using test::schema_component;

TEST(StartSpeechToTextRequest, OnlyTimeoutIsRequired) {
    const auto& schema = schema_component("StartSpeechToTextRequest");
    EXPECT_EQ(compact(schema["required"]), R"(["timeout"])");
    EXPECT_EQ(compact(schema["properties"]["keyterms"]["type"]), R"("array")");
    EXPECT_EQ(compact(schema["properties"]["keyterms"]["items"]), R"({"type":"string"})");
}

TEST(StartSpeechToTextRequest, KeyOrderAndWholeBounds) {
    const auto& schema = schema_component("StartSpeechToTextRequest");
    std::string keys;
    // Keys are joined with trailing spaces, so the expected string ends in a space and its order
    // is checked.
    for (const auto& [key, value] : schema.items()) keys += key + " ";
    EXPECT_EQ(keys, "type required properties examples ");

    // the bounds lose their decimals, the example keeps its float form
    const auto& timeout = schema["properties"]["timeout"];
    std::string timeout_keys;
    for (const auto& [key, value] : timeout.items()) timeout_keys += key + " ";
    EXPECT_EQ(timeout_keys, "type format description maximum minimum ");
    // Both bounds must read as integers even though format is double, while the example below
    // keeps 30.0.
    EXPECT_EQ(compact(timeout["maximum"]), "60");
    EXPECT_EQ(compact(timeout["minimum"]), "3");
    EXPECT_EQ(timeout["format"], "double");
    EXPECT_EQ(compact(schema["examples"]), R"([{"keyterms":["Lydia","Dragon Bridge"],"timeout":30.0}])");
}

TEST(StartSpeechToTextRequest, LimitsLiveOnlyInTheDescription) {
    const auto& keyterms = schema_component("StartSpeechToTextRequest")["properties"]["keyterms"];
    // No maxItems or maxLength keyword is present. Any limit on key terms appears only in the
    // description lines checked below.
    EXPECT_FALSE(keyterms.contains("maxItems"));
    EXPECT_FALSE(keyterms["items"].contains("maxLength"));
    EXPECT_EQ(test::line_lengths(keyterms["description"]),
              (std::vector<std::size_t>{71, 65, 0, 69, 71, 69, 44, 0, 68, 33}));
    EXPECT_EQ(test::line_lengths(schema_component("StartSpeechToTextRequest")["properties"]["timeout"]["description"]),
              (std::vector<std::size_t>{68, 70, 18}));
}

TEST(LanguageSchemas, RequiredOrderIsDeclarationOrderNotPropertyOrder) {
    const auto& info = schema_component("LanguageInfo");
    // LanguageInfo requires name before code, while its properties list code first. The Language
    // response component below requires code, name.
    EXPECT_EQ(compact(info["required"]), R"(["name","code"])");
    EXPECT_EQ(compact(info["properties"]),
              R"json({"code":{"type":"string","description":"The language code (e.g. \"en-US\")"},)json"
              R"json("name":{"type":"string","description":"The language name (e.g. \"English (US)\")"}})json");
    // LanguageInfo carries no example at all, so only its schema text is pinned.
    EXPECT_FALSE(info.contains("example"));
    EXPECT_FALSE(info.contains("examples"));

    const auto& current = test::response_component("Language")["content"]["application/json"]["schema"];
    EXPECT_EQ(compact(current["required"]), R"(["code","name"])");
}

TEST(LanguageSchemas, SetLanguageRequestCarriesAPropertyExample) {
    // The example sits on the code property itself, not at schema level.
    EXPECT_EQ(compact(schema_component("SetLanguageRequest")),
              R"({"type":"object","required":["code"],"properties":{"code":{"type":"string",)"
              R"("description":"Language code to set as the user's language","example":"en-US"}}})");
}

TEST(SpeechToTextResponses, ComponentsAsWritten) {
    // response components are written whole; operations copy them
    EXPECT_EQ(compact(test::response_component("StopSpeechToTextData")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["text"],)"
              R"("properties":{"text":{"type":"string","description":"Recognized text, punctuated. Empty when )"
              R"(nothing was said."}}},"example":{"text":"Hi, can you hear me?"}}}})");
    // The languages items refer to LanguageInfo, so that schema is reached only through this $ref.
    EXPECT_EQ(compact(test::response_component("Languages")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["languages"],)"
              R"("properties":{"languages":{"type":"array","items":{"$ref":"#/components/schemas/LanguageInfo"},)"
              R"("description":"List of available languages for speech to text"}}}}}})");
    // Language writes its own inline schema rather than referring to LanguageInfo, and its
    // descriptions differ.
    EXPECT_EQ(compact(test::response_component("Language")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["code","name"],)"
              R"("properties":{"code":{"type":"string","description":"The current language code"},)"
              R"("name":{"type":"string","description":"The current language name"}}}}}})");
}

} // namespace
} // namespace speech_to_text_test
