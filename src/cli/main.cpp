// generate_openapi [FORMAT [OUTPUT_PATH]]: writes the OpenAPI description of
// the Mervane Developer API as JSON (default) or YAML ("yaml"), to standard
// output or to OUTPUT_PATH.
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "cli/output.hpp"
#include "developer_api/document.hpp"
#include "render/render.hpp"

namespace {

iovec piece(std::string_view text) { return {const_cast<char*>(text.data()), text.size()}; }

// All of the pieces on standard error, or as much as it takes.
void write_report(std::span<iovec> pieces) noexcept {
    while (!pieces.empty()) {
        const ssize_t written = ::writev(STDERR_FILENO, pieces.data(), static_cast<int>(pieces.size()));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // nowhere left to report to
        auto left = static_cast<std::size_t>(written);
        while (!pieces.empty() && left >= pieces.front().iov_len) {
            left -= pieces.front().iov_len;
            pieces = pieces.subspan(1);
        }
        if (!pieces.empty()) {
            iovec& first = pieces.front();
            first.iov_base = static_cast<char*>(first.iov_base) + left;
            first.iov_len -= left;
        }
    }
}

// The one way the program fails: the report on standard error, status 101.
// It allocates nothing, so that it also serves when memory is exhausted.
[[noreturn]] void fatal(std::string_view message, std::string_view cause) noexcept {
    iovec pieces[] = {piece("generate_openapi: "), piece(message), piece(": "), piece(cause), piece("\n")};
    write_report(pieces);
    std::_Exit(101);
}

[[noreturn]] void fatal(std::string_view message, const std::error_code& cause) noexcept {
    char buffer[cli::description_size];
    fatal(message, cli::describe(cause, buffer));
}

// An exception says what went wrong in its own words, except for memory.
[[noreturn]] void fatal(std::string_view message, const std::exception& cause) noexcept {
    if (dynamic_cast<const std::bad_alloc*>(&cause) != nullptr) fatal(message, cli::memory_exhausted_error());
    fatal(message, std::string_view(cause.what()));
}

constexpr std::string_view build_failed = "Failed to build OpenAPI spec";
constexpr std::string_view json_failed = "Failed to serialize OpenAPI spec to JSON";
constexpr std::string_view yaml_failed = "Failed to serialize OpenAPI spec to YAML";

// The message of the step under way, for a report wherever memory runs out.
std::string_view step = build_failed;

// Installed as the new handler: a failed allocation is reported where it
// happens, as gnulib's xalloc_die does. Unwinding is no way out, since
// destructors allocate too (nlohmann's json frees its tree through a stack of
// its own) and a bad_alloc thrown from one of them would end in terminate.
[[noreturn]] void memory_exhausted() { fatal(step, cli::memory_exhausted_error()); }

// One message names the failing step, whether memory runs out (the new
// handler) or a step throws: building the document's frame, then rendering,
// which makes the operations and components as it writes them.
render::Text render_document(std::string_view format) try {
    const openapi::Document model = developer_api::build_document();
    const auto walk = [&model](render::Emitter& out) { openapi::emit(out, model); };
    if (format == "yaml") {
        step = yaml_failed;
        return render::yaml(walk);
    }
    step = json_failed;
    return render::json(walk);
} catch (const std::exception& error) {
    fatal(step, error);
}

} // namespace

int main(int argc, char** argv) {
    // A reader that went away, or a file-size limit reached, must be reported
    // as the write's error, not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::set_new_handler(memory_exhausted);

    const std::string_view format = argc >= 2 ? argv[1] : "json";
    const render::Text text = render_document(format);
    step = cli::unable_to_write;  // the confirmation line is made after the file is written

    const cli::Files files = cli::system_files();
    const auto failure = argc > 2 ? cli::write_document(argv[2], text.view(), format, files)
                                  : cli::print_document(text.view(), files);
    if (failure) fatal(failure->message, failure->cause);
    return 0;
}
