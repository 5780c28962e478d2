#include "openapi/document.hpp"

namespace openapi {
namespace {

constexpr const char* method_keys[8] = {"get", "put", "post", "delete", "options", "head", "patch", "trace"};

const char* location_name(ParameterLocation location) {
    switch (location) {
    case ParameterLocation::Query: return "query";
    case ParameterLocation::Path: return "path";
    case ParameterLocation::Header: return "header";
    case ParameterLocation::Cookie: return "cookie";
    }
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

template <class T>
void put(ObjectBuilder& out, const char* key, const std::optional<T>& value) {
    if (value) out.add(key, *value);
}

void put_unless_empty(ObjectBuilder& out, const char* key, const std::string& text) {
    if (!text.empty()) out.add(key, text);
}

// Every map of the document is written in the order of its entries.
template <class Map>
Value map_value(const Map& map) {
    ObjectBuilder out;
    for (const auto& [key, entry] : map) out.add(key, to_value(entry));
    return std::move(out).finish();
}

Value info_value(const Info& info) {
    ObjectBuilder out;
    out.add("title", info.title);
    put(out, "description", info.description);
    put(out, "termsOfService", info.terms_of_service);
    if (info.contact) {
        ObjectBuilder contact;
        put(contact, "name", info.contact->name);
        put(contact, "url", info.contact->url);
        put(contact, "email", info.contact->email);
        out.add("contact", std::move(contact).finish());
    }
    if (info.license) {
        ObjectBuilder license;
        license.add("name", info.license->name);
        put(license, "url", info.license->url);
        put(license, "identifier", info.license->identifier);
        out.add("license", std::move(license).finish());
    }
    out.add("version", info.version);
    return std::move(out).finish();
}

} // namespace

Value to_value(const Schema& schema) { return schema.to_value(); }

Value to_value(const NamedExample& example) {
    ObjectBuilder out;
    put_unless_empty(out, "summary", example.summary);
    put_unless_empty(out, "description", example.description);
    if (example.value) out.add("value", to_value(*example.value));
    put_unless_empty(out, "externalValue", example.external_value);
    return std::move(out).finish();
}

Value to_value(const MediaType& media_type) {
    ObjectBuilder out;
    if (media_type.schema) out.add("schema", media_type.schema->to_value());
    if (media_type.example) out.add("example", to_value(*media_type.example));
    if (!media_type.examples.empty()) out.add("examples", map_value(media_type.examples));
    return std::move(out).finish();
}

Value to_value(const Header& header) {
    ObjectBuilder out;
    out.add("schema", header.schema.to_value());
    put(out, "description", header.description);
    return std::move(out).finish();
}

Value to_value(const Response& response) {
    ObjectBuilder out;
    out.add("description", response.description);
    if (!response.headers.empty()) out.add("headers", map_value(response.headers));
    if (!response.content.empty()) out.add("content", map_value(response.content));
    return std::move(out).finish();
}

Value to_value(const RequestBody& body) {
    ObjectBuilder out;
    put(out, "description", body.description);
    out.add("content", map_value(body.content));
    put(out, "required", body.required);
    return std::move(out).finish();
}

Value to_value(const Parameter& parameter) {
    ObjectBuilder out;
    out.add("name", parameter.name);
    out.add("in", location_name(parameter.in));
    put(out, "description", parameter.description);
    out.add("required", parameter.required);
    put(out, "deprecated", parameter.deprecated);
    if (parameter.schema) out.add("schema", parameter.schema->to_value());
    if (parameter.style) out.add("style", style_name(*parameter.style));
    put(out, "explode", parameter.explode);
    put(out, "allowReserved", parameter.allow_reserved);
    if (parameter.example) out.add("example", to_value(*parameter.example));
    return std::move(out).finish();
}

Value to_value(const Operation& operation) {
    ObjectBuilder out;
    put(out, "tags", operation.tags);
    put(out, "summary", operation.summary);
    put(out, "description", operation.description);
    put(out, "operationId", operation.operation_id);
    if (operation.parameters) {
        Value list = Value::array();
        for (const auto& parameter : *operation.parameters) list.push_back(to_value(parameter));
        out.add("parameters", std::move(list));
    }
    if (operation.request_body) out.add("requestBody", to_value(*operation.request_body));
    out.add("responses", map_value(operation.responses));
    put(out, "deprecated", operation.deprecated);
    return std::move(out).finish();
}

void PathItem::add(Method method, Operation operation) {
    auto& slot = operations_[static_cast<int>(method)];
    if (!slot) slot = std::move(operation);
}

void PathItem::merge(PathItem other) {
    for (int i = 0; i < 8; ++i)
        if (!operations_[i] && other.operations_[i]) operations_[i] = std::move(other.operations_[i]);
}

const std::optional<Operation>& PathItem::operation(Method method) const {
    return operations_[static_cast<int>(method)];
}

Value PathItem::to_value() const {
    ObjectBuilder out;
    for (int i = 0; i < 8; ++i)
        if (operations_[i]) out.add(method_keys[i], openapi::to_value(*operations_[i]));
    return std::move(out).finish();
}

void Document::add_path(const std::string& path, PathItem item) {
    auto [it, inserted] = paths_.try_emplace(path);
    it->second.merge(std::move(item));
}

void Document::add_schema(std::string name, Schema schema) {
    if (!components) components.emplace();
    components->schemas.insert_or_assign(std::move(name), std::move(schema));
}

void Document::add_response(std::string name, Response response) {
    if (!components) components.emplace();
    components->responses.insert_or_assign(std::move(name), std::move(response));
}

// Key order of the document root.
Value Document::to_value() const {
    ObjectBuilder out;
    out.add("openapi", "3.1.0");
    out.add("info", info_value(info));
    if (servers) {
        Value list = Value::array();
        for (const auto& server : *servers) {
            ObjectBuilder entry;
            entry.add("url", server.url);
            put(entry, "description", server.description);
            list.push_back(std::move(entry).finish());
        }
        out.add("servers", std::move(list));
    }
    ObjectBuilder paths;
    for (const auto& [path, item] : paths_) paths.add(path, item.to_value());
    out.add("paths", std::move(paths).finish());
    if (components) {
        ObjectBuilder registry;
        if (!components->schemas.empty()) registry.add("schemas", map_value(components->schemas));
        if (!components->responses.empty()) registry.add("responses", map_value(components->responses));
        out.add("components", std::move(registry).finish());
    }
    if (tags) {
        Value list = Value::array();
        for (const auto& tag : *tags) {
            ObjectBuilder entry;
            entry.add("name", tag.name);
            put(entry, "description", tag.description);
            list.push_back(std::move(entry).finish());
        }
        out.add("tags", std::move(list));
    }
    return std::move(out).finish();
}

} // namespace openapi
