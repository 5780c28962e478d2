#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Text forms of a value tree. They know nothing of what the tree describes.
namespace render {

using Tree = nlohmann::ordered_json;

// Pretty JSON, two-space indentation, no final line break.
// Throws std::runtime_error when the tree holds a text that is not UTF-8.
std::string json(const Tree& tree);

// Block-style YAML, one document without `---` or `...`, ending with a line break.
// Throws std::runtime_error when the emitter refuses the tree.
std::string yaml(const Tree& tree);

// Whether a plain YAML 1.2 reader would take `text` for something other than
// a string (null, a boolean, an integer or a float).
bool resolves_to_non_string(std::string_view text);

} // namespace render
