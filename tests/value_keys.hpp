#pragma once

#include <string>
#include <vector>

#include "openapi/value.hpp"

namespace test {

// The keys of an object, in the order they are written.
inline std::vector<std::string> keys(const openapi::Value& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
}

} // namespace test
