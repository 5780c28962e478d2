/*
 * Describes the text-to-speech compatibility endpoints. It declares named schema components for
 * voices, voice settings, models, user and subscription data, the synthesis request and an error
 * object, plus one builder per operation. Helpers in the anonymous namespace hold what several
 * operations share: the voice path parameter, the synthesis query options and body, the raw-audio
 * reply and the error reply. As a result, the two synthesis operations differ only in id and
 * success description. Components refer to one another through ref or nullable_ref, so each nested
 * object is written once under its component name.
 */
#include "developer_api/eleven.hpp"

#include <string>
#include <utility>
#include <vector>

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::eleven {
namespace {

// The one error entry of this area: an ElevenLabs-style error object.
Response eleven_labs_error_response() { return json_response("Internal server error", ref(eleven_labs_error_schema)); }

// Every operation with a voice in its path builds that parameter here, so its name matches the
// voice_id segment of the route; only the description varies.
Parameter voice_id_parameter(Str description) {
    return path_parameter("voice_id", std::move(description), string());
}

// The voice and the query options both synthesis operations take.
std::vector<Parameter> speech_parameters() {
    // The voice comes first, then three optional, nullable query options; text_to_speech and
    // text_to_speech_stream take this same list.
    return {
        voice_id_parameter("The voice ID to use for synthesis"),
        query_parameter("output_format", Presence::Optional, string().nullable()),
        query_parameter("optimize_streaming_latency", Presence::Optional, string().nullable()),
        query_parameter("enable_logging", Presence::Optional, boolean().nullable()),
    };
}

// A JSON body shaped by the request component, whose only required field is text.
RequestBody speech_request_body() {
    return json_request_body("Text to speech request", ref(eleven_labs_tts_request_schema));
}

// Raw audio: the media type declares no schema.
Response audio_response(Str description) {
    // The octet-stream media type with an empty MediaType describes the success reply as opaque
    // bytes, with no schema to check against.
    return Response{.description = std::move(description), .content = {{"application/octet-stream", MediaType{}}}};
}

} // namespace

// Used three ways: nested as a nullable field in a voice and in a synthesis request, and as the
// whole reply of both settings operations.
const Component<Schema> eleven_labs_voice_settings_schema = component<"ElevenLabsVoiceSettings">([] {
    // None of the settings is nullable, yet the client may leave any of them out.
    return object()
        .property("stability", float_number())
        .property("similarity_boost", float_number())
        .property("style", float_number())
        .property("use_speaker_boost", boolean())
        .property("speed", float_number());
});

const Component<Schema> eleven_labs_voice_schema = component<"ElevenLabsVoice">([] {
    // labels is a string-to-string map: additional_properties types each value and property_names
    // types each key. Fields declared with any_value are left unconstrained.
    return object()
        .required({"voice_id", "name", "category", "labels", "high_quality_base_model_ids", "verified_languages",
                   "is_owner", "is_legacy", "is_mixed", "created_at_unix"})
        .property("voice_id", string())
        .property("name", string())
        .property("category", string())
        .property("description", string().nullable())
        .property("labels", object().additional_properties(string()).property_names(string()))
        .property("preview_url", string().nullable())
        .property("samples", any_value())
        .property("fine_tuning", any_value())
        .property("settings", nullable_ref(eleven_labs_voice_settings_schema))
        .property("sharing", any_value())
        .property("high_quality_base_model_ids", array(string()))
        .property("verified_languages", array(any_value()))
        .property("permission_on_resource", any_value())
        .property("is_owner", boolean())
        .property("is_legacy", boolean())
        .property("is_mixed", boolean())
        .property("created_at_unix", int64_integer());
});

const Component<Schema> voices_response_schema = component<"VoicesResponse">([] {
    // minimum(0) rules out a negative total_count.
    return object()
        .required({"voices", "has_more", "total_count"})
        .property("voices", array(ref(eleven_labs_voice_schema)))
        .property("has_more", boolean())
        .property("total_count", integer().minimum(0));
});

const Component<Schema> model_language_schema = component<"ModelLanguage">([] {
    return object().required({"language_id", "name"}).property("language_id", string()).property("name", string());
});

const Component<Schema> eleven_labs_model_schema = component<"ElevenLabsModel">([] {
    // All eleven properties are required, and token_cost_factor is a floating-point number.
    return object()
        .required({"model_id", "name", "can_do_text_to_speech", "can_be_finetuned", "can_do_voice_conversion",
                   "can_use_style", "can_use_speaker_boost", "serves_pro_voices", "token_cost_factor", "description",
                   "languages"})
        .property("model_id", string())
        .property("name", string())
        .property("can_do_text_to_speech", boolean())
        .property("can_be_finetuned", boolean())
        .property("can_do_voice_conversion", boolean())
        .property("can_use_style", boolean())
        .property("can_use_speaker_boost", boolean())
        .property("serves_pro_voices", boolean())
        .property("token_cost_factor", float_number())
        .property("description", string())
        .property("languages", array(ref(model_language_schema)));
});

const Component<Schema> user_subscription_schema = component<"UserSubscription">([] {
    // Nested inside the user info reply. Unlike the separate subscription reply, it has no
    // voice_limit or next_invoice.
    return object()
        .required({"tier", "character_count", "character_limit", "status"})
        .property("tier", string())
        .property("character_count", int64_integer())
        .property("character_limit", int64_integer())
        .property("status", string());
});

const Component<Schema> user_info_response_schema = component<"UserInfoResponse">([] {
    return object()
        .required({"user_id", "is_new_user", "subscription", "xi_api_key_preview"})
        .property("user_id", string())
        .property("is_new_user", boolean())
        .property("subscription", ref(user_subscription_schema))
        .property("xi_api_key_preview", string());
});

const Component<Schema> subscription_response_schema = component<"SubscriptionResponse">([] {
    // Every property except next_invoice is required, and next_invoice is left untyped.
    return object()
        .required({"tier", "character_count", "character_limit", "voice_limit", "status"})
        .property("tier", string())
        .property("character_count", int64_integer())
        .property("character_limit", int64_integer())
        .property("voice_limit", int64_integer())
        .property("status", string())
        .property("next_invoice", any_value());
});

const Component<Schema> eleven_labs_tts_request_schema = component<"ElevenLabsTtsRequest">([] {
    // Only text is required; every other field is nullable, so a client may send null or leave it
    // out.
    return object()
        .required("text")
        .property("text", string())
        .property("model_id", string().nullable())
        .property("language_code", string().nullable())
        .property("voice_settings", nullable_ref(eleven_labs_voice_settings_schema))
        .property("seed", int64_integer().nullable())
        .property("previous_text", string().nullable())
        .property("next_text", string().nullable())
        .property("previous_request_ids", array(string()).nullable())
        .property("next_request_ids", array(string()).nullable())
        .property("apply_text_normalization", string().nullable())
        .property("output_format", string().nullable());
});

const Component<Schema> eleven_labs_error_schema = component<"ElevenLabsError">([] {
    // The error body wraps everything in one required detail object, and all five string fields of
    // that object are required too.
    return object().required("detail").property("detail", ref(eleven_labs_error_detail_schema));
});

const Component<Schema> eleven_labs_error_detail_schema = component<"ElevenLabsErrorDetail">([] {
    return object()
        .required({"type", "code", "message", "status", "request_id"})
        .property("type", string())
        .property("code", string())
        .property("message", string())
        .property("status", string())
        .property("request_id", string());
});

Operation get_models() {
    // The model list is an inline array of references rather than a named component, so the array
    // itself gets no component name.
    return Operation{
        .operation_id = "get_models",
        .responses = {{"200", json_response("Available TTS models", array(ref(eleven_labs_model_schema)))}},
    };
}

Operation text_to_speech() {
    // Same parameters and body as the streaming variant; only the operation id and the 200
    // description differ.
    return Operation{
        .operation_id = "text_to_speech",
        .parameters = speech_parameters(),
        .request_body = speech_request_body(),
        .responses = {{"200", audio_response("Audio bytes")}, {"500", eleven_labs_error_response()}},
    };
}

Operation text_to_speech_stream() {
    return Operation{
        .operation_id = "text_to_speech_stream",
        .parameters = speech_parameters(),
        .request_body = speech_request_body(),
        .responses = {{"200", audio_response("Streamed audio bytes")}, {"500", eleven_labs_error_response()}},
    };
}

Operation get_user() {
    return Operation{
        .operation_id = "get_user",
        .responses = {{"200", json_response("Current user info", ref(user_info_response_schema))}},
    };
}

Operation get_user_subscription() {
    return Operation{
        .operation_id = "get_user_subscription",
        .responses = {{"200", json_response("Current user subscription", ref(subscription_response_schema))}},
    };
}

Operation get_voices() {
    // Only get_voices, get_voice_by_id and the two synthesis operations list the 500 error reply;
    // the other operations describe success alone.
    return Operation{
        .operation_id = "get_voices",
        .responses = {{"200", json_response("List of available voices", ref(voices_response_schema))},
                      {"500", eleven_labs_error_response()}},
    };
}

Operation get_voices_settings_default() {
    // Replies with the same settings component as get_voice_settings, but takes no voice
    // parameter.
    return Operation{
        .operation_id = "get_voices_settings_default",
        .responses = {{"200", json_response("Default voice settings", ref(eleven_labs_voice_settings_schema))}},
    };
}

Operation get_voice_by_id() {
    // The vector is spelled out because the parameters field holds a vector, and this operation
    // has just one entry.
    return Operation{
        .operation_id = "get_voice_by_id",
        .parameters = std::vector<Parameter>{voice_id_parameter("The voice ID to retrieve")},
        .responses = {{"200", json_response("Voice details", ref(eleven_labs_voice_schema))},
                      {"500", eleven_labs_error_response()}},
    };
}

Operation get_voice_settings() {
    return Operation{
        .operation_id = "get_voice_settings",
        .parameters = std::vector<Parameter>{voice_id_parameter("The voice ID")},
        .responses = {{"200", json_response("Voice settings", ref(eleven_labs_voice_settings_schema))}},
    };
}

} // namespace developer_api::eleven
