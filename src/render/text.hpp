#pragma once

#include <cstddef>
#include <string_view>

namespace render {

// A rendered text in one block that grows with realloc: the block is
// extended where it lies, or the pages of a large one are remapped, instead
// of every byte being copied into fresh memory at each doubling.
// Throws std::bad_alloc when it cannot grow.
class Text {
public:
    Text() = default;
    Text(Text&& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text();

    void reserve(std::size_t capacity);
    void append(std::string_view bytes);
    void append(std::size_t count, char byte);
    void push_back(char byte) {
        if (size_ == capacity_) grow(size_ + 1);
        data_[size_++] = byte;
    }
    Text& operator+=(std::string_view bytes) {
        append(bytes);
        return *this;
    }
    Text& operator+=(char byte) {
        push_back(byte);
        return *this;
    }
    // Drops the bytes from `size` on.
    void truncate(std::size_t size) {
        if (size < size_) size_ = size;
    }

    std::string_view view() const { return {data_, size_}; }
    std::size_t size() const { return size_; }

private:
    void grow(std::size_t needed);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace render
