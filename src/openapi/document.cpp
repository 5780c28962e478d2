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
void put(Value& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = *value;
}

void put_unless_empty(Value& out, const char* key, const std::string& text) {
    if (!text.empty()) out[key] = text;
}

// Every map of the document is written in the order of its entries.
template <class Map>
Value map_value(const Map& map) {
    Value out = Value::object();
    for (const auto& [key, entry] : map) out[key] = to_value(entry);
    return out;
}

Value info_value(const Info& info) {
    Value out = Value::object();
    out["title"] = info.title;
    put(out, "description", info.description);
    put(out, "termsOfService", info.terms_of_service);
    if (info.contact) {
        Value contact = Value::object();
        put(contact, "name", info.contact->name);
        put(contact, "url", info.contact->url);
        put(contact, "email", info.contact->email);
        out["contact"] = std::move(contact);
    }
    if (info.license) {
        Value license = Value::object();
        license["name"] = info.license->name;
        put(license, "url", info.license->url);
        put(license, "identifier", info.license->identifier);
        out["license"] = std::move(license);
    }
    out["version"] = info.version;
    return out;
}

} // namespace

Value to_value(const Schema& schema) { return schema.to_value(); }

Value to_value(const NamedExample& example) {
    Value out = Value::object();
    put_unless_empty(out, "summary", example.summary);
    put_unless_empty(out, "description", example.description);
    if (example.value) out["value"] = to_value(*example.value);
    put_unless_empty(out, "externalValue", example.external_value);
    return out;
}

Value to_value(const MediaType& media_type) {
    Value out = Value::object();
    if (media_type.schema) out["schema"] = media_type.schema->to_value();
    if (media_type.example) out["example"] = to_value(*media_type.example);
    if (!media_type.examples.empty()) out["examples"] = map_value(media_type.examples);
    return out;
}

Value to_value(const Header& header) {
    Value out = Value::object();
    out["schema"] = header.schema.to_value();
    put(out, "description", header.description);
    return out;
}

Value to_value(const Response& response) {
    Value out = Value::object();
    out["description"] = response.description;
    if (!response.headers.empty()) out["headers"] = map_value(response.headers);
    if (!response.content.empty()) out["content"] = map_value(response.content);
    return out;
}

Value to_value(const RequestBody& body) {
    Value out = Value::object();
    put(out, "description", body.description);
    out["content"] = map_value(body.content);
    put(out, "required", body.required);
    return out;
}

Value to_value(const Parameter& parameter) {
    Value out = Value::object();
    out["name"] = parameter.name;
    out["in"] = location_name(parameter.in);
    put(out, "description", parameter.description);
    out["required"] = parameter.required;
    put(out, "deprecated", parameter.deprecated);
    if (parameter.schema) out["schema"] = parameter.schema->to_value();
    if (parameter.style) out["style"] = style_name(*parameter.style);
    put(out, "explode", parameter.explode);
    put(out, "allowReserved", parameter.allow_reserved);
    if (parameter.example) out["example"] = to_value(*parameter.example);
    return out;
}

Value to_value(const Operation& operation) {
    Value out = Value::object();
    put(out, "tags", operation.tags);
    put(out, "summary", operation.summary);
    put(out, "description", operation.description);
    put(out, "operationId", operation.operation_id);
    if (operation.parameters) {
        Value list = Value::array();
        for (const auto& parameter : *operation.parameters) list.push_back(to_value(parameter));
        out["parameters"] = std::move(list);
    }
    if (operation.request_body) out["requestBody"] = to_value(*operation.request_body);
    out["responses"] = map_value(operation.responses);
    put(out, "deprecated", operation.deprecated);
    return out;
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
    Value out = Value::object();
    for (int i = 0; i < 8; ++i)
        if (operations_[i]) out[method_keys[i]] = openapi::to_value(*operations_[i]);
    return out;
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
    Value out = Value::object();
    out["openapi"] = "3.1.0";
    out["info"] = info_value(info);
    if (servers) {
        Value list = Value::array();
        for (const auto& server : *servers) {
            Value entry = Value::object();
            entry["url"] = server.url;
            put(entry, "description", server.description);
            list.push_back(std::move(entry));
        }
        out["servers"] = std::move(list);
    }
    Value paths = Value::object();
    for (const auto& [path, item] : paths_) paths[path] = item.to_value();
    out["paths"] = std::move(paths);
    if (components) {
        Value registry = Value::object();
        if (!components->schemas.empty()) registry["schemas"] = map_value(components->schemas);
        if (!components->responses.empty()) registry["responses"] = map_value(components->responses);
        out["components"] = std::move(registry);
    }
    if (tags) {
        Value list = Value::array();
        for (const auto& tag : *tags) {
            Value entry = Value::object();
            entry["name"] = tag.name;
            put(entry, "description", tag.description);
            list.push_back(std::move(entry));
        }
        out["tags"] = std::move(list);
    }
    return out;
}

} // namespace openapi
