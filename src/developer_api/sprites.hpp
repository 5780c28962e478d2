/*
 * Declares the sprite components and operations defined in sprites.cpp: two request schemas, three
 * answer schemas each with a matching response component, and the generate, animate and get_job
 * builders, where get_job polls the jobs the other two start.
 */
#pragma once

#include "openapi/component.hpp"

// Sprite images and their animation, as asynchronous jobs.
namespace developer_api::sprites {

extern const openapi::Component<openapi::Schema> sprite_generate_request_schema;
extern const openapi::Component<openapi::Schema> sprite_generate_job_created_schema;
extern const openapi::Component<openapi::Schema> sprite_animate_request_schema;
extern const openapi::Component<openapi::Schema> sprite_animate_job_accepted_schema;
extern const openapi::Component<openapi::Schema> sprite_job_data_schema;

extern const openapi::Component<openapi::Response> sprite_generate_job_created_response;
extern const openapi::Component<openapi::Response> sprite_animate_job_accepted_response;
extern const openapi::Component<openapi::Response> sprite_job_data_response;

openapi::Operation generate();
openapi::Operation animate();
openapi::Operation get_job();

} // namespace developer_api::sprites
