#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "developer_api/chat_request.hpp"
#include "openapi/component.hpp"

// The chat completion endpoint: its response records (the JSON response
// example is built from them), the example records, the response schemas and
// components, and the operation.
namespace developer_api::chat {

struct AssistantMessage {
    Role role;
    std::optional<std::string> content{};
    std::optional<std::vector<ToolCall>> tool_calls{};
};

struct Choice {
    std::int32_t index;
    AssistantMessage message;
    std::string finish_reason;
};

struct Usage {
    std::uint64_t prompt_tokens;
    std::uint64_t completion_tokens;
    std::uint64_t total_tokens;
};

struct ChatCompletion {
    std::string id;
    std::string object;
    std::uint64_t created;
    std::string model;
    std::vector<Choice> choices;
    std::optional<Usage> usage{};
};

void to_json(nlohmann::json& out, const AssistantMessage& message);
void to_json(nlohmann::json& out, const Choice& choice);
void to_json(nlohmann::json& out, const Usage& usage);
void to_json(nlohmann::json& out, const ChatCompletion& completion);

// The image of the "2_image" request: a baseline JPEG, base64 text without the
// data URI prefix.
extern const std::string_view example_jpeg_base64;

ChatCompletionRequest CHAT_COMPLETION_REQUEST_IMAGE_EXAMPLE();
ChatCompletionRequest CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE();
ChatCompletion UNIFIED_CHAT_COMPLETION_SYNC_RESPONSE();

extern const openapi::Component<openapi::Schema> chat_completion_schema;
extern const openapi::Component<openapi::Schema> choice_schema;
extern const openapi::Component<openapi::Schema> assistant_message_schema;
extern const openapi::Component<openapi::Schema> usage_schema;
extern const openapi::Component<openapi::Schema> chunk_schema;
extern const openapi::Component<openapi::Schema> sse_stream_schema;

extern const openapi::Component<openapi::Response> chat_completion_response;
extern const openapi::Component<openapi::Response> chat_completion_success_response;

openapi::Operation completion();

} // namespace developer_api::chat
