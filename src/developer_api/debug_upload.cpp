/*
 * Describes, through the OpenAPI builders, the operation that takes a plain-text log as the raw
 * request body and the JSON object it answers with. The response schema is a named component, so
 * the operation's 200 entry points to it by reference instead of inlining it. The same handle is
 * listed in the document's schema registry.
 */
#include "developer_api/debug_upload.hpp"

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::debug_upload {

// The schema requires all five properties: an id, the filename, the size in bytes as a 64-bit
// integer, a list of tag strings and a creation time given as a string.
const Component<Schema> ingest_upload_response_schema = component<"IngestUploadResponse">([] {
    return object()
        .required({"id", "filename", "size_bytes", "tags", "created_at"})
        .property("id", string())
        .property("filename", string())
        .property("size_bytes", int64_integer())
        .property("tags", array(string()))
        .property("created_at", string());
});

// The log is the raw request body; everything about it travels in the query.
Operation ingest() {
    // Only name is required among the query parameters. The 400, 403 and 413 entries carry a
    // description but no content, so only the 200 reply names a schema.
    return Operation{
        .summary = "Upload debug log file",
        .description = "Upload a log file for debugging purposes. Content is streamed directly.\n"
                       "Max 2MB per file, text files only. Total storage: 20MB per user (50MB for game owners).",
        .operation_id = "ingest_upload",
        .parameters = std::vector<Parameter>{
            query_parameter("name", "The filename for the uploaded log file", Presence::Required, string()),
            query_parameter("tags",
                            "Comma-separated list of tags (e.g., \"debug,error,crash\"). Each tag is trimmed of "
                            "whitespace.",
                            Presence::Optional, string()),
            query_parameter("game_id", "The game UUID this log belongs to", Presence::Optional, string()),
            query_parameter("description", "Optional description of the log file", Presence::Optional,
                            string().nullable()),
        },
        .request_body = RequestBody{
            .description = "Raw log file content",
            .content = {{"text/plain", MediaType{.schema = string()}}},
            .required = true,
        },
        .responses = {
            {"200", json_response("Upload successful", ref(ingest_upload_response_schema))},
            {"400", response("Invalid request or binary content detected")},
            {"403", response("Upload limit exceeded")},
            {"413", response("File too large")},
        },
    };
}

} // namespace developer_api::debug_upload
