#include "developer_api/debug_upload.hpp"

#include "developer_api/shared_responses.hpp"

using namespace openapi;

namespace developer_api {

Schema ingest_upload_response_schema() {
    return object()
        .required({"id", "filename", "size_bytes", "tags", "created_at"})
        .property("id", string())
        .property("filename", string())
        .property("size_bytes", integer().format(Format::Int64))
        .property("tags", array(string()))
        .property("created_at", string());
}

// The log is the raw request body; everything about it travels in the query.
Operation ingest_upload() {
    return Operation{
        .summary = "Upload debug log file",
        .description = "Upload a log file for debugging purposes. Content is streamed directly.\n"
                       "Max 2MB per file, text files only. Total storage: 20MB per user (50MB for game owners).",
        .operation_id = "ingest_upload",
        .parameters = std::vector<Parameter>{
            Parameter{.name = "name", .in = ParameterLocation::Query,
                      .description = "The filename for the uploaded log file", .required = true, .schema = string()},
            Parameter{.name = "tags", .in = ParameterLocation::Query,
                      .description = "Comma-separated list of tags (e.g., \"debug,error,crash\"). Each tag is "
                                     "trimmed of whitespace.",
                      .required = false, .schema = string()},
            Parameter{.name = "game_id", .in = ParameterLocation::Query,
                      .description = "The game UUID this log belongs to", .required = false, .schema = string()},
            Parameter{.name = "description", .in = ParameterLocation::Query,
                      .description = "Optional description of the log file", .required = false,
                      .schema = string().nullable()},
        },
        .request_body = RequestBody{
            .description = "Raw log file content",
            .content = {{"text/plain", MediaType{.schema = string()}}},
            .required = true,
        },
        .responses = {
            {"200", Response{.description = "Upload successful", .content = json_content(ref("IngestUploadResponse"))}},
            {"400", Response{.description = "Invalid request or binary content detected"}},
            {"403", Response{.description = "Upload limit exceeded"}},
            {"413", Response{.description = "File too large"}},
        },
    };
}

} // namespace developer_api
