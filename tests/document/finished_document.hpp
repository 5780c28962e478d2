#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "developer_api/document.hpp"
#include "openapi/value.hpp"
#include "value_keys.hpp"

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

// Line breaks in a text.
inline long line_breaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Every value held under `key` anywhere below `value`.
inline void collect(const openapi::Value& value, const std::string& key, std::vector<openapi::Value>& found) {
    if (value.is_object()) {
        for (const auto& [name, child] : value.items()) {
            if (name == key) found.push_back(child);
            collect(child, key, found);
        }
    } else if (value.is_array()) {
        for (const auto& child : value) collect(child, key, found);
    }
}

inline std::vector<openapi::Value> collect(const openapi::Value& value, const std::string& key) {
    std::vector<openapi::Value> found;
    collect(value, key, found);
    return found;
}

// The names of the schema components that `value` refers to.
inline std::set<std::string> referenced_components(const openapi::Value& value) {
    static const std::string prefix = "#/components/schemas/";
    std::set<std::string> names;
    for (const auto& ref : collect(value, "$ref")) {
        const auto text = ref.get<std::string>();
        names.insert(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : "<bad> " + text);
    }
    return names;
}

// Byte length of every line of a text: a dropped word, a merged line or a
// lost blank line each change it.
inline std::vector<std::size_t> line_lengths(const std::string& text) {
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lengths.push_back(end - start);
    lengths.push_back(text.size() - start);
    return lengths;
}

} // namespace test
