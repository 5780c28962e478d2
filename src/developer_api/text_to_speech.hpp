/*
 * Declares the text-to-speech schema and response components and the five operation builders that
 * describe listing voices, speaking a text, stopping playback, and reading or setting the volume.
 */
#pragma once

#include "openapi/component.hpp"

// Voices, speaking a text, stopping playback and the App's volume.
namespace developer_api::tts {

extern const openapi::Component<openapi::Schema> voice_schema;
extern const openapi::Component<openapi::Schema> voice_gender_schema;
extern const openapi::Component<openapi::Schema> voice_language_schema;
extern const openapi::Component<openapi::Schema> audio_format_schema;
extern const openapi::Component<openapi::Schema> advanced_voice_schema;
extern const openapi::Component<openapi::Schema> single_text_to_speech_request_schema;
extern const openapi::Component<openapi::Schema> single_text_to_speech_data_schema;
extern const openapi::Component<openapi::Schema> set_volume_request_schema;

extern const openapi::Component<openapi::Response> list_voices_response;
extern const openapi::Component<openapi::Response> single_text_to_speech_data_response;
extern const openapi::Component<openapi::Response> volume_data_response;

// Schemas come first, then responses, then operations, the same grouping the video and whisper
// headers use.
openapi::Operation list_voices();
openapi::Operation speaks();
openapi::Operation stop_speaking();
openapi::Operation set_volume();
openapi::Operation get_volume();

} // namespace developer_api::tts
