#pragma once

#include "openapi/document.hpp"

// Voices, speaking a text, stopping playback and the App's volume.
namespace developer_api::tts {

openapi::Schema voice_schema();
openapi::Schema voice_gender_schema();
openapi::Schema voice_language_schema();
openapi::Schema audio_format_schema();
openapi::Schema advanced_voice_schema();
openapi::Schema single_text_to_speech_request_schema();
openapi::Schema single_text_to_speech_data_schema();
openapi::Schema set_volume_request_schema();

openapi::Response list_voices_response();
openapi::Response single_text_to_speech_data_response();
openapi::Response volume_data_response();

openapi::Operation list_voices();
openapi::Operation speaks();
openapi::Operation stop_speaking();
openapi::Operation set_volume();
openapi::Operation get_volume();

} // namespace developer_api::tts
