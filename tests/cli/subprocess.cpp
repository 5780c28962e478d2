/*
 * Runs the built program as a child process for the tests, with chosen arguments, environment,
 * resource limits and kind of standard output, and returns its exit status or signal, stdout and
 * stderr. run builds argv and envp, creates close-on-exec pipes and forks. exec_child redirects
 * descriptors, resets signal handling, and applies umask, directory and limits before the exec. A
 * setup pipe tells the parent whether the exec was reached. The parent then polls both outputs
 * until they close, reaps the child, and reads a file-form output back. Also here: small file
 * helpers, a self-removing temporary directory, and the expected JSON and YAML rendered in
 * process.
 */
#include "subprocess.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/personality.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "developer_api/document.hpp"
#include "render/render.hpp"

extern char** environ;

namespace cli_test {
namespace {

// Must be called right after the failing call, before anything else can change errno.
[[noreturn]] void fail_system(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// The pointers go into strings and end with nullptr, as execve expects. The strings must stay
// alive and unresized while the result is used.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Why the child could not become the program, sent to the parent.
struct SetupFailure {
    // A fixed array, so the record goes out in a single write with no allocation. strncpy stops at
    // size minus one, keeping the last byte of the zeroed struct as a terminator.
    char step[24];
    int error;
};

// Child side, between fork and exec: async-signal-safe calls only. A failure
// is sent on `setup_write`, which closes on a successful exec.
[[noreturn]] void exec_child(const Invocation& invocation, char** argv, char** envp, int out_write,
                             int err_write, int setup_write) {
    // Reports the step and errno on the setup pipe, then exits with 126 without running any of the
    // parent's cleanup.
    const auto fail = [setup_write](const char* step) {
        SetupFailure failure{};
        std::strncpy(failure.step, step, sizeof failure.step - 1);
        failure.error = errno;
        (void)!::write(setup_write, &failure, sizeof failure);
        ::_exit(126);
    };
    // stdin is /dev/null, so the program never reads the test runner's input.
    const int null_in = ::open("/dev/null", O_RDONLY);
    if (null_in < 0 || ::dup2(null_in, STDIN_FILENO) < 0) fail("stdin");
    switch (invocation.out) {
    case Stdout::Captured:
    case Stdout::BrokenPipe:
    case Stdout::ReaderLeavesEarly:
    case Stdout::File:
        if (::dup2(out_write, STDOUT_FILENO) < 0) fail("stdout");
        break;
    case Stdout::DevFull: {
        const int full = ::open("/dev/full", O_WRONLY);
        if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0) fail("/dev/full");
        // After dup2, descriptor 1 is the copy that matters. The original is closed only when it
        // lies above the standard three, so the copy is never closed.
        if (full > STDERR_FILENO) ::close(full);
        break;
    }
    case Stdout::Closed:
        ::close(STDOUT_FILENO);
        break;
    }
    if (::dup2(err_write, STDERR_FILENO) < 0) fail("stderr");
    // everything else the parent holds is O_CLOEXEC, /dev/null and /dev/full above are not
    if (null_in > STDERR_FILENO) ::close(null_in);

    // An ignored signal stays ignored across exec: undo whatever the test runner set.
    struct sigaction action {};
    // SIGPIPE and SIGXFSZ go back to their defaults, and the mask is emptied because blocked
    // signals also survive exec. The broken pipe and size limit cases then see default signal
    // behavior.
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &action, nullptr);
    ::sigaction(SIGXFSZ, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    ::umask(invocation.umask);
    if (::chdir(invocation.cwd.c_str()) != 0) fail("chdir");
    // last: from here on the child itself may be short of memory
    for (const auto& limit : invocation.limits) {
        // Soft and hard limits are both set to bytes, so the program cannot raise its own limit.
        const rlimit value{limit.bytes, limit.bytes};
        if (::setrlimit(limit.resource, &value) != 0) fail("setrlimit");
    }
    // With address randomization off, the stack layout is the same on every run, so the stack test
    // cannot pass or fail by chance.
    if (invocation.fixed_layout && ::personality(ADDR_NO_RANDOMIZE) < 0) fail("personality");
    ::execve(GENERATE_OPENAPI_BINARY, argv, envp);
    // Reached only if execve returned, which it does only on failure.
    fail("execve");
    ::_exit(126);
}

// The child's descriptors 0 to 2 are set by dup2 from pipes; a pipe must never
// land on one of them, so a test runner started with one closed gets /dev/null.
[[maybe_unused]] const bool standard_descriptors_open = [] {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // open returns the lowest free descriptor, which is the closed standard one.
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
    }
    return true;
}();

} // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    if (outcome.signal != 0)
        stream << "killed by signal " << outcome.signal << " (" << strsignal(outcome.signal) << ")";
    else
        stream << "exit status " << outcome.exit_status;
    stream << ", " << outcome.out.size() << " bytes on stdout, stderr: \"" << outcome.err << "\"";
    return stream;
}

