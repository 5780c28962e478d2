#pragma once

#include "openapi/component.hpp"

// The model catalogue: every model a mod may suggest with
// `mervane-suggested-model`, by kind, with its base price.
namespace developer_api::catalog {

extern const openapi::Component<openapi::Schema> catalog_price_schema;
extern const openapi::Component<openapi::Schema> catalog_provider_schema;
extern const openapi::Component<openapi::Schema> catalog_model_schema;
extern const openapi::Component<openapi::Schema> catalog_models_schema;

extern const openapi::Component<openapi::Response> catalog_models_response;

openapi::Operation list_models();

} // namespace developer_api::catalog
