/*
 * Checks the emitted description of the POST /embeddings operation and of the Embedding schema and
 * response components against fixed reference texts. Each test fetches a node from the document
 * built once by the shared test header and compares its compact JSON, its key order or its text
 * length against expected values. The shape helper blanks every description string, so the
 * structural checks are not tied to long prose. The length and line-break counts that the
 * multi-line test pins down catch small slips in that prose.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace embeddings_test {
namespace {

using test::compact;

// Looks up paths, "/embeddings", "post" in the shared document. The helper goes through at(), so a
// missing path or method fails the test with an exception rather than yielding an empty node.
const test::Tree& embeddings_operation() { return test::operation("/embeddings", "post"); }

using test::keys;

// The value with every description text replaced by "*": its structure and
// key order, without restating the long texts.
test::Tree shape(test::Tree value) {
    // Takes the tree by value and returns the rewritten copy, so the cached document is never
    // changed. A "description" key is blanked only when its value is a string. Any other value
    // under that key is walked like the rest, so {"description":"long","x":{"description":"t"}}
    // becomes {"description":"*","x":{"description":"*"}}.
    if (value.is_object()) {
        for (auto& [key, member] : value.items())
            member = key == "description" && member.is_string() ? test::Tree("*") : shape(member);
    } else if (value.is_array()) {
        // Recursing into arrays reaches descriptions nested in oneOf alternatives and items.
        for (auto& element : value) element = shape(element);
    }
    return value;
}

// keys() gives member names in emitted order, so these checks fix both which keys and status codes
// exist and the order they appear in.
TEST(Embeddings, OperationKeysTagAndStatusCodes) {
    const auto& operation = embeddings_operation();
    EXPECT_EQ(keys(operation), (std::vector<std::string>{"tags", "summary", "description", "operationId",
                                                         "requestBody", "responses"}));
    EXPECT_EQ(compact(operation["tags"]), R"(["Embeddings"])");
    EXPECT_EQ(operation["operationId"], "embeddings");
    EXPECT_EQ(keys(operation["responses"]), (std::vector<std::string>{"200", "400", "401", "402", "429", "500"}));
}

TEST(Embeddings, DescriptionLengthAndParagraphs) {
    const std::string text = embeddings_operation()["description"];
    // size() counts bytes, not characters, so each arrow in the text adds more than one to this
    // total.
    EXPECT_EQ(text.size(), 1283u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    std::size_t paragraphs = 1;
    // Each "\n\n" separates two paragraphs, and the search resumes past both breaks. With 24 line
    // breaks and 7 paragraphs, 6 separators use 12 breaks, which leaves 12 single breaks inside
    // paragraphs.
    for (auto at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++paragraphs;
    EXPECT_EQ(paragraphs, 7u);
    // The whole sentence, arrows included, must appear verbatim somewhere in the description.
    EXPECT_NE(text.find("Decode: base64 \u2192 bytes \u2192 little-endian f32 array."), std::string::npos);
}

TEST(Embeddings, SuccessAndErrorEntriesAreCopies) {
    const auto& responses = embeddings_operation()["responses"];
    // The 200 entry must equal the whole EmbeddingData response component, not a reference to it.
    // The 400 entry is an inline error object whose description is empty.
    EXPECT_EQ(compact(responses["200"]), compact(test::response_component("EmbeddingData")));
    EXPECT_EQ(compact(responses["400"]),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["message"],"properties":{"message":{"type":"string","description":"Error message"}}}}}})");
    // Only the schema of the 402 entry is compared here: a $ref to RequestError.
    EXPECT_EQ(compact(responses["402"]["content"]["application/json"]["schema"]),
              R"({"$ref":"#/components/schemas/RequestError"})");
}

// The response component is the schema component without its example, and
// nothing else removed.
TEST(Embeddings, ResponseComponentDropsOnlyTheExample) {
    // The response component must carry its own description text and exactly one media type
    // holding only a schema.
    const auto& response = test::response_component("EmbeddingData");
    EXPECT_EQ(response["description"], "Embedding success response (OpenAI-compatible list).");
    ASSERT_EQ(keys(response["content"]), std::vector<std::string>{"application/json"});
    const auto& media = response["content"]["application/json"];
    EXPECT_EQ(keys(media), std::vector<std::string>{"schema"});
    test::Tree without_example = test::schema_component("EmbeddingData");
    // ASSERT stops the test if the schema has no example, since the erase and the comparison below
    // would otherwise prove nothing.
    ASSERT_TRUE(without_example.contains("example"));
    without_example.erase("example");
    EXPECT_EQ(compact(media["schema"]), compact(without_example));
}

TEST(Embeddings, RequestBodyCarriesOnlyNamedExamples) {
    const auto& body = embeddings_operation()["requestBody"];
    // The body holds content before required, and required must be the boolean true, not a string.
    EXPECT_EQ(keys(body), (std::vector<std::string>{"content", "required"}));
    EXPECT_EQ(body["required"], true);
    const auto& media = body["content"]["application/json"];
    EXPECT_EQ(keys(media), (std::vector<std::string>{"schema", "examples"}));
    EXPECT_EQ(compact(media["schema"]), R"({"$ref":"#/components/schemas/EmbeddingRequest"})");
}

// Every field of the request record is written, an empty one as null.
TEST(Embeddings, NamedRequestExamples) {
    // Each expected value lists all four request fields in name order, with unset ones as explicit
    // nulls.
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"1_single",
         R"({"dimensions":null,"encoding_format":null,"input":"The quick brown fox jumps over the lazy dog","model":null})"},
        {"2_batch",
         R"({"dimensions":null,"encoding_format":null,"input":["first sentence","second sentence","third sentence"],"model":null})"},
        {"3_model", R"({"dimensions":null,"encoding_format":null,"input":"text to embed","model":"text-embedding-3-small"})"},
        {"4_dimensions", R"({"dimensions":1024,"encoding_format":null,"input":"text to embed","model":"text-embedding-3-large"})"},
        {"5_base64", R"({"dimensions":null,"encoding_format":"base64","input":["a","b"],"model":null})"},
    };
    const auto& examples = embeddings_operation()["requestBody"]["content"]["application/json"]["examples"];
    std::vector<std::string> names;
    for (const auto& c : cases) names.push_back(c.name);
    // The examples map must hold exactly these names in this order, so an added, dropped or
    // reordered example fails here.
    EXPECT_EQ(keys(examples), names);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each named example holds only "value", with no summary or description beside it.
        EXPECT_EQ(keys(examples[c.name]), std::vector<std::string>{"value"});
        EXPECT_EQ(compact(examples[c.name]["value"]), c.value);
    }
}

// Unlike the named examples, the schema-level example leaves out its null fields.
TEST(Embeddings, SchemaLevelExamples) {
    EXPECT_EQ(compact(test::schema_component("EmbeddingRequest")["example"]),
              R"({"input":"The quick brown fox jumps over the lazy dog","model":"text-embedding-3-small"})");
    // The EmbeddingData example is also checked for number types below, so it is kept as a node
    // rather than only compared as text.
    const auto& data = test::schema_component("EmbeddingData")["example"];
    EXPECT_EQ(compact(data),
              R"({"data":[{"embedding":[0.0123,-0.0456,0.0789],"index":0,"object":"embedding"}],"model":"text-embedding-3-small","object":"list","usage":{"prompt_tokens":9,"total_tokens":9}})");
    // The vector numbers are doubles; the position and the counts integers.
    for (const auto& number : data["data"][0]["embedding"]) EXPECT_TRUE(number.is_number_float());
    // A position or count stored as a double would break clients that read these as integers.
    EXPECT_FALSE(data["data"][0]["index"].is_number_float());
    EXPECT_FALSE(data["usage"]["prompt_tokens"].is_number_float());
}

// Structure and key order of every component, descriptions elided: catches
// references that lost their sibling description, a nullable written as a type
// list instead of a one-of, alternatives in the wrong order, a stray example.
TEST(Embeddings, ComponentShapes) {
    // Each expected shape has every description string replaced by "*" and keeps nested key order.
    // Required lists follow declaration order, while properties appear in name order.
    struct Case {
        const char* component;
        const char* shape;
    };
    // dimensions is nullable through a type list, but encoding_format and model are nullable
    // through a oneOf with null first, so that the $ref can keep its sibling description.
    const Case cases[] = {
        {"EmbeddingInput", R"({"oneOf":[{"type":"string"},{"type":"array","items":{"type":"string"}}],"description":"*"})"},
        {"EmbeddingVector",
         R"({"oneOf":[{"type":"array","items":{"type":"number","format":"float"}},{"type":"string"}],"description":"*"})"},
        {"EmbeddingEncodingFormat", R"({"type":"string","description":"*","enum":["float","base64"]})"},
        {"EmbeddingModel",
         R"({"type":"string","description":"*","enum":["text-embedding-3-small","text-embedding-3-large"]})"},
        {"EmbeddingRequest",
         R"({"type":"object","description":"*","required":["input"],"properties":{)"
         R"("dimensions":{"type":["integer","null"],"format":"int32","description":"*","example":1024,"minimum":1},)"
         R"("encoding_format":{"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/EmbeddingEncodingFormat","description":"*"}]},)"
         R"("input":{"$ref":"#/components/schemas/EmbeddingInput","description":"*"},)"
         R"("model":{"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/EmbeddingModel","description":"*"}]}},)"
         R"("example":{"input":"The quick brown fox jumps over the lazy dog","model":"text-embedding-3-small"}})"},
        {"EmbeddingItem",
         R"({"type":"object","description":"*","required":["object","index","embedding"],"properties":{)"
         R"("embedding":{"$ref":"#/components/schemas/EmbeddingVector","description":"*"},)"
         R"("index":{"type":"integer","format":"int32","description":"*"},)"
         R"("object":{"type":"string","description":"*"}}})"},
        {"EmbeddingUsage",
         R"({"type":"object","description":"*","required":["prompt_tokens","total_tokens"],"properties":{)"
         R"("prompt_tokens":{"type":"integer","format":"int32"},"total_tokens":{"type":"integer","format":"int32"}}})"},
    };
    // SCOPED_TRACE names the component in any failure message from this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_EQ(compact(shape(test::schema_component(c.component))), c.shape);
    }
    // EmbeddingData is checked separately with its example removed, because that example is
    // compared in full in SchemaLevelExamples.
    test::Tree data = test::schema_component("EmbeddingData");
    data.erase("example");
    EXPECT_EQ(compact(shape(data)),
              R"({"type":"object","description":"*","required":["object","data","model","usage"],"properties":{)"
              R"("data":{"type":"array","items":{"$ref":"#/components/schemas/EmbeddingItem"},"description":"*"},)"
              R"("model":{"type":"string","description":"*"},)"
              R"("object":{"type":"string","description":"*"},)"
              R"("usage":{"$ref":"#/components/schemas/EmbeddingUsage","description":"*"}}})");
}

// Texts with line breaks, where a slip in transcription is easiest to make.
TEST(Embeddings, MultiLineDescriptions) {
    struct Case {
        const char* where;
        const test::Tree& text;
        std::size_t bytes;
        long line_breaks;
    };
    const auto& request = test::schema_component("EmbeddingRequest");
    // Each text member refers to a node inside the document that is built once and kept for the
    // whole program, so the reference stays valid throughout the loop. For encoding_format the
    // description sits on oneOf[1], the $ref alternative, because oneOf[0] is the null type.
    const Case cases[] = {
        {"EmbeddingModel", test::schema_component("EmbeddingModel")["description"], 142, 1},
        {"EmbeddingRequest", request["description"], 160, 3},
        {"EmbeddingRequest.dimensions", request["properties"]["dimensions"]["description"], 166, 1},
        {"EmbeddingRequest.encoding_format", request["properties"]["encoding_format"]["oneOf"][1]["description"],
         150, 1},
        {"EmbeddingItem.embedding",
         test::schema_component("EmbeddingItem")["properties"]["embedding"]["description"], 155, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Converting the node to std::string throws if the description is not a string, which
        // fails this case.
        const std::string text = c.text;
        EXPECT_EQ(text.size(), c.bytes);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.line_breaks);
    }
}

} // namespace
} // namespace embeddings_test
