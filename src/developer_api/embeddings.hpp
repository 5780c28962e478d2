#pragma once

#include "openapi/document.hpp"

// Vector embeddings of texts, in the OpenAI format.
namespace developer_api::embeddings {

openapi::Schema embedding_input_schema();
openapi::Schema embedding_encoding_format_schema();
openapi::Schema embedding_model_schema();
openapi::Schema embedding_request_schema();
openapi::Schema embedding_vector_schema();
openapi::Schema embedding_item_schema();
openapi::Schema embedding_usage_schema();
openapi::Schema embedding_data_schema();

openapi::Response embedding_data_response();

openapi::Operation embeddings();

} // namespace developer_api::embeddings
