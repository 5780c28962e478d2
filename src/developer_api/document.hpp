#pragma once

#include "openapi/document.hpp"

namespace developer_api {

// The complete description of the Mervane Developer API.
openapi::Document build_document();

} // namespace developer_api
