#include "openapi/str.hpp"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace openapi {
namespace {

const char* copy_of(std::string_view text) {
    char* copy = new char[text.size()];
    std::memcpy(copy, text.data(), text.size());
    return copy;
}

} // namespace

Str::Str(std::string&& text) : size_(checked_size(text.size())) {
    data_ = copy_of(text);
    owned_ = true;
}

Str::Str(const Str& other) : data_(other.data_), size_(other.size_), owned_(other.owned_) {
    if (owned_) data_ = copy_of(other.view());
}

Str& Str::operator=(const Str& other) {
    if (this != &other) *this = Str(other);
    return *this;
}

Str& Str::operator=(Str&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(owned_, other.owned_);
    return *this;
}

void Str::release() noexcept { delete[] data_; }

void Str::too_long() { throw std::length_error("a text longer than 4 GiB"); }

} // namespace openapi
