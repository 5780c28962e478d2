/*
 * Tests how the openapi model types become a tree through test::tree. They cover the key order
 * inside each object, which keys are left out when absent or empty, and the order of map entries.
 * They also cover how Document groups operations into path items and replaces repeated
 * registrations, and when parts given as maker lambdas are run. keys() checks order and dump()
 * checks exact compact text.
 */
#include <gtest/gtest.h>

#include "openapi/component.hpp"
#include "openapi/document.hpp"
#include "tree.hpp"

namespace document_test {
namespace {

using namespace openapi;

using test::keys;
using test::tree;
using Value = test::Tree;

// Smallest operation the tests need, with an id and one empty 200 response. Callers pass string
// literals, which outlive the operation.
Operation operation_named(const char* id) {
    return Operation{.operation_id = Str::borrowed(id), .responses = {{"200", Response{}}}};
}

// Fields are set in declaration order, and the expected lists show the writer's own order for
// operation, parameter and body keys.
TEST(ObjectKeyOrder, OperationParameterAndRequestBody) {
    const Operation operation{
        .tags = std::vector<Str>{"TTS"},
        .summary = "s",
        .description = "d",
        .operation_id = "id",
        .parameters = std::vector<Parameter>{Parameter{
            .name = "job_id",
            .in = ParameterLocation::Path,
            .description = "Job",
            .required = true,
            .deprecated = false,
            .schema = string(),
            .style = ParameterStyle::Simple,
            .explode = false,
            .allow_reserved = false,
            .example = Example("abc"),
        }},
        .request_body = RequestBody{.description = "b", .content = {{"text/plain", MediaType{}}}, .required = true},
        .responses = {{"200", Response{}}},
        .deprecated = true,
    };
    const Value value = tree(operation);
    EXPECT_EQ(keys(value), (std::vector<std::string>{"tags", "summary", "description", "operationId", "parameters",
                                                        "requestBody", "responses", "deprecated"}));
    EXPECT_EQ(keys(value["parameters"][0]),
              (std::vector<std::string>{"name", "in", "description", "required", "deprecated", "schema", "style",
                                        "explode", "allowReserved", "example"}));
    // The ParameterLocation enumerator is written as its wire name, here "path".
    EXPECT_EQ(value["parameters"][0]["in"], "path");
    EXPECT_EQ(keys(value["requestBody"]), (std::vector<std::string>{"description", "content", "required"}));
}

// Some keys are always written even when empty or false: Parameter.required, Response.description,
// RequestBody.content and Tag.name. Other optional keys appear only when set.
TEST(ObjectKeyOrder, LeftOutWhenAbsentOrEmpty) {
    const struct {
        const char* what;
        Value value;
        const char* json;
    } cases[] = {
        {"operation with responses only", tree(Operation{}), R"({"responses":{}})"},
        {"parameter writes required even when false", tree(Parameter{.name = "q"}),
         R"({"name":"q","in":"query","required":false})"},
        {"response with an empty description", tree(Response{}), R"({"description":""})"},
        {"named example with only a value", tree(NamedExample{.value = Example{{"b", 1}, {"a", 2}}}),
         R"({"value":{"a":2,"b":1}})"},
        {"named example with texts", tree(NamedExample{.summary = "s", .description = "d", .external_value = "u"}),
         R"({"summary":"s","description":"d","externalValue":"u"})"},
        {"empty media type", tree(MediaType{}), "{}"},
        {"media type", tree(MediaType{.schema = string(), .example = Example("x")}),
         R"({"schema":{"type":"string"},"example":"x"})"},
        {"header", tree(Header{.schema = string(), .description = "h"}), R"({"schema":{"type":"string"},"description":"h"})"},
        {"request body writes content even when empty", tree(RequestBody{}), R"({"content":{}})"},
        {"an absent text is left out", tree(Tag{.name = "TTS"}), R"({"name":"TTS"})"},
        {"an empty text is written", tree(Tag{.name = "TTS", .description = ""}), R"({"name":"TTS","description":""})"},
        {"a text always written is empty when absent", tree(Tag{}), R"({"name":""})"},
    };
    // dump() without indent gives compact JSON, so each case pins exact bytes.
    for (const auto& c : cases) EXPECT_EQ(c.value.dump(), c.json) << c.what;
}

// Request content is sorted by media type, so application/json comes before text/plain, while
// response content keeps the order it was given in.
TEST(MapOrder, RequestContentSortedResponseContentInInsertionOrder) {
    const RequestBody body{.content = {{"text/plain", MediaType{}}, {"application/json", MediaType{}}}};
    EXPECT_EQ(keys(tree(body)["content"]), (std::vector<std::string>{"application/json", "text/plain"}));

    const Response response{.headers = {{"X-b", Header{.schema = string()}}, {"X-a", Header{.schema = string()}}},
                            .content = {{"text/plain", MediaType{}}, {"application/json", MediaType{}}}};
    const Value value = tree(response);
    EXPECT_EQ(keys(value), (std::vector<std::string>{"description", "headers", "content"}));
    // Response headers are sorted even though response content is not.
    EXPECT_EQ(keys(value["headers"]), (std::vector<std::string>{"X-a", "X-b"}));
    EXPECT_EQ(keys(value["content"]), (std::vector<std::string>{"text/plain", "application/json"}));
}

// Responses are inserted in shuffled order and come out sorted by byte: "200" < "400" < "401" <
// "404" < "409" < "500".
TEST(MapOrder, StatusCodesAndNamedExamplesInByteOrder) {
    Operation operation;
    for (const char* status : {"500", "409", "200", "404", "401", "400"}) operation.responses.emplace(Str::borrowed(status), Response{});
    EXPECT_EQ(keys(tree(operation)["responses"]),
              (std::vector<std::string>{"200", "400", "401", "404", "409", "500"}));

    // Named examples sort the same way; the numeric prefixes make byte order visible: 1_text,
    // 2_image, 3_tool_call.
    const MediaType media{.examples = {{"3_tool_call", {}}, {"1_text", {}}, {"2_image", {}}}};
    EXPECT_EQ(keys(tree(media)["examples"]), (std::vector<std::string>{"1_text", "2_image", "3_tool_call"}));
}

// A route row adds one operation; rows on one path share its path item,
// whatever order they come in, and the first operation of a method stays.
TEST(PathItems, OperationsShareTheirPathItemAndTheFirstStays) {
    // Post is added, then Get, then a second Post whose operation must be dropped, then Delete,
    // and finally another path.
    Document document;
    document.add_operation(Method::Post, "/tts/volume", operation_named("set_volume"));
    document.add_operation(Method::Get, "/tts/volume", operation_named("get_volume"));
    document.add_operation(Method::Post, "/tts/volume", operation_named("dropped"));
    document.add_operation(Method::Delete, "/tts/volume", operation_named("delete_volume"));
    document.add_operation(Method::Get, "/health", operation_named("health"));

    const Value value = tree(document);
    // Paths are sorted by byte, and "/health" sorts before "/tts/volume".
    EXPECT_EQ(keys(value["paths"]), (std::vector<std::string>{"/health", "/tts/volume"}));
    const Value& item = value["paths"]["/tts/volume"];
    // Methods are written in a fixed order whatever order they were added in.
    EXPECT_EQ(keys(item), (std::vector<std::string>{"get", "post", "delete"}));
    EXPECT_EQ(item["get"]["operationId"], "get_volume");
    EXPECT_EQ(item["post"]["operationId"], "set_volume");
    EXPECT_EQ(item["delete"]["operationId"], "delete_volume");
    // A path item with no operations writes an empty object.
    EXPECT_EQ(tree(PathItem{}).dump(), "{}");
}

// Methods are added in reverse of the expected order, so the result can only come from the
// writer's fixed method order.
TEST(PathItems, AllEightMethodsInOrder) {
    PathItem item;
    for (Method method : {Method::Trace, Method::Patch, Method::Head, Method::Options, Method::Delete, Method::Post,
                          Method::Put, Method::Get})
        item.add(method, Operation{});
    EXPECT_EQ(keys(tree(item)),
              (std::vector<std::string>{"get", "put", "post", "delete", "options", "head", "patch", "trace"}));
}

// A part given as its maker is made only when written, and anew each time:
// the model never holds it between writings.
TEST(Parts, MadeWhenWrittenAndEachTime) {
    // The counters are captured by reference and count how many times each maker runs.
    int schemas_made = 0;
    int operations_made = 0;
    Document document;
    document.add_schema("Made", [&] {
        ++schemas_made;
        return string();
    });
    document.add_schema("Given", integer());
    document.add_response("Made", [] { return Response{.description = "made"}; });
    document.add_operation(Method::Get, "/made", [&] {
        ++operations_made;
        return operation_named("made");
    });
    document.add_operation(Method::Get, "/made", [&] {
        ++operations_made;
        return operation_named("dropped");
    });
    // Registering a maker runs nothing.
    EXPECT_EQ(schemas_made, 0);
    EXPECT_EQ(operations_made, 0);

    const Value value = tree(document);
    // Schemas come out sorted ("Given" before "Made") and before responses.
    EXPECT_EQ(value["components"].dump(),
              R"({"schemas":{"Given":{"type":"integer"},"Made":{"type":"string"}},"responses":{"Made":{"description":"made"}}})");
    EXPECT_EQ(value["paths"]["/made"]["get"]["operationId"], "made");
    EXPECT_EQ(schemas_made, 1);
    // Only the first GET maker for /made ran; the second one was never called because the first
    // operation stays.
    EXPECT_EQ(operations_made, 1);

    // A second writing gives an equal tree, but every maker runs again, which raises both counts
    // to 2.
    EXPECT_EQ(tree(document), value);
    EXPECT_EQ(schemas_made, 2);
    EXPECT_EQ(operations_made, 2);
}

TEST(DocumentRoot, KeyOrderRegistriesAndReplacement) {
    Document document;
    // License{} still writes its name as an empty string, as the info dump below shows.
    document.info = Info{.title = "T", .license = License{}, .version = "1"};
    document.add_response("Zed", Response{});
    document.add_schema("b", string());
    document.add_schema("a", string());
    // Schema "b" ends up as integer, and its place in the output still follows byte order after
    // "a".
    document.add_schema("b", integer());  // registering again replaces
    document.tags.emplace({Tag{.name = "System"}});

    const Value value = tree(document);
    // The root writes openapi, info, paths, components and tags in this order; paths appears even
    // when empty.
    EXPECT_EQ(keys(value), (std::vector<std::string>{"openapi", "info", "paths", "components", "tags"}));
    EXPECT_EQ(value["info"].dump(), R"({"title":"T","license":{"name":""},"version":"1"})");
    EXPECT_EQ(value["paths"].dump(), "{}");
    EXPECT_EQ(value["components"].dump(),
              R"({"schemas":{"a":{"type":"string"},"b":{"type":"integer"}},"responses":{"Zed":{"description":""}}})");
    EXPECT_EQ(value["tags"].dump(), R"([{"name":"System"}])");
}

// A registry is written only when it holds a component, each on its own.
TEST(DocumentRoot, EmptyRegistryIsLeftOut) {
    Document responses_only;
    responses_only.add_response("R", Response{});
    EXPECT_EQ(tree(responses_only)["components"].dump(), R"({"responses":{"R":{"description":""}}})");
    Document schemas_only;
    schemas_only.add_schema("S", string());
    EXPECT_EQ(tree(schemas_only)["components"].dump(), R"({"schemas":{"S":{"type":"string"}}})");
}

// A schema and a response component of one name: each handle goes to its own
// registry, and a reference names the schema.
constexpr auto joules_schema = component<"Joules">([] { return integer(); });
// Same name as joules_schema; the return type of the maker decides which registry it lands in.
constexpr auto joules_response = component<"Joules">([] { return Response{.description = "joules"}; });
// ref on a schema handle yields the schemas reference, as the Balance property in the dump shows.
constexpr auto balance_schema = component<"Balance">([] { return object().property("joules", ref(joules_schema)); });

TEST(Components, HandlesNameRegisterAndReferTheirComponent) {
    // Names and references are compile-time constants, checked here by static_assert.
    static_assert(joules_schema.name() == "Joules" && joules_response.name() == "Joules");
    static_assert(joules_schema.reference == "#/components/schemas/Joules");
    static_assert(joules_response.reference == "#/components/responses/Joules");

    Document document;
    // The components are added in mixed order; the output is still grouped by registry and sorted
    // by name within each.
    add_component(document, joules_response);
    add_component(document, balance_schema);
    add_component(document, joules_schema);
    EXPECT_EQ(tree(document)["components"].dump(),
              R"({"schemas":{"Balance":{"type":"object","properties":{"joules":{"$ref":"#/components/schemas/Joules"}}},)"
              R"("Joules":{"type":"integer"}},"responses":{"Joules":{"description":"joules"}}})");
    // With a description, nullable_ref puts it next to the $ref in the second oneOf branch, not at
    // the top.
    EXPECT_EQ(tree(nullable_ref(joules_schema, "balance")).dump(),
              R"({"oneOf":[{"type":"null"},{"$ref":"#/components/schemas/Joules","description":"balance"}]})");
}

TEST(DocumentRoot, MinimalDocumentWritesOnlyAlwaysKeys) {
    // Only openapi "3.1.0", info with empty title and version, and empty paths are written;
    // components and tags are left out.
    EXPECT_EQ(tree(Document{}).dump(), R"({"openapi":"3.1.0","info":{"title":"","version":""},"paths":{}})");
}

} // namespace
} // namespace document_test
