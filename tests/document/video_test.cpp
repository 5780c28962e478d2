/*
 * Checks the video part of the finished document: the two job-start operations and the job lookup,
 * the byte sizes and line breaks of their descriptions, and the required and property lists of the
 * request and data schemas. It also checks each property's exact type and format, the settings the
 * image request shares with the text request, and the media-level examples of the data responses.
 * Many checks compare compacted JSON or exact byte counts, so reordering keys or rewording a text
 * breaks them. The tests share only the request_error literal and run in any order.
 */
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace video_test {
namespace {

using test::compact;

using test::keys;

using test::line_breaks;

// Compacted form that every 400, 403 and 404 response must match: an object requiring a string
// message.
const char* const request_error =
    R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["message"],"properties":{"message":{"type":"string","description":"Error message"}}}}}})";

TEST(Video, Operations) {
    struct Case {
        const char* path;
        const char* method;
        const char* operation_id;
        std::vector<std::string> statuses;
        const char* success_component;
        // The first character is tested, so an empty string marks an operation without a body.
        const char* request_schema;  // empty: no request body
    };
    const Case cases[] = {
        {"/video/generate", "post", "video_generate", {"200", "400", "401", "402", "403", "429", "500"},
         "VideoGenerateData", "VideoGenerateRequest"},
        {"/video/generate_from_image", "post", "video_generate_from_image",
         {"200", "400", "401", "402", "403", "429", "500"}, "VideoGenerateFromImageData",
         "VideoGenerateFromImageRequest"},
        {"/video/job/{job_id}", "get", "video_get_job", {"200", "401", "402", "404", "429", "500"}, "VideoJobData",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation_id);
        const auto& operation = test::operation(c.path, c.method);
        EXPECT_EQ(compact(operation["tags"]), R"(["Video"])");
        EXPECT_EQ(operation["operationId"], c.operation_id);
        // The status lists are written in sorted order, and keys() must return exactly these. An
        // added or dropped status fails here.
        EXPECT_EQ(keys(operation["responses"]), c.statuses);
        // The 200 entry must equal the whole response component, so it is inlined rather than
        // referenced.
        EXPECT_EQ(compact(operation["responses"]["200"]), compact(test::response_component(c.success_component)));
        // Only statuses the operation has are checked. The job lookup has 404 but not 400 or 403,
        // and both start operations have 400 and 403 but not 404.
        for (const char* status : {"400", "403", "404"}) {
            if (operation["responses"].contains(status)) {
                EXPECT_EQ(compact(operation["responses"][status]), request_error);
            }
        }
        if (*c.request_schema) {
            // Operations with a body take no parameters. The lookup's path parameter is checked in
            // JobIdParameter.
            EXPECT_FALSE(operation.contains("parameters"));
            EXPECT_EQ(compact(operation["requestBody"]),
                      std::string(R"({"content":{"application/json":{"schema":{"$ref":"#/components/schemas/)") +
                          c.request_schema + R"("}}},"required":true})");
        } else {
            EXPECT_FALSE(operation.contains("requestBody"));
        }
    }
}

TEST(Video, JobIdParameter) {
    EXPECT_EQ(compact(test::operation("/video/job/{job_id}", "get")["parameters"]),
              R"([{"name":"job_id","in":"path","description":"The video generation job ID returned by POST /v1/video/generate or /v1/video/generate_from_image","required":true,"schema":{"type":"string"}}])");
}

