/*
 * Checks the chat completion operation and its schema components in the finished document, and the
 * JSON form of the chat records those components describe. Small accessors reach into the shared
 * document for the operation, a named request example's value and a success media entry. Tests
 * fall into four groups: the operation and its responses, example values as emitted, schema
 * components (presence, reference targets, required and property order, property shapes, where
 * descriptions sit), and the wire form produced by converting records with nlohmann::json. Several
 * tests tie the halves together by requiring the document to hold exactly what the records
 * serialise to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "developer_api/chat_completion.hpp"
#include "finished_document.hpp"

namespace chat_test {
namespace {

using Value = test::Tree;

using test::keys;

// Every test below reaches the operation through this one lookup, so a changed path or method
// breaks them all at once.
const Value& chat_operation() { return test::operation("/chat/completions", "post"); }

const Value& request_example(const std::string& name) {
    // at() throws when the example name or its value key is absent, and gtest reports that as a
    // failure of the calling test.
    return chat_operation()["requestBody"]["content"]["application/json"]["examples"].at(name).at("value");
}

// The media type is looked up with at(), so asking for one the 200 entry lacks throws instead of
// yielding a value.
const Value& success_content(const std::string& media_type) {
    return chat_operation()["responses"]["200"]["content"].at(media_type);
}

// ---- the operation and its response set

TEST(ChatOperation, CarriesOnlyTagsIdBodyAndResponses) {
    // Unlike the account and catalogue operations, this one has no summary, description or
    // parameters.
    EXPECT_EQ(keys(chat_operation()), (std::vector<std::string>{"tags", "operationId", "requestBody", "responses"}));
    EXPECT_EQ(test::compact(chat_operation()["tags"]), R"(["Chat"])");
    EXPECT_EQ(chat_operation()["operationId"], "chat_completion");

    const Value& body = chat_operation()["requestBody"];
    EXPECT_EQ(keys(body), (std::vector<std::string>{"content", "required"}));
    EXPECT_EQ(body["required"], true);
    EXPECT_EQ(keys(body["content"]), (std::vector<std::string>{"application/json"}));
    const Value& media = body["content"]["application/json"];
    EXPECT_EQ(keys(media), (std::vector<std::string>{"schema", "examples"}));
    EXPECT_EQ(test::compact(media["schema"]), R"({"$ref":"#/components/schemas/ChatCompletionRequest"})");
    EXPECT_EQ(keys(media["examples"]), (std::vector<std::string>{"1_text", "2_image", "3_tool_call"}));
    // Each example must carry only its value, with no summary or description beside it.
    for (const auto& [name, example] : media["examples"].items())
        EXPECT_EQ(keys(example), (std::vector<std::string>{"value"})) << name;
}

TEST(ChatOperation, ResponseSetHasPlainTextErrors) {
    const Value& responses = chat_operation()["responses"];
    EXPECT_EQ(keys(responses), (std::vector<std::string>{"200", "400", "401", "402", "429", "500"}));

    // Shared by the three statuses whose error body is plain text.
    constexpr const char* plain_text = R"({"text/plain":{"schema":{"type":"string"}}})";
    struct Case {
        const char* status;
        const char* description;
        // A null content means the entry must consist of its description alone.
        const char* content;  // compact, or nullptr when the entry has no content
    };
    const Case cases[] = {
        {"400", "Bad request - invalid input provided", plain_text},
        {"401", "The user must be authenticated in the Mervane App.", nullptr},
        {"402", "Insufficient credits to complete the request.", plain_text},
        {"429", "Too many requests have been made to the server.", plain_text},
        {"500", "Internal server error", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const Value& response = responses.at(c.status);
        EXPECT_EQ(response["description"], c.description);
        // For the content-less cases the key list must be exactly description, which also proves
        // content is absent.
        if (c.content)
            EXPECT_EQ(test::compact(response.at("content")), c.content);
        else
            EXPECT_EQ(keys(response), (std::vector<std::string>{"description"}));
    }
}

TEST(ChatOperation, SuccessIsACopyOfTheSuccessComponent) {
    const Value& success = chat_operation()["responses"]["200"];
    // Equal compact text shows the 200 entry is the component written out in place rather than a
    // reference to it.
    EXPECT_EQ(test::compact(success), test::compact(test::response_component("ChatCompletionSuccessResponse")));
    EXPECT_EQ(keys(success), (std::vector<std::string>{"description", "content"}));
    EXPECT_EQ(success["description"], "");
    // response content keeps insertion order, not byte order
    EXPECT_EQ(keys(success["content"]), (std::vector<std::string>{"application/json", "text/event-stream"}));
    for (const auto& [media_type, media] : success["content"].items())
        EXPECT_EQ(keys(media), (std::vector<std::string>{"schema", "example"})) << media_type;
    // The event-stream body refers to the SseStream component, while the JSON body is written out
    // in full.
    EXPECT_EQ(test::compact(success_content("text/event-stream")["schema"]),
              R"({"$ref":"#/components/schemas/SseStream"})");
}

// One component and three copies: the plain response component, the success response component and
// the operation's own 200 entry; each copy must compact to the component's text.
TEST(ChatOperation, ChatCompletionSchemaIsWrittenInFullFourTimes) {
    const std::string component = test::compact(test::schema_component("ChatCompletion"));
    const Value& plain_response = test::response_component("ChatCompletion");
    const Value& success_response = test::response_component("ChatCompletionSuccessResponse");

    EXPECT_EQ(test::compact(plain_response["content"]["application/json"]["schema"]), component);
    EXPECT_EQ(test::compact(success_response["content"]["application/json"]["schema"]), component);
    EXPECT_EQ(test::compact(success_content("application/json")["schema"]), component);

    EXPECT_EQ(plain_response["description"], "Chat completion response");
    EXPECT_EQ(keys(plain_response["content"]), (std::vector<std::string>{"application/json"}));
    EXPECT_EQ(keys(plain_response["content"]["application/json"]), (std::vector<std::string>{"schema"}));
}

// ---- example values as emitted

TEST(ChatExamples, TextRequest) {
    // Keys inside example values come out in byte order, content before role, as nlohmann::json
    // writes them.
    EXPECT_EQ(test::compact(request_example("1_text")),
              R"({"messages":[{"content":"You are an entertaining assistant who tries to make jokes.","role":"system"},)"
              R"({"content":"Hello, how are you doing today?","role":"user"}],"stream":false})");
}

TEST(ChatExamples, ToolCallRequest) {
    EXPECT_EQ(
        test::compact(request_example("3_tool_call")),
        R"({"max_tokens":1000,"messages":[{"content":"You are a helpful assistant that can access weather information and perform calculations. Always use the provided tools when appropriate.","role":"system"},)"
        R"({"content":"What's 15 * 23?","role":"user"},)"
        R"({"content":"I'll calculate 15 * 23 for you.","role":"assistant","tool_calls":[{"function":{"arguments":"{\"operation\": \"multiply\", \"a\": 15, \"b\": 23}","name":"calculate"},"id":"call_1","type":"function"}]},)"
        R"({"content":"{\"result\": 345}","role":"tool","tool_call_id":"call_1"},)"
        R"({"content":"15 * 23 = 345","role":"assistant"},)"
        R"({"content":"Great! Now what's the weather like in San Francisco?","role":"user"}],)"
        R"("stream":false,"temperature":0.699999988079071,"tool_choice":"auto",)"
        R"("tools":[{"function":{"description":"Get the current weather for a specific location","name":"get_weather","parameters":{"properties":{"location":{"description":"The city and state/country, e.g. 'San Francisco, CA'","type":"string"},"unit":{"description":"Temperature unit","enum":["celsius","fahrenheit"],"type":"string"}},"required":["location"],"type":"object"}},"type":"function"},)"
        R"({"function":{"description":"Perform mathematical calculations","name":"calculate","parameters":{"properties":{"a":{"description":"First number","type":"number"},"b":{"description":"Second number","type":"number"},"operation":{"description":"The mathematical operation to perform","enum":["add","subtract","multiply","divide"],"type":"string"}},"required":["operation","a","b"],"type":"object"}},"type":"function"}]})");
}

TEST(ChatExamples, ImageRequest) {
    // A copy, not a reference, so the long data URI can be overwritten without touching the shared
    // document.
    Value example = request_example("2_image");
    Value& url = example["messages"][1]["content"][1]["image_url"]["url"];
    const std::string uri = url.get<std::string>();
    const std::string prefix = "data:image/jpeg;base64,";
    EXPECT_EQ(uri.substr(0, prefix.size()), prefix);
    EXPECT_EQ(uri.substr(prefix.size()), developer_api::chat::example_jpeg_base64);
    // 23 prefix characters plus the 3136 base64 characters, which decode to the 2351-byte image
    // checked by the image test.
    EXPECT_EQ(uri.size(), 3159u);

    // Replacing the data URI leaves a short enough value to compare the rest of the example
    // literally.
    url = "URI";
    EXPECT_EQ(test::compact(example),
              R"({"messages":[{"content":"You are a meticulous game art critic who scrutinizes every pixel and never overlooks a single detail.","role":"system"},)"
              R"({"content":[{"text":"What is in this image?","type":"text"},{"image_url":{"url":"URI"},"type":"image_url"}],"role":"user"}],"stream":false})");
}

TEST(ChatExamples, JsonResponse) {
    // created is a plain integer and the usage counts add up: 25 prompt plus 6 completion gives 31
    // total.
    EXPECT_EQ(test::compact(success_content("application/json")["example"]),
              R"({"choices":[{"finish_reason":"stop","index":0,"message":{"content":"Hello, how can I help you?","role":"assistant"}}],)"
              R"("created":1677648672,"id":"chatcmpl-123","model":"gpt-3.5-turbo","object":"chat.completion",)"
              R"("usage":{"completion_tokens":6,"prompt_tokens":25,"total_tokens":31}})");
}

TEST(ChatExamples, EventStreamIsOneStringOfThreeEvents) {
    const Value& example = success_content("text/event-stream")["example"];
    ASSERT_TRUE(example.is_string());
    const std::string text = example.get<std::string>();
    EXPECT_EQ(text.size(), 238u);
    // Three events each end in a blank line, giving the six newlines; the last event is the [DONE]
    // marker.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    // The final sixteen characters are the blank line ending the previous event plus the complete
    // [DONE] event.
    EXPECT_EQ(text.substr(text.size() - 16), "\n\ndata: [DONE]\n\n");
    // the chunk JSON inside keeps its wire key order, not byte order
    EXPECT_EQ(text.substr(0, 64), R"(data: {"id":"chatcmpl-123","object":"chat.completion.chunk","cho)");
}

// ---- schema components

TEST(ChatSchemas, RegisteredAndNoneRefersToChunk) {
    // Chunk must exist as a component even though the check below forbids any reference to it.
    for (const char* name : {"ChatCompletionRequest", "Message", "Role", "MessageContent", "ContentBlock", "TextContent",
                             "ImageUrlContent", "ImageUrl", "Tool", "Function", "Parameters", "Property", "ToolCall",
                             "FunctionCall", "ChatCompletion", "Choice", "AssistantMessage", "Usage", "Chunk",
                             "SseStream"})
        EXPECT_TRUE(test::document()["components"]["schemas"].contains(name)) << name;
    // Searches the whole compact document; the closing quote keeps a longer name that merely
    // starts with Chunk from counting.
    EXPECT_EQ(test::compact(test::document()).find("#/components/schemas/Chunk\""), std::string::npos);
}

// Depth-first walk that records the target of every $ref in object members and array elements, in
// visiting order; scalars end the recursion.
void collect_references(const Value& value, std::vector<std::string>& out) {
    if (value.is_object()) {
        if (auto it = value.find("$ref"); it != value.end()) out.push_back(it->get<std::string>());
        for (const auto& [key, member] : value.items()) collect_references(member, out);
    } else if (value.is_array()) {
        for (const auto& element : value) collect_references(element, out);
    }
}

TEST(ChatSchemas, EveryReferenceResolves) {
    std::vector<std::string> references;
    // Collects the operation's references plus those inside the listed components, so references
    // reached only through those components are resolved too.
    collect_references(chat_operation(), references);
    for (const char* name : {"ChatCompletionRequest", "Message", "MessageContent", "ContentBlock", "ImageUrlContent",
                             "Tool", "Function", "Parameters", "Property", "ToolCall", "ChatCompletion", "Choice",
                             "AssistantMessage"})
        collect_references(test::schema_component(name), references);
    const std::string prefix = "#/components/schemas/";
    for (const auto& reference : references) {
        // ASSERT stops the test at the first reference outside the schema components; the rest
        // after the prefix is the component name, e.g. Tool.
        ASSERT_EQ(reference.substr(0, prefix.size()), prefix);
        // A name that is not a key of components.schemas means a dangling reference.
        EXPECT_TRUE(test::document()["components"]["schemas"].contains(reference.substr(prefix.size()))) << reference;
    }
}

// `required` keeps declaration order while properties come out in byte order.
TEST(ChatSchemas, RequiredAndPropertyOrder) {
    struct Case {
        const char* component;
        std::vector<std::string> required;
        std::vector<std::string> properties;
    };
    // required follows each record's declaration order, while properties are in byte order, e.g.
    // Usage lists prompt_tokens first but properties start with completion_tokens.
    const Case cases[] = {
        {"ChatCompletionRequest",
         {"messages"},
         {"max_tokens", "messages", "response_format", "stream", "temperature", "tool_choice", "tools"}},
        {"Message", {"role", "content"}, {"content", "role", "tool_call_id", "tool_calls"}},
        {"TextContent", {"text"}, {"text"}},
        {"ImageUrlContent", {"image_url"}, {"image_url"}},
        {"ImageUrl", {"url"}, {"url"}},
        {"Tool", {"type", "function"}, {"function", "type"}},
        {"Function", {"name", "description"}, {"description", "name", "parameters"}},
        {"Parameters", {"type"}, {"properties", "required", "type"}},
        {"ToolCall", {"function"}, {"function", "id", "index", "type"}},
        {"FunctionCall", {"name", "arguments"}, {"arguments", "name"}},
        {"ChatCompletion", {"id", "object", "created", "model", "choices"},
         {"choices", "created", "id", "model", "object", "usage"}},
        {"Choice", {"index", "message", "finish_reason"}, {"finish_reason", "index", "message"}},
        {"AssistantMessage", {"role"}, {"content", "role", "tool_calls"}},
        {"Usage", {"prompt_tokens", "completion_tokens", "total_tokens"},
         {"completion_tokens", "prompt_tokens", "total_tokens"}},
        {"Chunk", {"raw", "done"}, {"done", "raw"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const Value& schema = test::schema_component(c.component);
        EXPECT_EQ(schema["type"], "object");
        EXPECT_EQ(schema["required"].get<std::vector<std::string>>(), c.required);
        // Property order compares the key list against byte order, so a member emitted in
        // declaration order fails here.
        EXPECT_EQ(keys(schema["properties"]), c.properties);
    }
}

// The schema of a property without its description: what a slip between a
// type list, a one-of, a reference and a plain type would change.
std::string shape(Value schema) {
    // References collapse to a tag, so a reference that lost its description reads "ref" and no
    // longer matches "ref+description".
    if (schema.contains("$ref")) return schema.contains("description") ? "ref+description" : "ref";
    // Descriptions inside one-of alternatives are dropped too, so only the structure is compared;
    // the erasures touch the by-value copy.
    if (schema.contains("oneOf"))
        for (auto& item : schema["oneOf"]) item.erase("description");
    schema.erase("description");
    return test::compact(schema);
}

TEST(ChatSchemas, PropertyShapes) {
    struct Case {
        const char* component;
        const char* property;
        const char* shape;
    };
    const Case cases[] = {
        {"ChatCompletionRequest", "max_tokens", R"({"type":["integer","null"],"format":"int32"})"},
        {"ChatCompletionRequest", "messages", R"({"type":"array","items":{"$ref":"#/components/schemas/Message"}})"},
        {"ChatCompletionRequest", "response_format", "{}"},
        {"ChatCompletionRequest", "stream", R"({"type":["boolean","null"]})"},
        {"ChatCompletionRequest", "temperature", R"({"type":["number","null"],"format":"float"})"},
        {"ChatCompletionRequest", "tool_choice", R"({"type":["string","null"]})"},
        {"ChatCompletionRequest", "tools", R"({"type":["array","null"],"items":{"$ref":"#/components/schemas/Tool"}})"},
        {"Message", "content", "ref+description"},
        {"Message", "role", "ref+description"},
        {"Message", "tool_call_id", R"({"type":["string","null"]})"},
        {"Message", "tool_calls", R"({"type":["array","null"],"items":{"$ref":"#/components/schemas/ToolCall"}})"},
        {"TextContent", "text", R"({"type":"string"})"},
        {"ImageUrlContent", "image_url", "ref+description"},
        {"ImageUrl", "url", R"({"type":"string"})"},
        {"Tool", "function", "ref+description"},
        {"Tool", "type", R"({"type":"string","pattern":"^(function)$"})"},
        {"Function", "description", R"({"type":"string"})"},
        {"Function", "name", R"({"type":"string"})"},
        {"Function", "parameters", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/Parameters"}]})"},
        {"Parameters", "properties",
         R"({"type":"object","additionalProperties":{"$ref":"#/components/schemas/Property"},"propertyNames":{"type":"string"}})"},
        {"Parameters", "required", R"({"type":["array","null"],"items":{"type":"string"}})"},
        {"Parameters", "type", R"({"type":"string"})"},
        {"ToolCall", "function", "ref+description"},
        {"ToolCall", "id", R"({"type":["string","null"]})"},
        {"ToolCall", "index", R"({"type":["integer","null"],"format":"int32"})"},
        {"ToolCall", "type", R"({"type":["string","null"]})"},
        {"FunctionCall", "arguments", R"({"type":"string"})"},
        {"FunctionCall", "name", R"({"type":"string"})"},
        {"ChatCompletion", "choices", R"({"type":"array","items":{"$ref":"#/components/schemas/Choice"}})"},
        {"ChatCompletion", "created", R"({"type":"integer","format":"int64"})"},
        {"ChatCompletion", "usage", R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/Usage"}]})"},
        {"Choice", "finish_reason", R"({"type":"string"})"},
        {"Choice", "index", R"({"type":"integer","format":"int32"})"},
        {"Choice", "message", "ref+description"},
        {"AssistantMessage", "content", R"({"type":["string","null"]})"},
        {"AssistantMessage", "role", "ref+description"},
        {"AssistantMessage", "tool_calls", R"({"type":["array","null"],"items":{"$ref":"#/components/schemas/ToolCall"}})"},
        {"Usage", "completion_tokens", R"({"type":"integer","format":"int64"})"},
        {"Usage", "prompt_tokens", R"({"type":"integer","format":"int64"})"},
        {"Usage", "total_tokens", R"({"type":"integer","format":"int64"})"},
        {"Chunk", "done", R"({"type":"boolean"})"},
        {"Chunk", "raw", R"({"type":"string"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.property);
        // at() throws for a property the component lacks, which fails this row instead of
        // comparing against a missing value.
        EXPECT_EQ(shape(test::schema_component(c.component)["properties"].at(c.property)), c.shape);
    }
}

TEST(ChatSchemas, WhereDescriptionsSit) {
    // the nullable references carry their description inside the reference, none on the one-of
    for (const auto& [component, property] : {std::pair{"Function", "parameters"}, std::pair{"ChatCompletion", "usage"}}) {
        const Value& schema = test::schema_component(component)["properties"][property];
        EXPECT_EQ(keys(schema), (std::vector<std::string>{"oneOf"})) << component;
        EXPECT_EQ(keys(schema["oneOf"][1]), (std::vector<std::string>{"$ref", "description"})) << component;
    }
    // array descriptions follow `items`
    EXPECT_EQ(keys(test::schema_component("Message")["properties"]["tool_calls"]),
              (std::vector<std::string>{"type", "items", "description"}));
}

TEST(ChatSchemas, ComponentsWithoutProperties) {
    // The enum keeps declaration order, the same order the wire test below writes the roles in.
    EXPECT_EQ(test::compact(test::schema_component("Role")),
              R"({"type":"string","enum":["user","assistant","system","developer","tool"]})");
    EXPECT_EQ(test::compact(test::schema_component("SseStream")),
              R"({"type":"string","description":"Server-Sent Events stream of chat completion chunks"})");
    EXPECT_EQ(test::compact(test::schema_component("Property")),
              R"({"type":"object","description":"Property definition for parameters, supporting arbitrary JSON objects",)"
              R"("additionalProperties":{"description":"Arbitrary JSON object containing property definition"}})");
}

TEST(ChatSchemas, UntaggedAndTaggedContent) {
    const Value& content = test::schema_component("MessageContent");
    // The description follows oneOf, in that key order.
    EXPECT_EQ(keys(content), (std::vector<std::string>{"oneOf", "description"}));
    EXPECT_EQ(shape(content),
              R"({"oneOf":[{"type":"string"},{"type":"array","items":{"$ref":"#/components/schemas/ContentBlock"}}]})");

    const Value& block = test::schema_component("ContentBlock");
    EXPECT_EQ(keys(block), (std::vector<std::string>{"oneOf", "description"}));
    struct Variant {
        const char* component;
        const char* description;
        const char* tag;
    };
    const Variant variants[] = {{"TextContent", "Text content block", "text"},
                                {"ImageUrlContent", "Image URL content block", "image_url"}};
    // Checked before indexing so that a wrong number of variants stops the test instead of reading
    // past the array.
    ASSERT_EQ(block["oneOf"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Value& variant = block["oneOf"][i];
        const Variant& want = variants[i];
        SCOPED_TRACE(want.component);
        EXPECT_EQ(keys(variant), (std::vector<std::string>{"allOf", "description"}));
        EXPECT_EQ(variant["description"], want.description);
        // For the first variant this expects
        // {"$ref":"#/components/schemas/TextContent","description":"Text content block"}.
        EXPECT_EQ(test::compact(variant["allOf"][0]), std::string(R"({"$ref":"#/components/schemas/)") +
                                                          want.component + R"(","description":")" +
                                                          want.description + R"("})");
        // The second part pins the tag value, e.g. enum ["text"] for TextContent, as the only
        // allowed type.
        EXPECT_EQ(test::compact(variant["allOf"][1]),
                  std::string(R"({"type":"object","required":["type"],"properties":{"type":{"type":"string","enum":[")") +
                      want.tag + R"("]}}})");
        // the component a variant refers to says the same
        EXPECT_EQ(test::schema_component(want.component)["description"], want.description);
    }
}

TEST(ChatSchemas, LongDescriptions) {
    struct Case {
        std::string text;
        std::size_t length;
        long line_breaks;
    };
    // Reads one property's description as text for the table below.
    const auto property = [](const char* component, const char* name) {
        return test::schema_component(component)["properties"][name]["description"].get<std::string>();
    };
    const Case cases[] = {
        {test::schema_component("Chunk")["description"].get<std::string>(), 297, 4},
        {property("ChatCompletionRequest", "temperature"), 180, 1},
        {property("ChatCompletionRequest", "response_format"), 197, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        EXPECT_EQ(c.text.size(), c.length);
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), '\n'), c.line_breaks);
    }
    // The paragraph break before "This struct" accounts for two of the Chunk description's four
    // newlines.
    EXPECT_NE(test::schema_component("Chunk")["description"].get<std::string>().find("\n\nThis struct"),
              std::string::npos);
}

// ---- wire form of the records

using nlohmann::json;
using namespace developer_api::chat;

TEST(ChatWireForm, OptionalFields) {
    struct Case {
        const char* name;
        json value;
        const char* compact;  // nlohmann::json orders keys byte-wise
    };
    // Shared by the tool-call cases so their expected function text is the same.
    const FunctionCall call{.name = "f", .arguments = "{}"};
    const Case cases[] = {
        {"function without parameters writes null", Function{.name = "f", .description = "d"},
         R"({"description":"d","name":"f","parameters":null})"},
        {"parameters without properties still write them", Parameters{.type = "object"},
         R"({"properties":{},"type":"object"})"},
        {"parameters with required", Parameters{.type = "object", .required = std::vector<std::string>{"b", "a"}},
         R"({"properties":{},"required":["b","a"],"type":"object"})"},
        {"bare tool call", ToolCall{.function = call}, R"({"function":{"arguments":"{}","name":"f"}})"},
        {"streamed tool call", ToolCall{.index = 0, .id = "c", .type = "function", .function = call},
         R"({"function":{"arguments":"{}","name":"f"},"id":"c","index":0,"type":"function"})"},
        {"bare message", Message{.role = Role::Tool, .content = ""}, R"({"content":"","role":"tool"})"},
        {"tool response message", Message{.role = Role::Tool, .content = "r", .tool_call_id = "c"},
         R"({"content":"r","role":"tool","tool_call_id":"c"})"},
        {"empty tool call list is written", Message{.role = Role::Assistant, .content = "", .tool_calls = std::vector<ToolCall>{}},
         R"({"content":"","role":"assistant","tool_calls":[]})"},
        {"bare request", ChatCompletionRequest{}, R"({"messages":[]})"},
        {"response format is any value", ChatCompletionRequest{.messages = {}, .response_format = json{{"type", "json_object"}}},
         R"({"messages":[],"response_format":{"type":"json_object"}})"},
        {"stream false is written", ChatCompletionRequest{.messages = {}, .stream = false}, R"({"messages":[],"stream":false})"},
        {"assistant message without content", AssistantMessage{.role = Role::Assistant}, R"({"role":"assistant"})"},
        {"completion without usage",
         ChatCompletion{.id = "i", .object = "o", .created = 1, .model = "m", .choices = {}},
         R"({"choices":[],"created":1,"id":"i","model":"m","object":"o"})"},
    };
    // dump() with no arguments writes compact text, with keys in byte order, so each case compares
    // against one literal.
    for (const auto& c : cases) EXPECT_EQ(c.value.dump(), c.compact) << c.name;
}

TEST(ChatWireForm, ContentIsUntaggedAndBlocksAreTagged) {
    // Untagged: plain text content serialises as a bare string, and a block list as a bare array.
    EXPECT_EQ(json(MessageContent("hi")).dump(), R"("hi")");
    EXPECT_EQ(json(MessageContent(std::vector<ContentBlock>{})).dump(), "[]");
    // Each block carries its type tag as a member, written after its content key in byte order.
    EXPECT_EQ(json(MessageContent(std::vector<ContentBlock>{
                       TextContent{.text = "t"},
                       ImageUrlContent{.image_url = {.url = "u"}},
                   }))
                  .dump(),
              R"([{"text":"t","type":"text"},{"image_url":{"url":"u"},"type":"image_url"}])");
}

TEST(ChatWireForm, RolesAndProperties) {
    EXPECT_EQ(json(std::vector<Role>{Role::User, Role::Assistant, Role::System, Role::Developer, Role::Tool}).dump(),
              R"(["user","assistant","system","developer","tool"])");
    // An empty Property writes an empty object; its fields are written as given, in byte order.
    EXPECT_EQ(json(Property{}).dump(), "{}");
    EXPECT_EQ(json(Property{.fields = {{"type", "number"}, {"nested", {{"a", 1}}}}}).dump(),
              R"({"nested":{"a":1},"type":"number"})");
}

// A non-finite temperature is the emitter's to write as null, for every value alike.
TEST(ChatWireForm, TemperatureIsWidened) {
    struct Case {
        float temperature;
        const char* compact;
    };
    // The float is widened to double before writing: 0.7f becomes 0.699999988079071, while 0.5 and
    // 2.0 are exact in float and print unchanged, 2.0 keeping its decimal point.
    const Case cases[] = {
        {0.7f, R"({"messages":[],"temperature":0.699999988079071})"},
        {0.5f, R"({"messages":[],"temperature":0.5})"},
        {2.0f, R"({"messages":[],"temperature":2.0})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json(ChatCompletionRequest{.messages = {}, .temperature = c.temperature}).dump(), c.compact) << c.temperature;
}

TEST(ChatWireForm, ExampleRecords) {
    // The example's tool call has no index, so the document example written from it has no index
    // key either.
    EXPECT_FALSE(CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE().messages.at(2).tool_calls->at(0).index.has_value());
    EXPECT_EQ(CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE().temperature, 0.7f);
    // the document holds exactly what the records turn into
    EXPECT_EQ(test::compact(request_example("3_tool_call")),
              test::compact(test::tree(json(CHAT_COMPLETION_REQUEST_FUNCTION_EXAMPLE()))));
    EXPECT_EQ(test::compact(request_example("2_image")),
              test::compact(test::tree(json(CHAT_COMPLETION_REQUEST_IMAGE_EXAMPLE()))));
    const json response = UNIFIED_CHAT_COMPLETION_SYNC_RESPONSE();
    // The example's assistant message omits tool_calls entirely rather than writing an empty list.
    EXPECT_FALSE(response["choices"][0]["message"].contains("tool_calls"));
    // created must stay an unsigned integer in the JSON, not a signed or floating number.
    EXPECT_TRUE(response["created"].is_number_unsigned());
}

} // namespace
} // namespace chat_test
