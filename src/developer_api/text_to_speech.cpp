/*
 * Describes the text-to-speech part of the API: listing voices, speaking a text, stopping
 * playback, and setting and reading the volume. Tables pair each VoiceGender, VoiceLanguage and
 * AudioFormat value with its wire name. Those tables feed both the string_enum schemas and the
 * to_json overloads, so schemas and examples use the same names. The to_json overloads turn the
 * request and volume records into Example values used as examples. The schemas here are plain
 * functions, and the operations point at them by name string through ref; every operation takes
 * its fixed error entries from native_responses.
 */
#include "developer_api/text_to_speech.hpp"

#include <string>
#include <vector>

#include "developer_api/shared_responses.hpp"
#include "developer_api/text_to_speech_records.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::tts {
namespace {

// Each table is the single list of a type's wire names. string_enum builds the allowed values from
// it and wire_name looks values up in it, so adding a row changes both the schema and the
// examples.
constexpr WireName<VoiceGender> voice_gender_names[] = {
    {VoiceGender::Male, "male"},
    {VoiceGender::Female, "female"},
    {VoiceGender::Other, "other"},
};

// Nine languages, each written as language and region joined by an underscore.
constexpr WireName<VoiceLanguage> voice_language_names[] = {
    {VoiceLanguage::EnUs, "en_US"}, {VoiceLanguage::EnGb, "en_GB"}, {VoiceLanguage::JaJp, "ja_JP"},
    {VoiceLanguage::ZhCn, "zh_CN"}, {VoiceLanguage::EsEs, "es_ES"}, {VoiceLanguage::FrFr, "fr_FR"},
    {VoiceLanguage::HiIn, "hi_IN"}, {VoiceLanguage::ItIt, "it_IT"}, {VoiceLanguage::PtBr, "pt_BR"},
};

// The six audio formats. audio_format_schema builds its enum from this table without adding a
// description.
constexpr WireName<AudioFormat> audio_format_names[] = {
    {AudioFormat::Mp3, "mp3"}, {AudioFormat::Opus, "opus"}, {AudioFormat::Flac, "flac"},
    {AudioFormat::Wav, "wav"}, {AudioFormat::Pcm, "pcm"},   {AudioFormat::Ogg, "ogg"},
};

// The one request example fills every field, including a single voice id and an advanced_voice
// with instructions, so it shows the nullable fields in use.
SingleTextToSpeechRequest speak_example() {
    return {
        .text = "Hello, how are you doing today?",
        .voice_ids = std::vector<std::string>{"01955d76-ed5b-73e0-a88d-cbeb3c5b499d"},
        .play_in_app = true,
        .speed = 1.0,
        .audio_format = AudioFormat::Mp3,
        .voice_gender = VoiceGender::Female,
        .voice_language = VoiceLanguage::EnUs,
        .advanced_voice = AdvancedVoice{.instructions = "Speak with a cheerful and energetic tone"},
    };
}

// A 32-bit float, as the App holds the volume.
constexpr float example_volume = 0.7f;

// Used both as the response description and as the body's own description in list_voices_response.
constexpr const char* list_voices_description = "List Voices Response\n\nResponse for the List Voices endpoint";

} // namespace

// Each enum is written through wire_name and its matching table, so VoiceGender::Female becomes
// "female" in an example.
void to_json(Example& out, VoiceGender gender) { out = wire_name(voice_gender_names, gender); }
void to_json(Example& out, VoiceLanguage language) { out = wire_name(voice_language_names, language); }
void to_json(Example& out, AudioFormat format) { out = wire_name(audio_format_names, format); }

// Starts from an empty object and leaves it to put_present whether instructions is written.
void to_json(Example& out, const AdvancedVoice& voice) {
    out = Example::object();
    put_present(out, "instructions", voice.instructions);
}

// The four optional fields go through or_null and keep their keys in the initial object.
// advanced_voice is added afterwards through put_present.
void to_json(Example& out, const SingleTextToSpeechRequest& request) {
    out = Example{
        {"text", request.text},
        {"voice_ids", or_null(request.voice_ids)},
        {"play_in_app", request.play_in_app},
        {"speed", request.speed},
        {"audio_format", or_null(request.audio_format)},
        {"voice_gender", or_null(request.voice_gender)},
        {"voice_language", or_null(request.voice_language)},
    };
    put_present(out, "advanced_voice", request.advanced_voice);
}

// Both records write a single volume key from their one field.
void to_json(Example& out, const SetVolumeRequest& request) { out = Example{{"volume", request.volume}}; }
void to_json(Example& out, const VolumeData& data) { out = Example{{"volume", data.volume}}; }

// All four fields are required plain strings. gender and language here are not tied to the
// VoiceGender and VoiceLanguage enums.
Schema voice_schema() {
    return object()
        .description("Voice object\n\nRepresents a single voice that can be used for Text to Speech")
        .required({"id", "name", "language", "gender"})
        .property("gender", string().description("Gender"))
        .property("id",
                  string().description("ID\n\nThis ID can be used to select the voice for the Text to Speech API"))
        .property("language", string().description("Language"))
        .property("name", string().description("Name"));
}

// The allowed values come from voice_gender_names, so with the current table they are male, female
// and other.
Schema voice_gender_schema() {
    return string_enum(voice_gender_names).description("Voice gender enum");
}

Schema voice_language_schema() {
    return string_enum(voice_language_names).description("Voice language enum");
}

Schema audio_format_schema() { return string_enum(audio_format_names); }

