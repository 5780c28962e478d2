#pragma once

#include "openapi/document.hpp"

// Sprite images and their animation, as asynchronous jobs.
namespace developer_api::sprites {

openapi::Schema sprite_generate_request_schema();
openapi::Schema sprite_generate_job_created_schema();
openapi::Schema sprite_animate_request_schema();
openapi::Schema sprite_animate_job_accepted_schema();
openapi::Schema sprite_job_data_schema();

openapi::Response sprite_generate_job_created_response();
openapi::Response sprite_animate_job_accepted_response();
openapi::Response sprite_job_data_response();

openapi::Operation generate();
openapi::Operation animate();
openapi::Operation get_job();

} // namespace developer_api::sprites
