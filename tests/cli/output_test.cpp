// The binary's successful runs: what goes to standard output and what to the file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "subprocess.hpp"

namespace cli_test {
namespace {

// None marks the side that carries no document: nothing printed, or no file written.
enum class Doc { None, Json, Yaml };

// Anything but Yaml gives the JSON text, so None is passed only where the field is known to name a
// document.
const std::string& text_of(Doc doc) { return doc == Doc::Yaml ? expected_yaml() : expected_json(); }

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    // With None here, the document goes to the file instead.
    Doc on_stdout;             // the document, then one line feed
    std::string confirmation;  // otherwise this line is all of standard output
    std::string file;          // written in the working folder
    Doc in_file;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class Output : public testing::TestWithParam<OutputCase> {};

TEST_P(Output, StdoutAndFile) {
    const auto& c = GetParam();
    TempDir dir;
    const auto outcome = run({.args = c.args, .cwd = dir.path()});
    ASSERT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.err, "");
    // A run that prints the document must create nothing, so the file fields are not checked in
    // that case.
    if (c.on_stdout != Doc::None) {
        EXPECT_TRUE(outcome.out == text_of(c.on_stdout) + "\n") << "stdout is not the document plus a line feed";
        EXPECT_TRUE(list_dir(dir.path()).empty()) << "a run to standard output created a file";
        return;
    }
    EXPECT_EQ(outcome.out, c.confirmation + "\n");
    // The folder must hold exactly the one named file.
    EXPECT_EQ(list_dir(dir.path()), std::vector<std::string>{c.file});
    const auto written = read_file(dir / c.file);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written == text_of(c.in_file)) << "the file is not the rendered document";
}

// Arguments are matched as exact bytes: "Yaml", "yaml " and "" all give JSON. The format word is
// still upper-cased into the confirmation, so "xml" prints XML and an empty word leaves two
// spaces. The path is echoed as given ("./a b") while the file is named "a b", and arguments after
// the second are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cli, Output,
    testing::Values(
        OutputCase{"no_arguments_json", {}, Doc::Json, "", "", Doc::None},
        OutputCase{"yaml", {"yaml"}, Doc::Yaml, "", "", Doc::None},
        OutputCase{"json", {"json"}, Doc::Json, "", "", Doc::None},
        // the comparison with "yaml" is exact and case-sensitive
        OutputCase{"capitalised_yaml_is_json", {"Yaml"}, Doc::Json, "", "", Doc::None},
        OutputCase{"yaml_with_space_is_json", {"yaml "}, Doc::Json, "", "", Doc::None},
        OutputCase{"empty_format_is_json", {""}, Doc::Json, "", "", Doc::None},
        OutputCase{"upper_yaml_writes_json",
                   {"YAML", "out.json"}, Doc::None, "OpenAPI YAML written to out.json", "out.json", Doc::Json},
        OutputCase{"json_to_file",
                   {"json", "out.json"}, Doc::None, "OpenAPI JSON written to out.json", "out.json", Doc::Json},
        OutputCase{"yaml_to_file",
                   {"yaml", "out.yaml"}, Doc::None, "OpenAPI YAML written to out.yaml", "out.yaml", Doc::Yaml},
        OutputCase{"other_word_upper_cased", {"xml", "out"}, Doc::None, "OpenAPI XML written to out", "out",
                   Doc::Json},
        OutputCase{"full_case_mapping",
                   {"straße", "out"}, Doc::None, "OpenAPI STRASSE written to out", "out", Doc::Json},
        OutputCase{"empty_format_to_file", {"", "out"}, Doc::None, "OpenAPI  written to out", "out", Doc::Json},
        OutputCase{"path_kept_as_given",
                   {"json", "./a b"}, Doc::None, "OpenAPI JSON written to ./a b", "a b", Doc::Json},
        OutputCase{"third_argument_ignored",
                   {"yaml", "out", "extra"}, Doc::None, "OpenAPI YAML written to out", "out", Doc::Yaml},
        OutputCase{"more_arguments_ignored",
                   {"json", "out", "yaml", "other"}, Doc::None, "OpenAPI JSON written to out", "out", Doc::Json}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Output, JsonFileEndsWithClosingBraceAndNoLineFeed) {
    TempDir dir;
    ASSERT_EQ(run({.args = {"json", "out.json"}, .cwd = dir.path()}).exit_status, 0);
    const auto written = read_file(dir / "out.json");
    // Checked non-empty first so that back() has a character to read.
    ASSERT_TRUE(written && !written->empty());
    EXPECT_EQ(written->back(), '}');
    EXPECT_EQ(written->substr(0, 2), "{\n");
}

