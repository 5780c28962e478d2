/*
 * Checks the two image operations and the schema components behind them, using tables of expected
 * values. Each test loops over its table, fetches the node with test::operation or
 * test::schema_component, and compares key lists, compact JSON text, and description sizes and
 * line-break counts. SCOPED_TRACE names the row on each failure. Success responses must equal
 * their response component, and listed error statuses must equal RequestError. The response
 * components themselves must be the schema component with its example removed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace images_test {
namespace {

using Strings = std::vector<std::string>;

using test::keys;

using test::line_breaks;

// One expected operation. statuses is compared against the response keys as an ordered list.
// request_errors names the statuses whose entry must equal the RequestError component.
// Descriptions are pinned by byte size and line-break count rather than by full text.
struct ImageOperationCase {
    const char* path;
    const char* operation_id;
    const char* summary;
    const char* request_schema;
    const char* success_component;
    Strings statuses;
    Strings request_errors;
    std::size_t description_size;
    long description_line_breaks;
};

// image_generate lists six statuses, and only 403 must copy RequestError. image_edit lists seven,
// and both 400 and 422 must copy it.
const ImageOperationCase image_operations[] = {
    {"/image/generate", "image_generate", "Generate an image from a text prompt", "ImageGenerateRequest",
     "ImageGenerateData", {"200", "401", "402", "403", "429", "500"}, {"403"}, 124, 1},
    {"/image/edit", "image_edit", "Edit an image using AI", "ImageEditRequest", "ImageEditData",
     {"200", "400", "401", "402", "422", "429", "500"}, {"400", "422"}, 181, 2},
};

TEST(Images, OperationsCarryTheirIdTagBodyAndStatusSet) {
    for (const auto& expected : image_operations) {
        SCOPED_TRACE(expected.operation_id);
        const auto& operation = test::operation(expected.path, "post");
        EXPECT_EQ(keys(operation), (Strings{"tags", "summary", "description", "operationId", "requestBody",
                                            "responses"}));
        EXPECT_EQ(operation["operationId"], expected.operation_id);
        EXPECT_EQ(operation["summary"], expected.summary);
        EXPECT_EQ(test::compact(operation["tags"]), R"(["Image"])");

        // Assigning to a std::string makes size() a byte count, so any edit to the text, even a
        // single character, changes the checked size.
        const std::string description = operation["description"];
        EXPECT_EQ(description.size(), expected.description_size);
        EXPECT_EQ(line_breaks(description), expected.description_line_breaks);

        // The schema name is spliced into the $ref. For ImageGenerateRequest the expected text is
        // {"content":{"application/json":{"schema":{"$ref":"#/components/schemas/ImageGenerateRequest"}}},"required":true}.
        EXPECT_EQ(test::compact(operation["requestBody"]),
                  std::string(R"({"content":{"application/json":{"schema":{"$ref":"#/components/schemas/)") +
                      expected.request_schema + R"("}}},"required":true})");

        EXPECT_EQ(keys(operation["responses"]), expected.statuses);
        EXPECT_EQ(test::compact(operation["responses"]["200"]),
                  test::compact(test::response_component(expected.success_component)));
        // Only the statuses listed in request_errors are compared here. The rest, such as 401 or
        // 429, are checked only as keys.
        for (const auto& status : expected.request_errors) {
            SCOPED_TRACE(status);
            EXPECT_EQ(test::compact(operation["responses"][status]),
                      test::compact(test::response_component("RequestError")));
        }
    }
}

// The response components hold the schema component less its example, and
// nothing else differs.
TEST(Images, SuccessResponsesCopyTheSchemaWithoutItsExample) {
    for (const char* name : {"ImageGenerateData", "ImageEditData"}) {
        SCOPED_TRACE(name);
        // Declared auto, not auto&, so this is a copy, and the erase below leaves the document
        // untouched.
        auto schema = test::schema_component(name);
        const auto& response = test::response_component(name);
        EXPECT_EQ(keys(response), (Strings{"description", "content"}));
        EXPECT_EQ(response["description"], schema["description"]);
        EXPECT_EQ(keys(response["content"]["application/json"]), Strings{"schema"});
        // ASSERT_TRUE returns from the whole test, not just this iteration. A missing example on
        // ImageGenerateData therefore also skips ImageEditData.
        ASSERT_TRUE(schema.contains("example"));
        schema.erase("example");
        EXPECT_EQ(test::compact(response["content"]["application/json"]["schema"]), test::compact(schema));
    }
}

// Expected shape of one schema component. required and properties are ordered lists compared as
// written. example is the compact text of the example value.
struct ComponentShape {
    const char* name;
    const char* description;  // empty: checked by size and line breaks below
    Strings required;
    Strings properties;
    const char* example;
};

// The two request components require only prompt out of three and six properties. ImageEditData
// requires both of its properties.
const ComponentShape components[] = {
    {"ImageGenerateRequest", "", {"prompt"}, {"height", "prompt", "width"},
     R"({"height":512,"prompt":"A serene Japanese garden with cherry blossoms, koi pond, and wooden bridge at sunset","width":512})"},
    {"ImageGenerateData", "Image generation success response", {"image"}, {"image"},
     R"({"image":"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="})"},
    {"ImageEditRequest", "", {"prompt"}, {"aspect_ratio", "height", "image", "images", "prompt", "width"},
     R"({"height":1024,"images":[)"
     R"("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",)"
     R"("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="],)"
     R"("prompt":"Combine these two characters into a single scene","width":1024})"},
    {"ImageEditData", "Image edit success response", {"image", "mimetype"}, {"image", "mimetype"},
     R"({"image":"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",)"
     R"("mimetype":"image/png"})"},
};

TEST(Images, ComponentsKeyOrderRequiredPropertiesAndExample) {
    for (const auto& expected : components) {
        SCOPED_TRACE(expected.name);
        const auto& schema = test::schema_component(expected.name);
        EXPECT_EQ(keys(schema), (Strings{"type", "description", "required", "properties", "example"}));
        EXPECT_EQ(schema["type"], "object");
        // Request components have an empty description here. Their long descriptions are checked
        // by size and line breaks in RequestDescriptionsHoldTheirExamplesHeadingAsText.
        if (*expected.description) {
            EXPECT_EQ(schema["description"], expected.description);
        }
        EXPECT_EQ(schema["required"].get<Strings>(), expected.required);
        EXPECT_EQ(keys(schema["properties"]), expected.properties);
        EXPECT_EQ(test::compact(schema["example"]), expected.example);
    }
}

// Both descriptions must contain a blank line, then a "# Examples" heading line, then a bold list
// item. ImageEditRequest must be 573 bytes with 10 line breaks.
TEST(Images, RequestDescriptionsHoldTheirExamplesHeadingAsText) {
    struct Case {
        const char* name;
        std::size_t size;
        long line_breaks;
    };
    for (const auto& expected : {Case{"ImageGenerateRequest", 318, 5}, Case{"ImageEditRequest", 573, 10}}) {
        SCOPED_TRACE(expected.name);
        const std::string description = test::schema_component(expected.name)["description"];
        EXPECT_EQ(description.size(), expected.size);
        EXPECT_EQ(line_breaks(description), expected.line_breaks);
        EXPECT_NE(description.find("\n\n# Examples\n- **"), std::string::npos);
    }
    const std::string edit = test::schema_component("ImageEditRequest")["description"];
    EXPECT_NE(edit.find("Flux Kontext) \xE2\x80\x94 those"), std::string::npos);  // an em dash, in UTF-8
}

// One property of a schema component. Its description is checked only by size, and must be a
// single line.
struct PropertyShape {
    const char* component;
    const char* property;
    // The property as written, less its description.
    const char* shape;
    std::size_t description_size;
};

// Nullable properties write type as a two-element array such as ["integer","null"]. Size bounds
// differ by component: 128 to 1024 for ImageGenerateRequest and 128 to 4096 for ImageEditRequest.
const PropertyShape properties[] = {
    {"ImageGenerateRequest", "height", R"({"type":["integer","null"],"format":"int32","maximum":1024,"minimum":128})", 36},
    {"ImageGenerateRequest", "prompt", R"({"type":"string"})", 45},
    {"ImageGenerateRequest", "width", R"({"type":["integer","null"],"format":"int32","maximum":1024,"minimum":128})", 35},
    {"ImageGenerateData", "image", R"({"type":"string"})", 93},
    {"ImageEditRequest", "aspect_ratio", R"({"type":["string","null"],"example":"16:9"})", 323},
    {"ImageEditRequest", "height", R"({"type":["integer","null"],"format":"int32","maximum":4096,"minimum":128})", 104},
    {"ImageEditRequest", "image", R"({"type":["string","null"]})", 125},
    {"ImageEditRequest", "images", R"({"type":["array","null"],"items":{"type":"string"}})", 205},
    {"ImageEditRequest", "prompt", R"({"type":"string"})", 74},
    {"ImageEditRequest", "width", R"({"type":["integer","null"],"format":"int32","maximum":4096,"minimum":128})", 230},
    {"ImageEditData", "image", R"({"type":"string"})", 114},
    {"ImageEditData", "mimetype", R"({"type":"string"})", 62},
};

TEST(Images, PropertyShapesAndDescriptions) {
    for (const auto& expected : properties) {
        SCOPED_TRACE(std::string(expected.component) + "." + expected.property);
        // A copy as well, so erasing the description below does not change the shared document.
        auto property = test::schema_component(expected.component)["properties"][expected.property];
        const std::string description = property["description"];
        EXPECT_EQ(description.size(), expected.description_size);
        EXPECT_EQ(line_breaks(description), 0);
        // Array keys: `description` after `items`; the other kinds put it before bounds and examples.
        const Strings written = keys(property);
        // Array properties must read type, items, description. For the others, the second key is
        // format when present, as in height (type, format, description, …), and otherwise
        // description, as in prompt or aspect_ratio.
        if (property.contains("items")) {
            EXPECT_EQ(written, (Strings{"type", "items", "description"}));
        } else {
            EXPECT_EQ(written[1], property.contains("format") ? "format" : "description");
        }
        // Once the description is removed, the remaining keys and values must match shape exactly
        // as compact text.
        property.erase("description");
        EXPECT_EQ(test::compact(property), expected.shape);
    }
}

} // namespace
} // namespace images_test
