/*
 * Defines the OpenAPI description of a per-game key-value store, with get, set, delete and batch
 * operations in a user scope and in a global scope. Small helpers build the shared parameters and
 * response sets. Four DescribedBody values each feed a schema component and a response component
 * of the same name. Each operation picks its parameters and response set: reads add 404, and
 * writes go through store_responses to gain the 409 quota body. Global writes also list 403.
 */
#include "developer_api/game_data.hpp"

#include <initializer_list>
#include <string>
#include <utility>

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::game_data {
namespace {

// Nullable, so either batch body may send null in place of a key list.
Schema key_list(Str description) { return array(string()).nullable().description(std::move(description)); }

// Builds a string-to-string object with no fixed properties. additional_properties types every
// value as a string and property_names types the keys. It is nullable like key_list.
Schema key_value_map(Str description) {
    return object()
        .nullable()
        .description(std::move(description))
        .additional_properties(string())
        .property_names(string());
}

// The bodies that both a schema and a response component write.
constexpr DescribedBody key_value{"A key-value pair from game data storage", [] {
    // Both fields are required; a single read returns this body.
    return object()
        .required({"key", "value"})
        .property("key", string().description("The key in the data store"))
        .property("value", string().description("The value stored at this key"));
}};

constexpr DescribedBody success{"Success response for game data write operations", [] {
    return object().required("success").property("success", boolean().description("Whether the operation succeeded"));
}};

// error, current_bytes and limit_bytes are required, while message may be null. The byte counts
// are int64, not int32, whose limit is about 2.1 billion.
constexpr DescribedBody quota_error{"Error response when the storage quota has been exceeded", [] {
    return object()
        .required({"error", "current_bytes", "limit_bytes"})
        .property("error", string().description("Short error code"))
        .property("current_bytes", int64_integer().description("Current bytes used in this store"))
        .property("limit_bytes", int64_integer().description("Maximum bytes allowed for this store"))
        .property("message", string().nullable().description("Optional human-readable message"));
}};

// No field is required, so a reply may leave out any of the three or send it as null.
constexpr DescribedBody batch_response{"Response body for a batch game data operation", [] {
    return object()
        .property("data", key_value_map("Retrieved key-value pairs from `get` operations"))
        .property("deleted", key_list("Keys successfully deleted"))
        .property("not_found", key_list("Keys that were not found during `get` or `delete` operations"));
}};

// Every operation takes this path parameter. It is typed only as a string, so the UUID form
// appears in the text and is not checked by the schema.
Parameter game_id_parameter() { return path_parameter("game_id", "The game UUID", string()); }

// Both get operations use this required key, so a read names exactly one key.
Parameter key_to_retrieve_parameter() {
    return query_parameter("key", "The data key to retrieve", Presence::Required, string());
}

// Leaving the key out of a delete clears the whole store.
Parameter key_to_delete_parameter() {
    return query_parameter("key", "The data key to delete (omit to delete all)", Presence::Optional, string());
}

// Reading a key, in either scope: a missing key is a request error.
Responses read_responses() { return native_responses(game_data_key_value_response.build(), {"404"}); }

// Storing values: a write that would pass the store's quota answers 409 with
// the quota body.
Responses store_responses(Response success, std::initializer_list<const char*> request_errors = {}) {
    // request_errors defaults to empty, so set_user and batch_user pass only their success body.
    // The listed errors go to native_responses first, and the 409 quota entry is added after.
    Responses responses = native_responses(std::move(success), request_errors);
    responses.emplace("409", game_data_quota_error_response.build());
    return responses;
}

} // namespace

// Each schema here whose name has a matching response component reads the same DescribedBody as
// that response.
const Component<Schema> game_data_key_value_schema = component<"GameDataKeyValue">([] { return key_value.schema(); });

// The key travels in the body beside its value, whereas reads and deletes take it as a query
// parameter.
const Component<Schema> game_data_set_request_schema = component<"GameDataSetRequest">([] {
    return object()
        .description("Request body for setting a game data value")
        .required({"key", "value"})
        .property("key", string().description("The key to store"))
        .property("value", string().description("The value to store"));
});

const Component<Schema> game_data_success_schema = component<"GameDataSuccess">([] { return success.schema(); });

const Component<Schema> game_data_quota_error_schema = component<"GameDataQuotaError">([] {
    return quota_error.schema();
});

// Every part of a batch is optional.
const Component<Schema> game_data_batch_request_schema = component<"GameDataBatchRequest">([] {
    // set uses the string map, so {"set": {"level": "3"}} writes one key; get and delete are plain
    // key lists.
    return object()
        .description("Request body for a batch game data operation")
        .property("get", key_list("Keys to retrieve"))
        .property("set", key_value_map("Key-value pairs to set"))
        .property("delete", key_list("Keys to delete"));
});

const Component<Schema> game_data_batch_response_schema = component<"GameDataBatchResponse">([] {
    return batch_response.schema();
});

// Shares the name GameDataKeyValue with the schema component, but this one is a Response built
// from the same body.
const Component<Response> game_data_key_value_response = component<"GameDataKeyValue">([] {
    return key_value.response();
});

const Component<Response> game_data_success_response = component<"GameDataSuccess">([] { return success.response(); });

const Component<Response> game_data_quota_error_response = component<"GameDataQuotaError">([] {
    return quota_error.response();
});

const Component<Response> game_data_batch_response = component<"GameDataBatchResponse">([] {
    return batch_response.response();
});

// Takes only the game id and the key; read_responses supplies the success entry and 404.
Operation get_user() {
    return Operation{
        .summary = "Get user-scoped game data",
        .description = "Retrieves a single key-value pair from the authenticated user's game data store.",
        .operation_id = "get_user_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter(), key_to_retrieve_parameter()},
        .responses = read_responses(),
    };
}

// Unlike set_global, no 403 is listed; the 409 comes from store_responses.
Operation set_user() {
    return Operation{
        .summary = "Set user-scoped game data",
        .description = "Stores a key-value pair in the authenticated user's game data store.\n"
                       "The key is provided in the request body along with the value.\n"
                       "If the key already exists, its value is replaced. Subject to a 4 MB quota per store.",
        .operation_id = "set_user_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter()},
        .request_body = json_request_body(ref(game_data_set_request_schema)),
        .responses = store_responses(game_data_success_response.build()),
    };
}

// Deletes do not go through store_responses, so no 409 is listed, and only 404 stands beside
// success.
Operation delete_user() {
    return Operation{
        .summary = "Delete user-scoped game data",
        .description = "Delete a single key (when the `key` query parameter is provided) or all keys\n"
                       "(when omitted) from the authenticated user's game data store.",
        .operation_id = "delete_user_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter(), key_to_delete_parameter()},
        .responses = native_responses(game_data_success_response.build(), {"404"}),
    };
}

// The batch response takes the place of the plain success body, and the 409 entry covers the
// rejection of the whole write part.
Operation batch_user() {
    return Operation{
        .summary = "Batch user-scoped game data operations",
        .description = "Performs get, set, and delete operations atomically on the authenticated user's\n"
                       "game data store. If any set would exceed the quota, the entire write portion is rejected.",
        .operation_id = "batch_user_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter()},
        .request_body = json_request_body(ref(game_data_batch_request_schema)),
        .responses = store_responses(game_data_batch_response.build()),
    };
}

// Uses the same read_responses as the user scope, with no 403, in line with the text saying any
// authenticated user may read.
Operation get_global() {
    return Operation{
        .summary = "Get global-scoped game data",
        .description = "Retrieves a single key-value pair from the game's global data store.\n"
                       "Any authenticated user can read global data.",
        .operation_id = "get_global_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter(), key_to_retrieve_parameter()},
        .responses = read_responses(),
    };
}

// 403 is passed as a request error before store_responses adds 409, so this operation lists
// success, 403 and 409 beside native_responses' own entries.
Operation set_global() {
    return Operation{
        .summary = "Set global-scoped game data",
        .description = "Stores a key-value pair in the game's global data store.\n"
                       "The key is provided in the request body along with the value.\n"
                       "Only the game creator is allowed to write global data. Subject to a 4 MB quota per store.",
        .operation_id = "set_global_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter()},
        .request_body = json_request_body(ref(game_data_set_request_schema)),
        .responses = store_responses(game_data_success_response.build(), {"403"}),
    };
}

// Lists both 403 and 404, and no 409, since it does not go through store_responses.
Operation delete_global() {
    return Operation{
        .summary = "Delete global-scoped game data",
        .description = "Delete a single key (when the `key` query parameter is provided) or all keys\n"
                       "(when omitted) from the game's global data store.\n"
                       "Only the game creator is allowed to delete global data.",
        .operation_id = "delete_global_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter(), key_to_delete_parameter()},
        .responses = native_responses(game_data_success_response.build(), {"403", "404"}),
    };
}

// Same response set as set_global, with the batch body as the success.
Operation batch_global() {
    return Operation{
        .summary = "Batch global-scoped game data operations",
        .description = "Performs get, set, and delete operations atomically on the game's global data store.\n"
                       "Only the game creator is allowed to write (set/delete) global data.\n"
                       "If any set would exceed the quota, the entire write portion is rejected.",
        .operation_id = "batch_global_game_data",
        .parameters = std::vector<Parameter>{game_id_parameter()},
        .request_body = json_request_body(ref(game_data_batch_request_schema)),
        .responses = store_responses(game_data_batch_response.build(), {"403"}),
    };
}

} // namespace developer_api::game_data
