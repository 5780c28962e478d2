#pragma once

#include "openapi/document.hpp"

// The per-game key-value store, in a user scope and a global scope.
namespace developer_api {

openapi::Schema game_data_key_value_schema();
openapi::Schema game_data_set_request_schema();
openapi::Schema game_data_success_schema();
openapi::Schema game_data_quota_error_schema();
openapi::Schema game_data_batch_request_schema();
openapi::Schema game_data_batch_response_schema();

openapi::Response game_data_key_value_response();
openapi::Response game_data_success_response();
openapi::Response game_data_quota_error_response();
openapi::Response game_data_batch_response_response();

openapi::Operation get_user_game_data();
openapi::Operation set_user_game_data();
openapi::Operation delete_user_game_data();
openapi::Operation batch_user_game_data();
openapi::Operation get_global_game_data();
openapi::Operation set_global_game_data();
openapi::Operation delete_global_game_data();
openapi::Operation batch_global_game_data();

} // namespace developer_api
