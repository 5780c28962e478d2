#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli_test {

// Where the child's standard output goes.
enum class Stdout {
    Captured,    // a pipe the parent drains
    Closed,      // descriptor 1 not open at all
    BrokenPipe,  // a pipe whose reading end is already closed
    DevFull,     // /dev/full: every write fails with ENOSPC
    ReaderLeavesEarly,  // a one-page pipe whose reader takes kReaderTakes bytes, then closes it
    File,        // an unnamed regular file, read back after the child has ended
};

constexpr std::size_t kReaderTakes = 1000;

// A resource limit of the child (setrlimit), soft and hard alike.
struct Limit {
    int resource;  // RLIMIT_AS, RLIMIT_DATA, ...
    rlim_t bytes;
};

struct Invocation {
    std::vector<std::string> args;                  // after the program name
    std::optional<std::vector<std::string>> env{};  // "NAME=value"; absent: the parent's
    std::string cwd = ".";
    mode_t umask = 022;
    Stdout out = Stdout::Captured;
    std::vector<Limit> limits{};
    // Without address-space randomisation (as `setarch -R`): the kernel then
    // no longer starts the stack up to 8 KiB below its top, at random, which
    // a small stack limit would otherwise count against the program.
    bool fixed_layout = false;
};

struct Outcome {
    int exit_status = -1;  // -1 when ended by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// Runs the generate_openapi binary under test and waits for it. Standard
// input is /dev/null, standard error is captured, SIGPIPE and SIGXFSZ are
// back at their defaults so that a program which forgets to ignore them dies
// by them. Throws
// when the child cannot be set up or the binary cannot be executed; what the
// dynamic loader reports (status 127) is an outcome like any other.
Outcome run(const Invocation& invocation);

// Test files and folders of one test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::optional<std::string> read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// Permission bits of a file, or -1 when it does not exist.
int permissions(const std::string& path);
// Names in a folder, sorted.
std::vector<std::string> list_dir(const std::string& path);

// The document as this build renders it, for comparing with what the binary prints.
const std::string& expected_json();
const std::string& expected_yaml();

} // namespace cli_test
