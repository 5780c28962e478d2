/*
 * Describes the chat completion endpoint for the API document. It serializes response records to
 * JSON, builds example requests and a sample reply from typed records, and registers the response
 * schemas as named components. The to_json overloads here and in chat_request.cpp let
 * nlohmann::json turn the example records into the JSON shown in the document, so the examples
 * follow the same wire form as the records. The chat_completion DescribedBody supplies one object
 * schema, which feeds the ChatCompletion schema component, the ChatCompletion response component
 * and the inline JSON schema of the success response. completion() ties it together as a JSON
 * request body with three examples plus a response set derived from native_responses.
 */
#include "developer_api/chat_completion.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::chat {

// Role goes through to_json(Role) from chat_request.cpp, so it is written as its wire name such as
// "assistant". The inner braces make a one-key object rather than an array, because each element
// is a string/value pair.
void to_json(nlohmann::json& out, const AssistantMessage& message) {
    out = {{"role", message.role}};
    // Only role is unconditional, matching the single required field of assistant_message_schema.
    // content and tool_calls are handed to put_present because the record allows either one to be
    // absent.
    put_present(out, "content", message.content);
    put_present(out, "tool_calls", message.tool_calls);
}

// All three keys are always written, as choice_schema requires. message goes through the
// AssistantMessage overload above, so the nested object follows its rules.
void to_json(nlohmann::json& out, const Choice& choice) {
    out = {{"index", choice.index}, {"message", choice.message}, {"finish_reason", choice.finish_reason}};
}

// Writes the counts as given and does not check that total_tokens equals prompt_tokens plus
// completion_tokens. A caller has to keep that sum, as the sample reply does with 25 + 6 = 31.
void to_json(nlohmann::json& out, const Usage& usage) {
    out = {{"prompt_tokens", usage.prompt_tokens},
           {"completion_tokens", usage.completion_tokens},
           {"total_tokens", usage.total_tokens}};
}

// The five keys written here are exactly the five that the chat_completion schema marks as
// required. choices becomes a JSON array with one object per Choice, in vector order.
void to_json(nlohmann::json& out, const ChatCompletion& completion) {
    out = {{"id", completion.id},
           {"object", completion.object},
           {"created", completion.created},
           {"model", completion.model},
           {"choices", completion.choices}};
    // usage is the only optional member of the reply; the schema describes it as a nullable ref to
    // usage_schema.
    put_present(out, "usage", completion.usage);
}

