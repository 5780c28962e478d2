/*
 * Implements the run-time parts of Str: owned copies, copying, moving and freeing. An owned text
 * lives in a new[] block of exactly its size, with no terminating zero, so it is read only through
 * its size. Copying an owned Str copies its bytes, while a borrowed one shares the pointer. Moving
 * swaps texts, so whatever text the target held is freed by the source's destructor.
 */
#include "openapi/str.hpp"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace openapi {
namespace {

// Allocates head and tail back to back in a single block of their joint size, with no terminator.
const char* copy_of(std::string_view head, std::string_view tail = {}) {
    char* copy = new char[head.size() + tail.size()];
    // an empty view may hold no pointer at all, which memcpy must not see
    if (!head.empty()) std::memcpy(copy, head.data(), head.size());
    if (!tail.empty()) std::memcpy(copy + head.size(), tail.data(), tail.size());
    return copy;
}

} // namespace

Str::Str(std::string&& text) : size_(checked_size(text.size())) {
    data_ = copy_of(text);
    owned_ = true;
}

Str Str::joined(std::string_view head, std::string_view tail) {
    Str text;
    text.size_ = checked_size(head.size() + tail.size());
    text.data_ = copy_of(head, tail);
    text.owned_ = true;
    return text;
}

// A borrowed pointer is shared as it is; only owned text gets an allocation of its own.
Str::Str(const Str& other) : data_(other.data_), size_(other.size_), owned_(other.owned_) {
    if (owned_) data_ = copy_of(other.view());
}

// Copies into a temporary and move-assigns it, so this Str's old text leaves with the temporary.
Str& Str::operator=(const Str& other) {
    if (this != &other) *this = Str(other);
    return *this;
}

// After the swap, `other` holds this Str's old text and frees it when destroyed, if owned.
Str& Str::operator=(Str&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(owned_, other.owned_);
    return *this;
}

void Str::release() noexcept { delete[] data_; }

void Str::too_long() { throw std::length_error("a text longer than 4 GiB"); }

} // namespace openapi
