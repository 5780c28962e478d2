/*
 * Defines the shared error body, the RequestError and EmptyResponse components, and the helpers
 * that build each operation's status-code map. Native operations get their fixed entries from
 * native_responses, and job operations get theirs from job_start_responses or
 * job_status_responses. The native 402 entry points at the error schema by reference, while each
 * per-operation request error takes a built copy of the RequestError response.
 */
#include "developer_api/shared_responses.hpp"

#include <utility>

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api {

const Component<Schema> request_error_schema = component<"RequestError">([] {
    return object().required("message").property("message", string().description("Error message"));
});

const Component<Response> request_error_response = component<"RequestError">([] {
    return json_response("", request_error_schema.build());
});

const Component<Response> empty_response = component<"EmptyResponse">([] { return Response{}; });

Schema DescribedBody::schema() const { return undescribed().description(Str::borrowed(description)); }

Response DescribedBody::response() const { return json_response(Str::borrowed(description), schema()); }

Response DescribedBody::response(Example example) const {
    return json_response(Str::borrowed(description), schema(), std::move(example));
}

Responses native_responses(Response success, std::initializer_list<const char*> request_errors) {
    Responses responses;
    responses.emplace("200", std::move(success));
    responses.emplace("401", response("The user must be authenticated in the Mervane App."));
    responses.emplace("402", json_response("Insufficient credits to complete the request.", ref(request_error_schema)));
    responses.emplace("429", response("Too many requests have been made to the server."));
    responses.emplace("500", response("Internal server error"));
    // This runs after the fixed entries and uses insert_or_assign, so a listed status replaces a
    // fixed one. Passing {"500"} swaps the plain 500 text for the error body, while {"409", "503"}
    // adds two entries to the five fixed ones.
    for (const char* status : request_errors)
        responses.insert_or_assign(Str::borrowed(status), request_error_response.build());
    return responses;
}

Responses job_start_responses(Responses own) {
    // emplace keeps any entry already in own. The sprite animate call passes 202, 400 and 409, and
    // gets back those three plus 401, 402 and 500.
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