// A 128x128 game scene (sky, sun, hills, tree, chest) drawn as a PPM by a
// short script and encoded once with libjpeg-turbo 2.1.5:
// `cjpeg -baseline -optimize -quality 86` gave 2351 bytes.
const std::string_view example_jpeg_base64 =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAQDAwQDAwQEBAQFBQQFBwsHBwYGBw4KCggLEA4RERAOEA8SFBoWEhMYEw8QFh8XGBsbHR0d"
    "ERYgIh8cIhocHRz/2wBDAQUFBQcGBw0HBw0cEhASHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwc"
    "HBz/wAARCACAAIADASIAAhEBAxEB/8QAHAAAAgIDAQEAAAAAAAAAAAAAAAMCBAUGBwgB/8QARxAAAQMDAgMCBQ4MBwAAAAAAAQACEgME"
    "EQUhBjFBUWETFyOBkQcUFRYiMjNTVHGUo9LiJUJSVWVzobGys9HhZHJ0kpPB8P/EABwBAAICAwEBAAAAAAAAAAAAAAADAgUBBAYHCP/E"
    "ADMRAAEDAwEEBwcFAQAAAAAAAAEAAhEDBBIhBQYxcRNBUWGBkbEiI6HB0eHwBxQyM1Jy/9oADAMBAAIRAxEAPwDPRRFPgiC9QzXDQkRR"
    "FPgiCM0QkRRFPgiCM0QkRRFPgiCM0QkRRFPgiCM0QkRRFPgrWnaVd6tci2s6DqtYguwMDAHUk7DzpdW4ZRYalVwa0akkwAO8qTKbnuDW"
    "iSVjooit68WGrfKbH/e/7K13WNAvdCuBRvKUZZg9py14BxkH/o77jZVdlvFs2/qdDa12ud2A6+Hatqvs26t251aZA7Vh4oinwRBXGa04"
    "T4oinwRBa2anCRFEU+CIIzRCRFEU+CIIzRCRFEU+CIIzRCRFEU+CIIzRCRFdl4O0qhpmh2rqbWmtcsbWqVMYLsjIHmBx6T1XIYLs3C95"
    "SvNBsXUj8FSbScCRkOaMHPoz8xC82/U2rWGzqTWE4F3teRifyJ5BdPus1n7l5dxA089Vl1Q1jSqGtafWtK7W4eDB5GfBuxs4fN/bqr6r"
    "315S0+0rXVY4pUmlx3GT3DPU8gvF7R9ZldjrYkPBGMcZnSPFdxWax1Nwq/xjXkuBxRFPgiC+sc15BCfBEFYgiC181OFXgiCsQRBGaIVe"
    "CIKxBEEZohV4IgrEEQRmiFXgiCsQRBGaIVeCyOj6xd6JcOrWrhhww+m8Etd2ZHd/7qq0EQSLijSuaTqNdoc13EHgUylUfSeH0zBHWt08"
    "Yx/Nn1/3Vrmu8Q3evPaKuKduwkspMzj5z2nG2f2DJWOgiCprDdnZOz6wr21EB44GXGOUkwt242reXLOjqvkcgPQBV4IgrEEQXQZquhPi"
    "iKdBEFrZpkLnHG3Hh02o7T9JqNN2w+Wr4DhTI/FAOxd29nLny517Y9Z/O1/9If8A1WOq1X1qj6lR7n1Hkuc9xyXE8yT1KivNL3alxdVS"
    "8uIHUAdAkkkrbeHePdS0m6YLyvWvLJx8oyo6TxnG7XHfIxyzjnyzldksrqhqNrSurWq2rb1RJj28j/fu6LzcuzepS99XhusHvc5tO6e1"
    "gJyGiLTgdgySfOVd7vbSrOqm2qGREier7KTD1Lc4oinQRBdhmmQkxRFOgiCM0QkxRFOgiCM0QkxRFOgiCM0QkxRFOgiCM0QnwRBWIIgt"
    "bJTheY9f0S44f1SvY3LXAsJLHluBUZnZ457H59txzCxq9LcRcLWHE9o23vmOBY6VOrTID2HrgkHY9Qf3gY878Vab7Wdeu9K8L649bw8r"
    "GEpMDuWTj32Oa4LamzHWbs26sJ0+izQsa1y8soiTx4geqorvXqdaHc6Lw4xl211Ovc1HV3UnNwaYIAAPfhoPTGcY2XMeHrFli601Jrg6"
    "4DRVpyaC1hIBBwc5I7fPzWxezeo/L7r/AJnf1Wts3aVGyqGq5pceHd+fnLWnBxDhqF1iCILmFpxNqdo+TbupUBIJbWMwcdN9x5sLcNH4"
    "xtL8tpXYbbVse/LvJnA7Ty67H0rqrPeK1uTg72T38PP6wptqNKz8EQViCIK8yTYVeCIKxBEEZIhV4IgrEEQRkiFXgiCXqOo2ulUDVuar"
    "WjBLWZ90/uA68wtI1Pje6rPjZNbb0wdnOAc93Pt2HTb9qrr3a9tZaVXa9g4/nNQc4N4rpUEQWkeMj9GfX/dWB1ji/UNVnT8J4C2dkeCp"
    "HGRv748zscHp3KsrbxWbGzTJceyCPVZNZo4Lb9e4vtdKL6FsBcXbSWuGSG0zjqeu/Qd+4XnjjG8rahxHe3Nw+dZ8JOwBnDGjkO4LdnPW"
    "g8RHOsXJ/wAv8IXL3O0698/3hhvUBw+57/KFd7tPLrt0/wCT6hbjpz8abZ/qWfwhWJqjp7/wfafqmfuCfPvVaW6qkrt96/mfVWA9Ma9U"
    "w9Ma9RLUgtW26Dxdc6WWUaxNe0yAWuOXMGMe5Po25bdOa6TY3ttqduK9pVFWkSRkAjBHQg7hcOa9XLLULiwrCtbVn0qg6tOMjOcHtG3I"
    "q72dtytae7qe0z4jl9PRZbULdDwXboIguf2XqiXVJkbq1p1yAAHMdAntJ2I37sKz4yP0Z9f91dK3eCxIkvjwPyCd0rO1bvBazr3F9rpR"
    "fQtgLi7aS1wyQ2mcdT136Dv3C07VeL9S1Rng31W0aJGHU6ALQ7nzOcnY8s47lr7nqovt5HOGFoI7z8h9fJLdWnRqt3+pXOo1zXuqpqVS"
    "AMnbAHQAbBUi9Qc9KL1y5LnkucZJUA2VZmol6TNRL1jFAYpueqda1tqry+pb0nvPNzmAkprnpTnpjWp9PJhlphSBaxoa0ANAwANgAvk0"
    "kvUZpgap4yrAemNeqYemNesFqwWrOaIDWu6lNpaHPtrhoLnBo+BfzJ2A7yqHsFdfG2H06h9tP0Z2bmsP8Lc/yHrDLQrB3SGOwfNd1usI"
    "tHf9H0CyXsFdfG2H06h9tZHRNKr2t6+q+paFrba4yKd3Se74F/JrXEla4srw9tqLv9Nc/wAl6U8OxOvw+6vrn+l/I+iYXpTnqBeluet8"
    "NXkAYpOell6g56UXpganBqszUS9Jmol6yGrIapuelOeouelOemBqa1qmXqEkovUZqYamBqsBym16qB6Y16C1Bar1Ku+kSWPc0kFuWnGx"
    "GCPOCR51JsewehVGvTWvSnMCiH1GCGuI8VZEfyR6FOnUNF0qZLHYLct2OCMEecEhVg9fZqGAWDWqnQvPmU4vSnPUC9Lc9TDUsNUnPSy9"
    "Lc9LL0wNTQ1f/9k=";

