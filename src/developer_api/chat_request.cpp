/*
 * Gives the chat request records their JSON form and registers the schema components that describe
 * that same form. Each record has a to_json overload that nlohmann::json finds by
 * argument-dependent lookup. Serializing a ChatCompletionRequest therefore walks down through
 * messages, content blocks, tools and tool calls on its own. The serializers and the schemas share
 * the role table and the block tag constants, so the written strings and the documented enums
 * cannot drift apart. Schema components refer to each other through ref, forming a tree rooted at
 * chat_completion_request_schema.
 */
#include "developer_api/chat_request.hpp"

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::chat {
namespace {

// The only place role strings are spelled out. to_json(Role) looks names up here and role_schema
// builds its enum from this table, so a new Role value needs an entry here to appear in both.
constexpr WireName<Role> role_names[] = {
    {Role::User, "user"},           {Role::Assistant, "assistant"}, {Role::System, "system"},
    {Role::Developer, "developer"}, {Role::Tool, "tool"},
};

// The `type` tags of the content blocks: the block schemas and the records'
// wire form share them.
constexpr const char* text_block_tag = "text";
constexpr const char* image_url_block_tag = "image_url";

// One variant of a tagged block: the block's own component plus its `type` tag.
Schema tagged_block(const Component<Schema>& component, Str description, const char* tag) {
    // all_of requires the block to match its own component and also to carry a type equal to the
    // tag, since the block components have no type property of their own. For example, {"text":
    // "hi", "type": "text"} satisfies both parts of the text variant; without the type key it
    // fails the second part.
    return all_of({
                      ref(component).description(description),
                      object().required("type").property("type", string().enum_values({tag})),
                  })
        .description(description);
}

} // namespace

// Writes the role as a bare string; for example, Role::Tool becomes "tool".
void to_json(nlohmann::json& out, Role role) { out = wire_name(role_names, role); }

void to_json(nlohmann::json& out, const TextContent& text) { out = {{"text", text.text}}; }

void to_json(nlohmann::json& out, const ImageUrl& image_url) { out = {{"url", image_url.url}}; }

// Nests the ImageUrl object, so an image block's wire form is {"image_url": {"url": ...}} before
// the type tag is added.
void to_json(nlohmann::json& out, const ImageUrlContent& image) { out = {{"image_url", image.image_url}}; }

// Writes the chosen block's own object and then adds the type tag, so a block is one flat object
// rather than a wrapper. For example, TextContent{"hi"} becomes {"text": "hi", "type": "text"}.
// The else branch assumes ImageUrlContent is the only other alternative; if a third alternative
// were added, std::get would throw std::bad_variant_access for it.
void to_json(nlohmann::json& out, const ContentBlock& block) {
    if (const auto* text = std::get_if<TextContent>(&block.block)) {
        out = *text;
        out["type"] = text_block_tag;
    } else {
        out = std::get<ImageUrlContent>(block.block);
        out["type"] = image_url_block_tag;
    }
}

// Whichever alternative is held is assigned directly. A std::string becomes a JSON string, and a
// block vector becomes an array through the ContentBlock overload, matching the one_of in
// message_content_schema.
void to_json(nlohmann::json& out, const MessageContent& content) {
    std::visit([&](const auto& value) { out = value; }, content.content);
}

// arguments stays a string holding JSON text and is not parsed into an object.
void to_json(nlohmann::json& out, const FunctionCall& call) {
    out = {{"name", call.name}, {"arguments", call.arguments}};
}

// Resets out to an empty object first, so the optional keys are added to a fresh object. Only
// function is written unconditionally, matching the single required field of tool_call_schema.
void to_json(nlohmann::json& out, const ToolCall& call) {
    out = nlohmann::json::object();
    put_present(out, "index", call.index);
    put_present(out, "id", call.id);
    put_present(out, "type", call.type);
    out["function"] = call.function;
}

// role and content are always written, as message_schema requires. In the tool-call example, the
// Tool message writes role "tool", its content and tool_call_id "call_1", linking it to the
// assistant's earlier call.
void to_json(nlohmann::json& out, const Message& message) {
    out = {{"role", message.role}, {"content", message.content}};
    put_present(out, "tool_call_id", message.tool_call_id);
    put_present(out, "tool_calls", message.tool_calls);
}

// The fields map becomes the object as is, with keys in map order. Its values are arbitrary JSON,
// as property_schema allows.
void to_json(nlohmann::json& out, const Property& property) { out = property.fields; }

// properties is written even when the map is empty, producing {}, while required goes through
// put_present.
void to_json(nlohmann::json& out, const Parameters& parameters) {
    out = {{"type", parameters.type}, {"properties", parameters.properties}};
    put_present(out, "required", parameters.required);
}

void to_json(nlohmann::json& out, const Function& function) {
    out = {{"name", function.name},
           {"description", function.description},
           {"parameters", or_null(function.parameters)}};
}

void to_json(nlohmann::json& out, const Tool& tool) { out = {{"type", tool.type}, {"function", tool.function}}; }

// messages is the only member always written, matching the single required field of
// chat_completion_request_schema. Each optional member goes through put_present, in the same order
// as the schema lists them.
void to_json(nlohmann::json& out, const ChatCompletionRequest& request) {
    out = {{"messages", request.messages}};
    put_present(out, "tools", request.tools);
    put_present(out, "tool_choice", request.tool_choice);
    put_present(out, "stream", request.stream);
    put_present(out, "max_tokens", request.max_tokens);
    put_present(out, "temperature", request.temperature);
    put_present(out, "response_format", request.response_format);
}

// Only messages is required. response_format uses any_value so that arbitrary objects, such as the
// json_object and json_schema forms, are accepted; this matches the raw nlohmann::json member of
// the record.
const Component<Schema> chat_completion_request_schema = component<"ChatCompletionRequest">([] {
    return object()
        .description("Chat completion request")
        .required("messages")
        .property("messages", array(ref(message_schema)).description("Messages to complete"))
        .property("tools", array(ref(tool_schema)).nullable().description("Optional tools the model may call"))
        .property("tool_choice", string().nullable().description("Controls how the model uses tools"))
        .property("stream",
                  boolean().nullable().description(
                      "Whether to stream the response (used for documentation, actual streaming determined by "
                      "endpoint)"))
        .property("max_tokens",
                  int32_integer().nullable().description(
                      "The maximum number of tokens to generate in the completion"))
        .property("temperature",
                  float_number().nullable().description(
                      "What sampling temperature to use, between 0 and 2.\n"
                      "Higher values like 0.8 will make the output more random, while lower values like 0.2 will "
                      "make it more focused and deterministic."))
        .property("response_format",
                  any_value().description(
                      "Controls the output format of the model response.\n"
                      "Set to {\"type\": \"json_object\"} for unstructured JSON output.\n"
                      "Set to {\"type\": \"json_schema\", \"json_schema\": {...}} for schema-validated JSON output."));
});

// role and content are required. tool_call_id and tool_calls are the two halves of a tool round:
// the first sits on the Tool reply, the second on the assistant turn that made the call.
const Component<Schema> message_schema = component<"Message">([] {
    return object()
        .description("Message object")
        .required({"role", "content"})
        .property("role", ref(role_schema).description(
                              "Role of the message, must be one of \"user\", \"assistant\", \"system\", \"developer\""))
        .property("content",
                  ref(message_content_schema)
                      .description("Content of the message - can be a string or array of content blocks"))
        .property("tool_call_id",
                  string().nullable().description("Tool call ID, if the message is a tool call response"))
        .property("tool_calls",
                  array(ref(tool_call_schema))
                      .nullable()
                      .description("Tool calls, if the message is a tool call request"));
});

// Builds the enum from role_names, the same table that to_json(Role) uses.
const Component<Schema> role_schema = component<"Role">([] { return string_enum(role_names); });

// one_of mirrors the two alternatives of MessageContent: a value is either a string or an array,
// never both.
const Component<Schema> message_content_schema = component<"MessageContent">([] {
    return one_of({
                      string().description("Simple text content (for backward compatibility)"),
                      array(ref(content_block_schema)).description("Array of content blocks (text, images, etc.)"),
                  })
        .description("Message content that can be either a string or an array of content blocks");
});

// The two variants differ by their type tag, so each block matches exactly one of them, as one_of
// demands. The tags are the same constants that to_json(ContentBlock) writes.
const Component<Schema> content_block_schema = component<"ContentBlock">([] {
    return one_of({
                      tagged_block(text_content_schema, "Text content block", text_block_tag),
                      tagged_block(image_url_content_schema, "Image URL content block", image_url_block_tag),
                  })
        .description("Content block for mixed content messages");
});

const Component<Schema> text_content_schema = component<"TextContent">([] {
    return object()
        .description("Text content block")
        .required("text")
        .property("text", string().description("The text content"));
});

const Component<Schema> image_url_content_schema = component<"ImageUrlContent">([] {
    return object()
        .description("Image URL content block")
        .required("image_url")
        .property("image_url",
                  ref(image_url_schema).description(
                      "Inline image data, following the format: data:image/<format>;base64,<data>"));
});

const Component<Schema> image_url_schema = component<"ImageUrl">([] {
    return object()
        .description("Image URL details")
        .required("url")
        .property("url", string().description("The URL of the image (can be data URI or HTTP URL)"));
});

// The anchored pattern admits exactly the string "function"; longer strings such as "functions" do
// not match.
const Component<Schema> tool_schema = component<"Tool">([] {
    return object()
        .description("Tool that can be called by the model")
        .required({"type", "function"})
        .property("type", string()
                              .description("Type of the tool, currently only \"function\" is supported")
                              .pattern("^(function)$"))
        .property("function", ref(function_schema).description("Function definition"));
});

// name and description are required. parameters may be absent or null, and null is how
// to_json(Function) writes a missing Parameters.
const Component<Schema> function_schema = component<"Function">([] {
    return object()
        .description("Function definition for a tool")
        .required({"name", "description"})
        .property("name", string().description("The name of the function"))
        .property("description", string().description("Description of what the function does"))
        .property("parameters", nullable_ref(parameters_schema, "Parameters the function accepts"));
});

// properties maps each property name to a Property definition through additional_properties, so
// any name is allowed. type is the only required field; properties itself is not required.
const Component<Schema> parameters_schema = component<"Parameters">([] {
    return object()
        .description("Parameters for a function, matching the Go structure")
        .required("type")
        .property("type", string().description("Type of the parameters object"))
        .property("properties", object()
                                    .description("Properties of the parameters")
                                    .additional_properties(ref(property_schema))
                                    .property_names(string()))
        .property("required", array(string()).nullable().description("List of required properties"));
});

// Accepts any keys with any JSON values, which is exactly what a Property's fields map can hold.
const Component<Schema> property_schema = component<"Property">([] {
    return object()
        .description("Property definition for parameters, supporting arbitrary JSON objects")
        .additional_properties(any_value().description("Arbitrary JSON object containing property definition"));
});

// Only function is required; index, id and type may be missing or null, mirroring the optionals of
// ToolCall.
const Component<Schema> tool_call_schema = component<"ToolCall">([] {
    return object()
        .description("Tool call by the model")
        .required("function")
        .property("index", int32_integer().nullable().description(
                               "The index of this tool call in the array (only present in streaming responses)"))
        .property("id", string().nullable().description("Unique ID for this tool call"))
        .property("type", string().nullable().description(
                              "Type of the tool call, currently only \"function\" is supported"))
        .property("function", ref(function_call_schema).description("Function call details"));
});

// arguments is a string of JSON that the reader must parse. In the tool-call example it is
// {"operation": "multiply", "a": 15, "b": 23}.
const Component<Schema> function_call_schema = component<"FunctionCall">([] {
    return object()
        .description("Function call by the model")
        .required({"name", "arguments"})
        .property("name", string().description("The name of the function to call"))
        .property("arguments", string().description("The arguments to pass to the function, JSON encoded"));
});

} // namespace developer_api::chat
