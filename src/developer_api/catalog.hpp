#pragma once

#include "openapi/document.hpp"

// The model catalogue: every model a mod may suggest with
// `mervane-suggested-model`, by kind, with its base price.
namespace developer_api::catalog {

openapi::Schema catalog_price_schema();
openapi::Schema catalog_provider_schema();
openapi::Schema catalog_model_schema();
openapi::Schema catalog_models_schema();

openapi::Response catalog_models_response();

openapi::Operation list_models();

} // namespace developer_api::catalog