namespace {

// Prefixes the bare base64 text with the JPEG data URI header, giving the
// data:image/<format>;base64,<data> shape that image_url_content_schema documents. The string is
// built anew on every call, so each image example copies the whole payload.
std::string example_jpeg_data_url() {
    std::string url = "data:image/jpeg;base64,";
    url += example_jpeg_base64;
    return url;
}

} // namespace

// The plainest request: a system prompt and one user turn, both as string content. stream is set
// explicitly to false, and every other optional field stays unset.
ChatCompletionRequest CHAT_COMPLETION_REQUEST_TEXT_EXAMPLE() {
    return {
        .messages =
            {
                Message{.role = Role::System, .content = "You are an entertaining assistant who tries to make jokes."},
                Message{.role = Role::User, .content = "Hello, how are you doing today?"},
            },
        .stream = false,
    };
}

// The user turn uses the block form of MessageContent. The vector's elements convert implicitly
// through the ContentBlock constructors, and to_json then writes them as an array of objects
// tagged "text" and "image_url". The system turn stays plain text, so this one request shows both
// content shapes.
ChatCompletionRequest CHAT_COMPLETION_REQUEST_IMAGE_EXAMPLE() {
    return {
        .messages =
            {
                Message{.role = Role::System,
                        .content = "You are a meticulous game art critic who scrutinizes every pixel and never "
                                   "overlooks a single detail."},
                Message{.role = Role::User,
                        .content = std::vector<ContentBlock>{
                            TextContent{.text = "What is in this image?"},
                            ImageUrlContent{.image_url = {.url = example_jpeg_data_url()}},
                        }},
            },
        .stream = false,
    };
}

namespace {

// Builds a property definition holding only type and description. Property keeps its entries in a
// std::map, so they are written in key order, with description before type.
Property typed_property(const char* type, const char* description) {
    return Property{.fields = {{"type", type}, {"description", description}}};
}

// Adds an enum list to a string property. emplace inserts only when the key is new, and that holds
// here because typed_property sets only type and description. For example,
// enum_property("Temperature unit", {"celsius", "fahrenheit"}) writes {"description": "Temperature
// unit", "enum": ["celsius", "fahrenheit"], "type": "string"}.
Property enum_property(const char* description, std::vector<std::string> values) {
    Property property = typed_property("string", description);
    property.fields.emplace("enum", std::move(values));
    return property;
}

} // namespace

