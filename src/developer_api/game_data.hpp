/*
 * Exposes the key-value store's six schema components and four response components as extern
 * constants, plus one operation builder for each of get, set, delete and batch in the user and
 * global scopes. Each response component shares its name with a schema component of the same body.
 */
#pragma once

#include "openapi/component.hpp"

// The per-game key-value store, in a user scope and a global scope.
namespace developer_api::game_data {

extern const openapi::Component<openapi::Schema> game_data_key_value_schema;
extern const openapi::Component<openapi::Schema> game_data_set_request_schema;
extern const openapi::Component<openapi::Schema> game_data_success_schema;
extern const openapi::Component<openapi::Schema> game_data_quota_error_schema;
extern const openapi::Component<openapi::Schema> game_data_batch_request_schema;
extern const openapi::Component<openapi::Schema> game_data_batch_response_schema;

// These four are built from the same bodies as the matching schemas above, without examples.
extern const openapi::Component<openapi::Response> game_data_key_value_response;
extern const openapi::Component<openapi::Response> game_data_success_response;
extern const openapi::Component<openapi::Response> game_data_quota_error_response;
extern const openapi::Component<openapi::Response> game_data_batch_response;

openapi::Operation get_user();
openapi::Operation set_user();
openapi::Operation delete_user();
openapi::Operation batch_user();
openapi::Operation get_global();
openapi::Operation set_global();
openapi::Operation delete_global();
openapi::Operation batch_global();

} // namespace developer_api::game_data
