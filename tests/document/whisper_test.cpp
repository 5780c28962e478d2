/*
 * Checks the Whisper speech-to-text area of the finished OpenAPI document against tables of
 * expected facts. These cover each operation's keys, id, tag and status codes, each response's
 * exact compact JSON, the transcription body and the model parameter, and each schema component's
 * keys, required list and property order. They also cover selected property schemas, references
 * that resolve, and operation ids that are unique. Each table test loops over its rows under
 * SCOPED_TRACE, so a failure names the row it came from. All lookups go through test::operation
 * and test::schema_component, which read the same document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finished_document.hpp"

namespace whisper_test {
namespace {

using test::compact;
using test::keys;
using Strings = std::vector<std::string>;

// The only tag each Whisper operation carries; it is compared as a one-element array.
const std::string tag = "Alternative API format";

// One expected operation. keys and statuses are compared as vectors, so both the set and the
// emitted order of the keys must match.
struct OperationCase {
    const char* path;
    const char* method;
    const char* id;
    Strings statuses;
    Strings keys;  // of the operation object: no summary, no description
};

// Four operations; translations answers only 501, and only transcriptions has a request body and
// several failure codes.
const OperationCase operations[] = {
    {"/stt/whisper/models", "get", "get_whisper_models", {"200"}, {"tags", "operationId", "responses"}},
    {"/stt/whisper/models/{model}", "get", "get_model_by_id", {"200", "404"},
     {"tags", "operationId", "parameters", "responses"}},
    {"/stt/whisper/audio/translations", "post", "audio_translations", {"501"},
     {"tags", "operationId", "responses"}},
    {"/stt/whisper/audio/transcriptions", "post", "audio_transcriptions", {"200", "400", "402", "413", "500"},
     {"tags", "operationId", "requestBody", "responses"}},
};

// Because keys must equal the row exactly, any summary or description key on the operation fails
// the first check.
TEST(Whisper, OperationsHaveOwnStatusSetsAndNoTexts) {
    for (const auto& c : operations) {
        SCOPED_TRACE(c.id);
        const auto& operation = test::operation(c.path, c.method);
        EXPECT_EQ(keys(operation), c.keys);
        EXPECT_EQ(operation["operationId"], c.id);
        // Both sides go through compact, so the comparison is on one JSON text form rather than on
        // tree types.
        EXPECT_EQ(compact(operation["tags"]), compact(test::Tree::array({tag})));
        // Status codes come out in byte order, for example "200","400","402","413","500" for
        // transcriptions.
        EXPECT_EQ(keys(operation["responses"]), c.statuses);
    }
}

// component is the schema name that follows #/components/schemas/ in the response's $ref.
struct ResponseCase {
    const char* path;
    const char* method;
    const char* status;
    const char* description;
    const char* component;
};

// Every status listed per operation in the table above has exactly one row here.
const ResponseCase responses[] = {
    {"/stt/whisper/models", "get", "200", "List of available STT models", "OpenAiModelList"},
    {"/stt/whisper/models/{model}", "get", "200", "Model details", "OpenAiModel"},
    {"/stt/whisper/models/{model}", "get", "404", "Model not found", "OpenAiError"},
    {"/stt/whisper/audio/translations", "post", "501", "Not supported", "OpenAiError"},
    {"/stt/whisper/audio/transcriptions", "post", "200",
     "Transcription result (format depends on response_format parameter)", "WhisperTranscriptionResponse"},
    {"/stt/whisper/audio/transcriptions", "post", "400", "Invalid request", "OpenAiError"},
    {"/stt/whisper/audio/transcriptions", "post", "402", "Insufficient credits", "OpenAiError"},
    {"/stt/whisper/audio/transcriptions", "post", "413", "File too large", "OpenAiError"},
    {"/stt/whisper/audio/transcriptions", "post", "500", "Internal server error", "OpenAiError"},
};

// The whole response is compared as text, so any extra key such as an example, or another media
// type, fails it.
TEST(Whisper, ResponsesAreJsonReferencesWithoutExamples) {
    for (const auto& c : responses) {
        SCOPED_TRACE(std::string(c.path) + " " + c.status);
        // For the 404 row this builds {"description":"Model not
        // found","content":{"application/json":{"schema":{"$ref":"#/components/schemas/OpenAiError"}}}}.
        const auto& response = test::operation(c.path, c.method)["responses"][c.status];
        EXPECT_EQ(compact(response), std::string(R"({"description":")") + c.description +
                                         R"(","content":{"application/json":{"schema":{"$ref":"#/components/schemas/)" +
                                         c.component + R"("}}}})");
    }
}

// The media type object is empty, so there is no schema. There is also no required key, which
// leaves the body optional.
TEST(Whisper, TranscriptionBodyIsAnOptionalFormWithoutSchema) {
    const auto& body = test::operation("/stt/whisper/audio/transcriptions", "post")["requestBody"];
    EXPECT_EQ(compact(body),
              R"({"description":"Audio file with transcription parameters. Fields: file (required), model, )"
              R"(language, response_format, timestamp_granularities[]","content":{"multipart/form-data":{}}})");
}

// The keys follow the Parameter writer's order, with required written between description and
// schema.
TEST(Whisper, ModelParameterKeyOrder) {
    EXPECT_EQ(compact(test::operation("/stt/whisper/models/{model}", "get")["parameters"]),
              R"([{"name":"model","in":"path","description":"The model ID to retrieve","required":true,)"
              R"("schema":{"type":"string"}}])");
}

// required keeps declaration order while properties are listed as written, in byte order:
// OpenAiModelList requires object, data but emits data, object.
struct ComponentCase {
    const char* name;
    Strings required;
    Strings properties;  // as emitted
};

const ComponentCase components[] = {
    {"OpenAiModelList", {"object", "data"}, {"data", "object"}},
    {"OpenAiModel", {"id", "object", "created", "owned_by"}, {"created", "id", "object", "owned_by"}},
    {"OpenAiError", {"error"}, {"error"}},
    {"OpenAiErrorDetail", {"message", "type"}, {"code", "message", "param", "type"}},
    {"WhisperTranscriptionResponse", {"text"}, {"text"}},
    {"WhisperVerboseResponse",
     {"task", "language", "duration", "text", "segments"},
     {"duration", "language", "segments", "task", "text", "words"}},
    {"WhisperSegment",
     {"id", "seek", "start", "end", "text", "tokens", "temperature", "avg_logprob", "compression_ratio",
      "no_speech_prob"},
     {"avg_logprob", "compression_ratio", "end", "id", "no_speech_prob", "seek", "start", "temperature", "text",
      "tokens"}},
    {"WhisperWord", {"word", "start", "end"}, {"end", "start", "word"}},
};

// The top-level keys must be exactly type, required and properties in that order; the loop below
// then searches at any depth.
TEST(Whisper, ComponentsAreBareObjects) {
    for (const auto& c : components) {
        SCOPED_TRACE(c.name);
        const auto& schema = test::schema_component(c.name);
        EXPECT_EQ(keys(schema), (Strings{"type", "required", "properties"}));
        EXPECT_EQ(schema["type"], "object");
        // The JSON array is converted to a vector so that its order is checked too.
        EXPECT_EQ(schema["required"].get<Strings>(), c.required);
        EXPECT_EQ(keys(schema["properties"]), c.properties);
        // No texts, examples or bounds anywhere inside.
        for (const char* key : {"description", "title", "example", "examples", "minimum", "maximum"})
            EXPECT_TRUE(test::collect(schema, key).empty()) << key;
    }
}

struct PropertyCase {
    const char* component;
    const char* property;
    const char* schema;
};

// A nullable field shows as a two-entry type array with "null" second, as in
// OpenAiErrorDetail.code.
const PropertyCase properties[] = {
    {"OpenAiModelList", "data", R"({"type":"array","items":{"$ref":"#/components/schemas/OpenAiModel"}})"},
    {"OpenAiModel", "created", R"({"type":"integer","format":"int64"})"},
    {"OpenAiError", "error", R"({"$ref":"#/components/schemas/OpenAiErrorDetail"})"},
    {"OpenAiErrorDetail", "code", R"({"type":["string","null"]})"},
    {"OpenAiErrorDetail", "param", R"({"type":["string","null"]})"},
    {"WhisperVerboseResponse", "duration", R"({"type":"number","format":"double"})"},
    {"WhisperVerboseResponse", "segments",
     R"({"type":"array","items":{"$ref":"#/components/schemas/WhisperSegment"}})"},
    {"WhisperVerboseResponse", "words",
     R"({"type":["array","null"],"items":{"$ref":"#/components/schemas/WhisperWord"}})"},
    {"WhisperSegment", "id", R"({"type":"integer","format":"int64"})"},
    {"WhisperSegment", "seek", R"({"type":"integer","format":"int64"})"},
    {"WhisperSegment", "tokens", R"({"type":"array","items":{"type":"integer","format":"int64"}})"},
    {"WhisperSegment", "no_speech_prob", R"({"type":"number","format":"double"})"},
    {"WhisperWord", "start", R"({"type":"number","format":"double"})"},
};

TEST(Whisper, PropertySchemas) {
    for (const auto& c : properties) {
        SCOPED_TRACE(std::string(c.component) + "." + c.property);
        EXPECT_EQ(compact(test::schema_component(c.component)["properties"][c.property]), c.schema);
    }
}

// The operations' references must reach exactly four schemas. Each listed component's own
// references, such as OpenAiError to OpenAiErrorDetail, must name a registered schema.
TEST(Whisper, ReferencesStayWithinTheArea) {
    const auto& paths = test::document()["paths"];
    std::set<std::string> from_operations;
    for (const auto& c : operations) {
        auto names = test::referenced_components(paths[c.path][c.method]);
        from_operations.insert(names.begin(), names.end());
    }
    // WhisperVerboseResponse, WhisperSegment and WhisperWord are not reached from any operation;
    // they only need their references resolved.
    EXPECT_EQ(from_operations, (std::set<std::string>{"OpenAiError", "OpenAiModel", "OpenAiModelList",
                                                      "WhisperTranscriptionResponse"}));
    for (const auto& c : components)
        for (const auto& name : test::referenced_components(test::schema_component(c.name)))
            EXPECT_TRUE(test::document()["components"]["schemas"].contains(name)) << c.name << " -> " << name;
}

// The speech-to-text model list must not share its id with the text-to-speech model list. Then
// every operationId under paths must be unique.
TEST(Whisper, ModelListOperationIdsDiffer) {
    EXPECT_NE(test::operation("/stt/whisper/models", "get")["operationId"],
              test::operation("/tts/eleven/models", "get")["operationId"]);
    std::set<std::string> ids;
    // insert returns false in .second when the id was already seen, which flags the duplicate.
    for (const auto& id : test::collect(test::document()["paths"], "operationId"))
        EXPECT_TRUE(ids.insert(id.get<std::string>()).second) << "duplicate " << id;
}

} // namespace
} // namespace whisper_test
