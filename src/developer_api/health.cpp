/*
 * Describes the health check: a response component named Health whose JSON body requires one
 * string field, client_version. The operation takes no parameters and no request body, and passes
 * no extra error codes to native_responses.
 */
#include "developer_api/health.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::health {

const Component<Response> health_response = component<"Health">([] {
    return json_response("", object().required("client_version").property("client_version", string()));
});

Operation health() {
    return Operation{
        .summary = "Get health status",
        .description = "If the server is healthy, it will return the client version. When healthy you\n"
                       "can expect the server to be able to handle requests.",
        .operation_id = "health",
        .responses = native_responses(health_response.build()),
    };
}

} // namespace developer_api::health
