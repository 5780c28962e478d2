#pragma once

#include <functional>
#include <string_view>

#include "render/emitter.hpp"
#include "render/text.hpp"

// Text forms of a walk of events. They know nothing of what the tree describes.
namespace render {

// Emits the whole tree, once, into the emitter it is given.
using Walk = std::function<void(Emitter&)>;

// Pretty JSON, two-space indentation, no final line break.
// Throws std::runtime_error when the tree holds a text that is not UTF-8.
Text json(const Walk& walk);

// Block-style YAML, one document without `---` or `...`, ending with a line break.
// Throws std::runtime_error when the emitter refuses the tree.
Text yaml(const Walk& walk);

// Whether a plain YAML 1.2 reader would take `text` for something other than
// a string (null, a boolean, an integer or a float).
bool resolves_to_non_string(std::string_view text);

} // namespace render
