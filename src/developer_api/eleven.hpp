/*
 * Declares the OpenAPI pieces of the ElevenLabs-compatible text-to-speech area as extern
 * constants, so each schema component has one definition that every file including this header
 * shares. The functions each return an openapi::Operation by value: models, speech synthesis plain
 * and streamed, user and subscription info, and voice lookups.
 */
#pragma once

#include "openapi/component.hpp"

// The ElevenLabs-compatible text-to-speech endpoints.
namespace developer_api::eleven {

// These schema components cover voices, voice settings, models and their languages, user and
// subscription data, the speech request and error bodies.
extern const openapi::Component<openapi::Schema> eleven_labs_voice_settings_schema;
extern const openapi::Component<openapi::Schema> eleven_labs_voice_schema;
extern const openapi::Component<openapi::Schema> voices_response_schema;
extern const openapi::Component<openapi::Schema> model_language_schema;
extern const openapi::Component<openapi::Schema> eleven_labs_model_schema;
extern const openapi::Component<openapi::Schema> user_subscription_schema;
extern const openapi::Component<openapi::Schema> user_info_response_schema;
extern const openapi::Component<openapi::Schema> subscription_response_schema;
extern const openapi::Component<openapi::Schema> eleven_labs_tts_request_schema;
extern const openapi::Component<openapi::Schema> eleven_labs_error_schema;
extern const openapi::Component<openapi::Schema> eleven_labs_error_detail_schema;

// Each call assembles a new Operation value, so nothing here is shared between calls.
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
