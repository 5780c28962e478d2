#pragma once

#include "openapi/document.hpp"

// 3D models (GLB) generated from an image, as asynchronous jobs.
namespace developer_api {

openapi::Operation model3d_generate_from_image();
openapi::Operation model3d_get_job();

} // namespace developer_api
