// generate_openapi [FORMAT [OUTPUT_PATH]]: writes the OpenAPI description of
// the Mervane Developer API as JSON (default) or YAML ("yaml"), to standard
// output or to OUTPUT_PATH.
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
    (void)cli::write_all(report, [](const char* data, std::size_t size) { return ::write(STDERR_FILENO, data, size); });
    std::_Exit(101);
}

[[noreturn]] void fatal(std::string_view message, const std::error_code& error) {
    fatal(message, cli::describe(error));
}

std::string render_document(std::string_view format) {
    // The model and its tree live until the process ends and are left to the
    // operating system: freeing their many small nodes one by one is a fifth
    // of a run. They stay reachable, so leak checkers do not count them.
    static const auto* const model = new openapi::Document(developer_api::build_document());
    static const auto* const tree = new openapi::Value(model->to_value());
    if (format == "yaml") {
        try {
            return render::yaml(*tree);
        } catch (const std::exception& error) {
            fatal("Failed to serialize OpenAPI spec to YAML", error.what());
        }
    }
    try {
        return render::json(*tree);
    } catch (const std::exception& error) {
        fatal("Failed to serialize OpenAPI spec to JSON", error.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    // A reader that went away must be reported, not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);

    const std::string_view format = argc >= 2 ? argv[1] : "json";
    const std::string text = render_document(format);

    const cli::Files files = cli::system_files();
    const auto failure =
        argc > 2 ? cli::write_document(argv[2], text, format, files) : cli::print_document(text, files);
    if (failure) fatal(failure->message, failure->cause);
    return 0;
}