Outcome run(const Invocation& invocation) {
    // argv[0] is the binary's path, followed by the invocation's arguments.
    std::vector<std::string> arg_strings{GENERATE_OPENAPI_BINARY};
    arg_strings.insert(arg_strings.end(), invocation.args.begin(), invocation.args.end());
    std::vector<std::string> env_strings;
    // A given environment replaces the test runner's entirely. Otherwise the runner's own environ
    // is copied.
    if (invocation.env) {
        env_strings = *invocation.env;
    } else {
        for (char** entry = environ; *entry != nullptr; ++entry) env_strings.emplace_back(*entry);
    }
    auto argv = pointers(arg_strings);
    auto envp = pointers(env_strings);

    int out_pipe[2] = {-1, -1};
    int err_pipe[2] = {-1, -1};
    int setup_pipe[2] = {-1, -1};
    // Every pipe is close-on-exec. The child's copies made by dup2 onto 0 to 2 do not carry the
    // flag and so survive the exec.
    if (::pipe2(err_pipe, O_CLOEXEC) != 0 || ::pipe2(setup_pipe, O_CLOEXEC) != 0) fail_system("pipe2");
    const bool pipe_out = invocation.out == Stdout::Captured || invocation.out == Stdout::BrokenPipe ||
                          invocation.out == Stdout::ReaderLeavesEarly;
    if (pipe_out && ::pipe2(out_pipe, O_CLOEXEC) != 0) fail_system("pipe2");
    // one page: the writer fills it long before the end of the document
    if (invocation.out == Stdout::ReaderLeavesEarly && ::fcntl(out_pipe[1], F_SETPIPE_SZ, 4096) < 0)
        fail_system("F_SETPIPE_SZ");
    if (invocation.out == Stdout::File) {
        const char* base = std::getenv("TMPDIR");
        // An O_TMPFILE file has no name in the directory. Only the parent's descriptor keeps it,
        // for the read-back after the child exits.
        out_pipe[1] = ::open(base != nullptr && *base != '\0' ? base : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (out_pipe[1] < 0) fail_system("O_TMPFILE");
    }
    if (invocation.out == Stdout::BrokenPipe) {
        // the reader is gone before the writer starts
        ::close(out_pipe[0]);
        out_pipe[0] = -1;
    }

    const pid_t pid = ::fork();
    if (pid < 0) fail_system("fork");
    if (pid == 0) exec_child(invocation, argv.data(), envp.data(), out_pipe[1], err_pipe[1], setup_pipe[1]);

    // the file stays open here, to be read back at the end
    if (out_pipe[1] >= 0 && invocation.out != Stdout::File) ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    ::close(setup_pipe[1]);
    // nothing until the exec closes it, or why the child could not get there
    SetupFailure setup{};
    ssize_t setup_got;
    // read returns 0 when the exec closes the child's write end. A positive count means a
    // SetupFailure record arrived.
    while ((setup_got = ::read(setup_pipe[0], &setup, sizeof setup)) < 0 && errno == EINTR) {
    }
    ::close(setup_pipe[0]);
    if (setup_got > 0) {
        // On a setup failure every remaining descriptor is closed and the child reaped before the
        // throw, so no zombie or descriptor is left behind.
        if (invocation.out == Stdout::File) ::close(out_pipe[1]);
        for (int fd : {out_pipe[0], err_pipe[0]})
            if (fd >= 0) ::close(fd);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        throw std::system_error(setup.error, std::generic_category(),
                                std::string("could not start " GENERATE_OPENAPI_BINARY ": ") + setup.step);
    }

    Outcome outcome;
    if (invocation.out == Stdout::ReaderLeavesEarly) {
        // Reads only kReaderTakes bytes, then closes the read end, so the program's later writes
        // go to a pipe with no reader.
        while (outcome.out.size() < kReaderTakes) {
            char buffer[kReaderTakes];
            const ssize_t got = ::read(out_pipe[0], buffer, kReaderTakes - outcome.out.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            outcome.out.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(out_pipe[0]);
        out_pipe[0] = -1;
    }
    struct Source {
        int fd;
        std::string* sink;
    };
    std::vector<Source> open_sources{{err_pipe[0], &outcome.err}};
    if (out_pipe[0] >= 0) open_sources.push_back({out_pipe[0], &outcome.out});
    while (!open_sources.empty()) {
        std::vector<pollfd> fds;
        for (const auto& source : open_sources) fds.push_back({source.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            fail_system("poll");
        }
        // Walks the sources backward, so erasing entry i does not shift entries not yet visited.
        // fds and open_sources keep the same order.
        for (std::size_t i = fds.size(); i-- > 0;) {
            if (fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            // An interrupted read is simply skipped; the next poll reports the descriptor again.
            if (got < 0 && errno == EINTR) continue;
            // End of file or an error drops the source. A hang-up also sets revents, and its read
            // returns 0.
            if (got <= 0) {
                ::close(fds[i].fd);
                open_sources.erase(open_sources.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            open_sources[i].sink->append(buffer, static_cast<std::size_t>(got));
        }
    }

    int status = 0;
    // The child is reaped only after both pipes are drained, so it cannot stay blocked on a full
    // pipe.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail_system("waitpid");
    }
    if (WIFEXITED(status)) {
        outcome.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    if (invocation.out == Stdout::File) {
        char buffer[65536];
        ssize_t got;
        // pread reads from offset 0, since the child's writes moved the file offset shared with
        // this descriptor. After an interrupt, got is set to 0, so the offset stays put and the
        // condition calls pread again.
        for (off_t at = 0; (got = ::pread(out_pipe[1], buffer, sizeof buffer, at)) != 0; at += got) {
            if (got < 0 && errno == EINTR) {
                got = 0;
                continue;
            }
            if (got < 0) fail_system("pread");
            outcome.out.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(out_pipe[1]);
    }
    return outcome;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/cli_test.XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created path.
    if (::mkdtemp(pattern.data()) == nullptr) fail_system("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // a test may have left a folder without write or search permission
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, which tells it apart from an empty file.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing turns a failed write into an exception here, instead of a silent loss when the
    // stream is destroyed.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

int permissions(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    // Keeps the permission bits together with setuid, setgid and sticky. -1 means stat failed.
    return static_cast<int>(info.st_mode & 07777);
}

std::vector<std::string> list_dir(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, so names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

void emit_document(render::Emitter& out) {
    // The document is built once, on first use, and reused by both renderers.
    static const openapi::Document document = developer_api::build_document();
    openapi::emit(out, document);
}

} // namespace

const std::string& expected_json() {
    // Rendered in process once and kept, for comparison with the program's output.
    static const std::string text(render::json(emit_document).view());
    return text;
}

const std::string& expected_yaml() {
    static const std::string text(render::yaml(emit_document).view());
    return text;
}

} // namespace cli_test
