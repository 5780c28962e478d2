#pragma once

#include "openapi/component.hpp"

// Discovery of the AI configuration profiles the player set up in the App.
namespace developer_api::ai_profiles {

extern const openapi::Component<openapi::Schema> ai_profile_list_entry_schema;

openapi::Operation list();

} // namespace developer_api::ai_profiles
