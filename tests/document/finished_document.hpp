#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "developer_api/document.hpp"
#include "tree.hpp"

namespace test {

// The whole document as it is emitted, built once per test program.
inline const test::Tree& document() {
    static const test::Tree tree = test::tree(developer_api::build_document());
    return tree;
}

inline const test::Tree& operation(const std::string& path, const std::string& method) {
    return document().at("paths").at(path).at(method);
}

inline const test::Tree& schema_component(const std::string& name) {
    return document().at("components").at("schemas").at(name);
}

inline const test::Tree& response_component(const std::string& name) {
    return document().at("components").at("responses").at(name);
}

// Compact JSON, key order as emitted: compare with the compact forms of the
// reference texts.
inline std::string compact(const test::Tree& value) { return value.dump(); }

// Line breaks in a text.
inline long line_breaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Every value held under `key` anywhere below `value`.
inline void collect(const test::Tree& value, const std::string& key, std::vector<test::Tree>& found) {
    if (value.is_object()) {
        for (const auto& [name, child] : value.items()) {
            if (name == key) found.push_back(child);
            collect(child, key, found);
        }
    } else if (value.is_array()) {
        for (const auto& child : value) collect(child, key, found);
    }
}

inline std::vector<test::Tree> collect(const test::Tree& value, const std::string& key) {
    std::vector<test::Tree> found;
    collect(value, key, found);
    return found;
}

// The names of the schema components that `value` refers to.
inline std::set<std::string> referenced_components(const test::Tree& value) {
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
