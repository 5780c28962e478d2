#pragma once

#include "openapi/document.hpp"

// Videos generated from a prompt or an image, as asynchronous jobs.
namespace developer_api::video {

openapi::Schema video_generate_request_schema();
openapi::Schema video_generate_from_image_request_schema();
openapi::Schema video_generate_data_schema();
openapi::Schema video_generate_from_image_data_schema();
openapi::Schema video_job_data_schema();

openapi::Response video_generate_data_response();
openapi::Response video_generate_from_image_data_response();
openapi::Response video_job_data_response();

openapi::Operation generate();
openapi::Operation generate_from_image();
openapi::Operation get_job();

} // namespace developer_api::video
