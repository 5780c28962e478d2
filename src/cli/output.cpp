#include "cli/output.hpp"

#include <fcntl.h>
#include <unicase.h>
#include <unistd.h>
#include <unistr.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace cli {
namespace {

// The errors that this program makes itself, beside those of the system.
enum class Error { write_zero = 1, memory_exhausted };

const char* text_of(int error) {
    return static_cast<Error>(error) == Error::memory_exhausted ? "memory exhausted" : "failed to write whole buffer";
}

class OutputCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "output"; }
    std::string message(int error) const override { return text_of(error); }
};

constinit const OutputCategory output_category;

// strerror_r comes in two forms: GNU's returns the text, POSIX's fills the buffer.
[[maybe_unused]] const char* strerror_text(const char* text, const char*) { return text; }
[[maybe_unused]] const char* strerror_text(int failed, const char* buffer) {
    return failed == 0 ? buffer : "Unknown error";
}

struct FreeDeleter {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

// Appends one run of valid UTF-8 in upper case.
void append_upper(std::string& out, std::string_view run) {
    if (run.empty()) return;
    for (;;) {
        std::size_t length = 0;
        // No language: the root locale's mapping, never the Turkish or
        // Lithuanian rules that the process locale could select.
        const std::unique_ptr<uint8_t, FreeDeleter> upper(u8_toupper(
            reinterpret_cast<const uint8_t*>(run.data()), run.size(), nullptr, nullptr, nullptr, &length));
        if (upper) {
            out.append(reinterpret_cast<const char*>(upper.get()), length);
            return;
        }
        // On valid input, running out of memory is its only failure: handled
        // as operator new handles its own.
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_all_to(int fd, std::string_view data, const Files& files) {
    return write_all(data, [fd, &files](const char* bytes, std::size_t size) { return files.write(fd, bytes, size); });
}

// Closes standard output after its last byte, as coreutils' close_stdout does:
// an error that the file system reports only at close is still an error.
// Something has always been written first, so a standard output that was
// never open has already failed with EBADF there. Not retried on EINTR:
// Linux releases the descriptor even when close fails.
std::error_code close_stdout(const Files& files) {
    if (files.close(STDOUT_FILENO) != 0) return last_error();
    return {};
}

} // namespace

std::error_code write_zero_error() { return {static_cast<int>(Error::write_zero), output_category}; }

std::error_code memory_exhausted_error() { return {static_cast<int>(Error::memory_exhausted), output_category}; }

std::error_code write_all(std::string_view data, const Writer& write) {
    while (!data.empty()) {
        const ssize_t written = write(data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return {errno, std::generic_category()};
        }
        if (written == 0) return write_zero_error();
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

Files system_files() {
    return {
        .create = [](const char* path) { return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); },
        .write = [](int fd, const char* data, std::size_t size) { return ::write(fd, data, size); },
        .close = [](int fd) { return ::close(fd); },
    };
}

std::optional<Failure> print_document(std::string_view text, const Files& files) {
    auto error = write_all_to(STDOUT_FILENO, text, files);
    // a write of its own: appending it would copy the whole text when it grows
    if (!error) error = write_all_to(STDOUT_FILENO, "\n", files);
    if (!error) error = close_stdout(files);
    if (error) return Failure{unable_to_write, error};
    return std::nullopt;
}

std::optional<Failure> write_document(const char* path, std::string_view text, std::string_view format,
                                      const Files& files) {
    const int fd = files.create(path);
    if (fd < 0) return Failure{unable_to_create, last_error()};
    if (auto error = write_all_to(fd, text, files)) return Failure{unable_to_write, error};
    // the file is complete before it is confirmed, and close is where some file
    // systems (NFS, quotas) report a write they deferred
    if (files.close(fd) != 0) return Failure{unable_to_write, last_error()};
    std::string confirmation;
    try {
        confirmation = "OpenAPI " + to_upper(format) + " written to " + path + "\n";
    } catch (const std::bad_alloc&) {  // when no new handler has ended the process
        return Failure{unable_to_write, memory_exhausted_error()};
    }
    if (auto error = write_all_to(STDOUT_FILENO, confirmation, files)) return Failure{unable_to_write, error};
    if (auto error = close_stdout(files)) return Failure{unable_to_write, error};
    return std::nullopt;
}

std::string_view describe(const std::error_code& error, std::span<char> buffer) noexcept {
    if (error.category() == output_category) return text_of(error.value());
    std::size_t used = 0;
    const auto append = [&](std::string_view text) {
        const std::size_t count = std::min(text.size(), buffer.size() - used);
        std::copy_n(text.data(), count, buffer.data() + used);
        used += count;
    };
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        char text[description_size];
        append(strerror_text(::strerror_r(error.value(), text, sizeof text), text));
        char number[16];
        append(" (os error ");
        append({number, std::to_chars(number, number + sizeof number, error.value()).ptr});
        append(")");
    } else {
        try {
            append(error.message());
        } catch (...) {
            append(error.category().name());
        }
    }
    return {buffer.data(), used};
}

std::string to_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::size_t run_start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        ucs4_t c;
        const int length = u8_mbtoucr(&c, bytes + i, text.size() - i);
        if (length > 0) {
            i += static_cast<std::size_t>(length);
            continue;
        }
        // A byte that starts no character: the run before it is upper-cased, the
        // byte is kept. A continuation byte never starts one, so going on byte by
        // byte keeps exactly the bytes of the broken sequence.
        append_upper(out, text.substr(run_start, i - run_start));
        out += text[i];
        run_start = ++i;
    }
    append_upper(out, text.substr(run_start));
    return out;
}

} // namespace cli