TEST(Video, OperationDescriptions) {
    struct Case {
        const char* path;
        const char* method;
        std::size_t bytes;
        long line_breaks;
    };
    const Case cases[] = {
        {"/video/generate", "post", 654, 14},
        {"/video/generate_from_image", "post", 699, 15},
        {"/video/job/{job_id}", "get", 207, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string text = test::operation(c.path, c.method)["description"];
        // Byte sizes, not character counts: a multi-byte character in the text changes the
        // expected number.
        EXPECT_EQ(text.size(), c.bytes);
        EXPECT_EQ(line_breaks(text), c.line_breaks);
    }
    // Both start operations share everything after their first paragraph.
    const std::string text = test::operation("/video/generate", "post")["description"];
    const std::string image = test::operation("/video/generate_from_image", "post")["description"];
    // shared begins at the first blank line, blank line included. 654 - 190 = 464, so the text
    // operation's first paragraph is 190 bytes.
    const std::string shared = text.substr(text.find("\n\n"));
    EXPECT_EQ(shared.size(), 654u - 190u);
    // The image description must end with the same 464 bytes. With 699 bytes in all, its own first
    // paragraph is 235 bytes.
    EXPECT_EQ(image.substr(image.find("\n\n")), shared);
}

TEST(Video, RequiredAndPropertyOrder) {
    struct Case {
        const char* component;
        std::vector<std::string> required;
        std::vector<std::string> properties;
    };
    const Case cases[] = {
        {"VideoGenerateRequest",
         {"prompt"},
         {"aspect_ratio", "audio", "duration", "prompt", "prompt_expansion", "resolution", "seed", "thinking"}},
        {"VideoGenerateFromImageRequest",
         {"prompt", "image"},
         {"aspect_ratio", "audio", "duration", "end_image", "image", "prompt", "prompt_expansion", "resolution",
          "seed", "thinking"}},
        {"VideoGenerateData", {"job_id"}, {"cost_joules", "job_id"}},
        {"VideoGenerateFromImageData", {"job_id"}, {"cost_joules", "job_id"}},
        {"VideoJobData",
         {"id", "status", "created_at"},
         {"aspect_ratio", "audio", "cost_joules", "created_at", "duration", "error_message", "id", "model_name",
          "prompt", "provider", "resolution", "seed", "status", "thinking", "video_url"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const auto& schema = test::schema_component(c.component);
        EXPECT_EQ(schema["type"], "object");
        // required keeps declaration order (prompt before image), while the property keys are
        // expected sorted.
        EXPECT_EQ(schema["required"].get<std::vector<std::string>>(), c.required);
        EXPECT_EQ(keys(schema["properties"]), c.properties);
    }
}

// Optional fields are type lists ending in null, never one-ofs; the formats
// sit only where they belong (`created_at` has none).
TEST(Video, PropertyTypesAndFormats) {
    struct Case {
        const char* component;
        const char* property;
        const char* type_and_format;
    };
    const Case cases[] = {
        {"VideoGenerateRequest", "prompt", R"({"type":"string"})"},
        {"VideoGenerateRequest", "aspect_ratio", R"({"type":["string","null"]})"},
        {"VideoGenerateRequest", "resolution", R"({"type":["string","null"]})"},
        {"VideoGenerateRequest", "duration", R"({"type":["integer","null"],"format":"int32"})"},
        {"VideoGenerateRequest", "audio", R"({"type":["boolean","null"]})"},
        {"VideoGenerateRequest", "thinking", R"({"type":["boolean","null"]})"},
        {"VideoGenerateRequest", "prompt_expansion", R"({"type":["boolean","null"]})"},
        {"VideoGenerateRequest", "seed", R"({"type":["integer","null"],"format":"int32"})"},
        {"VideoGenerateFromImageRequest", "image", R"({"type":"string"})"},
        {"VideoGenerateFromImageRequest", "end_image", R"({"type":["string","null"]})"},
        {"VideoGenerateData", "job_id", R"({"type":"string"})"},
        {"VideoGenerateData", "cost_joules", R"({"type":["number","null"],"format":"double"})"},
        {"VideoJobData", "id", R"({"type":"string"})"},
        {"VideoJobData", "status", R"({"type":"string"})"},
        {"VideoJobData", "created_at", R"({"type":"string"})"},
        {"VideoJobData", "video_url", R"({"type":["string","null"]})"},
        {"VideoJobData", "error_message", R"({"type":["string","null"]})"},
        {"VideoJobData", "provider", R"({"type":["string","null"]})"},
        {"VideoJobData", "model_name", R"({"type":["string","null"]})"},
        {"VideoJobData", "duration", R"({"type":["integer","null"],"format":"int32"})"},
        {"VideoJobData", "seed", R"({"type":["integer","null"],"format":"int32"})"},
        {"VideoJobData", "audio", R"({"type":["boolean","null"]})"},
        {"VideoJobData", "cost_joules", R"({"type":["number","null"],"format":"double"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.property);
        // A copy, so erasing the description below leaves the document untouched for later tests.
        test::Tree property = test::schema_component(c.component)["properties"][c.property];
        // Every property carries a description and nothing else besides type and format.
        EXPECT_TRUE(property["description"].is_string());
        property.erase("description");
        // What remains is compared whole, so any enum, example or bound on these properties fails
        // the test.
        EXPECT_EQ(compact(property), c.type_and_format);
    }
}

// The image request shares its settings with the text request, word for word,
// but not the prompt and aspect ratio texts.
TEST(Video, ImageRequestSharesTheSettings) {
    const auto& text = test::schema_component("VideoGenerateRequest")["properties"];
    const auto& image = test::schema_component("VideoGenerateFromImageRequest")["properties"];
    for (const char* name : {"resolution", "duration", "audio", "thinking", "prompt_expansion", "seed"}) {
        SCOPED_TRACE(name);
        // Shared settings must match in full, including their descriptions, not only their types.
        EXPECT_EQ(compact(image[name]), compact(text[name]));
    }
    for (const char* name : {"prompt", "aspect_ratio"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(image[name]["description"], text[name]["description"]);
    }
    const std::string aspect_ratio = image["aspect_ratio"]["description"];
    // The image request's aspect ratio text is 123 bytes with one line break.
    EXPECT_EQ(aspect_ratio.size(), 123u);
    EXPECT_EQ(line_breaks(aspect_ratio), 1);
}

TEST(Video, RequestSchemaDescriptionsAndExamples) {
    struct Case {
        const char* component;
        std::size_t description_bytes;
        const char* example;
    };
    const Case cases[] = {
        {"VideoGenerateRequest", 179,
         R"({"aspect_ratio":"16:9","audio":false,"duration":5,"prompt":"A spaceship flying through a nebula","resolution":"720p"})"},
        {"VideoGenerateFromImageRequest", 182,
         R"({"audio":false,"duration":5,"image":"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==","prompt":"The cat slowly blinks and flicks its tail","resolution":"720p"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const auto& schema = test::schema_component(c.component);
        const std::string description = schema["description"];
        EXPECT_EQ(description.size(), c.description_bytes);
        // The Examples marker alone holds three newlines, so with exactly three in all, the text
        // before it is a single line.
        EXPECT_EQ(line_breaks(description), 3);
        EXPECT_NE(description.find("\n\n# Examples\n- **"), std::string::npos);
        EXPECT_EQ(compact(schema["example"]), c.example);
        // Each request carries one example and no examples array.
        EXPECT_FALSE(schema.contains("examples"));
    }
}

// The data objects carry their example on the media entry, after the schema,
// and the schema itself is the component unchanged.
TEST(Video, DataResponsesCarryMediaLevelExamples) {
    struct Case {
        const char* component;
        const char* description;
    };
    const Case cases[] = {
        {"VideoGenerateData", "Text-to-video job created response"},
        {"VideoGenerateFromImageData", "Image-to-video job created response"},
        {"VideoJobData", "Video generation job status and result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const auto& schema = test::schema_component(c.component);
        // The schema component has no example; it appears only on the media entry.
        EXPECT_FALSE(schema.contains("example"));
        EXPECT_EQ(schema["description"], c.description);
        const auto& response = test::response_component(c.component);
        EXPECT_EQ(keys(response), (std::vector<std::string>{"description", "content"}));
        EXPECT_EQ(response["description"], c.description);
        ASSERT_EQ(keys(response["content"]), std::vector<std::string>{"application/json"});
        const auto& media = response["content"]["application/json"];
        EXPECT_EQ(keys(media), (std::vector<std::string>{"schema", "example"}));
        // Equal compacted text means the media schema is an inline copy of the component, not a
        // reference.
        EXPECT_EQ(compact(media["schema"]), compact(schema));
    }
    // Both start responses share one example holding only the job id; cost_joules is left out.
    for (const char* component : {"VideoGenerateData", "VideoGenerateFromImageData"})
        EXPECT_EQ(compact(test::response_component(component)["content"]["application/json"]["example"]),
                  R"({"job_id":"a1b2c3d4-e5f6-7890-abcd-ef1234567890"})");
}

TEST(Video, JobExample) {
    // A copy, so the URL can be erased before the exact comparison.
    test::Tree example = test::response_component("VideoJobData")["content"]["application/json"]["example"];
    const std::string url = example["video_url"];
    // The URL is matched by pattern: any lowercase subdomain of the example host, a file name with
    // no slash or query, an .mp4 extension, and a non-empty token with no further parameters.
    EXPECT_TRUE(std::regex_match(url, std::regex(R"(https://[a-z.]+\.example\.com/videos/[^/?]+\.mp4\?token=[^&]+)")))
        << url;
    example.erase("video_url");
    // Without the URL, the rest must match exactly with sorted keys. Unset optional fields are
    // absent rather than null.
    EXPECT_EQ(compact(example),
              R"({"aspect_ratio":"16:9","created_at":"2026-02-18T12:00:00Z","id":"a1b2c3d4-e5f6-7890-abcd-ef1234567890","prompt":"The cat slowly blinks and flicks its tail","status":"completed"})");
}

} // namespace
} // namespace video_test
