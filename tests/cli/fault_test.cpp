// Every way the binary can fail: the report, the status, and what is left on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "subprocess.hpp"

namespace cli_test {
namespace {

// The one status every failure in this file must end with.
constexpr int kFatalStatus = 101;

// For ENOENT this gives "generate_openapi: Unable to create file: No such file or directory (os
// error 2)\n" on Linux.
std::string report(const std::string& message, int error) {
    return "generate_openapi: " + message + ": " + std::strerror(error) + " (os error " + std::to_string(error) +
           ")\n";
}

using DirAction = std::function<void(const TempDir&)>;

// before prepares the folder, after checks it, and limits sets resource limits for the child only.
struct FaultCase {
    const char* name;
    std::vector<std::string> args;
    Stdout out;
    std::string message;
    int error;
    DirAction before{};
    DirAction after{};  // absent: the folder is left empty
    std::vector<Limit> limits{};
    // The default of 0 means a failing run must print nothing at all.
    std::size_t printed = 0;  // bytes of the document that reached standard output first
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const std::string create = "Unable to create file";
const std::string write = "Unable to write data";

// YAML only when the first argument is exactly "yaml"; no arguments, or any other word, gives
// JSON.
const std::string& document_of(const std::vector<std::string>& args) {
    return !args.empty() && args.front() == "yaml" ? expected_yaml() : expected_json();
}

// Set for the child through RLIMIT_FSIZE, so a write past 10240 bytes fails with EFBIG.
constexpr rlim_t kFileSizeLimit = 10 * 1024;
const std::vector<Limit> file_size_limit{{RLIMIT_FSIZE, kFileSizeLimit}};

// The file was complete before standard output failed, and the confirmation did not land in it.
DirAction holds(const std::string& name, const std::string& (*text)()) {
    // The folder must hold this one file and nothing else, byte for byte the document.
    return [name, text](const TempDir& dir) {
        EXPECT_EQ(list_dir(dir.path()), std::vector<std::string>{name});
        EXPECT_TRUE(read_file(dir / name) == text()) << name << " is not exactly the document";
    };
}

class Fault : public testing::TestWithParam<FaultCase> {};

TEST_P(Fault, ReportsAndExits101) {
    const auto& c = GetParam();
    TempDir dir;
    if (c.before) c.before(dir);
    const auto outcome = run({.args = c.args, .cwd = dir.path(), .out = c.out, .limits = c.limits});
    // A death by SIGPIPE or SIGXFSZ would show up here as a nonzero signal instead of the report.
    EXPECT_EQ(outcome.signal, 0) << outcome;
    EXPECT_EQ(outcome.exit_status, kFatalStatus) << outcome;
    EXPECT_EQ(outcome.err, report(c.message, c.error));
    // Compared against a prefix of the right document, so a partial print must be exactly its
    // first `printed` bytes.
    EXPECT_TRUE(outcome.out == document_of(c.args).substr(0, c.printed)) << outcome;
    // A case without after requires a failed run to leave the folder empty.
    if (c.after)
        c.after(dir);
    else
        EXPECT_TRUE(list_dir(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Fault,
    testing::Values(
        FaultCase{"missing_directory", {"json", "missing/out.json"}, Stdout::Captured, create, ENOENT},
        FaultCase{"path_is_a_directory", {"yaml", "out"}, Stdout::Captured, create, EISDIR,
                  [](const TempDir& dir) { std::filesystem::create_directory(dir / "out"); },
                  [](const TempDir& dir) {
                      // The directory in the way is left as it was, and nothing is created inside
                      // it.
                      EXPECT_TRUE(std::filesystem::is_directory(dir / "out"));
                      EXPECT_TRUE(list_dir(dir / "out").empty());
                  }},
        FaultCase{"path_through_a_file", {"json", "file/x"}, Stdout::Captured, create, ENOTDIR,
                  [](const TempDir& dir) { write_file(dir / "file", "kept"); },
                  [](const TempDir& dir) {
                      // The file standing in the path keeps its name and its content.
                      EXPECT_EQ(list_dir(dir.path()), std::vector<std::string>{"file"});
                      EXPECT_EQ(read_file(dir / "file"), "kept");
                  }},
        FaultCase{"name_too_long", {"json", std::string(300, 'n')}, Stdout::Captured, create, ENAMETOOLONG},
        FaultCase{"empty_path", {"json", ""}, Stdout::Captured, create, ENOENT},
        FaultCase{"dev_full_as_file", {"json", "/dev/full"}, Stdout::Captured, write, ENOSPC},
        FaultCase{"dev_full_as_file_yaml", {"yaml", "/dev/full"}, Stdout::Captured, write, ENOSPC},
        FaultCase{"dev_full_stdout", {}, Stdout::DevFull, write, ENOSPC},
        FaultCase{"dev_full_stdout_yaml", {"yaml"}, Stdout::DevFull, write, ENOSPC},
        FaultCase{"dev_full_stdout_with_path", {"yaml", "out"}, Stdout::DevFull, write, ENOSPC, {},
                  holds("out", expected_yaml)},
        FaultCase{"closed_stdout", {}, Stdout::Closed, write, EBADF},
        // the file takes descriptor 1 here: the confirmation must not go into it
        FaultCase{"closed_stdout_with_path", {"json", "out"}, Stdout::Closed, write, EBADF, {},
                  holds("out", expected_json)},
        FaultCase{"broken_pipe", {}, Stdout::BrokenPipe, write, EPIPE},
        FaultCase{"broken_pipe_yaml", {"yaml"}, Stdout::BrokenPipe, write, EPIPE},
        FaultCase{"broken_pipe_with_path", {"json", "out"}, Stdout::BrokenPipe, write, EPIPE, {},
                  holds("out", expected_json)},
        // a file-size limit is a write error like any other, not the end of the process by SIGXFSZ
        FaultCase{"file_size_limit", {"json", "out"}, Stdout::Captured, write, EFBIG, {},
                  [](const TempDir& dir) {
                      // Writing stops exactly at the limit: the file holds the first 10240 bytes
                      // of the document and nothing else.
                      EXPECT_TRUE(read_file(dir / "out") == expected_json().substr(0, kFileSizeLimit));
                  },
                  file_size_limit},
        FaultCase{"file_size_limit_stdout", {"yaml"}, Stdout::File, write, EFBIG, {}, {}, file_size_limit,
                  kFileSizeLimit}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader goes away after the first write was partly taken: the loop's
// next write meets the closed pipe.
TEST(Fault, ReaderLeavingHalfWayIsReported) {
    for (const std::string format : {"json", "yaml"}) {
        const auto outcome = run({.args = {format}, .out = Stdout::ReaderLeavesEarly});
        EXPECT_EQ(outcome.signal, 0) << outcome;
        EXPECT_EQ(outcome.exit_status, kFatalStatus) << outcome;
        EXPECT_EQ(outcome.err, report(write, EPIPE));
        const auto& document = format == "yaml" ? expected_yaml() : expected_json();
        // The document has to be long enough that the writes cannot all be taken before the reader
        // leaves; otherwise the test fails rather than passing vacuously.
        ASSERT_GT(document.size(), 4096 + kReaderTakes) << "the document fits in the pipe: nothing to test";
        // Standard output holds exactly what the reader took before it left.
        EXPECT_EQ(outcome.out, document.substr(0, kReaderTakes));
    }
}

} // namespace
} // namespace cli_test
