#pragma once

#include <string>

#include "developer_api/document.hpp"
#include "openapi/value.hpp"

namespace test {

// The whole document as it is emitted, built once per test program.
inline const openapi::Value& document() {
    static const openapi::Value tree = developer_api::build_document().to_value();
    return tree;
}

inline const openapi::Value& operation(const std::string& path, const std::string& method) {
    return document().at("paths").at(path).at(method);
}

inline const openapi::Value& schema_component(const std::string& name) {
    return document().at("components").at("schemas").at(name);
}

inline const openapi::Value& response_component(const std::string& name) {
    return document().at("components").at("responses").at(name);
}

// Compact JSON, key order as emitted: compare with the compact forms of the
// reference texts.
inline std::string compact(const openapi::Value& value) { return value.dump(); }

} // namespace test
