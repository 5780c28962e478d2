/*
 * Describes the image generation and image edit endpoints as OpenAPI components. The request
 * schemas bound the sizes and list the options. Each success body is written once as a
 * DescribedBody and turned into a schema component with a one-pixel example and a response
 * component without one. generate() and edit() each join a request schema to its response and to
 * the error codes they pass to native_responses.
 */
#include "developer_api/images.hpp"

#include <string>

#include "developer_api/example_images.hpp"
#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::images {
namespace {

// Prepends the data-URL prefix to the shared one-pixel image, giving the prefixed form the edit
// request accepts. The response examples use the bare base64, matching their "without data URI
// prefix" wording.
std::string one_pixel_png_data_url() { return std::string("data:image/png;base64,") + one_pixel_png; }

// The success bodies. The response components and the operations' 200 entries
// carry no example; the schema components do.
constexpr DescribedBody image_generate_data{"Image generation success response", [] {
    // image is the only field and it is required. It holds bare base64, so a client decodes it
    // without stripping a prefix.
    return object().required("image").property(
        "image", string().description("Base64 encoded PNG image (without data URI prefix). Decode with base64 and "
                                      "save as .png file."));
}};

// mimetype is required beside image because an edit may come back as a different format, such as
// JPEG, and the client needs it to choose the extension.
constexpr DescribedBody image_edit_data{"Image edit success response", [] {
    return object()
        .required({"image", "mimetype"})
        .property("image", string().description("Base64 encoded edited image (without data URI prefix). Decode "
                                                "with base64 and save with the appropriate extension."))
        .property("mimetype",
                  string().description("Mimetype of the edited image (e.g., \"image/png\", \"image/jpeg\")"));
}};

} // namespace

const Component<Schema> image_generate_request_schema = component<"ImageGenerateRequest">([] {
    // Only prompt is required. width and height are nullable and bounded 128..1024, so a width of
    // 2048 fails the schema, and the text names 512 as the default.
    return object()
        .description("Image generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Landscape**: `{\"prompt\": \"A serene Japanese garden with cherry blossoms\", \"width\": "
                     "1024, \"height\": 512}`\n"
                     "- **Portrait**: `{\"prompt\": \"Fantasy character portrait: elven mage\", \"width\": 512, "
                     "\"height\": 768}`\n"
                     "- **Minimal**: `{\"prompt\": \"A cute cartoon cat\"}` (uses default 512x512)")
        .required("prompt")
        .property("prompt", string().description("The prompt that is used to generate the image"))
        .property("width", int32_integer()
                               .nullable()
                               .description("Image width (128-1024, default 512)")
                               .maximum(1024)
                               .minimum(128))
        .property("height", int32_integer()
                                .nullable()
                                .description("Image height (128-1024, default 512)")
                                .maximum(1024)
                                .minimum(128))
        .example({
            {"prompt", "A serene Japanese garden with cherry blossoms, koi pond, and wooden bridge at sunset"},
            {"width", 512},
            {"height", 512},
        });
});

const Component<Schema> image_generate_data_schema = component<"ImageGenerateData">([] {
    // The example is the bare one-pixel PNG, the same form the image field documents.
    return image_generate_data.schema().example({{"image", one_pixel_png}});
});

