/*
 * Describes the sprite API: a generate call and an animate call each start an asynchronous job,
 * and a get_job call polls either kind of job by its id. Three bodies, for the created, accepted
 * and job-status answers, are each kept once as a DescribedBody. Each body is turned into both a
 * schema component and a response component, so the two share fields and description. The
 * operations point at the schema components by ref inside their own json_response entries. The
 * response components add full examples built around one shared example id.
 */
#include "developer_api/sprites.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::sprites {
namespace {

// The same id appears in every example, including the animate request, so the created, accepted
// and polled examples read as one job.
constexpr const char* example_id = "a1b2c3d4-e5f6-7890-abcd-ef1234567890";

// Holds only job_id, the one field that job_created requires.
Example job_created_example() { return {{"job_id", example_id}}; }

// Pairs the id with pending, the first of the four statuses that job_status_description lists.
Example job_accepted_example() { return {{"job_id", example_id}, {"status", "pending"}}; }

// Shows a completed job, the only state in which result is described as present. Here result is an
// object with the spritesheet and GIF links named in job_data's result description.
Example completed_job_example() {
    return {
        {"id", example_id},
        {"status", "completed"},
        {"created_at", "2026-02-18T12:00:00Z"},
        {"result",
         {
             {"spritesheet_url", "https://storage.example.com/sprites/a1b2c3d4-e5f6-7890-abcd-ef1234567890/"
                                 "spritesheet.png?token=example-access-token"},
             {"gif_url", "https://storage.example.com/sprites/a1b2c3d4-e5f6-7890-abcd-ef1234567890/animation.gif"
                         "?token=example-access-token"},
         }},
    };
}

// Shared by job_created and job_accepted, so both bodies point clients to the same polling path.
constexpr const char* job_id_description = "Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\"";
// Used by job_accepted and job_data. The four states are named in words only, because the status
// fields are plain strings without an enum.
constexpr const char* job_status_description =
    "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\"";

// The bodies that both a schema and a response component write.
constexpr DescribedBody job_created{"Sprite generation job created response", [] {
    // A generate job answers with the id alone, and its status is learned by polling.
    return object()
        .required("job_id")
        .property("job_id", string().description(job_id_description));
}};

// An animate job answers with both its id and its current status.
constexpr DescribedBody job_accepted{"Sprite animation job accepted response (202)", [] {
    return object()
        .required({"job_id", "status"})
        .property("job_id", string().description(job_id_description))
        .property("status", string().description(job_status_description));
}};

// `progress`, `result` and `error` take whatever the job reports.
constexpr DescribedBody job_data{"Sprite job status and result", [] {
    // Only id, status and created_at are required. started_at and finished_at are nullable, and
    // progress, result and error may be absent altogether.
    return object()
        .required({"id", "status", "created_at"})
        .property("id", string().description("Unique job ID"))
        .property("status", string().description(job_status_description))
        .property("created_at", string().description("ISO 8601 timestamp of when the job was created"))
        .property("started_at",
                  string().nullable().description("ISO 8601 timestamp of when the job started (if started)"))
        .property("finished_at",
                  string().nullable().description("ISO 8601 timestamp of when the job finished (if finished)"))
        .property("progress", any_value().description("Job progress info (may be present while processing)"))
        .property("result", any_value().description(
                                "Job result (only present when status is \"completed\"). Contains output asset URLs "
                                "such as\n`spritesheet_url` (PNG spritesheet) and `gif_url` (animated GIF)."))
        .property("error", any_value().description("Error details (only present when status is \"failed\")"));
}};

} // namespace

// Only prompt is required. width and height are nullable and each bounded to 128 through 1024, so
// the example's 256 by 256 passes, while a width of 64 would fall outside the schema.
const Component<Schema> sprite_generate_request_schema = component<"SpriteGenerateRequest">([] {
    return object()
        .description("Sprite generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Minimal**: `{\"prompt\": \"A pixel art warrior character\"}`\n"
                     "- **Custom size**: `{\"prompt\": \"A pixel art dragon\", \"width\": 256, \"height\": 256}`\n"
                     "- **Named**: `{\"prompt\": \"Wizard sprite\", \"name\": \"wizard\", "
                     "\"description\": \"A robed wizard character\"}`")
        .required("prompt")
        .property("prompt", string().description("The prompt describing the sprite to generate"))
        .property("width", int32_integer()
                               .nullable()
                               .description("Image width in pixels (128–1024, default 512)")
                               .maximum(1024)
                               .minimum(128))
        .property("height", int32_integer()
                                .nullable()
                                .description("Image height in pixels (128–1024, default 512)")
                                .maximum(1024)
                                .minimum(128))
        .property("name", string().nullable().description("Asset name (defaults to a generated name)"))
        .property("description", string().nullable().description("Asset description"))
        .property("project_id", string().nullable().description("Project UUID to associate this sprite with"))
        .example({
            {"prompt", "A pixel art warrior character facing right, game sprite style"},
            {"width", 256},
            {"height", 256},
        });
});

