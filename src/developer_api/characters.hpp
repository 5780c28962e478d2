#pragma once

#include "openapi/document.hpp"

// The characters the player selected in the App.
namespace developer_api::characters {

openapi::Schema character_minecraft_meta_schema();
openapi::Schema character_meta_schema();
openapi::Schema character_schema();

openapi::Response characters_response();

openapi::Operation selected();

} // namespace developer_api::characters
