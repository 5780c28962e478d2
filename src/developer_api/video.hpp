#pragma once

#include "openapi/document.hpp"

namespace developer_api {

openapi::Schema video_generate_request_schema();
openapi::Schema video_generate_from_image_request_schema();
openapi::Schema video_generate_data_schema();
openapi::Schema video_generate_from_image_data_schema();
openapi::Schema video_job_data_schema();

openapi::Response video_generate_data_response();
openapi::Response video_generate_from_image_data_response();
openapi::Response video_job_data_response();

openapi::Operation video_generate();
openapi::Operation video_generate_from_image();
openapi::Operation video_get_job();

} // namespace developer_api
