#pragma once

#include <set>
#include <string>
#include <vector>

#include "finished_document.hpp"

// Tree walks shared by the tests of the OpenAI- and ElevenLabs-compatible areas.
namespace test {

inline std::vector<std::string> keys(const openapi::Value& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
}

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

} // namespace test
