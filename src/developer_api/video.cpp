/*
 * Builds the OpenAPI description of asynchronous video generation: two operations that start a
 * job, one from a text prompt and one from a source image, and a status operation polled by job
 * ID. The two request schemas share their generation settings through with_generation_settings and
 * their pricing text through model_and_pricing_paragraphs. Each of the three response bodies is
 * defined once as a DescribedBody and then published both as a schema component and as a response
 * component with an example. Each operation refers to its request schema through ref and embeds
 * the build() result of its response component.
 */
#include "developer_api/video.hpp"

#include <string>

#include "developer_api/example_images.hpp"
#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::video {
namespace {

// The same job ID is the job_id of the created example and the id of the status example, so the
// two samples read as one job.
constexpr const char* sample_job_id = "a1b2c3d4-e5f6-7890-abcd-ef1234567890";

// Both start operations describe the model choice, the prices and the defaults alike.
constexpr const char* model_and_pricing_paragraphs =
    "The video model is the one the player picked in the Mervane App (Wan 3.0 by\n"
    "default, or Wan 3.0 Prime), or the model of the AI profile in the URL. The\n"
    "price is per generated second:\n\n"
    "| Model | 480p | 720p | 1080p |\n"
    "|---|---|---|---|\n"
    "| Wan 3.0 | 30 J/s | 60 J/s | 120 J/s |\n"
    "| Wan 3.0 Prime | 40.8 J/s | 84 J/s | 168 J/s |\n\n"
    "Omitted parameters default to 5 seconds at 720p without audio (300 joules\n"
    "with Wan 3.0). The response's `cost_joules` is the amount charged.";

// The settings both request kinds share, with the same texts.
Schema with_generation_settings(Schema request) {
    // The request is taken by value and returned with six more nullable properties appended, so a
    // caller passes its own object() chain in and chains .example() onto the result. aspect_ratio
    // stays out of this list because the two requests state different defaults for it. Worked
    // price from the shared text: the defaults of 5 seconds at 720p cost 5 times 60 J/s, which
    // gives the 300 joules quoted; 10 seconds at 1080p on the same model cost 10 times 120, which
    // is 1200.
    return std::move(request)
        .property("resolution",
                  string().nullable().description(
                      "Output resolution: \"480p\", \"720p\" or \"1080p\". Defaults to \"720p\"."))
        .property("duration", int32_integer().nullable().description(
                                  "Video length in seconds, 2-30. Defaults to 5. The price scales with it."))
        .property("audio", boolean().nullable().description(
                               "Generate a synchronized soundtrack. Defaults to false. Does not change the price."))
        .property("thinking", boolean().nullable().description(
                                  "Let the model reason about the scene before generating. Defaults to false.\n"
                                  "Does not change the price."))
        .property("prompt_expansion",
                  boolean().nullable().description(
                      "Let the model rewrite the prompt. Defaults to true; disabling it saves 20-60\n"
                      "seconds but usually lowers quality."))
        .property("seed", int32_integer().nullable().description(
                              "Seed for reproducible output, 0-2147483647. Random when omitted."));
}

// The answer of both start operations; only the description tells them apart.
Schema job_created() {
    // Only job_id is required and cost_joules is nullable, which lets job_created_example leave it
    // out. Both start bodies use this one builder, so a field added here appears in both
    // responses.
    return object()
        .required("job_id")
        .property("job_id", string().description("Job ID — poll GET /v1/video/job/{job_id} until status is "
                                                 "\"completed\""))
        .property("cost_joules", double_number().nullable().description(
                                     "Joules charged for this video (model, resolution and duration)"));
}

// The bodies that both a schema and a response component write.
constexpr DescribedBody video_generate_data{"Text-to-video job created response", job_created};
// Uses the same builder as video_generate_data; only the description string differs, and the two
// remain separate components with their own names.
constexpr DescribedBody video_generate_from_image_data{"Image-to-video job created response", job_created};

// The status body requires only id, status and created_at. Every other field is nullable because
// it depends on the job's state: video_url is described as present only once status is completed,
// and error_message only when the job failed.
constexpr DescribedBody video_job_data{"Video generation job status and result", [] {
    return object()
        .required({"id", "status", "created_at"})
        .property("id", string().description("Unique job ID"))
        .property("status", string().description(
                                "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\""))
        .property("prompt", string().nullable().description("The prompt used for generation"))
        .property("aspect_ratio", string().nullable().description("Video aspect ratio used for generation"))
        .property("video_url", string().nullable().description(
                                   "Signed URL to download the video (only present when status is \"completed\")"))
        .property("error_message", string().nullable().description(
                                       "Error details (only present when status is \"failed\")"))
        .property("created_at", string().description("ISO 8601 timestamp of when the job was created"))
        .property("provider", string().nullable().description("Video model ID, e.g. \"fal-wan-3.0\" (absent for "
                                                              "jobs created before September 2026)"))
        .property("model_name", string().nullable().description("Video model name, e.g. \"Wan 3.0\""))
        .property("resolution", string().nullable().description("Output resolution"))
        .property("duration", int32_integer().nullable().description("Video length in seconds"))
        .property("audio", boolean().nullable().description("Whether a soundtrack was generated"))
        .property("thinking", boolean().nullable().description("Whether enhanced reasoning was enabled"))
        .property("seed", int32_integer().nullable().description(
                              "The seed used (once completed) or requested"))
        .property("cost_joules",
                  double_number().nullable().description("Joules charged for this video"));
}};

// Carries job_id alone; the nullable cost_joules is left out of the sample.
Example job_created_example() { return {{"job_id", sample_job_id}}; }

// The sample is a completed job, so it includes video_url and leaves out error_message, matching
// the descriptions of those fields; optional settings such as resolution and cost_joules are
// omitted.
Example job_example() {
    return {
        {"id", sample_job_id},
        {"status", "completed"},
        {"prompt", "The cat slowly blinks and flicks its tail"},
        {"aspect_ratio", "16:9"},
        {"video_url", "https://storage.example.com/videos/a1b2c3d4-e5f6-7890-abcd-ef1234567890.mp4?token=sample-token"},
        {"created_at", "2026-02-18T12:00:00Z"},
    };
}

} // namespace

