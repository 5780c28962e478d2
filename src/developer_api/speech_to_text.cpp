/*
 * Describes the speech-to-text part of the API: a start call that begins microphone recording, a
 * stop call that returns the recognised text, and three calls that list, read and set the
 * recognition language. Request bodies are schema components that the operations point at with
 * ref. The stop and language answers are response components that each operation copies in through
 * build(). Every operation gets its 200, 401, 402, 429 and 500 entries from native_responses, plus
 * whatever extra error statuses it lists.
 */
#include "developer_api/speech_to_text.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::stt {

// Only timeout is required, and keyterms may be left out. The schema bounds timeout to 3 through
// 60 seconds, so the example's 30 falls inside that range.
const Component<Schema> start_speech_to_text_request_schema = component<"StartSpeechToTextRequest">([] {
    return object()
        .required("timeout")
        .property("keyterms",
                  array(string()).description(
                      "Names and uncommon words to favour in this recording, such as character\n"
                      "and place names. One term per entry; a term may be several words.\n"
                      "\n"
                      "Up to 50 terms of up to 64 characters each. The list is also cut at a\n"
                      "total size: about 1200 characters of Latin text, and about 300 in other\n"
                      "scripts. Whatever goes over a limit is ignored, not refused. Not used\n"
                      "when the speech language is Chinese or Thai.\n"
                      "\n"
                      "The transcription service keeps these terms in its usage records, so\n"
                      "do not put personal data in them."))
        .property("timeout", double_number()
                                 .description("Timeout in seconds. If it passes before the stop endpoint is called,\n"
                                              "recording ends and the text is kept for a minute, for the next call to\n"
                                              "the stop endpoint.")
                                 .maximum(60.0)
                                 .minimum(3.0))
        .examples({Example{{"timeout", 30.0}, {"keyterms", {"Lydia", "Dragon Bridge"}}}});
});

// languages_response refers to this component by ref, so each list entry points at it rather than
// repeating its two fields.
const Component<Schema> language_info_schema = component<"LanguageInfo">([] {
    return object()
        .required({"name", "code"})
        .property("code", string().description("The language code (e.g. \"en-US\")"))
        .property("name", string().description("The language name (e.g. \"English (US)\")"));
});

// The body carries one required code, which is meant to be one of the codes that list_languages
// returns.
const Component<Schema> set_language_request_schema = component<"SetLanguageRequest">([] {
    return object().required("code").property(
        "code", string().description("Language code to set as the user's language").example("en-US"));
});

// The description is empty because the stop operation takes this response whole as its 200 entry.
// The example shows a punctuated text.
const Component<Response> stop_speech_to_text_data_response = component<"StopSpeechToTextData">([] {
    return json_response("",
                         object().required("text").property(
                             "text", string().description("Recognized text, punctuated. Empty when nothing was said.")),
                         Example{{"text", "Hi, can you hear me?"}});
});

// language_response below writes code and name inline instead of pointing at LanguageInfo, so a
// change to the fields of one must be copied to the other by hand.
const Component<Response> languages_response = component<"Languages">([] {
    return json_response("", object().required("languages").property(
                                 "languages", array(ref(language_info_schema))
                                                  .description("List of available languages for speech to text")));
});

const Component<Response> language_response = component<"Language">([] {
    return json_response("", object()
                                 .required({"code", "name"})
                                 .property("code", string().description("The current language code"))
                                 .property("name", string().description("The current language name")));
});

// Adds 409 and 503 to the native set as copies of the RequestError response. Success answers with
// the EmptyResponse component.
Operation start() {
    return Operation{
        .summary = "Start speech to text",
        .description = "Starts the speech to text recognition. The app records the microphone and\n"
                       "returns the recognized text when the stop endpoint is called.\n"
                       "\n"
                       "The call answers once the microphone is recording, so what is said after\n"
                       "the response is not lost. If recording cannot start, the answer has a\n"
                       "`message` that says why.\n"
                       "\n"
                       "If the stop endpoint is not called within the timeout, recording ends\n"
                       "there and the text is kept for one minute: a call to the stop endpoint in\n"
                       "that time returns it. Starting again discards a text that was never\n"
                       "collected.\n"
                       "\n"
                       "Pass `keyterms` to favour names the recognition would otherwise miss.",
        .operation_id = "start_speech_to_text",
        .request_body = json_request_body(ref(start_speech_to_text_request_schema)),
        .responses = native_responses(empty_response.build(), {"409", "503"}),
    };
}

// This call takes no request body. The 404 and 503 entries carry the error body, and the 200 entry
// is the StopSpeechToTextData response with its example.
Operation stop() {
    return Operation{
        .summary = "Stop speech to text",
        .description = "Stops the speech to text recognition and returns the recognized text.\n"
                       "\n"
                       "The text is punctuated and capitalised, and numbers are written as digits.\n"
                       "Recording goes on for a quarter of a second after the call, so the end of\n"
                       "the last word is not cut off.\n"
                       "\n"
                       "The usage is charged for the time recorded. If the recording could not be\n"
                       "transcribed, the answer has a `message` instead of a `text`, and nothing\n"
                       "is charged.",
        .operation_id = "stop_speech_to_text",
        .responses = native_responses(stop_speech_to_text_data_response.build(), {"404", "503"}),
    };
}

// Takes no input and answers with the Languages response beside the five native entries.
Operation list_languages() {
    return Operation{
        .summary = "List available languages for speech to text",
        .description = "Returns a list of languages that can be used for speech to text recognition.",
        .operation_id = "list_languages",
        .responses = native_responses(languages_response.build()),
    };
}

// Has the same shape as list_languages, but its 200 entry is the single Language response.
Operation get_language() {
    return Operation{
        .summary = "Get current speech to text language",
        .description = "Returns the language currently set for speech to text recognition.",
        .operation_id = "get_language",
        .responses = native_responses(language_response.build()),
    };
}

// The only extra status is 400, which carries the error body. Because the success answer is empty,
// a client reads the new setting back through get_language.
Operation set_language() {
    return Operation{
        .summary = "Set speech to text language",
        .description = "Sets the language for speech to text recognition. Use the list_languages\n"
                       "endpoint to get a list of available language codes.",
        .operation_id = "set_language",
        .request_body = json_request_body(ref(set_language_request_schema)),
        .responses = native_responses(empty_response.build(), {"400"}),
    };
}

} // namespace developer_api::stt
