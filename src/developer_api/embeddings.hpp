/*
 * Exposes the embeddings schema components, their response component and the embeddings()
 * operation builder as extern constants and a function, each defined once.
 */
#pragma once

#include "openapi/component.hpp"

// Vector embeddings of texts, in the OpenAI format.
namespace developer_api::embeddings {

extern const openapi::Component<openapi::Schema> embedding_input_schema;
extern const openapi::Component<openapi::Schema> embedding_encoding_format_schema;
extern const openapi::Component<openapi::Schema> embedding_model_schema;
extern const openapi::Component<openapi::Schema> embedding_request_schema;
extern const openapi::Component<openapi::Schema> embedding_vector_schema;
extern const openapi::Component<openapi::Schema> embedding_item_schema;
extern const openapi::Component<openapi::Schema> embedding_usage_schema;
extern const openapi::Component<openapi::Schema> embedding_data_schema;

// A Response kind that shares its name with embedding_data_schema.
extern const openapi::Component<openapi::Response> embedding_data_response;

openapi::Operation embeddings();

} // namespace developer_api::embeddings