// The two ways out carry the same bytes, apart from the line feed that standard output adds.
TEST(Output, FileIsStdoutWithoutFinalLineFeed) {
    for (const std::string format : {"json", "yaml"}) {
        TempDir dir;
        const auto printed = run({.args = {format}, .cwd = dir.path()});
        ASSERT_EQ(printed.exit_status, 0) << printed;
        ASSERT_EQ(run({.args = {format, "out"}, .cwd = dir.path()}).exit_status, 0);
        ASSERT_FALSE(printed.out.empty());
        EXPECT_EQ(printed.out.back(), '\n');
        // The file must equal what was printed, minus the one trailing line feed.
        EXPECT_TRUE(read_file(dir / "out") == printed.out.substr(0, printed.out.size() - 1)) << format;
    }
}

TEST(Output, NewFileGetsCreationBitsLessUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0277}}) {
        TempDir dir;
        const auto outcome = run({.args = {"json", "out"}, .cwd = dir.path(), .umask = mask});
        ASSERT_EQ(outcome.exit_status, 0) << outcome;
        // Creation asks for 0666 and the umask removes bits: 022 gives 0644, 0277 gives 0400.
        EXPECT_EQ(permissions(dir / "out"), static_cast<int>(0666 & ~mask)) << "umask " << std::oct << mask;
    }
}

TEST(Output, ExistingLongerFileIsTruncatedAndRewritten) {
    TempDir dir;
    // Three times the larger YAML document plus 12345 bytes, so any byte left over from the old
    // content would show in the comparison.
    const std::string old(expected_yaml().size() * 3 + 12345, 'x');
    write_file(dir / "out", old);
    ::chmod((dir / "out").c_str(), 0640);
    // With umask 0 a recreated file would come out 0666, so the 0640 check below tells a truncated
    // file from a replaced one.
    const auto outcome = run({.args = {"json", "out"}, .cwd = dir.path(), .umask = 0});
    ASSERT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_TRUE(read_file(dir / "out") == expected_json());
    // an existing file keeps its own permissions
    EXPECT_EQ(permissions(dir / "out"), 0640);
}

TEST(Output, OutputPathCanBeAbsoluteOrRelativeToTheWorkingFolder) {
    TempDir dir;
    TempDir elsewhere;
    const auto absolute = dir / "abs.json";
    // Run from another folder, so the file can only have come from the absolute path; the
    // confirmation echoes that path in full.
    const auto outcome = run({.args = {"json", absolute}, .cwd = elsewhere.path()});
    ASSERT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.out, "OpenAPI JSON written to " + absolute + "\n");
    EXPECT_TRUE(read_file(absolute) == expected_json());
    EXPECT_TRUE(list_dir(elsewhere.path()).empty());
}

// Arguments are bytes: the program neither crashes nor rewrites what is not UTF-8.
struct RawCase {
    const char* name;
    std::string format;
    std::string path;
    std::string confirmed_format;
};

void PrintTo(const RawCase& c, std::ostream* out) { *out << c.name; }

class RawBytes : public testing::TestWithParam<RawCase> {};

TEST_P(RawBytes, PathUsedAsGivenAndOnlyValidTextUpperCased) {
    const auto& c = GetParam();
    TempDir dir;
    const auto outcome = run({.args = {c.format, c.path}, .cwd = dir.path()});
    ASSERT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "OpenAPI " + c.confirmed_format + " written to " + c.path + "\n");
    EXPECT_EQ(list_dir(dir.path()), std::vector<std::string>{c.path});
    EXPECT_TRUE(read_file(dir / c.path) == expected_json());
}

// Each case pairs invalid sequences with valid text: "\xff\xc3\x9f\xff" becomes "\xffSS\xff",
// while a lone "\xdf" is not valid UTF-8 and stays as it is. Hex escapes are split where the next
// letter is a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cli, RawBytes,
    testing::Values(RawCase{"lone_continuation_byte", "j\x80son", "out\xff", "J\x80SON"},
                    RawCase{"truncated_sequence_at_end", "json\xc3", "\xfe\xfe", "JSON\xc3"},
                    RawCase{"overlong_slash", "a\xc0\xaf" "b", "o\xc0\xafut", "A\xc0\xaf" "B"},
                    RawCase{"surrogate", "\xed\xa0\x80x", "x\xed\xa0\x80", "\xed\xa0\x80X"},
                    RawCase{"latin1_word", "stra\xdf" "e", "stra\xdf" "e", "STRA\xdf" "E"},
                    RawCase{"valid_between_invalid", "\xff\xc3\x9f\xff", "p", "\xffSS\xff"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a path, an invalid format word is simply not "yaml", so JSON is printed.
TEST(RawBytes, InvalidFormatWithoutPathPrintsJson) {
    const auto outcome = run({.args = {"\xff\xfe"}});
    ASSERT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_TRUE(outcome.out == expected_json() + "\n");
}

} // namespace
} // namespace cli_test
