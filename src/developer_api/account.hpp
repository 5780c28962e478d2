#pragma once

#include "openapi/document.hpp"

// The player's account as a game sees it: web API credentials and the joule
// balance.
namespace developer_api::account {

openapi::Schema joules_schema();

openapi::Response joules_response();
openapi::Response web_api_token_response();

openapi::Operation login_to_web();
openapi::Operation get_joules();

} // namespace developer_api::account