// Only asset_id is required, and it names an existing image asset, such as the one a generate job
// produces. Every other field is nullable, and frames and duration carry no bounds here.
const Component<Schema> sprite_animate_request_schema = component<"SpriteAnimateRequest">([] {
    return object()
        .description("Sprite animation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Basic**: `{\"asset_id\": \"a1b2c3d4-e5f6-7890-abcd-ef1234567890\"}`\n"
                     "- **With motion**: `{\"asset_id\": \"...\", \"motion_prompt\": \"walking cycle\", "
                     "\"frames\": 8, \"loop\": true}`")
        .required("asset_id")
        .property("asset_id", string().description("UUID of the source image asset to animate into a spritesheet"))
        .property("motion_prompt", string().nullable().description(
                                       "Optional motion description to guide the animation (e.g. \"walking cycle\", "
                                       "\"idle breathing\")"))
        .property("frames", int32_integer()
                                .nullable()
                                .description("Number of frames to generate (provider-dependent default)"))
        .property("duration", float_number()
                                  .nullable()
                                  .description("Animation duration in seconds (provider-dependent default)"))
        .property("loop", boolean().nullable().description("Whether the animation should loop"))
        // Its two variants are named in words only: the schema has no enum.
        .property("model", string().nullable().description("Animation model variant: \"standard\" or \"new\""))
        .property("project_id", string().nullable().description("Project UUID to associate this animation with"))
        .example({
            {"asset_id", example_id},
            {"motion_prompt", "walking cycle animation"},
            {"frames", 8},
            {"loop", true},
        });
});

// The schema and response components named SpriteGenerateJobCreated both come from job_created, so
// editing that one body changes both of them.
const Component<Schema> sprite_generate_job_created_schema = component<"SpriteGenerateJobCreated">([] {
    return job_created.schema();
});

const Component<Schema> sprite_animate_job_accepted_schema = component<"SpriteAnimateJobAccepted">([] {
    return job_accepted.schema();
});

const Component<Schema> sprite_job_data_schema = component<"SpriteJobData">([] { return job_data.schema(); });

// The operations wrap the schema in their own description. This response component instead carries
// the body's own description together with the created example.
const Component<Response> sprite_generate_job_created_response = component<"SpriteGenerateJobCreated">([] {
    return job_created.response(job_created_example());
});

const Component<Response> sprite_animate_job_accepted_response = component<"SpriteAnimateJobAccepted">([] {
    return job_accepted.response(job_accepted_example());
});

// The example shows a completed job so that readers see the result links, but the schema still
// allows the other three statuses.
const Component<Response> sprite_job_data_response = component<"SpriteJobData">([] {
    return job_data.response(completed_job_example());
});

// The 200 entry refers to the created schema but gives its own description, so the
// SpriteGenerateJobCreated response component is not used here. job_start_responses adds 401, 402
// and 500.
Operation generate() {
    return Operation{
        .summary = "Generate a sprite image",
        .description = "Enqueues an async image generation job and tags it as a sprite asset.\n"
                       "Returns a `job_id` immediately — poll `GET /v1/sprite/job/{job_id}` until\n"
                       "`status` is `\"completed\"`, then use the returned asset URL to download the sprite image.\n"
                       "To animate the result into a spritesheet, pass the resulting `asset_id` to "
                       "`POST /v1/sprite/animate`.",
        .operation_id = "sprite_generate",
        .request_body = json_request_body(ref(sprite_generate_request_schema)),
        .responses = job_start_responses(
            {{"200", json_response("Job created successfully", ref(sprite_generate_job_created_schema))}}),
    };
}

// The Idempotency-Key header is required, and success answers with 202 rather than 200. The 400
// and 409 entries come from own and are kept by job_start_responses, giving six entries in all.
Operation animate() {
    return Operation{
        .summary = "Animate a sprite",
        .description = "Enqueues an async sprite animation job that converts an existing image asset into\n"
                       "an animated spritesheet and GIF. Returns a `job_id` immediately — poll\n"
                       "`GET /v1/sprite/job/{job_id}` until `status` is `\"completed\"`.\n"
                       "\n"
                       "Requires an `Idempotency-Key` header (any unique string, e.g. a UUID).\n"
                       "Costs 100 joules per job.",
        .operation_id = "sprite_animate",
        .parameters = std::vector<Parameter>{header_parameter(
            "Idempotency-Key", "Unique key to prevent duplicate jobs (e.g. a UUID)", Presence::Required, string())},
        .request_body = json_request_body(ref(sprite_animate_request_schema)),
        .responses = job_start_responses({
            {"202", json_response("Job enqueued or idempotent existing job returned",
                                  ref(sprite_animate_job_accepted_schema))},
            {"400", response("Invalid request or missing Idempotency-Key")},
            {"409", response("Conflict — different job already exists for this idempotency key")},
        }),
    };
}

// One poll call serves both kinds of job, and its 200 entry points at the SpriteJobData schema.
// job_status_responses adds 401, 404 and 500.
Operation get_job() {
    return Operation{
        .summary = "Get sprite job status",
        .description = "Returns the current status of a sprite generation or animation job.\n"
                       "When `status` is `\"completed\"`, the response includes asset URLs for the spritesheet and "
                       "GIF.",
        .operation_id = "sprite_get_job",
        .parameters = std::vector<Parameter>{path_parameter(
            "job_id", "The job ID returned by POST /v1/sprite/generate or POST /v1/sprite/animate", string())},
        .responses = job_status_responses(json_response("Job status retrieved", ref(sprite_job_data_schema))),
    };
}

} // namespace developer_api::sprites