// prompt is the only required field. The example is attached after with_generation_settings
// returns, so it can mix this schema's own fields with the shared ones, such as aspect_ratio with
// resolution and duration.
const Component<Schema> video_generate_request_schema = component<"VideoGenerateRequest">([] {
    return with_generation_settings(
               object()
                   .description("Text-to-video generation request\n\n# Examples\n- **Generate video**: "
                                "`{\"prompt\": \"A spaceship flying through a nebula\", \"aspect_ratio\": \"16:9\", "
                                "\"resolution\": \"720p\", \"duration\": 5}`")
                   .required("prompt")
                   .property("prompt", string().description(
                                           "Text prompt describing the video to generate. Maximum 1024 tokens."))
                   .property("aspect_ratio",
                             string().nullable().description(
                                 "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\n"
                                 "Defaults to \"1:1\"; \"adaptive\" lets the model choose.")))
        .example({
            {"prompt", "A spaceship flying through a nebula"},
            {"aspect_ratio", "16:9"},
            {"resolution", "720p"},
            {"duration", 5},
            {"audio", false},
        });
});

// prompt and image are required and end_image is optional. Here aspect_ratio defaults to adaptive
// rather than 1:1, and the example's image is one_pixel_png from example_images.hpp.
const Component<Schema> video_generate_from_image_request_schema = component<"VideoGenerateFromImageRequest">([] {
    return with_generation_settings(
               object()
                   .description("Image-to-video generation request\n\n# Examples\n- **Animate image**: "
                                "`{\"prompt\": \"The cat slowly blinks and flicks its tail\", \"image\": "
                                "\"<base64>\", \"resolution\": \"720p\", \"duration\": 5}`")
                   .required({"prompt", "image"})
                   .property("prompt", string().description("Text prompt describing how to animate the image. "
                                                            "Maximum 1024 tokens."))
                   .property("image", string().description("Base64 encoded source image (without data URI prefix)"))
                   .property("end_image",
                             string().nullable().description(
                                 "Optional base64 encoded last frame; the video moves from `image` to it."))
                   .property("aspect_ratio",
                             string().nullable().description(
                                 "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\n"
                                 "Defaults to \"adaptive\", which follows the input image.")))
        .example({
            {"prompt", "The cat slowly blinks and flicks its tail"},
            {"image", one_pixel_png},
            {"resolution", "720p"},
            {"duration", 5},
            {"audio", false},
        });
});

