/*
 * Declares the speech-to-text components and operation builders defined in speech_to_text.cpp:
 * three schemas, three response bodies and five operations, which start, stop, list languages,
 * read the language and set it.
 */
#pragma once

#include "openapi/component.hpp"

// Recording the player's microphone and choosing the recognition language.
namespace developer_api::stt {

extern const openapi::Component<openapi::Schema> start_speech_to_text_request_schema;
extern const openapi::Component<openapi::Schema> language_info_schema;
extern const openapi::Component<openapi::Schema> set_language_request_schema;

extern const openapi::Component<openapi::Response> stop_speech_to_text_data_response;
extern const openapi::Component<openapi::Response> languages_response;
extern const openapi::Component<openapi::Response> language_response;

openapi::Operation start();
openapi::Operation stop();
openapi::Operation list_languages();
openapi::Operation get_language();
openapi::Operation set_language();

} // namespace developer_api::stt