// A multi-turn example that already contains one finished tool round. The assistant turn carries a
// ToolCall with id "call_1", and the following Tool message points back to it through tool_call_id
// "call_1", which is how a tool result is matched to its call. Arguments travel as a JSON-encoded
// string rather than a nested object, as FunctionCall defines them.
ChatCompletionRequest CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE() {
    return {
        .messages =
            {
                Message{.role = Role::System,
                        .content = "You are a helpful assistant that can access weather information and perform "
                                   "calculations. Always use the provided tools when appropriate."},
                Message{.role = Role::User, .content = "What's 15 * 23?"},
                Message{.role = Role::Assistant,
                        .content = "I'll calculate 15 * 23 for you.",
                        .tool_calls = std::vector<ToolCall>{ToolCall{
                            .id = "call_1",
                            .type = "function",
                            .function = {.name = "calculate",
                                         .arguments = R"({"operation": "multiply", "a": 15, "b": 23})"},
                        }}},
                Message{.role = Role::Tool, .content = R"({"result": 345})", .tool_call_id = "call_1"},
                Message{.role = Role::Assistant, .content = "15 * 23 = 345"},
                Message{.role = Role::User, .content = "Great! Now what's the weather like in San Francisco?"},
            },
        .tools =
            std::vector<Tool>{
                Tool{.type = "function",
                     .function = {.name = "get_weather",
                                  .description = "Get the current weather for a specific location",
                                  .parameters = Parameters{
                                      .type = "object",
                                      .properties = {{"location",
                                                      typed_property("string", "The city and state/country, e.g. "
                                                                               "'San Francisco, CA'")},
                                                     {"unit",
                                                      enum_property("Temperature unit", {"celsius", "fahrenheit"})}},
                                      .required = std::vector<std::string>{"location"},
                                  }}},
                Tool{.type = "function",
                     .function = {.name = "calculate",
                                  .description = "Perform mathematical calculations",
                                  .parameters = Parameters{
                                      .type = "object",
                                      .properties = {{"operation",
                                                      enum_property("The mathematical operation to perform",
                                                                    {"add", "subtract", "multiply", "divide"})},
                                                     {"a", typed_property("number", "First number")},
                                                     {"b", typed_property("number", "Second number")}},
                                      .required = std::vector<std::string>{"operation", "a", "b"},
                                  }}},
            },
        .tool_choice = "auto",
        .stream = false,
        .max_tokens = 1000,
        .temperature = 0.7f,
    };
}

// The sample sync reply used as the JSON example of the success response. Its usage numbers keep
// the prompt + completion rule: 25 + 6 = 31. Index 0 with finish_reason "stop" describes a single
// finished choice.
ChatCompletion UNIFIED_CHAT_COMPLETION_SYNC_RESPONSE() {
    return {
        .id = "chatcmpl-123",
        .object = "chat.completion",
        .created = 1677648672,
        .model = "gpt-3.5-turbo",
        .choices = {Choice{
            .index = 0,
            .message = {.role = Role::Assistant, .content = "Hello, how can I help you?"},
            .finish_reason = "stop",
        }},
        .usage = Usage{.prompt_tokens = 25, .completion_tokens = 6, .total_tokens = 31},
    };
}

namespace {

// Three events as the stream sends them, each closed by a blank line; the
// chunk JSON keeps the key order of the wire.
constexpr const char* event_stream_example =
    "data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":"
    "\"Hello\"}}]}\n\n"
    "data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":"
    "\", how can I help you?\"}}]}\n\n"
    "data: [DONE]\n\n";

// Error bodies of the chat endpoint are described as text/plain with a bare string schema, not as
// JSON.
ResponseContent plain_text_content() {
    return {{"text/plain", MediaType{.schema = string()}}};
}

// The request record converts implicitly to an Example on return. As a result, the three request
// examples are derived from typed records rather than written as literal JSON.
Example request_example(const ChatCompletionRequest& request) { return request; }

// The native set's descriptions, but errors here are plain text and a bad
// request has its own entry.
Responses chat_completion_responses() {
    // Starts from the shared native set, passing the built ChatCompletionSuccessResponse component
    // as the success entry. The .at calls expect 402 and 429 to exist in that set already; only
    // their content is replaced, so their descriptions stay.
    Responses responses = native_responses(chat_completion_success_response.build());
    responses.at("402").content = plain_text_content();
    responses.at("429").content = plain_text_content();
    // The 400 entry reuses the plain-text body, so all three error codes share one shape.
    responses.emplace("400", Response{.description = "Bad request - invalid input provided",
                                      .content = plain_text_content()});
    return responses;
}

} // namespace

// One object schema with its description, shared by three places: the ChatCompletion schema
// component, the ChatCompletion response component, and the inline application/json schema of the
// success response. Changing a property here changes all three. Five keys are required, and usage
// alone may be missing or null, matching the optional member of ChatCompletion.
constexpr DescribedBody chat_completion{"Chat completion response", [] {
    return object()
        .required({"id", "object", "created", "model", "choices"})
        .property("id", string().description("Unique identifier for the chat completion"))
        .property("object", string().description("The object type, which is always \"chat.completion\""))
        .property("created", int64_integer().description(
                                 "The Unix timestamp (in seconds) when the chat completion was created"))
        .property("model", string().description("The model used for the chat completion"))
        .property("choices", array(ref(choice_schema)).description("A list of chat completion choices"))
        .property("usage", nullable_ref(usage_schema, "Usage statistics for the completion request"));
}};

