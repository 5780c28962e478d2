#include "render/text.hpp"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace render {

Text::Text(Text&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

Text::~Text() { std::free(data_); }

void Text::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    void* block = std::realloc(data_, capacity);
    if (!block) throw std::bad_alloc();
    data_ = static_cast<char*>(block);
    capacity_ = capacity;
}

void Text::grow(std::size_t needed) {
    std::size_t capacity = capacity_ ? capacity_ : 128;
    while (capacity < needed) {
        if (capacity > SIZE_MAX / 2) throw std::bad_alloc();
        capacity *= 2;
    }
    reserve(capacity);
}

void Text::append(std::string_view bytes) {
    if (bytes.empty()) return;
    if (bytes.size() > capacity_ - size_) grow(size_ + bytes.size());
    std::memcpy(data_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

void Text::append(std::size_t count, char byte) {
    if (count > capacity_ - size_) grow(size_ + count);
    std::memset(data_ + size_, byte, count);
    size_ += count;
}

} // namespace render
