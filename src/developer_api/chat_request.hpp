#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "openapi/component.hpp"
#include "openapi/schema.hpp"

// The chat completion request in the OpenAI format: typed records with their
// wire form (the request examples are built from them) and the schema
// components that describe them.
namespace developer_api::chat {

enum class Role { User, Assistant, System, Developer, Tool };

struct TextContent {
    std::string text;
};

struct ImageUrl {
    std::string url;
};

struct ImageUrlContent {
    ImageUrl image_url;
};

// Written as the object of its block with a `type` tag added.
struct ContentBlock {
    ContentBlock(TextContent text) : block(std::move(text)) {}
    ContentBlock(ImageUrlContent image) : block(std::move(image)) {}

    std::variant<TextContent, ImageUrlContent> block;
};

// Either plain text or a list of blocks, written without a wrapper or tag.
struct MessageContent {
    MessageContent(std::string text) : content(std::move(text)) {}
    MessageContent(const char* text) : content(std::string(text)) {}
    MessageContent(std::vector<ContentBlock> blocks) : content(std::move(blocks)) {}

    std::variant<std::string, std::vector<ContentBlock>> content;
};

struct FunctionCall {
    std::string name;
    std::string arguments;  // JSON text
};

struct ToolCall {
    std::optional<std::int32_t> index{};
    std::optional<std::string> id{};
    std::optional<std::string> type{};
    FunctionCall function;
};

struct Message {
    Role role;
    MessageContent content;
    std::optional<std::string> tool_call_id{};
    std::optional<std::vector<ToolCall>> tool_calls{};
};

// A free-form property definition, written as a plain object of its entries.
struct Property {
    std::map<std::string, nlohmann::json> fields;
};

struct Parameters {
    std::string type;
    std::map<std::string, Property> properties{};  // always written, also when empty
    std::optional<std::vector<std::string>> required{};
};

struct Function {
    std::string name;
    std::string description;
    std::optional<Parameters> parameters{};  // written as null when absent
};

struct Tool {
    std::string type;
    Function function;
};

struct ChatCompletionRequest {
    std::vector<Message> messages;
    std::optional<std::vector<Tool>> tools{};
    std::optional<std::string> tool_choice{};
    std::optional<bool> stream{};
    std::optional<std::int32_t> max_tokens{};
    std::optional<float> temperature{};
    std::optional<nlohmann::json> response_format{};
};

void to_json(nlohmann::json& out, Role role);
void to_json(nlohmann::json& out, const TextContent& text);
void to_json(nlohmann::json& out, const ImageUrl& image_url);
void to_json(nlohmann::json& out, const ImageUrlContent& image);
void to_json(nlohmann::json& out, const ContentBlock& block);
void to_json(nlohmann::json& out, const MessageContent& content);
void to_json(nlohmann::json& out, const FunctionCall& call);
void to_json(nlohmann::json& out, const ToolCall& call);
void to_json(nlohmann::json& out, const Message& message);
void to_json(nlohmann::json& out, const Property& property);
void to_json(nlohmann::json& out, const Parameters& parameters);
void to_json(nlohmann::json& out, const Function& function);
void to_json(nlohmann::json& out, const Tool& tool);
void to_json(nlohmann::json& out, const ChatCompletionRequest& request);

extern const openapi::Component<openapi::Schema> chat_completion_request_schema;
extern const openapi::Component<openapi::Schema> message_schema;
extern const openapi::Component<openapi::Schema> role_schema;
extern const openapi::Component<openapi::Schema> message_content_schema;
extern const openapi::Component<openapi::Schema> content_block_schema;
extern const openapi::Component<openapi::Schema> text_content_schema;
extern const openapi::Component<openapi::Schema> image_url_content_schema;
extern const openapi::Component<openapi::Schema> image_url_schema;
extern const openapi::Component<openapi::Schema> tool_schema;
extern const openapi::Component<openapi::Schema> function_schema;
extern const openapi::Component<openapi::Schema> parameters_schema;
extern const openapi::Component<openapi::Schema> property_schema;
extern const openapi::Component<openapi::Schema> tool_call_schema;
extern const openapi::Component<openapi::Schema> function_call_schema;

} // namespace developer_api::chat