// Registered under the same name "ChatCompletion" as chat_completion_response; one is a schema
// component, the other a response component.
const Component<Schema> chat_completion_schema = component<"ChatCompletion">([] { return chat_completion.schema(); });

// index is a 32-bit integer, like Choice::index. All three fields are required, and they are the
// three keys that to_json(Choice) always writes.
const Component<Schema> choice_schema = component<"Choice">([] {
    return object()
        .description("Choice in the chat completion response")
        .required({"index", "message", "finish_reason"})
        .property("index",
                  int32_integer().description("The index of the choice in the list of choices"))
        .property("message", ref(assistant_message_schema).description("The message generated by the model"))
        .property("finish_reason", string().description("The reason the model stopped generating tokens"));
});

// Only role is required here, so a message with neither content nor tool_calls still matches. Both
// of those fields may also be null.
const Component<Schema> assistant_message_schema = component<"AssistantMessage">([] {
    return object()
        .description("Assistant message in the response")
        .required("role")
        .property("role",
                  ref(role_schema).description("The role of the message author (always \"assistant\" for responses)"))
        .property("content", string().nullable().description("The content of the message"))
        .property("tool_calls",
                  array(ref(tool_call_schema)).nullable().description("Tool calls made by the model, if any"));
});

// The three counts are required whenever a usage object is present, although usage itself is
// optional in the chat_completion schema.
const Component<Schema> usage_schema = component<"Usage">([] {
    return object()
        .description("Usage statistics for the completion request")
        .required({"prompt_tokens", "completion_tokens", "total_tokens"})
        .property("prompt_tokens", int64_integer().description("Number of tokens in the input"))
        .property("completion_tokens",
                  int64_integer().description("Number of tokens in the generated completion"))
        .property("total_tokens",
                  int64_integer().description("Total number of tokens used (prompt + completion)"));
});

// Both fields are required. Per its own description, each raw value is emitted as one data: line,
// and done marks the last chunk, after which the connection closes.
const Component<Schema> chunk_schema = component<"Chunk">([] {
    return object()
        .description("Chunk for streaming responses from RUDUzavedEdire\n"
                     "\n"
                     "This struct represents chunks received from the RUDUzavedEdire gRPC API.\n"
                     "Each chunk contains raw data that should be written to the HTTP response as \"data: {raw}\"\n"
                     "When done=true, this indicates the final chunk and the connection should be closed.")
        .required({"raw", "done"})
        .property("raw", string().description("Raw data to be sent in the SSE stream as \"data: {raw}\""))
        .property("done", boolean().description("Whether this is the final chunk - when true, close the connection"));
});

// The event stream body is described only as one string. The framing of its events is shown by
// event_stream_example and is not enforced by the schema.
const Component<Schema> sse_stream_schema = component<"SseStream">([] {
    return string().description("Server-Sent Events stream of chat completion chunks");
});

// Wraps the shared chat_completion schema as a named response, using the DescribedBody's
// description.
const Component<Response> chat_completion_response = component<"ChatCompletion">([] {
    return chat_completion.response();
});

// One success response offering two media types. application/json pairs the inline chat_completion
// schema with the sync sample as its example. text/event-stream pairs the SseStream ref with the
// raw event text. chat_completion_responses builds this component and hands it to
// native_responses.
const Component<Response> chat_completion_success_response = component<"ChatCompletionSuccessResponse">([] {
    return Response{
        .content =
            {
                {"application/json",
                 MediaType{.schema = chat_completion.schema(), .example = UNIFIED_CHAT_COMPLETION_SYNC_RESPONSE()}},
                {"text/event-stream", MediaType{.schema = ref(sse_stream_schema), .example = event_stream_example}},
            },
    };
});

// Assembles the endpoint: a JSON request body that refers to the request schema component and
// carries three named examples, plus the adjusted response set. Everything is rebuilt on each
// call, including the image example's data URL. The numeric prefixes of the example keys order
// them as text, image, tool call when sorted by name.
Operation completion() {
    return Operation{
        .operation_id = "chat_completion",
        .request_body = json_request_body(
            ref(chat_completion_request_schema),
            {
                {"1_text", {.value = request_example(CHAT_COMPLETION_REQUEST_TEXT_EXAMPLE())}},
                {"2_image", {.value = request_example(CHAT_COMPLETION_REQUEST_IMAGE_EXAMPLE())}},
                {"3_tool_call", {.value = request_example(CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE())}},
            }),
        .responses = chat_completion_responses(),
    };
}

} // namespace developer_api::chat
