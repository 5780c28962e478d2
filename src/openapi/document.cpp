/*
 * Writes each OpenAPI 3.1 object kind other than schemas as one emitter object, with a fixed key
 * order for each kind, and holds the Document and PathItem mutators. Writing runs top-down: the
 * Document root calls put_info, put_list and put_map, which call back into the emit overload of
 * each entry, down to Part, which makes or reads each operation or component as it is reached.
 * Absent texts, unset optionals and, where checked, empty maps are left out; every other key is
 * always written.
 */
#include "openapi/document.hpp"

#include <algorithm>

#include "openapi/emit.hpp"

namespace openapi {
namespace {

using namespace keys;

// Indexed by the Method value cast to int, so the texts must stay in the order the enumerators are
// declared; a new method needs its entry at the same place here.
constexpr const char* method_keys[8] = {"get", "put", "post", "delete", "options", "head", "patch", "trace"};

const char* location_name(ParameterLocation location) {
    switch (location) {
    case ParameterLocation::Query: return "query";
    case ParameterLocation::Path: return "path";
    case ParameterLocation::Header: return "header";
    case ParameterLocation::Cookie: return "cookie";
    }
    // Reached only for a value outside the enumerators; the key is then written with an empty
    // text.
    return "";
}

const char* style_name(ParameterStyle style) {
    switch (style) {
    case ParameterStyle::Matrix: return "matrix";
    case ParameterStyle::Label: return "label";
    case ParameterStyle::Form: return "form";
    case ParameterStyle::Simple: return "simple";
    case ParameterStyle::SpaceDelimited: return "spaceDelimited";
    case ParameterStyle::PipeDelimited: return "pipeDelimited";
    case ParameterStyle::DeepObject: return "deepObject";
    }
    return "";
}

// The title, the version and the license name go through the string_view overload and are always
// written, even when empty; the other texts are written only when present.
void put_info(render::Emitter& out, const Info& info) {
    out.key("info");
    out.begin_object();
    put(out, "title", info.title.view());
    put(out, "description", info.description);
    put(out, "termsOfService", info.terms_of_service);
    if (info.contact) {
        out.key("contact");
        out.begin_object();
        put(out, "name", info.contact->name);
        put(out, "url", info.contact->url);
        put(out, "email", info.contact->email);
        out.end_object();
    }
    if (info.license) {
        out.key("license");
        out.begin_object();
        put(out, "name", info.license->name.view());
        put(out, "url", info.license->url);
        put(out, "identifier", info.license->identifier);
        out.end_object();
    }
    put(out, "version", info.version.view());
    out.end_object();
}

} // namespace

void emit(render::Emitter& out, const Server& server) {
    out.begin_object();
    put(out, "url", server.url.view());
    put(out, "description", server.description);
    out.end_object();
}

void emit(render::Emitter& out, const Tag& tag) {
    out.begin_object();
    put(out, "name", tag.name.view());
    put(out, "description", tag.description);
    out.end_object();
}

void emit(render::Emitter& out, const NamedExample& example) {
    out.begin_object();
    put_unless_empty(out, "summary", example.summary);
    put_unless_empty(out, "description", example.description);
    put(out, "value", example.value);
    put_unless_empty(out, "externalValue", example.external_value);
    out.end_object();
}

void emit(render::Emitter& out, const MediaType& media_type) {
    out.begin_object();
    put(out, "schema", media_type.schema);
    put(out, "example", media_type.example);
    if (!media_type.examples.empty()) put_map(out, "examples", media_type.examples);
    out.end_object();
}

void emit(render::Emitter& out, const Header& header) {
    out.begin_object();
    out.key("schema");
    emit(out, header.schema);
    put(out, "description", header.description);
    out.end_object();
}

void emit(render::Emitter& out, const Response& response) {
    out.begin_object();
    put(out, "description", response.description.view());
    // An empty headers map or an empty content list leaves its key out.
    if (!response.headers.empty()) put_map(out, "headers", response.headers);
    if (!response.content.empty()) put_map(out, "content", response.content);
    out.end_object();
}

void emit(render::Emitter& out, const RequestBody& body) {
    out.begin_object();
    put(out, "description", body.description);
    // The content key is written unconditionally, so an empty map gives "content": {}.
    put_map(out, "content", body.content);
    put(out, "required", body.required);
    out.end_object();
}

void emit(render::Emitter& out, const Parameter& parameter) {
    out.begin_object();
    put(out, "name", parameter.name.view());
    put(out, "in", location_name(parameter.in));
    put(out, "description", parameter.description);
    // The required field is a plain bool, so it is written as false when it was never set.
    put(out, "required", parameter.required);
    put(out, "deprecated", parameter.deprecated);
    put(out, "schema", parameter.schema);
    if (parameter.style) put(out, "style", style_name(*parameter.style));
    put(out, "explode", parameter.explode);
    put(out, "allowReserved", parameter.allow_reserved);
    put(out, "example", parameter.example);
    out.end_object();
}

void emit(render::Emitter& out, const Operation& operation) {
    out.begin_object();
    if (operation.tags) put_texts(out, "tags", *operation.tags);
    put(out, "summary", operation.summary);
    put(out, "description", operation.description);
    put(out, "operationId", operation.operation_id);
    if (operation.parameters) put_list(out, "parameters", *operation.parameters);
    if (operation.request_body) {
        out.key("requestBody");
        emit(out, *operation.request_body);
    }
    // The responses key is always written, as an empty object when no status code was added.
    put_map(out, "responses", operation.responses);
    put(out, "deprecated", operation.deprecated);
    out.end_object();
}

void PathItem::add(Method method, Part<Operation> operation) {
    // A binary search on the method keeps operations_ sorted in enum order without a later sort.
    // For [Get, Post], adding Put stops at Post and inserts before it, giving [Get, Put, Post];
    // adding Get again finds Get and drops the new operation.
    const auto at = std::lower_bound(operations_.begin(), operations_.end(), method,
                                     [](const auto& entry, Method key) { return entry.first < key; });
    if (at == operations_.end() || at->first != method) operations_.emplace(at, method, std::move(operation));
}

void emit(render::Emitter& out, const PathItem& item) {
    out.begin_object();
    for (const auto& [method, operation] : item.operations_) {
        out.key(method_keys[static_cast<int>(method)]);
        emit(out, operation);
    }
    out.end_object();
}

void Document::add_operation(Method method, Str path, Part<Operation> operation) {
    // operator[] makes an empty PathItem the first time a path is seen.
    paths_[std::move(path)].add(method, std::move(operation));
}

void Document::add_schema(Str name, Part<Schema> schema) {
    // The components value stays unset until the first schema or response is registered, so
    // registering nothing leaves the key out.
    if (!components) components.emplace();
    components->schemas.insert_or_assign(std::move(name), std::move(schema));
}

void Document::add_response(Str name, Part<Response> response) {
    if (!components) components.emplace();
    components->responses.insert_or_assign(std::move(name), std::move(response));
}

// Key order of the document root.
void emit(render::Emitter& out, const Document& document) {
    out.begin_object();
    // The version text is fixed: every document states 3.1.0, whatever it holds.
    put(out, "openapi", "3.1.0");
    put_info(out, document.info);
    if (document.servers) put_list(out, "servers", *document.servers);
    put_map(out, "paths", document.paths_);
    // A components value that is set but empty still writes "components": {}.
    if (document.components) {
        const Components& registry = *document.components;
        out.key("components");
        out.begin_object();
        if (!registry.schemas.empty()) put_map(out, "schemas", registry.schemas);
        if (!registry.responses.empty()) put_map(out, "responses", registry.responses);
        out.end_object();
    }
    if (document.tags) put_list(out, "tags", *document.tags);
    out.end_object();
}

} // namespace openapi