const Component<Schema> image_edit_request_schema = component<"ImageEditRequest">([] {
    // Only prompt is required: neither image nor images is, and only the text says to send one of
    // them. The size bounds reach 4096, four times the generation limit. aspect_ratio is a free
    // string whose allowed values appear only in its description.
    return object()
        .description("Image edit request.\n"
                     "\n"
                     "Provide source images via either `image` (single) or `images` (array). Sending\n"
                     "multiple images requires a model that supports it (e.g. Nano Banana, Seedream V4,\n"
                     "Flux Kontext) — those combine/use all images as context; single-image models use\n"
                     "only the first.\n"
                     "\n"
                     "# Examples\n"
                     "- **Single edit**: `{\"prompt\": \"Add a rainbow to the sky\", \"image\": \"<base64>\"}`\n"
                     "- **Style transfer**: `{\"prompt\": \"Transform to watercolor painting style\", \"image\": "
                     "\"<base64>\"}`\n"
                     "- **Combine images**: `{\"prompt\": \"Blend these images together\", \"images\": "
                     "[\"<base64>\", \"<base64>\"]}`")
        .required("prompt")
        .property("prompt", string().description(
                                "The prompt that describes the desired edits or how to combine the image(s)"))
        .property("image", string().nullable().description(
                               "Single base64 encoded image data (with or without data URL prefix like "
                               "\"data:image/png;base64,\"). Use for single-image edits."))
        .property("images", array(string())
                                .nullable()
                                .description("Array of base64 encoded image data (with or without data URL "
                                             "prefix). Use to send multiple images; only models that support "
                                             "multiple images (Nano Banana, Seedream V4, Flux Kontext) use more "
                                             "than the first."))
        .property("width", int32_integer()
                               .nullable()
                               .description("Optional output image width. Honored exactly by custom-size models "
                                            "(Seedream V4); aspect-ratio-only models (Nano Banana, Flux Kontext) "
                                            "snap width/height to the nearest supported aspect ratio. Ignored if "
                                            "`aspect_ratio` is provided.")
                               .maximum(4096)
                               .minimum(128))
        .property("height", int32_integer()
                                .nullable()
                                .description("Optional output image height. See `width` for per-model behavior. "
                                             "Ignored if `aspect_ratio` is provided.")
                                .maximum(4096)
                                .minimum(128))
        .property("aspect_ratio",
                  string()
                      .nullable()
                      .description("Optional output aspect ratio in \"W:H\" form. Supported values: \"21:9\", "
                                   "\"16:9\", \"3:2\", \"4:3\", \"5:4\", \"1:1\", \"4:5\", \"3:4\", \"2:3\", "
                                   "\"9:16\", \"9:21\". Takes precedence over width/height. Aspect-ratio models "
                                   "(Nano Banana, Flux Kontext) snap to the nearest supported ratio; custom-size "
                                   "models (Seedream V4) derive dimensions from it.")
                      .example("16:9"))
        .example({
            {"prompt", "Combine these two characters into a single scene"},
            {"images", {one_pixel_png_data_url(), one_pixel_png_data_url()}},
            {"width", 1024},
            {"height", 1024},
        });
});

const Component<Schema> image_edit_data_schema = component<"ImageEditData">([] {
    // The example mimetype matches the PNG it carries.
    return image_edit_data.schema().example({{"image", one_pixel_png}, {"mimetype", "image/png"}});
});

// Response components reuse the schema names and are built from the same bodies, without the
// examples.
const Component<Response> image_generate_data_response = component<"ImageGenerateData">([] {
    return image_generate_data.response();
});

const Component<Response> image_edit_data_response = component<"ImageEditData">([] {
    return image_edit_data.response();
});

// Passes only 403 as an extra request-error code.
Operation generate() {
    return Operation{
        .summary = "Generate an image from a text prompt",
        .description = "Generate an image using AI from a text prompt. The image is returned as a base64-encoded "
                       "PNG.\nCosts 3 joules per generation.",
        .operation_id = "image_generate",
        .request_body = json_request_body(ref(image_generate_request_schema)),
        .responses = native_responses(image_generate_data_response.build(), {"403"}),
    };
}

// Lists 400 and 422 as request errors and, unlike generate, no 403.
Operation edit() {
    return Operation{
        .summary = "Edit an image using AI",
        .description = "Create an image from one or more source images based on a text prompt.\n"
                       "When multiple images are provided, they can be combined or used together as context.\n"
                       "Costs 10 joules per edit.",
        .operation_id = "image_edit",
        .request_body = json_request_body(ref(image_edit_request_schema)),
        .responses = native_responses(image_edit_data_response.build(), {"400", "422"}),
    };
}

} // namespace developer_api::images
