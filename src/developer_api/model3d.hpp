#pragma once

#include "openapi/document.hpp"

// 3D models (GLB) generated from an image, as asynchronous jobs.
namespace developer_api::model3d {

openapi::Operation generate_from_image();
openapi::Operation get_job();

} // namespace developer_api::model3d
