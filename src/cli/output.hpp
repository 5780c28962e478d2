#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace cli {

// One write(2)-like call: bytes offered, returns bytes accepted or -1 with errno.
using Writer = std::function<ssize_t(const char* data, std::size_t size)>;

// The error of a write that accepted nothing.
std::error_code write_zero_error();
// The error of an allocation that failed.
std::error_code memory_exhausted_error();

// Writes every byte in order: short writes continue where they stopped,
// interrupted calls are retried, a call that accepts zero bytes is an error.
std::error_code write_all(std::string_view data, const Writer& write);

// The system calls that the document goes out through, so that tests can
// script their failures. Each returns what the system call would, with errno.
struct Files {
    // open(2) for writing: created with mode 0666 less the umask, or truncated
    std::function<int(const char* path)> create;
    std::function<ssize_t(int fd, const char* data, std::size_t size)> write;
    std::function<int(int fd)> close;
};

// The operating system's own.
Files system_files();

inline constexpr std::string_view unable_to_create = "Unable to create file";
inline constexpr std::string_view unable_to_write = "Unable to write data";

// Why the document did not get out: one of the messages above and its cause.
struct Failure {
    std::string_view message;
    std::error_code cause;
};

// The document and a line feed on standard output.
std::optional<Failure> print_document(std::string_view text, const Files& files);

// The document into the file at `path`, then the confirmation line
// "OpenAPI FORMAT written to PATH" on standard output.
std::optional<Failure> write_document(const char* path, std::string_view text, std::string_view format,
                                      const Files& files);

// Room for any description below: texts of strerror are at most about 50 bytes.
inline constexpr std::size_t description_size = 128;

// "No such file or directory (os error 2)": the description of a failure,
// written into `buffer` (cut to its size) or a static text. It allocates
// nothing, so it also serves when memory is exhausted.
std::string_view describe(const std::error_code& error, std::span<char> buffer) noexcept;

// The argument in upper case by the full Unicode mapping of the root locale,
// whatever the process locale; bytes that are not UTF-8 are kept as they are.
std::string to_upper(std::string_view text);

} // namespace cli
