#pragma once

#include "openapi/component.hpp"

// The characters the player selected in the App.
namespace developer_api::characters {

extern const openapi::Component<openapi::Schema> character_minecraft_meta_schema;
extern const openapi::Component<openapi::Schema> character_meta_schema;
extern const openapi::Component<openapi::Schema> character_schema;

extern const openapi::Component<openapi::Response> characters_response;

openapi::Operation selected();

} // namespace developer_api::characters
