#pragma once

#include "openapi/component.hpp"

// The player's account as a game sees it: web API credentials and the joule
// balance.
namespace developer_api::account {

extern const openapi::Component<openapi::Schema> joules_schema;

extern const openapi::Component<openapi::Response> joules_response;
extern const openapi::Component<openapi::Response> web_api_token_response;

openapi::Operation login_to_web();
openapi::Operation get_joules();

} // namespace developer_api::account
