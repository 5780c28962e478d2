#pragma once

#include "openapi/component.hpp"

// Image generation from a prompt and image editing from source images; both
// answer with base64 text inside JSON.
namespace developer_api::images {

extern const openapi::Component<openapi::Schema> image_generate_request_schema;
extern const openapi::Component<openapi::Schema> image_generate_data_schema;
extern const openapi::Component<openapi::Schema> image_edit_request_schema;
extern const openapi::Component<openapi::Schema> image_edit_data_schema;

extern const openapi::Component<openapi::Response> image_generate_data_response;
extern const openapi::Component<openapi::Response> image_edit_data_response;

openapi::Operation generate();
openapi::Operation edit();

} // namespace developer_api::images
