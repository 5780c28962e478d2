#include "cli/output.hpp"

#include <fcntl.h>
#include <unicase.h>
#include <unistd.h>
#include <unistr.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace cli {
namespace {

class WriteZeroCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "write"; }
    std::string message(int) const override { return "failed to write whole buffer"; }
};

const WriteZeroCategory write_zero_category;

struct FreeDeleter {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

// Appends one run of valid UTF-8 in upper case.
void append_upper(std::string& out, std::string_view run) {
    if (run.empty()) return;
    std::size_t length = 0;
    // No language: the root locale's mapping, never the Turkish or Lithuanian
    // rules that the process locale could select.
    const std::unique_ptr<uint8_t, FreeDeleter> upper(u8_toupper(reinterpret_cast<const uint8_t*>(run.data()),
                                                                  run.size(), nullptr, nullptr, nullptr, &length));
    // on valid input, running out of memory is its only failure
    if (!upper) throw std::bad_alloc();
    out.append(reinterpret_cast<const char*>(upper.get()), length);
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

std::error_code write_zero_error() { return {1, write_zero_category}; }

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
    const std::string confirmation = "OpenAPI " + to_upper(format) + " written to " + path + "\n";
    if (auto error = write_all_to(STDOUT_FILENO, confirmation, files)) return Failure{unable_to_write, error};
    if (auto error = close_stdout(files)) return Failure{unable_to_write, error};
    return std::nullopt;
}

std::string describe(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return error.message() + " (os error " + std::to_string(error.value()) + ")";
    return error.message();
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
