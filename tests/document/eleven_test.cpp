/*
 * Checks the ElevenLabs-compatible operations and schema components of the generated document
 * against four constant tables: operations with their status codes and member keys, success
 * responses, components with required and property lists, and single property schemas. json_ref
 * and response build the expected compact JSON text, and server_error and the success table are
 * built from them at static initialization, before any test runs. Each table-driven loop tags
 * failures with SCOPED_TRACE so a mismatch names its row. The last test follows every $ref from
 * the tabled operations and components and demands that the referenced names equal the components
 * table exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace eleven_test {
namespace {

using test::compact;
using test::keys;
using Strings = std::vector<std::string>;

// Compact content holding one JSON body that refers to `component`.
std::string json_ref(const std::string& component) {
    // The raw string stops inside the quoted $ref, so the name is spliced into it:
    // json_ref("VoicesResponse") gives
    // {"application/json":{"schema":{"$ref":"#/components/schemas/VoicesResponse"}}}.
    return R"({"application/json":{"schema":{"$ref":"#/components/schemas/)" + component + R"("}}})";
}

// The description is pasted in without escaping, so it must hold no quote or backslash, and
// content must already be compact JSON text.
std::string response(const std::string& description, const std::string& content) {
    return R"({"description":")" + description + R"(","content":)" + content + "}";
}

// Expected 500 entry for every operation that lists one; it is defined after both helpers, and
// namespace-scope objects in one file are initialized in order of definition.
const std::string server_error = response("Internal server error", json_ref("ElevenLabsError"));

// One row per operation; statuses and keys are compared as ordered vectors, not as sets.
struct OperationCase {
    const char* path;
    const char* method;
    const char* id;
    Strings statuses;
    Strings keys;  // of the operation object: no summary, no description
};

// Member lists for operations with no parameters, with only the voice parameter, and with
// parameters plus a body; none of them carries summary or description.
const Strings plain = {"tags", "operationId", "responses"};
const Strings with_voice = {"tags", "operationId", "parameters", "responses"};
const Strings speech = {"tags", "operationId", "parameters", "requestBody", "responses"};

// Rows listing "500" are exactly those whose 500 entry is then matched against server_error.
const OperationCase operations[] = {
    {"/tts/eleven/models", "get", "get_models", {"200"}, plain},
    {"/tts/eleven/text-to-speech/{voice_id}", "post", "text_to_speech", {"200", "500"}, speech},
    {"/tts/eleven/text-to-speech/{voice_id}/stream", "post", "text_to_speech_stream", {"200", "500"}, speech},
    {"/tts/eleven/user", "get", "get_user", {"200"}, plain},
    {"/tts/eleven/user/subscription", "get", "get_user_subscription", {"200"}, plain},
    {"/tts/eleven/voices", "get", "get_voices", {"200", "500"}, plain},
    {"/tts/eleven/voices/settings/default", "get", "get_voices_settings_default", {"200"}, plain},
    {"/tts/eleven/voices/{voice_id}", "get", "get_voice_by_id", {"200", "500"}, with_voice},
    {"/tts/eleven/voices/{voice_id}/settings", "get", "get_voice_settings", {"200"}, with_voice},
};

// For each row, the path item must hold only that one method, the operation's members, id and tag
// must be exact, and the response status keys must match in order.
TEST(Eleven, OperationsHaveOwnStatusSetsAndNoTexts) {
    for (const auto& c : operations) {
        SCOPED_TRACE(c.id);
        const auto& item = test::document()["paths"][c.path];
        // Each operation has a path item of its own; the settings path is not swallowed by {voice_id}.
        EXPECT_EQ(keys(item), Strings{c.method});
        const auto& operation = item[c.method];
        EXPECT_EQ(keys(operation), c.keys);
        EXPECT_EQ(operation["operationId"], c.id);
        EXPECT_EQ(compact(operation["tags"]), R"(["Alternative API format"])");
        EXPECT_EQ(keys(operation["responses"]), c.statuses);
        // Whether 500 is present is already fixed by the status list above; this guard only limits
        // the body comparison to rows that list it.
        if (operation["responses"].contains("500")) {
            EXPECT_EQ(compact(operation["responses"]["500"]), server_error);
        }
    }
}

// Expected 200 entry, built as text when the table is initialized.
struct SuccessCase {
    const char* path;
    const char* method;
    std::string response;
};

// Models returns an array of references, so its content is written out in full instead of coming
// from json_ref.
const SuccessCase successes[] = {
    {"/tts/eleven/models", "get",
     response("Available TTS models",
              R"({"application/json":{"schema":{"type":"array","items":{"$ref":"#/components/schemas/ElevenLabsModel"}}}})")},
    // raw audio: the media type is written as an empty object
    {"/tts/eleven/text-to-speech/{voice_id}", "post", response("Audio bytes", R"({"application/octet-stream":{}})")},
    {"/tts/eleven/text-to-speech/{voice_id}/stream", "post",
     response("Streamed audio bytes", R"({"application/octet-stream":{}})")},
    {"/tts/eleven/user", "get", response("Current user info", json_ref("UserInfoResponse"))},
    {"/tts/eleven/user/subscription", "get", response("Current user subscription", json_ref("SubscriptionResponse"))},
    {"/tts/eleven/voices", "get", response("List of available voices", json_ref("VoicesResponse"))},
    {"/tts/eleven/voices/settings/default", "get",
     response("Default voice settings", json_ref("ElevenLabsVoiceSettings"))},
    {"/tts/eleven/voices/{voice_id}", "get", response("Voice details", json_ref("ElevenLabsVoice"))},
    {"/tts/eleven/voices/{voice_id}/settings", "get", response("Voice settings", json_ref("ElevenLabsVoiceSettings"))},
};

// Only the 200 entry is compared here; the status lists and 500 bodies are covered by the first
// test.
TEST(Eleven, SuccessResponses) {
    for (const auto& c : successes) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(compact(test::operation(c.path, c.method)["responses"]["200"]), c.response);
    }
}

// The two voice_id descriptions differ in wording, so each operation's list is pinned on its own.
TEST(Eleven, VoiceParameters) {
    EXPECT_EQ(compact(test::operation("/tts/eleven/voices/{voice_id}", "get")["parameters"]),
              R"([{"name":"voice_id","in":"path","description":"The voice ID to retrieve","required":true,)"
              R"("schema":{"type":"string"}}])");
    EXPECT_EQ(compact(test::operation("/tts/eleven/voices/{voice_id}/settings", "get")["parameters"]),
              R"([{"name":"voice_id","in":"path","description":"The voice ID","required":true,)"
              R"("schema":{"type":"string"}}])");
}

TEST(Eleven, SpeechOperationsShareParametersAndBody) {
    const auto& single = test::operation("/tts/eleven/text-to-speech/{voice_id}", "post");
    const auto& stream = test::operation("/tts/eleven/text-to-speech/{voice_id}/stream", "post");
    // The query options carry neither description nor style, and come after the path parameter.
    EXPECT_EQ(compact(single["parameters"]),
              R"([{"name":"voice_id","in":"path","description":"The voice ID to use for synthesis","required":true,)"
              R"("schema":{"type":"string"}},)"
              R"({"name":"output_format","in":"query","required":false,"schema":{"type":["string","null"]}},)"
              R"({"name":"optimize_streaming_latency","in":"query","required":false,"schema":{"type":["string","null"]}},)"
              R"({"name":"enable_logging","in":"query","required":false,"schema":{"type":["boolean","null"]}}])");
    EXPECT_EQ(compact(single["requestBody"]),
              R"({"description":"Text to speech request","content":{"application/json":{"schema":)"
              R"({"$ref":"#/components/schemas/ElevenLabsTtsRequest"}}},"required":true})");
    // The stream operation is compared with the plain one rather than with literals, so the
    // expected text lives in one place and the two must match character for character.
    EXPECT_EQ(compact(stream["parameters"]), compact(single["parameters"]));
    EXPECT_EQ(compact(stream["requestBody"]), compact(single["requestBody"]));
}

// required follows the schema's array order; properties follows the emitted order, which in every
// row is by name.
struct ComponentCase {
    const char* name;
    Strings required;  // empty: no `required` key at all
    Strings properties;  // as emitted
};

// ElevenLabsVoiceSettings is the only row with an empty required list, so it alone expects no
// required key.
const ComponentCase components[] = {
    {"ElevenLabsVoiceSettings", {}, {"similarity_boost", "speed", "stability", "style", "use_speaker_boost"}},
    {"ElevenLabsVoice",
     {"voice_id", "name", "category", "labels", "high_quality_base_model_ids", "verified_languages", "is_owner",
      "is_legacy", "is_mixed", "created_at_unix"},
     {"category", "created_at_unix", "description", "fine_tuning", "high_quality_base_model_ids", "is_legacy",
      "is_mixed", "is_owner", "labels", "name", "permission_on_resource", "preview_url", "samples", "settings",
      "sharing", "verified_languages", "voice_id"}},
    {"VoicesResponse", {"voices", "has_more", "total_count"}, {"has_more", "total_count", "voices"}},
    {"ModelLanguage", {"language_id", "name"}, {"language_id", "name"}},
    {"ElevenLabsModel",
     {"model_id", "name", "can_do_text_to_speech", "can_be_finetuned", "can_do_voice_conversion", "can_use_style",
      "can_use_speaker_boost", "serves_pro_voices", "token_cost_factor", "description", "languages"},
     {"can_be_finetuned", "can_do_text_to_speech", "can_do_voice_conversion", "can_use_speaker_boost",
      "can_use_style", "description", "languages", "model_id", "name", "serves_pro_voices", "token_cost_factor"}},
    {"UserSubscription",
     {"tier", "character_count", "character_limit", "status"},
     {"character_count", "character_limit", "status", "tier"}},
    {"UserInfoResponse",
     {"user_id", "is_new_user", "subscription", "xi_api_key_preview"},
     {"is_new_user", "subscription", "user_id", "xi_api_key_preview"}},
    {"SubscriptionResponse",
     {"tier", "character_count", "character_limit", "voice_limit", "status"},
     {"character_count", "character_limit", "next_invoice", "status", "tier", "voice_limit"}},
    {"ElevenLabsTtsRequest",
     {"text"},
     {"apply_text_normalization", "language_code", "model_id", "next_request_ids", "next_text", "output_format",
      "previous_request_ids", "previous_text", "seed", "text", "voice_settings"}},
    {"ElevenLabsError", {"detail"}, {"detail"}},
    {"ElevenLabsErrorDetail",
     {"type", "code", "message", "status", "request_id"},
     {"code", "message", "request_id", "status", "type"}},
};

TEST(Eleven, ComponentsAreBareObjects) {
    for (const auto& c : components) {
        SCOPED_TRACE(c.name);
        const auto& schema = test::schema_component(c.name);
        // Example: ElevenLabsVoiceSettings has no required names and so expects exactly type then
        // properties; every other row expects type, required and properties in that order.
        const Strings expected_keys =
            c.required.empty() ? Strings{"type", "properties"} : Strings{"type", "required", "properties"};
        EXPECT_EQ(keys(schema), expected_keys);
        EXPECT_EQ(schema["type"], "object");
        if (!c.required.empty()) {
            // Converted to a vector so the required names are compared in order.
            EXPECT_EQ(schema["required"].get<Strings>(), c.required);
        }
        EXPECT_EQ(keys(schema["properties"]), c.properties);
        // No texts or examples at any depth (a property may itself be named `description`).
        for (const char* key : {"description", "title", "example", "examples", "default", "enum"})
            for (const auto& value : test::collect(schema, key)) EXPECT_TRUE(value.is_object()) << key;
    }
}

struct PropertyCase {
    const char* component;
    const char* property;
    const char* schema;
};

// Each string must equal the compact text of one property exactly, key order included.
const PropertyCase properties[] = {
    // nullable references: one-of, null first, no type
    {"ElevenLabsVoice", "settings",
     R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/ElevenLabsVoiceSettings"}]})"},
    {"ElevenLabsTtsRequest", "voice_settings",
     R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/ElevenLabsVoiceSettings"}]})"},
    // plain references
    {"UserInfoResponse", "subscription", R"({"$ref":"#/components/schemas/UserSubscription"})"},
    {"ElevenLabsError", "detail", R"({"$ref":"#/components/schemas/ElevenLabsErrorDetail"})"},
    // any values
    {"ElevenLabsVoice", "fine_tuning", "{}"},
    {"ElevenLabsVoice", "permission_on_resource", "{}"},
    {"ElevenLabsVoice", "samples", "{}"},
    {"ElevenLabsVoice", "sharing", "{}"},
    {"SubscriptionResponse", "next_invoice", "{}"},
    {"ElevenLabsVoice", "verified_languages", R"({"type":"array","items":{}})"},
    // type lists
    {"ElevenLabsVoice", "description", R"({"type":["string","null"]})"},
    {"ElevenLabsVoice", "preview_url", R"({"type":["string","null"]})"},
    {"ElevenLabsTtsRequest", "seed", R"({"type":["integer","null"],"format":"int64"})"},
    {"ElevenLabsTtsRequest", "next_request_ids", R"({"type":["array","null"],"items":{"type":"string"}})"},
    {"ElevenLabsTtsRequest", "previous_request_ids", R"({"type":["array","null"],"items":{"type":"string"}})"},
    {"ElevenLabsTtsRequest", "apply_text_normalization", R"({"type":["string","null"]})"},
    // maps, arrays and numbers
    {"ElevenLabsVoice", "labels",
     R"({"type":"object","additionalProperties":{"type":"string"},"propertyNames":{"type":"string"}})"},
    {"ElevenLabsVoice", "high_quality_base_model_ids", R"({"type":"array","items":{"type":"string"}})"},
    {"ElevenLabsVoice", "created_at_unix", R"({"type":"integer","format":"int64"})"},
    {"VoicesResponse", "voices", R"({"type":"array","items":{"$ref":"#/components/schemas/ElevenLabsVoice"}})"},
    {"VoicesResponse", "total_count", R"({"type":"integer","minimum":0})"},
    {"ElevenLabsModel", "languages", R"({"type":"array","items":{"$ref":"#/components/schemas/ModelLanguage"}})"},
    {"ElevenLabsModel", "token_cost_factor", R"({"type":"number","format":"float"})"},
    {"ElevenLabsModel", "description", R"({"type":"string"})"},
    {"ElevenLabsVoiceSettings", "use_speaker_boost", R"({"type":"boolean"})"},
    {"ElevenLabsVoiceSettings", "speed", R"({"type":"number","format":"float"})"},
    {"SubscriptionResponse", "voice_limit", R"({"type":"integer","format":"int64"})"},
};

TEST(Eleven, PropertySchemas) {
    for (const auto& c : properties) {
        // Labels each row as Component.property, for instance ElevenLabsVoice.settings.
        SCOPED_TRACE(std::string(c.component) + "." + c.property);
        EXPECT_EQ(compact(test::schema_component(c.component)["properties"][c.property]), c.schema);
    }
}

// Counts every minimum key at any depth across all tabled components. The only one expected is
// total_count's minimum 0 in VoicesResponse, so a second bound anywhere, or a property named
// minimum, raises the count to 2.
TEST(Eleven, OnlyTotalCountHasAMinimum) {
    std::size_t bounds = 0;
    for (const auto& c : components) bounds += test::collect(test::schema_component(c.name), "minimum").size();
    EXPECT_EQ(bounds, 1u);
}

// area holds the tabled component names, and reached gathers the names that every tabled operation
// and component refers to.
TEST(Eleven, ReferencesReachOnlyRegisteredComponentsOfTheArea) {
    std::set<std::string> area;
    for (const auto& c : components) area.insert(c.name);
    std::set<std::string> reached;
    for (const auto& c : operations) {
        // referenced_components strips the #/components/schemas/ prefix; a $ref without it comes
        // back as "<bad> " plus its text, which never matches a tabled name.
        auto names = test::referenced_components(test::operation(c.path, c.method));
        reached.insert(names.begin(), names.end());
    }
    // Components are walked too, because some are reached only through another: ModelLanguage
    // through ElevenLabsModel.languages, ElevenLabsErrorDetail through ElevenLabsError.detail, and
    // UserSubscription through UserInfoResponse.subscription.
    for (const auto& c : components) {
        auto names = test::referenced_components(test::schema_component(c.name));
        reached.insert(names.begin(), names.end());
    }
    // Every component is reached, directly or through another, and nothing outside the area is.
    EXPECT_EQ(reached, area);
}

} // namespace
} // namespace eleven_test
