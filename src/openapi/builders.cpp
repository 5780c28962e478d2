/*
 * Implements small helpers that assemble OpenAPI values: typed integer and number schemas; path,
 * query and header parameters; and JSON request bodies and responses. Each helper fills a plain
 * aggregate with designated initializers and moves its arguments in. The JSON helpers share one
 * media type constant and two private functions that build the content containers.
 */
#include "openapi/builders.hpp"

#include <utility>

namespace openapi {
namespace {

constexpr Str json_media_type = "application/json";

// Built by moving the media type in: a braced list would copy its schema.
std::map<Str, MediaType> json_body_content(MediaType media_type) {
    std::map<Str, MediaType> content;
    content.emplace(json_media_type, std::move(media_type));
    return content;
}

// ResponseContent is filled with emplace_back of a name and media type, not by keyed insertion as
// the request body map is.
ResponseContent json_response_content(MediaType media_type) {
    ResponseContent content;
    content.emplace_back(json_media_type, std::move(media_type));
    return content;
}

} // namespace

// Each typed helper only adds a format, so int32_integer gives an integer with format Int32.
Schema int32_integer() { return integer().format(Format::Int32); }
Schema int64_integer() { return integer().format(Format::Int64); }
Schema float_number() { return number().format(Format::Float); }
Schema double_number() { return number().format(Format::Double); }

// Path parameters are always required, as OpenAPI demands; the query and header helpers derive
// required from Presence instead.
Parameter path_parameter(Str name, Schema schema) {
    return Parameter{.name = std::move(name), .in = ParameterLocation::Path, .required = true,
                     .schema = std::move(schema)};
}

Parameter path_parameter(Str name, Str description, Schema schema) {
    // Designated initializers must follow member declaration order, so description sits between in
    // and required; reordering them does not compile.
    return Parameter{.name = std::move(name), .in = ParameterLocation::Path, .description = std::move(description),
                     .required = true, .schema = std::move(schema)};
}

Parameter query_parameter(Str name, Presence presence, Schema schema) {
    return Parameter{.name = std::move(name), .in = ParameterLocation::Query,
                     .required = presence == Presence::Required, .schema = std::move(schema)};
}

Parameter query_parameter(Str name, Str description, Presence presence, Schema schema,
                          std::optional<Example> example) {
    return Parameter{.name = std::move(name), .in = ParameterLocation::Query, .description = std::move(description),
                     .required = presence == Presence::Required, .schema = std::move(schema),
                     .example = std::move(example)};
}

Parameter header_parameter(Str name, Str description, Presence presence, Schema schema) {
    return Parameter{.name = std::move(name), .in = ParameterLocation::Header, .description = std::move(description),
                     .required = presence == Presence::Required, .schema = std::move(schema)};
}

// All three JSON request body helpers set required to true; the overloads only add a description
// or named examples.
RequestBody json_request_body(Schema schema) {
    return RequestBody{.content = json_body_content(MediaType{.schema = std::move(schema)}), .required = true};
}

RequestBody json_request_body(Str description, Schema schema) {
    return RequestBody{.description = std::move(description),
                       .content = json_body_content(MediaType{.schema = std::move(schema)}),
                       .required = true};
}

RequestBody json_request_body(Schema schema, std::map<Str, NamedExample> examples) {
    return RequestBody{
        .content = json_body_content(MediaType{.schema = std::move(schema), .examples = std::move(examples)}),
        .required = true};
}

// A response with a description and no content, for answers without a body.
Response response(Str description) { return Response{.description = std::move(description)}; }

Response json_response(Str description, Schema schema) {
    return Response{.description = std::move(description),
                    .content = json_response_content(MediaType{.schema = std::move(schema)})};
}

// The example is stored on the media type, next to the schema, not on the response itself.
Response json_response(Str description, Schema schema, Example example) {
    return Response{
        .description = std::move(description),
        .content = json_response_content(MediaType{.schema = std::move(schema), .example = std::move(example)}),
    };
}

} // namespace openapi