// No field is required, so an empty object is a valid value, and instructions is nullable as well.
Schema advanced_voice_schema() {
    return object()
        .description("Voice style instructions. Support is PER-PROVIDER — the effect depends on\n"
                     "which TTS config synthesized the request, and on which provider the\n"
                     "fallback chain actually landed on.")
        .property("instructions",
                  string().nullable().description(
                      "Free-form description of delivery, e.g. \"British accent, lower pitch\".\n"
                      "Merged with any server-side voice presets, these taking precedence.\n"
                      "\n"
                      "Per-provider support:\n"
                      "- `openai`, `gemini`, `fishaudio`, `elevenlabs-pro` — carried verbatim\n"
                      "- `elevenlabs-flash`, `inworld-mini`, `inworld-max` — approximated onto\n"
                      "  the provider's own controls, or reported unmapped if nothing applies\n"
                      "- `kokoro` — no style channel; dropped\n"
                      "\n"
                      "Instructions are never a synthesis error: a provider that cannot carry\n"
                      "them still returns audio."));
}

// Only text, play_in_app and speed are required, and speed is bounded to 0.25 through 4.0, so the
// example's 1.0 sits inside that range. The four enum and object fields point at their components
// by name through nullable_ref, and those names must match the registered component names for the
// references to resolve.
Schema single_text_to_speech_request_schema() {
    return object()
        .description("Single Text to Speech Request")
        .required({"text", "play_in_app", "speed"})
        .property("advanced_voice",
                  nullable_ref("AdvancedVoice", "Advanced voice configuration for enhanced control"))
        .property("audio_format", nullable_ref("AudioFormat", "Audio format of the returned speech"))
        .property("play_in_app",
                  boolean().description("Play in audio in app and don't return the data in response.\n"
                                        "This is useful for playing audio in the Mervane app.\n"
                                        "If set to false, the audio will be returned as base64 encoded mp3 data."))
        .property("speed",
                  double_number().description("Speed of the speech").maximum(4.0).minimum(0.25))
        .property("text", string().description("Text to convert to speech"))
        .property("voice_gender", nullable_ref("VoiceGender", "Gender of the voice"))
        .property("voice_ids", array(string()).nullable().description("Voice IDs to use"))
        .property("voice_language", nullable_ref("VoiceLanguage", "Language of the voice"))
        .example(speak_example());
}

// The audio comes back as one base64 string under data.
Schema single_text_to_speech_data_schema() {
    return object()
        .description("Single Text to Speech Data")
        .required("data")
        .property("data", string().description("Base64 encoded audio data"));
}

// The example is a SetVolumeRequest record written through its to_json overload, so it carries
// example_volume.
Schema set_volume_request_schema() {
    return object()
        .description("Set volume request")
        .required("volume")
        .property("volume", float_number()
                                .description("Volume level between 0 and 1")
                                .maximum(2.0)
                                .minimum(0.0))
        .examples({SetVolumeRequest{.volume = example_volume}});
}

// Each voice entry is a ref to Voice by name, not an inline copy of voice_schema.
Response list_voices_response() {
    return json_response(list_voices_description,
                         object()
                             .description(list_voices_description)
                             .required("voices")
                             .property("voices", array(ref("Voice")).description("List of available voices")));
}

Response single_text_to_speech_data_response() {
    return json_response("Single Text to Speech Data", single_text_to_speech_data_schema());
}

// The example is a VolumeData record written through its to_json overload with example_volume.
Response volume_data_response() {
    return json_response("Volume data",
                         object()
                             .description("Volume data")
                             .required("volume")
                             .property("volume", float_number().description("Current volume level between 0 and 1")),
                         VolumeData{.volume = example_volume});
}

// Takes no input. The 200 entry is the voice list, and no extra error statuses are added.
Operation list_voices() {
    return Operation{
        .summary = "List available voices",
        .description = "Lists all available voices that can be used for Text to Speech.",
        .operation_id = "list_voices",
        .responses = native_responses(list_voices_response()),
    };
}

// The body refers to SingleTextToSpeechRequest by name. 400 and 404 are added as copies of the
// RequestError response.
Operation speaks() {
    return Operation{
        .summary = "Speak",
        .description = "Converts the provided text to speech using the voice IDs.\n"
                       "If multiple voices are specified the resulting audio will be a blend\n"
                       "of the voices.\n"
                       "If the `play_in_app` flag is set to true, the audio will be played in the Mervane app and\n"
                       "not returned in the response `data` field. Otherwise the audio will be returned as base64 "
                       "encoded\n"
                       "mp3 data.",
        .operation_id = "speaks",
        .request_body =
            json_request_body("Text to speech request with voice configuration", ref("SingleTextToSpeechRequest")),
        .responses = native_responses(single_text_to_speech_data_response(), {"400", "404"}),
    };
}

// There is no body in either direction, and the success entry is the EmptyResponse component.
Operation stop_speaking() {
    return Operation{
        .summary = "Stop speaking",
        .description = "Stops the current text to speech playback in the Mervane App.",
        .operation_id = "stop_speaking",
        .responses = native_responses(empty_response()),
    };
}

// The body refers to SetVolumeRequest by name, and success is the EmptyResponse component; no
// extra error statuses are listed.
Operation set_volume() {
    return Operation{
        .summary = "Set volume",
        .description = "Sets the audio volume of the Mervane App. Volume must be between 0 and 1 inclusive.",
        .operation_id = "set_volume",
        .request_body = json_request_body(ref("SetVolumeRequest")),
        .responses = native_responses(empty_response()),
    };
}

// The 200 entry carries the volume body together with its example.
Operation get_volume() {
    return Operation{
        .summary = "Get volume",
        .description = "Gets the current audio volume of the Mervane App.",
        .operation_id = "get_volume",
        .responses = native_responses(volume_data_response()),
    };
}

} // namespace developer_api::tts
