/*
 * A parameterized test over a table of eleven STT, TTS and System operations. Each row drives
 * three checks: head keys and tag, the request body, and responses as copies of components. An
 * empty string in the table means the item is absent, and is tested with *pointer. The PrintTo
 * overload and the name generator make failures name the operation id. Separate tests check path
 * items holding two methods, the empty success entries, and description line lengths via
 * test::line_lengths.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace speech_and_voice_operations_test {
namespace {

using Keys = std::vector<std::string>;

using test::keys;

struct OperationCase {
    const char* path;
    const char* method;
    const char* tag;
    const char* operation_id;
    const char* summary;
    const char* request_schema;            // empty: no request body
    const char* request_description;       // empty: none
    const char* success_component;         // empty: the empty response
    std::vector<std::string> statuses;     // as written
    std::vector<std::string> request_errors;
};

// GoogleTest finds this overload and prints a parameter as its operation id instead of raw bytes.
void PrintTo(const OperationCase& operation, std::ostream* out) { *out << operation.operation_id; }

// The status set shared by rows with no operation-specific errors.
const std::vector<std::string> common = {"200", "401", "402", "429", "500"};

// Table order does not matter. /tts/volume lists post before get here, yet its path item must hold
// get first, as checked in SharedPathItemsHoldGetBeforePost.
const OperationCase operations[] = {
    {"/stt/start", "post", "STT", "start_speech_to_text", "Start speech to text", "StartSpeechToTextRequest", "", "",
     {"200", "401", "402", "409", "429", "500", "503"}, {"409", "503"}},
    {"/stt/stop", "post", "STT", "stop_speech_to_text", "Stop speech to text", "", "", "StopSpeechToTextData",
     {"200", "401", "402", "404", "429", "500", "503"}, {"404", "503"}},
    {"/stt/languages", "get", "STT", "list_languages", "List available languages for speech to text", "", "",
     "Languages", common, {}},
    {"/stt/language", "get", "STT", "get_language", "Get current speech to text language", "", "", "Language",
     common, {}},
    {"/stt/language", "post", "STT", "set_language", "Set speech to text language", "SetLanguageRequest", "", "",
     {"200", "400", "401", "402", "429", "500"}, {"400"}},
    {"/tts/voices", "get", "TTS", "list_voices", "List available voices", "", "", "ListVoices", common, {}},
    {"/tts/speak", "post", "TTS", "speaks", "Speak", "SingleTextToSpeechRequest",
     "Text to speech request with voice configuration", "SingleTextToSpeechData",
     {"200", "400", "401", "402", "404", "429", "500"}, {"400", "404"}},
    {"/tts/stop", "post", "TTS", "stop_speaking", "Stop speaking", "", "", "", common, {}},
    {"/tts/volume", "post", "TTS", "set_volume", "Set volume", "SetVolumeRequest", "", "", common, {}},
    {"/tts/volume", "get", "TTS", "get_volume", "Get volume", "", "", "VolumeData", common, {}},
    {"/selected_characters", "get", "System", "selected_characters", "Get selected characters", "", "", "Characters",
     {"200", "401", "402", "404", "429", "500"}, {"404"}},
};

class SpeechAndVoiceOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(SpeechAndVoiceOperation, HeadKeysAndTag) {
    const auto& expected = GetParam();
    const auto& operation = test::operation(expected.path, expected.method);
    Keys expected_keys = {"tags", "summary", "description", "operationId"};
    // requestBody sits between operationId and responses, and only for rows that name a request
    // schema.
    if (*expected.request_schema) expected_keys.push_back("requestBody");
    expected_keys.push_back("responses");
    EXPECT_EQ(keys(operation), expected_keys);
    EXPECT_EQ(test::compact(operation["tags"]), std::string("[\"") + expected.tag + "\"]");
    EXPECT_EQ(operation["operationId"], expected.operation_id);
    EXPECT_EQ(operation["summary"], expected.summary);
}

TEST_P(SpeechAndVoiceOperation, RequestBodyIsARequiredReferenceOrAbsent) {
    const auto& expected = GetParam();
    const auto& operation = test::operation(expected.path, expected.method);
    if (!*expected.request_schema) {
        EXPECT_FALSE(operation.contains("requestBody"));
        return;
    }
    const auto& body = operation["requestBody"];
    // For speaks the expected text is {"description":"Text to speech request with voice
    // configuration","content":{…SingleTextToSpeechRequest…},"required":true}. Rows with no
    // request description start straight at content.
    std::string text = "{";
    if (*expected.request_description)
        text += std::string("\"description\":\"") + expected.request_description + "\",";
    text += std::string(R"("content":{"application/json":{"schema":{"$ref":"#/components/schemas/)") +
            expected.request_schema + R"("}}},"required":true})";
    EXPECT_EQ(test::compact(body), text);
}

TEST_P(SpeechAndVoiceOperation, ResponsesAreCopiesOfTheirComponents) {
    const auto& expected = GetParam();
    const auto& responses = test::operation(expected.path, expected.method)["responses"];
    EXPECT_EQ(keys(responses), expected.statuses);

    // Rows with no success component must copy the EmptyResponse component.
    const std::string success = *expected.success_component
                                    ? test::compact(test::response_component(expected.success_component))
                                    : test::compact(test::response_component("EmptyResponse"));
    EXPECT_EQ(test::compact(responses["200"]), success);
    for (const auto& status : expected.request_errors)
        EXPECT_EQ(test::compact(responses[status]), test::compact(test::response_component("RequestError")))
            << status;
    // The 402 entry is written inline with a $ref to the RequestError schema for every row, rather
    // than copying a response component.
    EXPECT_EQ(test::compact(responses["402"]),
              R"({"description":"Insufficient credits to complete the request.","content":{"application/json":{"schema":{"$ref":"#/components/schemas/RequestError"}}}})");
}

// Test names come from operation ids, which here contain only letters and underscores and are all
// distinct.
INSTANTIATE_TEST_SUITE_P(Table, SpeechAndVoiceOperation, testing::ValuesIn(operations),
                         [](const auto& info) { return std::string(info.param.operation_id); });

TEST(SpeechAndVoicePaths, SharedPathItemsHoldGetBeforePost) {
    for (const char* path : {"/stt/language", "/tts/volume"})
        EXPECT_EQ(keys(test::document()["paths"][path]), (Keys{"get", "post"})) << path;
    // Each of these paths holds exactly one operation.
    for (const char* path : {"/stt/languages", "/stt/start", "/stt/stop", "/tts/speak", "/tts/stop", "/tts/voices",
                             "/selected_characters"})
        EXPECT_EQ(test::document()["paths"][path].size(), 1u) << path;
}

TEST(SpeechAndVoicePaths, EmptySuccessEntriesHoldOnlyAnEmptyDescription) {
    // These four rows have no success component, so this also pins EmptyResponse to a lone empty
    // description.
    for (const auto& [path, method] : {std::pair{"/stt/start", "post"}, {"/stt/language", "post"},
                                       {"/tts/stop", "post"}, {"/tts/volume", "post"}})
        EXPECT_EQ(test::compact(test::operation(path, method)["responses"]["200"]), R"({"description":""})")
            << path;
}

struct DescriptionShape {
    const char* path;
    const char* method;
    std::vector<std::size_t> line_lengths;
};

TEST(SpeechAndVoiceOperationDescriptions, LineShapes) {
    // A 0 is a blank line. /stt/start has three, which makes four paragraphs. The last entry has
    // no trailing newline; a text ending in a newline would end in 0.
    const DescriptionShape shapes[] = {
        {"/stt/start", "post", {73, 61, 0, 72, 69, 24, 0, 69, 73, 67, 10, 0, 69}},
        {"/stt/stop", "post", {69, 0, 74, 73, 29, 0, 73, 72, 11}},
        {"/stt/language", "post", {72, 51}},
        {"/tts/speak", "post", {57, 68, 14, 89, 97, 9}},
        {"/tts/volume", "post", {83}},
        {"/selected_characters", "get", {84}},
    };
    for (const auto& shape : shapes) {
        const std::string text = test::operation(shape.path, shape.method)["description"];
        EXPECT_EQ(test::line_lengths(text), shape.line_lengths) << shape.path << " " << shape.method;
    }
}

} // namespace
} // namespace speech_and_voice_operations_test
