#pragma once

#include "openapi/component.hpp"

// Upload of a game's plain-text log file for debugging.
namespace developer_api::debug_upload {

extern const openapi::Component<openapi::Schema> ingest_upload_response_schema;

openapi::Operation ingest();

} // namespace developer_api::debug_upload
