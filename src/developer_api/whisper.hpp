/*
 * Declares the eight schema components and the four operation builders defined in whisper.cpp.
 * Unlike the video header, it exports no response components, because whisper.cpp builds its
 * responses inline.
 */
#pragma once

#include "openapi/component.hpp"

// The OpenAI-compatible audio and model endpoints (Whisper speech to text).
namespace developer_api::whisper {

extern const openapi::Component<openapi::Schema> open_ai_model_list_schema;
extern const openapi::Component<openapi::Schema> open_ai_model_schema;
extern const openapi::Component<openapi::Schema> open_ai_error_schema;
extern const openapi::Component<openapi::Schema> open_ai_error_detail_schema;
extern const openapi::Component<openapi::Schema> whisper_transcription_response_schema;
extern const openapi::Component<openapi::Schema> whisper_verbose_response_schema;
extern const openapi::Component<openapi::Schema> whisper_segment_schema;
extern const openapi::Component<openapi::Schema> whisper_word_schema;

openapi::Operation get_models();
openapi::Operation get_model_by_id();
openapi::Operation audio_translations();
openapi::Operation audio_transcriptions();

} // namespace developer_api::whisper
