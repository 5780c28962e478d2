// The binary under a small stack: builder expressions and the walk of the
// document stay shallow enough to run in 16 KiB.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "subprocess.hpp"

namespace cli_test {
namespace {

TEST(StackLimit, BothFormatsWriteTheWholeDocumentIn16KiB) {
#ifdef GENERATE_OPENAPI_SANITIZED
    GTEST_SKIP() << "the sanitizers' frames are several times the program's own";
#endif
    const struct {
        const char* format;
        const std::string& expected;
    } cases[] = {{"json", expected_json()}, {"yaml", expected_yaml()}};
    for (const auto& c : cases) {
        // an empty environment: its strings start out on the same stack
        const Outcome outcome = run({.args = {c.format},
                                     .env = std::vector<std::string>{},
                                     .limits = {{RLIMIT_STACK, 16 * 1024}},
                                     .fixed_layout = true});
        EXPECT_EQ(outcome.exit_status, 0) << c.format << outcome;
        EXPECT_TRUE(outcome.out == c.expected + "\n") << c.format << ": not the whole document";
    }
}

} // namespace
} // namespace cli_test
