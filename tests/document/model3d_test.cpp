/*
 * Checks the two 3D model operations: their ids, their tag, responses written as bare
 * descriptions, a plain string request body, the job id path parameter, and description line
 * counts. The cases sit in local arrays of anonymous structs. Responses are compared as whole
 * compact text, so each operation must have exactly the listed four statuses and none may carry
 * content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace model3d_test {
namespace {

using Value = test::Tree;

using test::keys;

// Every response is a bare description: no body, no common error entries.
TEST(Model3d, IdsAndResponsesThatAreDescriptionsOnly) {
    const struct {
        const char* path;
        const char* method;
        const char* id;
        const char* responses;
    } cases[] = {
        {"/model3d/generate_from_image", "post", "model3d_generate_from_image",
         R"({"200":{"description":"Job created successfully"},"401":{"description":"Unauthenticated"},"402":{"description":"Insufficient credits"},"500":{"description":"Internal server error"}})"},
        {"/model3d/job/{job_id}", "get", "model3d_get_job",
         R"({"200":{"description":"Job status retrieved"},"401":{"description":"Unauthenticated"},"404":{"description":"Job not found"},"500":{"description":"Internal server error"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto& operation = test::operation(c.path, c.method);
        EXPECT_EQ(operation["operationId"], c.id);
        EXPECT_EQ(test::compact(operation["tags"]), R"(["3D Model"])");
        EXPECT_EQ(test::compact(operation["responses"]), c.responses);
        // Each of these path items holds only its one method.
        EXPECT_EQ(keys(test::document()["paths"][c.path]), std::vector<std::string>{c.method});
    }
}

TEST(Model3d, GenerateTakesAPlainStringBody) {
    const auto& operation = test::operation("/model3d/generate_from_image", "post");
    EXPECT_EQ(keys(operation), (std::vector<std::string>{"tags", "summary", "description", "operationId",
                                                         "requestBody", "responses"}));
    // The body schema is an inline string type rather than a $ref, with the body description
    // written beside it.
    EXPECT_EQ(test::compact(operation["requestBody"]),
              R"({"description":"JSON with base64-encoded image and optional provider","content":{"application/json":{"schema":{"type":"string"}}},"required":true})");
}

TEST(Model3d, GetJobTakesTheJobIdInThePath) {
    const auto& operation = test::operation("/model3d/job/{job_id}", "get");
    // The job id travels as a required path parameter named job_id, so no body may be present.
    EXPECT_FALSE(operation.contains("requestBody"));
    EXPECT_EQ(test::compact(operation["parameters"]),
              R"([{"name":"job_id","in":"path","description":"The 3D model generation job ID returned by POST /v1/model3d/generate_from_image","required":true,"schema":{"type":"string"}}])");
}

TEST(Model3d, DescriptionLineBreaks) {
    const struct {
        const char* path;
        const char* method;
        long line_breaks;
    } cases[] = {
        {"/model3d/generate_from_image", "post", 2},
        {"/model3d/job/{job_id}", "get", 1},
    };
    for (const auto& c : cases) {
        // Line breaks are counted directly with std::count. SCOPED_TRACE prints the whole text
        // when a count is off.
        const auto text = test::operation(c.path, c.method)["description"].get<std::string>();
        SCOPED_TRACE(text);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.line_breaks);
    }
}

} // namespace
} // namespace model3d_test
