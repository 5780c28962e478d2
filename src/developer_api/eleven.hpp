#pragma once

#include "openapi/document.hpp"

// The ElevenLabs-compatible text-to-speech endpoints.
namespace developer_api::eleven {

openapi::Schema eleven_labs_voice_settings_schema();
openapi::Schema eleven_labs_voice_schema();
openapi::Schema voices_response_schema();
openapi::Schema model_language_schema();
openapi::Schema eleven_labs_model_schema();
openapi::Schema user_subscription_schema();
openapi::Schema user_info_response_schema();
openapi::Schema subscription_response_schema();
openapi::Schema eleven_labs_tts_request_schema();
openapi::Schema eleven_labs_error_schema();
openapi::Schema eleven_labs_error_detail_schema();

openapi::Operation get_models();
openapi::Operation text_to_speech();
openapi::Operation text_to_speech_stream();
openapi::Operation get_user();
openapi::Operation get_user_subscription();
openapi::Operation get_voices();
openapi::Operation get_voices_settings_default();
openapi::Operation get_voice_by_id();
openapi::Operation get_voice_settings();

} // namespace developer_api::eleven
