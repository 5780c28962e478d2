#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace test {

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
