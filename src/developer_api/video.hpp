/*
 * Declares the video schema and response components and the three operation builders defined in
 * video.cpp: starting a job from a text prompt, starting one from an image, and polling a job by
 * its ID.
 */
#pragma once

#include "openapi/component.hpp"

// Videos generated from a prompt or an image, as asynchronous jobs.
namespace developer_api::video {

extern const openapi::Component<openapi::Schema> video_generate_request_schema;
extern const openapi::Component<openapi::Schema> video_generate_from_image_request_schema;
extern const openapi::Component<openapi::Schema> video_generate_data_schema;
extern const openapi::Component<openapi::Schema> video_generate_from_image_data_schema;
extern const openapi::Component<openapi::Schema> video_job_data_schema;

extern const openapi::Component<openapi::Response> video_generate_data_response;
extern const openapi::Component<openapi::Response> video_generate_from_image_data_response;
extern const openapi::Component<openapi::Response> video_job_data_response;

openapi::Operation generate();
openapi::Operation generate_from_image();
openapi::Operation get_job();

} // namespace developer_api::video
