#pragma once

#include <cstddef>
#include <string_view>

namespace render {

// A rendered text in one private anonymous mapping of its own.
//
// A fresh page costs a fault on first touch, which on a virtual machine is
// the dearest thing the program does; so the mapping is reserved well beyond
// what is written, and its pages are populated a chunk at a time, one system
// call for many pages, just ahead of the writing. A larger reservation moves
// the pages (mremap) rather than copying the bytes. An inaccessible page
// follows the reservation, so that a write past it faults.
// Throws std::bad_alloc when it cannot grow.
class Text {
public:
    Text() = default;
    Text(Text&& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text();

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
    // Bytes usable before the guard page.
    std::size_t reserved() const { return reserved_; }

private:
    // Makes at least `needed` bytes writable.
    void grow(std::size_t needed);
    // Moves the text into a new mapping of `reserved` usable bytes.
    void map(std::size_t reserved);
    void release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // bytes populated and writable
    std::size_t reserved_ = 0;  // usable length of the mapping, less its guard page
};

} // namespace render
