#pragma once

#include "openapi/document.hpp"

// Recording the player's microphone and choosing the recognition language.
namespace developer_api::stt {

openapi::Schema start_speech_to_text_request_schema();
openapi::Schema language_info_schema();
openapi::Schema set_language_request_schema();

openapi::Response stop_speech_to_text_data_response();
openapi::Response languages_response();
openapi::Response language_response();

openapi::Operation start();
openapi::Operation stop();
openapi::Operation list_languages();
openapi::Operation get_language();
openapi::Operation set_language();

} // namespace developer_api::stt
