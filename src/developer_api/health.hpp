#pragma once

#include "openapi/document.hpp"

namespace developer_api {

openapi::Response health_response();
openapi::Operation health();

} // namespace developer_api
