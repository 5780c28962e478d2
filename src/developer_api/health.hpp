#pragma once

#include "openapi/component.hpp"

// The check a game calls to see that the App is up, and to be counted as
// playing.
namespace developer_api::health {

extern const openapi::Component<openapi::Response> health_response;
openapi::Operation health();

} // namespace developer_api::health
