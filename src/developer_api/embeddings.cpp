/*
 * Describes the OpenAI-style embeddings endpoint as OpenAPI components. Two enum tables give the
 * model and encoding names, and both the request examples and the string enums read them. Builder
 * lambdas assemble the input, request, vector, item, usage and list schemas, which refer to one
 * another through ref. The success body is written once as a DescribedBody, so the schema and the
 * response component that share the name EmbeddingData stay in step. embeddings() joins the
 * request schema, its named examples and that response into one operation.
 */
#include "developer_api/embeddings.hpp"

#include <map>
#include <string>

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::embeddings {
namespace {

// The values the request examples write by their wire names.
enum class EmbeddingModel { TextEmbedding3Small, TextEmbedding3Large };
// The two formats match the two branches of the vector schema: float gives a JSON number array and
// base64 gives a string.
enum class EmbeddingEncodingFormat { Float, Base64 };

// Each table is the one place a wire name is written. wire_name reads it for examples and
// string_enum reads it for the schema, so a model added here reaches both. The native-dimension
// table in the operation text is plain prose and must be edited by hand.
constexpr WireName<EmbeddingModel> embedding_model_names[] = {
    {EmbeddingModel::TextEmbedding3Small, "text-embedding-3-small"},
    {EmbeddingModel::TextEmbedding3Large, "text-embedding-3-large"},
};

constexpr WireName<EmbeddingEncodingFormat> encoding_format_names[] = {
    {EmbeddingEncodingFormat::Float, "float"},
    {EmbeddingEncodingFormat::Base64, "base64"},
};

// These overloads let an enum value stand directly inside an Example initializer, as the 3_model
// and 5_base64 entries do.
void to_json(Example& out, EmbeddingModel model) { out = wire_name(embedding_model_names, model); }
void to_json(Example& out, EmbeddingEncodingFormat format) { out = wire_name(encoding_format_names, format); }

// The named request examples. Every field is written, an empty one as null,
// as the API's request format does.
std::map<Str, NamedExample> embedding_request_examples() {
    // The digit prefixes set the order the map sorts its keys in. The 4_dimensions entry pairs
    // 1024 with the large model, which is inside its 1..3072 range.
    return {
        {"1_single", {.value = Example{{"input", "The quick brown fox jumps over the lazy dog"},
                                       {"model", nullptr},
                                       {"dimensions", nullptr},
                                       {"encoding_format", nullptr}}}},
        {"2_batch", {.value = Example{{"input", {"first sentence", "second sentence", "third sentence"}},
                                      {"model", nullptr},
                                      {"dimensions", nullptr},
                                      {"encoding_format", nullptr}}}},
        {"3_model", {.value = Example{{"input", "text to embed"},
                                      {"model", EmbeddingModel::TextEmbedding3Small},
                                      {"dimensions", nullptr},
                                      {"encoding_format", nullptr}}}},
        {"4_dimensions", {.value = Example{{"input", "text to embed"},
                                           {"model", EmbeddingModel::TextEmbedding3Large},
                                           {"dimensions", 1024},
                                           {"encoding_format", nullptr}}}},
        {"5_base64", {.value = Example{{"input", {"a", "b"}},
                                       {"model", nullptr},
                                       {"dimensions", nullptr},
                                       {"encoding_format", EmbeddingEncodingFormat::Base64}}}},
    };
}

// `EmbeddingData`: the response component carries it without the example.
constexpr DescribedBody embedding_data{"Embedding success response (OpenAI-compatible list).", [] {
    // All four fields are required here, while the request requires only input. Each data item
    // carries an index back to its input position, so a two-string input yields indices 0 and 1.
    return object()
        .required({"object", "data", "model", "usage"})
        .property("object", string().description("Always \"list\"."))
        .property("data", array(ref(embedding_item_schema))
                              .description("One embedding per input, returned in input order "
                                           "(`data[i]` matches `input[i]`)."))
        .property("model", string().description("The model that produced the embeddings."))
        .property("usage", ref(embedding_usage_schema).description("Token usage for the request."));
}};

} // namespace

const Component<Schema> embedding_input_schema = component<"EmbeddingInput">([] {
    // one_of accepts either shape, so a client can send a bare string or an array of strings, as
    // in the OpenAI format.
    return one_of({string(), array(string())})
        .description("Input text to embed: a single string or an array of strings (OpenAI-compatible).");
});

const Component<Schema> embedding_encoding_format_schema = component<"EmbeddingEncodingFormat">([] {
    return string_enum(encoding_format_names).description("Format of the returned embedding vectors.");
});

// Built from the same table as the EmbeddingModel enum, so the schema values and the example
// values cannot differ.
const Component<Schema> embedding_model_schema = component<"EmbeddingModel">([] {
    return string_enum(embedding_model_names)
        .description("Selectable embedding model. Values match the launcher's embedding catalog; omit the\n"
                     "field to use the model currently selected in the launcher.");
});

const Component<Schema> embedding_request_schema = component<"EmbeddingRequest">([] {
    // Only input is required. model, dimensions and encoding_format are nullable, so the nulls
    // that every named example writes are valid. dimensions gets only a minimum of 1, because its
    // upper bound depends on the model: 1536 or 3072 per the operation text.
    return object()
        .description("Embedding request.\n\n"
                     "OpenAI-compatible: `input` may be a string or an array of strings, and the response\n"
                     "returns one embedding per input. Billed per input token.")
        .required("input")
        .property("input", ref(embedding_input_schema)
                               .description("Input text to embed: a single string or an array of strings "
                                            "(max 100 items per request)."))
        .property("model", nullable_ref(embedding_model_schema,
                                        "Embedding model to use. Omit to use the model selected in the launcher."))
        .property("dimensions",
                  int32_integer()
                      .nullable()
                      .description("Reduce the output vector size (1..the model's native size). Only "
                                   "text-embedding-3\n"
                                   "models support this; the vector is truncated and renormalized. Omit for "
                                   "native size.")
                      .example(1024)
                      .minimum(1))
        .property("encoding_format",
                  nullable_ref(embedding_encoding_format_schema,
                               "Output format: `float` (JSON number array, default) or `base64` (base64 of\n"
                               "little-endian f32 bytes — smaller and faster to parse for large batches)."))
        .example({{"input", "The quick brown fox jumps over the lazy dog"}, {"model", "text-embedding-3-small"}});
});

const Component<Schema> embedding_vector_schema = component<"EmbeddingVector">([] {
    // The branch follows encoding_format. For a 1536-dimension vector, float gives 1536 numbers,
    // while base64 packs 1536 × 4 = 6144 bytes into 8192 characters.
    return one_of({array(float_number()), string()})
        .description("An embedding vector: either a JSON float array or a base64 string (per `encoding_format`).");
});

const Component<Schema> embedding_item_schema = component<"EmbeddingItem">([] {
    // index is 0-based and matches the input position in the request, so a three-string batch
    // yields items with 0, 1 and 2.
    return object()
        .description("A single embedding object.")
        .required({"object", "index", "embedding"})
        .property("object", string().description("Always \"embedding\"."))
        .property("index", int32_integer()
                               .description("0-based index of this embedding, matching the position of its "
                                            "input in the request."))
        .property("embedding",
                  ref(embedding_vector_schema)
                      .description("The embedding vector — a float array by default, or a base64 string when "
                                   "the request\n"
                                   "set `encoding_format: \"base64\"` (base64 of little-endian f32 bytes)."));
});

const Component<Schema> embedding_usage_schema = component<"EmbeddingUsage">([] {
    // Both counts are required; the example response sets each to 9.
    return object()
        .description("Token usage for an embeddings request.")
        .required({"prompt_tokens", "total_tokens"})
        .property("prompt_tokens", int32_integer())
        .property("total_tokens", int32_integer());
});

const Component<Schema> embedding_data_schema = component<"EmbeddingData">([] {
    // Only this schema component gets the example. embedding_data_response is built from the same
    // body without one.
    return embedding_data.schema().example({
        {"object", "list"},
        {"data", Example::array({{{"object", "embedding"}, {"index", 0}, {"embedding", {0.0123, -0.0456, 0.0789}}}})},
        {"model", "text-embedding-3-small"},
        {"usage", {{"prompt_tokens", 9}, {"total_tokens", 9}}},
    });
});

// Shares the name EmbeddingData with the schema component, but this one is a Response built from
// the same DescribedBody.
const Component<Response> embedding_data_response = component<"EmbeddingData">([] {
    return embedding_data.response();
});

// Assembles the operation on each call. The request body refers to EmbeddingRequest and carries
// the five named examples, and 400 is the one request-error code passed to native_responses beside
// the success response.
Operation embeddings() {
    return Operation{
        .summary = "Create embeddings",
        .description =
            "Generate vector embeddings for input text. OpenAI-compatible (`POST /v1/embeddings`).\n\n"
            "**Input** — `input` is a single string or an array of strings. The response returns one\n"
            "embedding per input; `data[i]` corresponds to `input[i]`, `index` is the 0-based input\n"
            "position, and results are returned **in input order** (ordering is guaranteed).\n\n"
            "**Models** — set `model`, or omit it to use the model selected in the launcher:\n"
            "| model | native dimensions |\n"
            "|---|---|\n"
            "| `text-embedding-3-small` (default) | 1536 |\n"
            "| `text-embedding-3-large` | 3072 |\n\n"
            "**Reduced dimensions** — pass `dimensions` (1..the model's native size) to shorten the\n"
            "output; the provider truncates and renormalizes the vector. Only text-embedding-3 models\n"
            "support this. Omit for the native size.\n\n"
            "**Output format** — `encoding_format: \"float\"` (default) returns a JSON number array;\n"
            "`\"base64\"` returns each vector as base64 of its little-endian f32 bytes (smaller and\n"
            "faster to parse for large batches). Decode: base64 → bytes → little-endian f32 array.\n\n"
            "**Limits** — max **100 inputs** per request; max **8192 tokens** per input\n"
            "(text-embedding-3). Billed per input token.\n\n"
            "**Profiles** — prefix the URL with a profile name to use that profile's embedding model:\n"
            "`POST /<profile-name>/v1/embeddings`.",
        .operation_id = "embeddings",
        .request_body = json_request_body(ref(embedding_request_schema), embedding_request_examples()),
        .responses = native_responses(embedding_data_response.build(), {"400"}),
    };
}

} // namespace developer_api::embeddings
