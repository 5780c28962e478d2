/*
 * Checks the eight game data operations and their schema and response components in the emitted
 * document. A table with one row per operation lists its path, method, id, ordered status codes,
 * success component, request body component, which entries hold the plain or quota error, and
 * description line-break count. The table-driven tests compare each operation against its row. The
 * remaining tests compare parameters, path method sets and component JSON against full reference
 * texts. Every comparison uses compact JSON in emitted key order, so both content and order
 * matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace game_data_test {
namespace {

using Value = test::Tree;

using test::keys;

// The user and global paths each carry get, put and delete; the batch variants append "/batch".
constexpr const char* user_path = "/games/{game_id}/data/user";
constexpr const char* global_path = "/games/{game_id}/data/global";

// One row per operation, with the expected values the table-driven tests read.
struct GameDataOperation {
    const char* path;
    const char* method;
    const char* id;
    // Status codes in the order they must appear under "responses".
    std::vector<std::string> statuses;
    const char* success;       // response component copied as "200"
    const char* request_body;  // schema component referenced by the body, or null
    std::vector<std::string> request_errors;  // entries holding the plain request error
    bool quota_error;                         // "409" holds the quota error body
    // Compared with the count of '\n' bytes in the operation's description.
    int line_breaks;                          // in the description
};

// In this table quota_error is true exactly for the rows that have a request body (put and batch),
// and only the global rows add 403. 404 appears only for get and delete.
const std::vector<GameDataOperation> operations = {
    {user_path, "get", "get_user_game_data", {"200", "401", "402", "404", "429", "500"}, "GameDataKeyValue",
     nullptr, {"404"}, false, 0},
    {user_path, "put", "set_user_game_data", {"200", "401", "402", "409", "429", "500"}, "GameDataSuccess",
     "GameDataSetRequest", {}, true, 2},
    {user_path, "delete", "delete_user_game_data", {"200", "401", "402", "404", "429", "500"}, "GameDataSuccess",
     nullptr, {"404"}, false, 1},
    {"/games/{game_id}/data/user/batch", "post", "batch_user_game_data", {"200", "401", "402", "409", "429", "500"},
     "GameDataBatchResponse", "GameDataBatchRequest", {}, true, 1},
    {global_path, "get", "get_global_game_data", {"200", "401", "402", "404", "429", "500"}, "GameDataKeyValue",
     nullptr, {"404"}, false, 1},
    {global_path, "put", "set_global_game_data", {"200", "401", "402", "403", "409", "429", "500"},
     "GameDataSuccess", "GameDataSetRequest", {"403"}, true, 2},
    {global_path, "delete", "delete_global_game_data", {"200", "401", "402", "403", "404", "429", "500"},
     "GameDataSuccess", nullptr, {"403", "404"}, false, 2},
    {"/games/{game_id}/data/global/batch", "post", "batch_global_game_data",
     {"200", "401", "402", "403", "409", "429", "500"}, "GameDataBatchResponse", "GameDataBatchRequest", {"403"},
     true, 2},
};

// The inline plain error body: an object requiring a string message, with an empty description.
constexpr const char* request_error =
    R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["message"],"properties":{"message":{"type":"string","description":"Error message"}}}}}})";

// Besides id, tag and status order, this also checks the description's line breaks.
// get<std::string> throws if the description is missing or is not a string.
TEST(GameData, OperationsCarryTheirIdTagAndStatusCodes) {
    for (const auto& expected : operations) {
        SCOPED_TRACE(expected.id);
        const auto& operation = test::operation(expected.path, expected.method);
        EXPECT_EQ(operation["operationId"], expected.id);
        EXPECT_EQ(test::compact(operation["tags"]), R"(["Game Data"])");
        EXPECT_EQ(keys(operation["responses"]), expected.statuses);
        const auto description = operation["description"].get<std::string>();
        EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), expected.line_breaks);
    }
}

TEST(GameData, ResponseEntriesAreFullCopies) {
    for (const auto& expected : operations) {
        SCOPED_TRACE(expected.id);
        const auto& responses = test::operation(expected.path, expected.method)["responses"];
        // The 200 entry must be a full copy of the named response component, not a reference.
        EXPECT_EQ(test::compact(responses["200"]), test::compact(test::response_component(expected.success)));
        // An empty request_errors list means no entry is compared against the plain error here.
        for (const auto& status : expected.request_errors) EXPECT_EQ(test::compact(responses[status]), request_error);
        if (expected.quota_error) {
            EXPECT_EQ(test::compact(responses["409"]), test::compact(test::response_component("GameDataQuotaError")));
        }
        // Every operation's 402 entry is the same fixed body: a credits message with a $ref to
        // RequestError.
        EXPECT_EQ(test::compact(responses["402"]),
                  R"({"description":"Insufficient credits to complete the request.","content":{"application/json":{"schema":{"$ref":"#/components/schemas/RequestError"}}}})");
    }
}

TEST(GameData, RequestBodiesReferToTheirComponent) {
    for (const auto& expected : operations) {
        SCOPED_TRACE(expected.id);
        const auto& operation = test::operation(expected.path, expected.method);
        // Operations without a body must omit the requestBody key entirely, not emit it as null.
        if (!expected.request_body) {
            EXPECT_FALSE(operation.contains("requestBody"));
            continue;
        }
        // The expected body is built by splicing the component name into a fixed text, with
        // content before required.
        EXPECT_EQ(test::compact(operation["requestBody"]),
                  std::string(R"({"content":{"application/json":{"schema":{"$ref":"#/components/schemas/)") +
                      expected.request_body + R"("}}},"required":true})");
    }
}

// game_id always comes first. key follows only for get and delete: required for get, optional for
// delete.
TEST(GameData, ParametersGameIdFirstThenKeyWhereItApplies) {
    const std::string game_id = R"({"name":"game_id","in":"path","description":"The game UUID","required":true,"schema":{"type":"string"}})";
    const std::string key_to_get = R"({"name":"key","in":"query","description":"The data key to retrieve","required":true,"schema":{"type":"string"}})";
    // A custom raw-string delimiter is needed because the text contains `)"` after "all", which
    // would end a plain R"( literal early.
    const std::string key_to_delete = R"json({"name":"key","in":"query","description":"The data key to delete (omit to delete all)","required":false,"schema":{"type":"string"}})json";
    const struct {
        const char* path;
        const char* method;
        std::string parameters;
    } cases[] = {
        {user_path, "get", "[" + game_id + "," + key_to_get + "]"},
        {global_path, "get", "[" + game_id + "," + key_to_get + "]"},
        {user_path, "delete", "[" + game_id + "," + key_to_delete + "]"},
        {global_path, "delete", "[" + game_id + "," + key_to_delete + "]"},
        {user_path, "put", "[" + game_id + "]"},
        {global_path, "put", "[" + game_id + "]"},
        {"/games/{game_id}/data/user/batch", "post", "[" + game_id + "]"},
        {"/games/{game_id}/data/global/batch", "post", "[" + game_id + "]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        EXPECT_EQ(test::compact(test::operation(c.path, c.method)["parameters"]), c.parameters);
    }
}

// Method keys must appear in exactly this order. Of the batch paths, only the user one is checked
// here.
TEST(GameData, ScopePathsHoldGetPutDelete) {
    for (const char* path : {user_path, global_path}) {
        EXPECT_EQ(keys(test::document()["paths"][path]), (std::vector<std::string>{"get", "put", "delete"}));
    }
    // The batch path holds post only.
    EXPECT_EQ(keys(test::document()["paths"]["/games/{game_id}/data/user/batch"]), std::vector<std::string>{"post"});
}

// Full component texts with descriptions kept, so both wording and structure are fixed.
TEST(GameData, SchemaComponents) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"GameDataKeyValue",
         R"({"type":"object","description":"A key-value pair from game data storage","required":["key","value"],"properties":{"key":{"type":"string","description":"The key in the data store"},"value":{"type":"string","description":"The value stored at this key"}}})"},
        {"GameDataSetRequest",
         R"({"type":"object","description":"Request body for setting a game data value","required":["key","value"],"properties":{"key":{"type":"string","description":"The key to store"},"value":{"type":"string","description":"The value to store"}}})"},
        {"GameDataSuccess",
         R"({"type":"object","description":"Success response for game data write operations","required":["success"],"properties":{"success":{"type":"boolean","description":"Whether the operation succeeded"}}})"},
        // required in declaration order, properties in name order; byte counts without bounds
        {"GameDataQuotaError",
         R"({"type":"object","description":"Error response when the storage quota has been exceeded","required":["error","current_bytes","limit_bytes"],"properties":{"current_bytes":{"type":"integer","format":"int64","description":"Current bytes used in this store"},"error":{"type":"string","description":"Short error code"},"limit_bytes":{"type":"integer","format":"int64","description":"Maximum bytes allowed for this store"},"message":{"type":["string","null"],"description":"Optional human-readable message"}}})"},
        // no `required` key at all
        {"GameDataBatchRequest",
         R"({"type":"object","description":"Request body for a batch game data operation","properties":{"delete":{"type":["array","null"],"items":{"type":"string"},"description":"Keys to delete"},"get":{"type":["array","null"],"items":{"type":"string"},"description":"Keys to retrieve"},"set":{"type":["object","null"],"description":"Key-value pairs to set","additionalProperties":{"type":"string"},"propertyNames":{"type":"string"}}}})"},
        {"GameDataBatchResponse",
         R"({"type":"object","description":"Response body for a batch game data operation","properties":{"data":{"type":["object","null"],"description":"Retrieved key-value pairs from `get` operations","additionalProperties":{"type":"string"},"propertyNames":{"type":"string"}},"deleted":{"type":["array","null"],"items":{"type":"string"},"description":"Keys successfully deleted"},"not_found":{"type":["array","null"],"items":{"type":"string"},"description":"Keys that were not found during `get` or `delete` operations"}}})"},
    };
    // Each component must match its reference text byte for byte after compaction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::compact(test::schema_component(c.name)), c.json);
    }
}

// Each response component describes itself with its schema's description and
// holds the whole schema inline.
TEST(GameData, ResponseComponentsCopyTheSchemaOfTheSameName) {
    // GameDataSetRequest and GameDataBatchRequest are left out, as they are request bodies only.
    for (const char* name : {"GameDataKeyValue", "GameDataSuccess", "GameDataQuotaError", "GameDataBatchResponse"}) {
        SCOPED_TRACE(name);
        const auto& response = test::response_component(name);
        const auto& schema = test::schema_component(name);
        EXPECT_EQ(keys(response), (std::vector<std::string>{"description", "content"}));
        EXPECT_EQ(response["description"], schema["description"]);
        EXPECT_EQ(keys(response["content"]), std::vector<std::string>{"application/json"});
        // The expected media object is built by wrapping the schema's own compact form, so the
        // schema must appear inline, not as a $ref.
        EXPECT_EQ(test::compact(response["content"]["application/json"]),
                  R"({"schema":)" + test::compact(schema) + "}");
    }
}

} // namespace
} // namespace game_data_test
