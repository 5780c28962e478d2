#pragma once

#include <initializer_list>

#include "openapi/component.hpp"

// Pieces that many areas share: the error body, the empty response, the
// described body, the common error entries and the shape of a native response
// set.
namespace developer_api {

extern const openapi::Component<openapi::Schema> request_error_schema;

// A body that a response writes whole: the response's description is the
// body's own, set here for both.
struct DescribedBody {
    const char* description;
    openapi::Schema (*undescribed)();

    openapi::Schema schema() const;
    openapi::Response response() const;
    // With an example of the whole body, beside the schema.
    openapi::Response response(openapi::Example example) const;
};

// Response component `RequestError`: an inline copy of the error body.
extern const openapi::Component<openapi::Response> request_error_response;
// Response component `EmptyResponse`: an empty description and nothing else.
extern const openapi::Component<openapi::Response> empty_response;

// A native response set: `success` as "200", the 401, 402, 429 and 500
// entries every native operation carries, and each of `request_errors` as a
// copy of the request error response.
openapi::Responses native_responses(openapi::Response success,
                                    std::initializer_list<const char*> request_errors = {});

// The job services (3D models, sprites) answer errors with a bare description
// instead. Starting a job: `own` entries plus 401, 402 and 500.
openapi::Responses job_start_responses(openapi::Responses own);
// Polling a job: `success` as "200" plus 401, 404 and 500.
openapi::Responses job_status_responses(openapi::Response success);

} // namespace developer_api
