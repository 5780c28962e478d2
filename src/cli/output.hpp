#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace cli {

// One write(2)-like call: bytes offered, returns bytes accepted or -1 with errno.
using Writer = std::function<ssize_t(const char* data, std::size_t size)>;

// The error of a write that accepted nothing.
std::error_code write_zero_error();

// Writes every byte in order: short writes continue where they stopped,
// interrupted calls are retried, a call that accepts zero bytes is an error.
std::error_code write_all(std::string_view data, const Writer& write);
std::error_code write_all(int fd, std::string_view data);

// "No such file or directory (os error 2)": the description of a failure.
std::string describe(const std::error_code& error);

// The argument in upper case by the full Unicode mapping of the root locale,
// whatever the process locale; bytes that are not UTF-8 are kept as they are.
std::string to_upper(std::string_view text);

} // namespace cli
