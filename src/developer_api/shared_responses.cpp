#include "developer_api/shared_responses.hpp"

#include <utility>

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api {

Schema request_error_schema() {
    return object().required("message").property("message", string().description("Error message"));
}

Response request_error_response() { return json_response("", request_error_schema()); }

Response empty_response() { return Response{}; }

Responses native_responses(Response success, std::initializer_list<const char*> request_errors) {
    Responses responses;
    responses.emplace("200", std::move(success));
    responses.emplace("401", response("The user must be authenticated in the Mervane App."));
    responses.emplace("402", json_response("Insufficient credits to complete the request.", ref("RequestError")));
    responses.emplace("429", response("Too many requests have been made to the server."));
    responses.emplace("500", response("Internal server error"));
    for (const char* status : request_errors)
        responses.insert_or_assign(Str::borrowed(status), request_error_response());
    return responses;
}

Responses job_start_responses(Responses own) {
    own.emplace("401", response("Unauthenticated"));
    own.emplace("402", response("Insufficient credits"));
    own.emplace("500", response("Internal server error"));
    return own;
}

Responses job_status_responses(Response success) {
    return {
        {"200", std::move(success)},
        {"401", response("Unauthenticated")},
        {"404", response("Job not found")},
        {"500", response("Internal server error")},
    };
}

} // namespace developer_api
