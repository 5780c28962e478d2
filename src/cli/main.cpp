// generate_openapi [FORMAT [OUTPUT_PATH]]: writes the OpenAPI description of
// the Mervane Developer API as JSON (default) or YAML ("yaml"), to standard
// output or to OUTPUT_PATH.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.hpp"
#include "developer_api/document.hpp"
#include "render/render.hpp"

namespace {

// The one way the program fails: the report on standard error, status 101.
[[noreturn]] void fatal(std::string_view message, std::string_view description) {
    std::string report = "generate_openapi: ";
    report.append(message).append(": ").append(description).append("\n");
    (void)cli::write_all(STDERR_FILENO, report);
    std::_Exit(101);
}

[[noreturn]] void fatal(std::string_view message, const std::error_code& error) {
    fatal(message, cli::describe(error));
}

render::Text render_document(std::string_view format) {
    const openapi::Document model = developer_api::build_document();
    const auto walk = [&model](render::Emitter& out) { openapi::emit(out, model); };
    if (format == "yaml") {
        try {
            return render::yaml(walk);
        } catch (const std::exception& error) {
            fatal("Failed to serialize OpenAPI spec to YAML", error.what());
        }
    }
    try {
        return render::json(walk);
    } catch (const std::exception& error) {
        fatal("Failed to serialize OpenAPI spec to JSON", error.what());
    }
}

void write_file(const char* path, std::string_view text, std::string_view format) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fatal("Unable to create file", std::error_code(errno, std::generic_category()));
    if (auto error = cli::write_all(fd, text)) fatal("Unable to write data", error);
    // close can report a write that the kernel deferred
    if (::close(fd) != 0) fatal("Unable to write data", std::error_code(errno, std::generic_category()));
    const std::string confirmation = "OpenAPI " + cli::to_upper(format) + " written to " + path + "\n";
    if (auto error = cli::write_all(STDOUT_FILENO, confirmation)) fatal("Unable to write data", error);
}

} // namespace

int main(int argc, char** argv) {
    // A reader that went away must be reported, not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);

    const std::string_view format = argc >= 2 ? argv[1] : "json";
    render::Text text = render_document(format);

    if (argc > 2) {
        write_file(argv[2], text.view(), format);
    } else {
        text += '\n';
        if (auto error = cli::write_all(STDOUT_FILENO, text.view())) fatal("Unable to write data", error);
    }
    return 0;
}
