/*
 * Checks the text-to-speech part of the finished document. It covers which properties each object
 * schema requires compared with the order its properties are listed, and the three enumeration
 * components. It also covers how optional fields of the speech request become nullable, the bounds
 * and examples of the volume schemas, the shapes of the response components, and that the record
 * enumerations write the names the schemas list. Many checks compare per-line byte lengths of a
 * description rather than its text, so any rewording or change of characters shows up as a length
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "developer_api/text_to_speech_records.hpp"
#include "finished_document.hpp"

namespace text_to_speech_test {
namespace {

using test::compact;
using test::schema_component;

// Joins property names in the tree's iteration order, each followed by a space. A schema whose
// only property is volume yields "volume ".
std::string property_names(const test::Tree& schema) {
    std::string names;
    for (const auto& [key, value] : schema["properties"].items()) names += key + " ";
    return names;
}

// Expected shape of one object schema. The required list and the property names are written in the
// form the checks produce, so each can be compared as one string.
struct ObjectShape {
    const char* component;
    const char* required;    // compact JSON; empty: no `required` key
    const char* properties;  // as written
};

TEST(TextToSpeechSchemas, RequiredListsAgainstPropertyOrder) {
    const ObjectShape shapes[] = {
        {"Voice", R"(["id","name","language","gender"])", "gender id language name "},
        {"AdvancedVoice", "", "instructions "},
        {"SingleTextToSpeechRequest", R"(["text","play_in_app","speed"])",
         "advanced_voice audio_format play_in_app speed text voice_gender voice_ids voice_language "},
        {"SingleTextToSpeechData", R"(["data"])", "data "},
        {"SetVolumeRequest", R"(["volume"])", "volume "},
    };
    for (const auto& shape : shapes) {
        const auto& schema = schema_component(shape.component);
        // Testing the first character makes an empty literal mean that the schema must have no
        // required key at all.
        if (*shape.required)
            EXPECT_EQ(compact(schema["required"]), shape.required) << shape.component;
        else
            EXPECT_FALSE(schema.contains("required")) << shape.component;
        // The required lists keep their own order (text, play_in_app, speed), while property names
        // come out sorted, so the two are checked separately.
        EXPECT_EQ(property_names(schema), shape.properties) << shape.component;
    }
}

TEST(TextToSpeechSchemas, VoiceRefersToNoEnumeration) {
    const auto& voice = schema_component("Voice");
    for (const char* name : {"gender", "id", "language", "name"})
        EXPECT_EQ(voice["properties"][name]["type"], "string") << name;
    // The description has three lines: 12 bytes, a blank line, then 61 bytes. The id description
    // follows the same pattern with 2 and 66.
    EXPECT_EQ(test::line_lengths(voice["description"]), (std::vector<std::size_t>{12, 0, 61}));
    EXPECT_EQ(test::line_lengths(voice["properties"]["id"]["description"]), (std::vector<std::size_t>{2, 0, 66}));
}

TEST(TextToSpeechSchemas, Enumerations) {
    EXPECT_EQ(compact(schema_component("VoiceGender")),
              R"({"type":"string","description":"Voice gender enum","enum":["male","female","other"]})");
    // The language literal is split in two, and the adjacent raw strings join into one compacted
    // text.
    EXPECT_EQ(compact(schema_component("VoiceLanguage")),
              R"({"type":"string","description":"Voice language enum","enum":["en_US","en_GB","ja_JP","zh_CN",)"
              R"("es_ES","fr_FR","hi_IN","it_IT","pt_BR"]})");
    // the one enumeration without a description
    EXPECT_EQ(compact(schema_component("AudioFormat")),
              R"({"type":"string","enum":["mp3","opus","flac","wav","pcm","ogg"]})");
}

TEST(SingleTextToSpeechRequest, OptionalFieldsAndTheirNullableForms) {
    const auto& properties = schema_component("SingleTextToSpeechRequest")["properties"];
    // the description sits on the reference, not on the oneOf
    const std::pair<const char*, const char*> references[] = {
        {"advanced_voice", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/AdvancedVoice",)"
                           R"("description":"Advanced voice configuration for enhanced control"}]})"},
        {"audio_format", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/AudioFormat",)"
                         R"("description":"Audio format of the returned speech"}]})"},
        {"voice_gender", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/VoiceGender",)"
                         R"("description":"Gender of the voice"}]})"},
        {"voice_language", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/VoiceLanguage",)"
                           R"("description":"Language of the voice"}]})"},
    };
    // Each optional reference must match whole, with the null branch listed first in the oneOf.
    for (const auto& [name, written] : references) EXPECT_EQ(compact(properties[name]), written) << name;
    // voice_ids has no component to refer to, so it is made nullable by a type list instead of a
    // oneOf.
    EXPECT_EQ(compact(properties["voice_ids"]),
              R"({"type":["array","null"],"items":{"type":"string"},"description":"Voice IDs to use"})");
    // text and play_in_app are required, so their types are bare names with no null alternative.
    EXPECT_EQ(compact(properties["play_in_app"]["type"]), R"("boolean")");
    EXPECT_EQ(compact(properties["text"]["type"]), R"("string")");
}

TEST(SingleTextToSpeechRequest, SpeedBoundsAndExample) {
    const auto& schema = schema_component("SingleTextToSpeechRequest");
    // The bounds print as 4 and 0.25 and follow the description.
    EXPECT_EQ(compact(schema["properties"]["speed"]),
              R"({"type":"number","format":"double","description":"Speed of the speech","maximum":4,"minimum":0.25})");
    // The speech request carries a single example. The volume request below uses an examples array
    // instead.
    EXPECT_FALSE(schema.contains("examples"));
    EXPECT_EQ(compact(schema["example"]),
              R"({"advanced_voice":{"instructions":"Speak with a cheerful and energetic tone"},"audio_format":"mp3",)"
              R"("play_in_app":true,"speed":1.0,"text":"Hello, how are you doing today?","voice_gender":"female",)"
              R"("voice_ids":["01955d76-ed5b-73e0-a88d-cbeb3c5b499d"],"voice_language":"en_US"})");
    // The play_in_app description has three non-empty lines of 59, 52 and 71 bytes.
    EXPECT_EQ(test::line_lengths(schema["properties"]["play_in_app"]["description"]),
              (std::vector<std::size_t>{59, 52, 71}));
}

TEST(AdvancedVoice, DescriptionsKeepTheirEmDashes) {
    const auto& schema = schema_component("AdvancedVoice");
    EXPECT_EQ(test::line_lengths(schema["description"]), (std::vector<std::size_t>{75, 67, 34}));
    const auto& instructions = schema["properties"]["instructions"];
    EXPECT_EQ(compact(instructions["type"]), R"(["string","null"])");
    const std::string text = instructions["description"];
    // The sizes are bytes: the eleven line lengths sum to 508, and the ten newlines between them
    // bring the total to 518. Each em dash counts as several bytes, so replacing one changes both
    // checks.
    EXPECT_EQ(text.size(), 518u);
    EXPECT_EQ(test::line_lengths(text), (std::vector<std::size_t>{70, 67, 0, 21, 72, 73, 70, 40, 0, 70, 25}));
}

TEST(Volume, ThirtyTwoBitExampleAndBoundsAboveTheTexts) {
    const auto& request = schema_component("SetVolumeRequest");
    EXPECT_FALSE(request.contains("example"));
    // The value 0.7 goes through a 32-bit float and prints with the float's error as
    // 0.699999988079071. It appears in an examples array, not an example key.
    EXPECT_EQ(compact(request["examples"]), R"([{"volume":0.699999988079071}])");
    // The bounds are compared as printed, 2 and 0, after the description.
    EXPECT_EQ(compact(request["properties"]["volume"]),
              R"({"type":"number","format":"float","description":"Volume level between 0 and 1","maximum":2,"minimum":0})");

    // the volume data example lives on the media type; its schema has no bounds
    const auto& media = test::response_component("VolumeData")["content"]["application/json"];
    EXPECT_EQ(compact(media["example"]), R"({"volume":0.699999988079071})");
    // Neither example key may appear on the copied schema, so the example exists only at the media
    // level.
    EXPECT_FALSE(media["schema"].contains("example"));
    EXPECT_FALSE(media["schema"].contains("examples"));
    EXPECT_EQ(compact(media["schema"]["properties"]["volume"]),
              R"({"type":"number","format":"float","description":"Current volume level between 0 and 1"})");
}

TEST(TextToSpeechResponses, DescriptionsAndInlineSchemas) {
    const auto& voices = test::response_component("ListVoices");
    // ListVoices has a short first line, a blank line, and one body line.
    EXPECT_EQ(test::line_lengths(voices["description"]), (std::vector<std::size_t>{20, 0, 37}));
    const auto& list = voices["content"]["application/json"]["schema"];
    // The inline list schema repeats the response description word for word.
    EXPECT_EQ(list["description"], voices["description"]);
    EXPECT_EQ(compact(list["required"]), R"(["voices"])");
    EXPECT_EQ(compact(list["properties"]["voices"]),
              R"({"type":"array","items":{"$ref":"#/components/schemas/Voice"},"description":"List of available voices"})");

    // the speech data response holds a copy of the schema component, not a reference
    const auto& speech = test::response_component("SingleTextToSpeechData");
    EXPECT_EQ(speech["description"], "Single Text to Speech Data");
    // The media entry must be exactly the schema component under a schema key, with no example.
    EXPECT_EQ(compact(speech["content"]["application/json"]),
              std::string(R"({"schema":)") + compact(schema_component("SingleTextToSpeechData")) + "}");
    EXPECT_EQ(test::response_component("VolumeData")["description"], "Volume data");
}

// The enumerations keep a record type: the examples write them by the names
// the schemas list.
TEST(TextToSpeechRecords, EnumerationsWriteTheirWireNames) {
    using namespace developer_api::tts;
    // dump() of a string tree includes the quotes, so each enumerator must serialise to its wire
    // name.
    EXPECT_EQ(openapi::Example(VoiceLanguage::PtBr).dump(), R"("pt_BR")");
    EXPECT_EQ(openapi::Example(VoiceGender::Other).dump(), R"("other")");
    EXPECT_EQ(openapi::Example(AudioFormat::Ogg).dump(), R"("ogg")");
    // the enumerations of the schemas list the same names the records write
    EXPECT_EQ(schema_component("VoiceLanguage")["enum"].back(), openapi::Example(VoiceLanguage::PtBr).get<std::string>());
    EXPECT_EQ(schema_component("AudioFormat")["enum"].front(), openapi::Example(AudioFormat::Mp3).get<std::string>());
}

} // namespace
} // namespace text_to_speech_test
