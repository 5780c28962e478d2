/*
 * Pins the generated document's log upload operation piece by piece: its member keys, tags and id,
 * the ordered query parameters, a required plain-text body, the full response map, and the schema
 * component its success response refers to. A last check looks for one line break in its
 * description. Every test reaches the operation through upload(), and most compare compact JSON
 * text, so member order counts as much as content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace debug_upload_test {
namespace {

using Value = test::Tree;

using test::keys;

// Path and method are written once here, and each test calls this again rather than holding on to
// the reference.
const Value& upload() { return test::operation("/logs/upload", "post"); }

// keys() yields names in the object's own iteration order, so a reordered or extra member fails
// this even when the set of names is right.
TEST(DebugUpload, OperationKeys) {
    EXPECT_EQ(keys(upload()), (std::vector<std::string>{"tags", "summary", "description", "operationId", "parameters",
                                                        "requestBody", "responses"}));
    EXPECT_EQ(test::compact(upload()["tags"]), R"(["Debug"])");
    EXPECT_EQ(upload()["operationId"], "ingest_upload");
}

// Only `description` is nullable; `game_id` is a UUID in words only.
TEST(DebugUpload, QueryParametersInOrder) {
    // The whole array is one string, so reordering the parameters or flipping any required flag
    // fails it; the \" inside the tags text stays a JSON escape because raw literals keep the
    // backslash.
    EXPECT_EQ(test::compact(upload()["parameters"]),
              R"([)"
              R"({"name":"name","in":"query","description":"The filename for the uploaded log file","required":true,"schema":{"type":"string"}},)"
              R"({"name":"tags","in":"query","description":"Comma-separated list of tags (e.g., \"debug,error,crash\"). Each tag is trimmed of whitespace.","required":false,"schema":{"type":"string"}},)"
              R"({"name":"game_id","in":"query","description":"The game UUID this log belongs to","required":false,"schema":{"type":"string"}},)"
              R"({"name":"description","in":"query","description":"Optional description of the log file","required":false,"schema":{"type":["string","null"]}})"
              R"(])");
}

TEST(DebugUpload, RawTextBody) {
    EXPECT_EQ(test::compact(upload()["requestBody"]),
              R"({"description":"Raw log file content","content":{"text/plain":{"schema":{"type":"string"}}},"required":true})");
}

// The whole response set: no common error entries, error entries without a body.
TEST(DebugUpload, Responses) {
    EXPECT_EQ(test::compact(upload()["responses"]),
              R"({"200":{"description":"Upload successful","content":{"application/json":{"schema":{"$ref":"#/components/schemas/IngestUploadResponse"}}}},)"
              R"("400":{"description":"Invalid request or binary content detected"},)"
              R"("403":{"description":"Upload limit exceeded"},)"
              R"("413":{"description":"File too large"}})");
}

// Properties appear in name order while required keeps its own order with id first, so both orders
// are fixed by this one comparison.
TEST(DebugUpload, StoredUploadSchema) {
    EXPECT_EQ(test::compact(test::schema_component("IngestUploadResponse")),
              R"({"type":"object","required":["id","filename","size_bytes","tags","created_at"],"properties":{)"
              R"("created_at":{"type":"string"},"filename":{"type":"string"},"id":{"type":"string"},)"
              R"("size_bytes":{"type":"integer","format":"int64"},"tags":{"type":"array","items":{"type":"string"}}}})");
}

// Counts newline characters only: zero or two fail, and where the single break sits is not
// checked.
TEST(DebugUpload, DescriptionHasOneLineBreak) {
    const auto text = upload()["description"].get<std::string>();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

} // namespace
} // namespace debug_upload_test
