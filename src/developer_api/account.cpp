/*
 * Defines the account operations that a game uses, the login that returns web API credentials and
 * the joule balance query, together with the schema and response components they refer to. Each
 * operation function returns a fresh Operation whose responses come from native_responses, given
 * the success response built from one of the components here.
 */
#include "developer_api/account.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::account {

// The joules body is written once, and both the Joules schema component and the Joules response
// component below are derived from it, so their shape and description cannot drift apart.
constexpr DescribedBody joules{"Joules response", [] {
    return object()
        .required({"joules", "patron_tier", "user_id"})
        .property("joules", int64_integer().description("User's joule balance"))
        .property("patron_tier",
                  string().description("User's patron tier (\"Patron Basic\", \"Patron\", \"Patron VIP\", "
                                       "\"Patron VVIP\") or empty string if not a patron"))
        .property("user_id", string().description("The authenticated user's unique identifier"));
}};

const Component<Schema> joules_schema = component<"Joules">([] { return joules.schema(); });

const Component<Response> joules_response = component<"Joules">([] { return joules.response(); });

// The token object has no schema component of its own: it lives only here.
const Component<Response> web_api_token_response = component<"WebApiToken">([] {
    return json_response(
        "", object().required("mvKey").property("mvKey", string().description("The token to use for the web API")));
});

Operation login_to_web() {
    return Operation{
        .summary = "Login the user to game for web api access",
        .description = "Returns the short-lived web API credentials for a game.",
        .operation_id = "login_to_web",
        .parameters = std::vector<Parameter>{path_parameter("game_client_id", string())},
        .responses = native_responses(web_api_token_response.build(), {"404"}),
    };
}

// Only the success response is passed here, whereas login_to_web also lists a "404" entry.
Operation get_joules() {
    return Operation{
        .summary = "Get user joules",
        .description = "Returns the user's current joule balance and patron tier information.\n"
                       "Joules are converted from raw amounts (divided by 10,000).\n"
                       "The patron tier indicates the user's subscription level or empty string if not a patron.",
        .operation_id = "get_joules",
        .responses = native_responses(joules_response.build()),
    };
}

} // namespace developer_api::account
