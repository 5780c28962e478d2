// The same bytes whatever the environment: locale, time zone, umask, working folder.
#include <gtest/gtest.h>

#include <locale.h>

#include <string>
#include <vector>

#include "subprocess.hpp"

// Declared here so the test can copy its own environment into the child's.
extern char** environ;

namespace cli_test {
namespace {

// rfind(x, 0) == 0 is a starts-with test. "LANGUAGE=" needs its own check because it does not
// begin with "LANG=".
bool locale_setting(const std::string& entry) {
    return entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0 ||
           entry.rfind("TZ=", 0) == 0;
}

// The test runner's environment without locale or time zone, plus `extra`.
std::vector<std::string> environment_with(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!locale_setting(*entry)) env.emplace_back(*entry);
    // The case's settings come after the filtered entries, so they are the only locale and
    // time-zone variables the child sees.
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// newlocale returns a zero handle when the locale is not available; the handle is only probed,
// then freed.
bool locale_installed(const char* name) {
    const locale_t handle = ::newlocale(LC_ALL_MASK, name, locale_t{});
    if (handle == locale_t{}) return false;
    ::freelocale(handle);
    return true;
}

TEST(Determinism, TwoRunsPrintTheSameBytes) {
    for (const std::string format : {"json", "yaml"}) {
        // Both runs use the same test environment, so any difference between them can only come
        // from the program itself.
        const auto first = run({.args = {format}});
        const auto second = run({.args = {format}});
        ASSERT_EQ(first.exit_status, 0) << first;
        ASSERT_EQ(second.exit_status, 0) << second;
        EXPECT_TRUE(first.out == second.out) << format;
    }
}

struct EnvironmentCase {
    const char* name;
    std::vector<std::string> settings;
    // When set, settings is ignored and the child gets no environment at all.
    bool clear_all;  // like env -i
    // Null when the case needs no particular locale installed.
    const char* needs_locale;
};

// Lets gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class Environment : public testing::TestWithParam<EnvironmentCase> {
protected:
    Outcome run_in(const TempDir& dir, std::vector<std::string> args) const {
        const auto& c = GetParam();
        const auto env = c.clear_all ? std::vector<std::string>{} : environment_with(c.settings);
        // The temporary folder is the working folder, so a relative output path lands in it.
        return run({.args = std::move(args), .env = env, .cwd = dir.path()});
    }
};

TEST_P(Environment, SameDocumentConfirmationAndReport) {
    const auto& c = GetParam();
    // A missing locale is an assertion failure, not a skip, so a machine without it cannot pass
    // silently.
    if (c.needs_locale != nullptr) {
        ASSERT_TRUE(locale_installed(c.needs_locale))
            << "locale " << c.needs_locale << " is not installed: run scripts/install-deps.sh --test";
    }
    TempDir dir;

    const auto json = run_in(dir, {});
    ASSERT_EQ(json.exit_status, 0) << json;
    EXPECT_TRUE(json.out == expected_json() + "\n");
    const auto yaml = run_in(dir, {"yaml"});
    ASSERT_EQ(yaml.exit_status, 0) << yaml;
    EXPECT_TRUE(yaml.out == expected_yaml() + "\n");

    // upper case by the root locale: never a dotted capital I, whatever the process locale
    struct Confirmation {
        std::string format;
        std::string line;
    };
    // The hex escapes are split from the following "e" because a hex escape would otherwise
    // swallow it as another digit. Each format word is upper-cased into the confirmation, and a
    // one-character word may map to two characters, as in STRASSE.
    for (const auto& [format, line] : {Confirmation{"yaml", "OpenAPI YAML written to out\n"},
                                       Confirmation{"ini", "OpenAPI INI written to out\n"},
                                       Confirmation{"\xc4\xb1i", "OpenAPI II written to out\n"},
                                       Confirmation{"stra\xc3\x9f" "e", "OpenAPI STRASSE written to out\n"}}) {
        const auto outcome = run_in(dir, {format, "out"});
        ASSERT_EQ(outcome.exit_status, 0) << outcome;
        EXPECT_EQ(outcome.out, line);
        // Only the exact word "yaml" gives YAML; every other word writes the JSON document.
        EXPECT_TRUE(read_file(dir / "out") == (format == "yaml" ? expected_yaml() : expected_json()));
    }

    // the report is not translated either
    const auto failed = run_in(dir, {"json", "missing/out"});
    EXPECT_EQ(failed.exit_status, 101) << failed;
    EXPECT_EQ(failed.err, "generate_openapi: Unable to create file: No such file or directory (os error 2)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Environment,
    testing::Values(EnvironmentCase{"empty_environment", {}, true, nullptr},
                    EnvironmentCase{"no_locale", {}, false, nullptr},
                    EnvironmentCase{"lc_all_c", {"LC_ALL=C"}, false, nullptr},
                    EnvironmentCase{"lc_all_c_utf8", {"LC_ALL=C.UTF-8"}, false, "C.UTF-8"},
                    EnvironmentCase{"lc_all_turkish", {"LC_ALL=tr_TR.UTF-8"}, false, "tr_TR.UTF-8"},
                    EnvironmentCase{"lang_turkish", {"LANG=tr_TR.UTF-8"}, false, "tr_TR.UTF-8"},
                    EnvironmentCase{"lc_ctype_and_messages_turkish",
                                    {"LC_CTYPE=tr_TR.UTF-8", "LC_MESSAGES=tr_TR.UTF-8", "LANGUAGE=tr"},
                                    false,
                                    "tr_TR.UTF-8"},
                    EnvironmentCase{"tz_utc", {"TZ=UTC"}, false, nullptr},
                    EnvironmentCase{"tz_far_east", {"TZ=Pacific/Kiritimati"}, false, nullptr},
                    EnvironmentCase{"tz_unknown", {"TZ=:/nonexistent/zone"}, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs only print to standard output, so umask could only show through in the bytes themselves;
// std::oct prints the mask as it is written here.
TEST(Determinism, UmaskAndWorkingFolderDoNotChangeTheBytes) {
    TempDir dir;
    for (const std::string& cwd : {std::string("/"), dir.path()}) {
        for (const mode_t mask : {mode_t{0}, mode_t{077}}) {
            for (const std::string format : {"json", "yaml"}) {
                const auto outcome = run({.args = {format}, .cwd = cwd, .umask = mask});
                ASSERT_EQ(outcome.exit_status, 0) << outcome;
                EXPECT_TRUE(outcome.out == (format == "yaml" ? expected_yaml() : expected_json()) + "\n")
                    << format << " in " << cwd << " with umask " << std::oct << mask;
            }
        }
    }
}

} // namespace
} // namespace cli_test
