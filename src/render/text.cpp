#include "render/text.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace render {
namespace {

// The whole document fits the first reservation; a larger text moves once per doubling.
constexpr std::size_t first_reservation = std::size_t{1} << 20;
constexpr std::size_t populate_chunk = std::size_t{64} << 10;

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

// One inaccessible page after the usable range: a write past the end faults at
// once, in every build (the sanitizers do not watch memory mapped here).
const std::size_t guard_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

std::size_t round_up(std::size_t value, std::size_t step) {
    if (value > SIZE_MAX - (step - 1)) throw std::bad_alloc();
    return (value + step - 1) / step * step;
}

// Faults the pages in with one call. Where that cannot be done (a kernel
// before Linux 5.14, a sandbox that refuses the call) the pages are faulted
// in one by one as they are written; only a lack of memory is a failure.
void populate(char* begin, std::size_t length) {
    if (::madvise(begin, length, MADV_POPULATE_WRITE) != 0 && errno == ENOMEM) throw std::bad_alloc();
}

} // namespace

Text::Text(Text&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      reserved_(std::exchange(other.reserved_, 0)) {}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        reserved_ = std::exchange(other.reserved_, 0);
    }
    return *this;
}

Text::~Text() { release(); }

void Text::release() noexcept {
    if (data_) ::munmap(data_, reserved_ + guard_size);
}

// A new reservation of `reserved` usable bytes and the guard after them. The
// bytes written so far are moved into it, page table entries and all, rather
// than copied: the old mapping cannot simply grow, since its guard is in the way.
void Text::map(std::size_t reserved) {
    if (reserved > SIZE_MAX - guard_size) throw std::bad_alloc();
    void* block = ::mmap(nullptr, reserved + guard_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    auto* begin = static_cast<char*>(block);
    const std::size_t kept = data_ ? reserved_ : 0;
    if (::mprotect(begin + kept, reserved - kept, PROT_READ | PROT_WRITE) != 0 ||
        (kept != 0 && ::mremap(data_, kept, kept, MREMAP_MAYMOVE | MREMAP_FIXED, begin) == MAP_FAILED)) {
        ::munmap(block, reserved + guard_size);
        throw std::bad_alloc();
    }
    if (kept != 0) ::munmap(data_ + kept, guard_size);  // the old guard, all that is left of the old mapping
    data_ = begin;
    reserved_ = reserved;
}

void Text::grow(std::size_t needed) {
    if (needed > reserved_) {
        std::size_t reserved = reserved_ ? reserved_ : first_reservation;
        while (reserved < needed) {
            if (reserved > SIZE_MAX / 2) throw std::bad_alloc();
            reserved *= 2;
        }
        map(reserved);
    }
    const std::size_t capacity = std::min(round_up(needed, populate_chunk), reserved_);
    populate(data_ + capacity_, capacity - capacity_);
    capacity_ = capacity;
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
