// The binary under address-space and data limits: once it has started, it
// either writes the whole document or reports, in the one report line, that it
// could not.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "subprocess.hpp"

namespace cli_test {
namespace {

constexpr rlim_t KiB = 1024;
constexpr rlim_t MiB = 1024 * KiB;
constexpr rlim_t kSweepStep = 32 * KiB;

#ifdef GENERATE_OPENAPI_SANITIZED
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

#ifdef GENERATE_OPENAPI_STATIC
constexpr bool static_binary = true;
#else
constexpr bool static_binary = false;
#endif

struct Limit {
    const char* name;
    int resource;
    // From below what the program needs to start to comfortable.
    std::vector<rlim_t> table;
};

void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.name; }

const Limit address_space{"address_space",
                          RLIMIT_AS,
                          {2 * MiB, 4 * MiB, 6 * MiB, 7 * MiB, 8 * MiB, 8 * MiB + 512 * KiB, 9 * MiB,
                           9 * MiB + 512 * KiB, 10 * MiB, 11 * MiB, 12 * MiB, 16 * MiB, 64 * MiB, 1024 * MiB}};
const Limit data{"data",
                 RLIMIT_DATA,
                 {64 * KiB, 128 * KiB, 192 * KiB, 256 * KiB, 384 * KiB, 512 * KiB, 768 * KiB, MiB, MiB + 512 * KiB,
                  2 * MiB, 3 * MiB, 4 * MiB, 16 * MiB, 1024 * MiB}};

struct Form {
    const char* name;
    std::vector<std::string> args;
    bool to_file;
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

const Form json{"json", {}, false};
const Form yaml{"yaml", {"yaml"}, false};
// the confirmation line is made after the document is written
const Form file{"file", {"stra\u00dfe", "out"}, true};

enum class Verdict { Document, Report, NotStarted };

const char* status_of(Verdict verdict) {
    switch (verdict) {
    case Verdict::Document: return "0";
    case Verdict::Report: return "101";
    case Verdict::NotStarted: return "not started";
    }
    return "?";
}

// Too little memory to reach main. A dynamic binary: the loader says so and
// ends with 127. A static one: the kernel cannot map it, or the C library's
// start-up cannot place its thread storage; it dies of SIGSEGV before a byte
// is written, or, when the start-up sees its allocation fail, says so and
// ends with 127.
bool not_started(const Outcome& outcome) {
    if (static_binary)
        return outcome.out.empty() &&
               ((outcome.signal == SIGSEGV && outcome.err.empty()) ||
                (outcome.exit_status == 127 && outcome.err == "Fatal glibc error: Cannot allocate TLS block\n"));
    return outcome.exit_status == 127 &&
           (outcome.err.starts_with(GENERATE_OPENAPI_BINARY ": error while loading shared libraries: ") ||
            outcome.err == "cannot allocate TLS data structures for initial thread\n");
}

class MemoryLimit : public testing::TestWithParam<std::tuple<Limit, Form>> {
protected:
    const Limit& limit() const { return std::get<0>(GetParam()); }
    const Form& form() const { return std::get<1>(GetParam()); }

    // One run under `bytes`, held to the outcomes we accept.
    Verdict run_under(rlim_t bytes) const {
        TempDir dir;
        const auto outcome = run({.args = form().args, .cwd = dir.path(), .limits = {{limit().resource, bytes}}});
        const auto written = read_file(dir / "out");
        const std::string where = "under " + std::to_string(bytes / KiB) + " KiB: ";
        if (not_started(outcome)) {
            EXPECT_FALSE(written) << where << "a file was created";
            return Verdict::NotStarted;
        }
        EXPECT_EQ(outcome.signal, 0) << where << outcome;
        if (outcome.exit_status == 0) {
            EXPECT_EQ(outcome.err, "") << where;
            if (form().to_file) {
                EXPECT_EQ(outcome.out, "OpenAPI STRASSE written to out\n") << where;
                EXPECT_TRUE(written == expected_json()) << where << "the file is not the document";
            } else {
                const auto& document = form().args.empty() ? expected_json() : expected_yaml();
                EXPECT_TRUE(outcome.out == document + "\n") << where << "stdout is not the document";
            }
            return Verdict::Document;
        }
        EXPECT_EQ(outcome.out, "") << where;
        // the document is rendered in full before the file is opened
        EXPECT_TRUE(!written || *written == expected_json()) << where << "a partial file was left";
        EXPECT_EQ(outcome.exit_status, 101) << where << outcome;
        EXPECT_TRUE(outcome.err.starts_with("generate_openapi: ")) << where << outcome;
        EXPECT_TRUE(outcome.err.ends_with("\n")) << where << outcome;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << where << outcome;
        return Verdict::Report;
    }
};

TEST_P(MemoryLimit, DocumentOrOneReportLine) {
    if (sanitized) GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit here";
    const auto& table = limit().table;
    std::ostringstream measured;
    measured << limit().name << ' ' << form().name << ':';
    std::vector<Verdict> verdicts;
    for (const rlim_t bytes : table) {
        verdicts.push_back(run_under(bytes));
        measured << ' ' << bytes / KiB << "K=" << status_of(verdicts.back());
    }
    ASSERT_NE(verdicts.front(), Verdict::Document) << "the lowest limit is enough: lower it";
    ASSERT_EQ(verdicts.back(), Verdict::Document) << "the most comfortable limit is too low";

    // Wherever the need of this build lies, a run just below it must end in the
    // program's own report: narrow down the lowest limit that is enough.
    const auto first_enough = std::find(verdicts.begin(), verdicts.end(), Verdict::Document) - verdicts.begin();
    rlim_t enough = table[first_enough];
    rlim_t short_of = table[first_enough - 1];
    while (enough - short_of > 4 * KiB) {
        const rlim_t middle = (short_of + (enough - short_of) / 2) / (4 * KiB) * (4 * KiB);
        if (run_under(middle) == Verdict::Document)
            enough = middle;
        else
            short_of = middle;
    }
    EXPECT_EQ(run_under(short_of), Verdict::Report) << "just below " << enough / KiB << " KiB";
    measured << "; enough from " << enough / KiB << 'K';

    // Below that, any allocation may be the one that fails: a sweep down to
    // where the program no longer starts meets many of them.
    int reports = 0;
    for (rlim_t bytes = enough - kSweepStep; bytes > table.front(); bytes -= kSweepStep) {
        const Verdict verdict = run_under(bytes);
        if (verdict == Verdict::NotStarted) {
            measured << ", it does not start from " << bytes / KiB << "K down";
            break;
        }
        reports += verdict == Verdict::Report;
    }
    measured << ", " << reports << " reports in " << kSweepStep / KiB << "K steps";
    std::cout << measured.str() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Cli, MemoryLimit, testing::Combine(testing::Values(address_space, data),
                                                            testing::Values(json, yaml, file)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace cli_test
