/*
 * Describes OpenAI-style speech-to-text endpoints: listing models, fetching one model, uploading
 * audio for transcription, and a translation endpoint that only answers with an error. Every error
 * response goes through open_ai_error_response, so all of them share the OpenAiError envelope,
 * whose error field refers to OpenAiErrorDetail. The schemas nest through ref: the model list
 * holds models, the error holds its detail, and the verbose response holds segments and words.
 * Unlike the video operations, these builders set no summary or description.
 */
#include "developer_api/whisper.hpp"

#include <string>
#include <utility>

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::whisper {
namespace {

// Every error of this area answers with an OpenAI-style error object.
Response open_ai_error_response(Str description) {
    // The description is moved into the response and the schema is always a ref, so the error body
    // is declared once, as a component.
    return json_response(std::move(description), ref(open_ai_error_schema));
}

} // namespace

// Both fields are required; data is an array of model references, so each entry carries id,
// object, created and owned_by.
const Component<Schema> open_ai_model_list_schema = component<"OpenAiModelList">([] {
    return object()
        .required({"object", "data"})
        .property("object", string())
        .property("data", array(ref(open_ai_model_schema)));
});

const Component<Schema> open_ai_model_schema = component<"OpenAiModel">([] {
    return object()
        .required({"id", "object", "created", "owned_by"})
        .property("id", string())
        .property("object", string())
        .property("created", int64_integer())
        .property("owned_by", string());
});

// The envelope requires only the nested error object; its detail requires message and type, while
// param and code may be null.
const Component<Schema> open_ai_error_schema = component<"OpenAiError">([] {
    return object().required("error").property("error", ref(open_ai_error_detail_schema));
});

const Component<Schema> open_ai_error_detail_schema = component<"OpenAiErrorDetail">([] {
    return object()
        .required({"message", "type"})
        .property("message", string())
        .property("type", string())
        .property("param", string().nullable())
        .property("code", string().nullable());
});

// The plain transcription result is just the required text; audio_transcriptions answers 200 with
// this schema, though its description says the format depends on response_format.
const Component<Schema> whisper_transcription_response_schema = component<"WhisperTranscriptionResponse">([] {
    return object().required("text").property("text", string());
});

// words is the only optional field and is also nullable, while segments is required; each segment
// must list all ten of its fields.
const Component<Schema> whisper_verbose_response_schema = component<"WhisperVerboseResponse">([] {
    return object()
        .required({"task", "language", "duration", "text", "segments"})
        .property("task", string())
        .property("language", string())
        .property("duration", double_number())
        .property("text", string())
        .property("segments", array(ref(whisper_segment_schema)))
        .property("words", array(ref(whisper_word_schema)).nullable());
});

const Component<Schema> whisper_segment_schema = component<"WhisperSegment">([] {
    return object()
        .required({"id", "seek", "start", "end", "text", "tokens", "temperature", "avg_logprob",
                   "compression_ratio", "no_speech_prob"})
        .property("id", int64_integer())
        .property("seek", int64_integer())
        .property("start", double_number())
        .property("end", double_number())
        .property("text", string())
        .property("tokens", array(int64_integer()))
        .property("temperature", double_number())
        .property("avg_logprob", double_number())
        .property("compression_ratio", double_number())
        .property("no_speech_prob", double_number());
});

const Component<Schema> whisper_word_schema = component<"WhisperWord">([] {
    return object()
        .required({"word", "start", "end"})
        .property("word", string())
        .property("start", double_number())
        .property("end", double_number());
});

Operation get_models() {
    return Operation{
        .operation_id = "get_whisper_models",
        .responses = {{"200", json_response("List of available STT models", ref(open_ai_model_list_schema))}},
    };
}

// The model ID is a required path parameter; 404 is the only error declared.
Operation get_model_by_id() {
    return Operation{
        .operation_id = "get_model_by_id",
        .parameters = std::vector<Parameter>{path_parameter("model", "The model ID to retrieve", string())},
        .responses = {{"200", json_response("Model details", ref(open_ai_model_schema))},
                      {"404", open_ai_error_response("Model not found")}},
    };
}

// Declares only a 501 answer, with no request body or success response.
Operation audio_translations() {
    return Operation{
        .operation_id = "audio_translations",
        .responses = {{"501", open_ai_error_response("Not supported")}},
    };
}

// The multipart body holds an empty MediaType, so file, model and the other fields exist only in
// the description. The responses list 200 plus 400, 402, 413 and 500, and each error is an
// OpenAiError body.
Operation audio_transcriptions() {
    return Operation{
        .operation_id = "audio_transcriptions",
        // The form fields are named only in the description; the body declares no schema and is not required.
        .request_body = RequestBody{
            .description = "Audio file with transcription parameters. Fields: file (required), model, language, "
                           "response_format, timestamp_granularities[]",
            .content = {{"multipart/form-data", MediaType{}}},
        },
        .responses = {{"200", json_response("Transcription result (format depends on response_format parameter)",
                                            ref(whisper_transcription_response_schema))},
                      {"400", open_ai_error_response("Invalid request")},
                      {"402", open_ai_error_response("Insufficient credits")},
                      {"413", open_ai_error_response("File too large")},
                      {"500", open_ai_error_response("Internal server error")}},
    };
}

} // namespace developer_api::whisper
