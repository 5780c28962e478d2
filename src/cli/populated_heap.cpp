// The generator's operator new: malloc's blocks, with the heap's fresh pages
// faulted in ahead of use.
//
// The document model is a few thousand small blocks that malloc cuts one
// after another from the top of its heap. Left alone, every new page of it
// costs a page fault at first touch; on a virtual machine that is some 10 µs,
// more than building the model. Here the pages just above the highest block
// are populated a chunk at a time, one system call for many pages, which
// costs about a third as much. Failing to populate costs nothing but time:
// the pages are then faulted in as they are written.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

constexpr std::uintptr_t chunk = std::uintptr_t{64} << 10;

std::uintptr_t populated = 0;  // the heap's pages below are populated
bool can_populate = true;

void populate_ahead(const void* block, std::size_t size) {
    const auto end = reinterpret_cast<std::uintptr_t>(block) + size;
    if (end <= populated || !can_populate) return;
    // Only malloc's heap, below the program break, grows page by page;
    // a large block is a mapping of its own.
    const auto heap_end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (end > heap_end) return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = std::max(populated, reinterpret_cast<std::uintptr_t>(block) & ~(page - 1));
    const std::uintptr_t to = std::min((end + chunk) & ~(page - 1), heap_end & ~(page - 1));
    if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0) {
        can_populate = false;  // a kernel before Linux 5.14, or memory running out
        return;
    }
    populated = to;
}

} // namespace

void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) {
            populate_ahead(block, size);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t size) { return ::operator new(size); }
