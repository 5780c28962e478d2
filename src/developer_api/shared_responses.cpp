#include "developer_api/shared_responses.hpp"

using namespace openapi;

namespace developer_api {

std::vector<std::pair<std::string, MediaType>> json_content(Schema schema) {
    return {{"application/json", MediaType{.schema = std::move(schema)}}};
}

std::vector<std::pair<std::string, MediaType>> json_content(Schema schema, Example example) {
    return {{"application/json", MediaType{.schema = std::move(schema), .example = std::move(example)}}};
}

RequestBody json_request_body(Schema schema) {
    return RequestBody{.content = {{"application/json", MediaType{.schema = std::move(schema)}}}, .required = true};
}

Schema request_error_schema() {
    return object().required("message").property("message", string().description("Error message"));
}

Response request_error_response() { return Response{.content = json_content(request_error_schema())}; }

Response empty_response() { return Response{}; }

Responses native_responses(Response success, std::initializer_list<const char*> request_errors) {
    Responses responses;
    responses.emplace("200", std::move(success));
    responses.emplace("401", Response{.description = "The user must be authenticated in the Mervane App."});
    responses.emplace("402", Response{.description = "Insufficient credits to complete the request.",
                                      .content = json_content(ref("RequestError"))});
    responses.emplace("429", Response{.description = "Too many requests have been made to the server."});
    responses.emplace("500", Response{.description = "Internal server error"});
    for (const char* status : request_errors) responses.insert_or_assign(status, request_error_response());
    return responses;
}

} // namespace developer_api
