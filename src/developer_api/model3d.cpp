/*
 * Builds the two OpenAPI operations for image-to-3D jobs: one starts a job and the other polls it
 * by the job_id that the start call returns, and both take their error entries from the shared job
 * helpers.
 */
#include "developer_api/model3d.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::model3d {

// The request body is typed only as a plain string schema, so clients learn the image and provider
// fields from the text alone. job_start_responses adds 401, 402 and 500 to the one 200 entry.
Operation generate_from_image() {
    return Operation{
        .summary = "Generate a 3D model from an image",
        .description = "Creates an async image-to-3D model generation job.\n"
                       "Returns a `job_id` immediately — poll `GET /v1/model3d/job/{job_id}` until\n"
                       "`status` is `\"completed\"`, then use `glb_url` to download the GLB file.",
        .operation_id = "model3d_generate_from_image",
        // The body's fields are named in the description only.
        .request_body = json_request_body("JSON with base64-encoded image and optional provider", string()),
        // No response of this area has a body.
        .responses = job_start_responses({{"200", response("Job created successfully")}}),
    };
}

// The job_id path parameter ties this call to the start call, and the status helper adds 404 for
// an id it does not know.
Operation get_job() {
    return Operation{
        .summary = "Get 3D model generation job status",
        .description = "Returns the current status of a 3D model generation job.\n"
                       "When `status` is `\"completed\"`, the response includes `glb_url` with a signed download URL.",
        .operation_id = "model3d_get_job",
        .parameters = std::vector<Parameter>{path_parameter(
            "job_id", "The 3D model generation job ID returned by POST /v1/model3d/generate_from_image", string())},
        .responses = job_status_responses(response("Job status retrieved")),
    };
}

} // namespace developer_api::model3d