// The schema and response components both use the name VideoGenerateData; in OpenAPI, schemas and
// responses are separate maps under components, so one name can appear once in each.
const Component<Schema> video_generate_data_schema = component<"VideoGenerateData">([] {
    return video_generate_data.schema();
});

const Component<Schema> video_generate_from_image_data_schema = component<"VideoGenerateFromImageData">([] {
    return video_generate_from_image_data.schema();
});

// Both this schema and video_job_data_response read their fields from video_job_data.
const Component<Schema> video_job_data_schema = component<"VideoJobData">([] { return video_job_data.schema(); });

// Wraps the body with job_created_example; the image variant below passes the same example.
const Component<Response> video_generate_data_response = component<"VideoGenerateData">([] {
    return video_generate_data.response(job_created_example());
});

const Component<Response> video_generate_from_image_data_response = component<"VideoGenerateFromImageData">([] {
    return video_generate_from_image_data.response(job_created_example());
});

// Pairs the status body with the completed-job example.
const Component<Response> video_job_data_response = component<"VideoJobData">([] {
    return video_job_data.response(job_example());
});

// The std::string around the first literal is needed because two const char pointers cannot be
// added; the shared pricing text follows after a blank line. json_request_body marks the body
// required, and native_responses receives the built success response together with the codes 400
// and 403.
Operation generate() {
    return Operation{
        .summary = "Generate a video from a text prompt",
        .description = std::string("Creates an async text-to-video generation job.\n"
                                   "Returns a `job_id` immediately — poll `GET /v1/video/job/{job_id}` until\n"
                                   "`status` is `\"completed\"`, then use `video_url` to download the mp4.\n\n") +
                       model_and_pricing_paragraphs,
        .operation_id = "video_generate",
        .request_body = json_request_body(ref(video_generate_request_schema)),
        .responses = native_responses(video_generate_data_response.build(), {"400", "403"}),
    };
}

// Same shape as generate, but with the image request schema, the image-to-video response component
// and the same 400 and 403 codes; its description adds the end_image note before the shared
// pricing text.
Operation generate_from_image() {
    return Operation{
        .summary = "Generate a video from an image and text prompt",
        .description = std::string("Creates an async image-to-video generation job; `end_image` optionally sets\n"
                                   "the last frame. Returns a `job_id` immediately — poll\n"
                                   "`GET /v1/video/job/{job_id}` until `status` is `\"completed\"`, then use\n"
                                   "`video_url` to download the mp4.\n\n") +
                       model_and_pricing_paragraphs,
        .operation_id = "video_generate_from_image",
        .request_body = json_request_body(ref(video_generate_from_image_request_schema)),
        .responses = native_responses(video_generate_from_image_data_response.build(), {"400", "403"}),
    };
}

// Has no request body; job_id is a path parameter, which path_parameter always marks required, and
// 404 is the only error code passed besides the job response.
Operation get_job() {
    return Operation{
        .summary = "Get video generation job status",
        .description = "Returns the current status of a video generation job, with the model,\n"
                       "parameters and price it was generated with.\n"
                       "When `status` is `\"completed\"`, the response includes `video_url` with a signed "
                       "download URL.",
        .operation_id = "video_get_job",
        .parameters = std::vector<Parameter>{path_parameter("job_id",
                                                            "The video generation job ID returned by POST "
                                                            "/v1/video/generate or /v1/video/generate_from_image",
                                                            string())},
        .responses = native_responses(video_job_data_response.build(), {"404"}),
    };
}

} // namespace developer_api::video
