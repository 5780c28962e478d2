/*
 * Describes the discovery endpoint for the player's AI configuration profiles: one schema
 * component for a list entry, and an operation whose only response is a JSON array of references
 * to that entry.
 */
#include "developer_api/ai_profiles.hpp"

#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::ai_profiles {

// The name also serves as the path prefix inside base_url, and all three fields are required, so a
// client can use base_url as given instead of assembling it from the port and the name.
const Component<Schema> ai_profile_list_entry_schema = component<"AiProfileListEntry">([] {
    return object()
        .description("A profile entry returned by the discovery endpoint, including a ready-to-use base URL.")
        .required({"id", "name", "base_url"})
        .property("id", string().description("Profile unique ID"))
        .property("name", string().description("Profile name (also the URL path prefix)"))
        .property("base_url", string().description("Ready-to-use base URL for this profile (e.g., "
                                                   "`http://127.0.0.1:<port>/combat-narrator/v1`)"));
});

// Answers with the list only: none of the common error entries.
Operation list() {
    // The array items are a ref to the entry component rather than an inline copy, so the entry's
    // shape is written once and only referenced here.
    return Operation{
        .summary = "List AI config profiles",
        .description = "Returns all AI config profiles configured by the player. Each profile includes a\n"
                       "`base_url` that can be used directly as the API base URL. To use a profile, set\n"
                       "your base URL to `http://127.0.0.1:<port>/<profile-name>/v1` (read the port from the "
                       "`api.port` file).",
        .operation_id = "list_ai_profiles",
        .responses = {
            {"200", json_response("List of AI config profiles with base URLs",
                                  array(ref(ai_profile_list_entry_schema)))},
        },
    };
}

} // namespace developer_api::ai_profiles
