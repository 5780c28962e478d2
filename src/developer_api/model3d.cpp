#include "developer_api/model3d.hpp"

#include <string>

using namespace openapi;

namespace developer_api {
namespace {

// Every response of this area is a description without a body.
Response described(std::string description) { return Response{.description = std::move(description)}; }

} // namespace

Operation model3d_generate_from_image() {
    return Operation{
        .summary = "Generate a 3D model from an image",
        .description = "Creates an async image-to-3D model generation job.\n"
                       "Returns a `job_id` immediately — poll `GET /v1/model3d/job/{job_id}` until\n"
                       "`status` is `\"completed\"`, then use `glb_url` to download the GLB file.",
        .operation_id = "model3d_generate_from_image",
        // The body's fields are named in the description only.
        .request_body = RequestBody{
            .description = "JSON with base64-encoded image and optional provider",
            .content = {{"application/json", MediaType{.schema = string()}}},
            .required = true,
        },
        .responses = {
            {"200", described("Job created successfully")},
            {"401", described("Unauthenticated")},
            {"402", described("Insufficient credits")},
            {"500", described("Internal server error")},
        },
    };
}

Operation model3d_get_job() {
    return Operation{
        .summary = "Get 3D model generation job status",
        .description = "Returns the current status of a 3D model generation job.\n"
                       "When `status` is `\"completed\"`, the response includes `glb_url` with a signed download URL.",
        .operation_id = "model3d_get_job",
        .parameters = std::vector<Parameter>{Parameter{
            .name = "job_id",
            .in = ParameterLocation::Path,
            .description = "The 3D model generation job ID returned by POST /v1/model3d/generate_from_image",
            .required = true,
            .schema = string(),
        }},
        .responses = {
            {"200", described("Job status retrieved")},
            {"401", described("Unauthenticated")},
            {"404", described("Job not found")},
            {"500", described("Internal server error")},
        },
    };
}

} // namespace developer_api
