// The write-all loop and the two output forms with scripted system calls, the
// upper-case mapping and error descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "cli/output.hpp"

namespace {

// A script step that takes at most at_most of the bytes offered. Accept{0} makes the call return
// 0, and any call after it is flagged as a call after an error.
struct Accept {
    std::size_t at_most;
};
// A script step that returns -1 with errno set to error. EINTR is the only error after which
// another call is allowed.
struct Fail {
    int error;
};

// A write(2) stand-in that follows a script, then accepts everything offered.
class ScriptedWriter {
public:
    using Step = std::variant<Accept, Fail>;

    // The checks in each call compare pointers against data_.data(), so the view must be of the
    // very buffer later passed to write_all. That buffer must outlive this object.
    ScriptedWriter(std::string_view data, std::vector<Step> script) : data_(data), script_(std::move(script)) {}

    // The callable captures this, so the ScriptedWriter must outlive every call made through it.
    cli::Writer writer() {
        return [this](const char* bytes, std::size_t size) -> ssize_t {
            // Every call is counted, interrupted and failing ones included, so the call tests can
            // check an exact total.
            ++calls_;
            // always offered exactly what is still unwritten, in order
            EXPECT_EQ(bytes, data_.data() + sink_.size());
            // write_all must offer the whole remainder each time: with 97 bytes of data and 10
            // already in sink_, size must be 87.
            EXPECT_EQ(size, data_.size() - sink_.size());
            EXPECT_GT(size, 0u) << "write called with nothing to write";
            EXPECT_FALSE(failed_) << "write called again after an error";
            // Once the script is used up, each call takes all it is offered, so a script shorter
            // than needed still lets the write finish.
            if (next_ == script_.size()) return accept(bytes, size);
            const Step step = script_[next_++];
            if (const auto* fail = std::get_if<Fail>(&step)) {
                // An interrupted call is one the caller should retry, so it does not end the
                // sequence. Every other error does.
                if (fail->error != EINTR) failed_ = true;
                errno = fail->error;
                return -1;
            }
            // A step takes the smaller of its limit and the offer: Accept{100} with 40 bytes left
            // writes 40.
            const std::size_t count = std::min(std::get<Accept>(step).at_most, size);
            if (count == 0) failed_ = true;
            return accept(bytes, count);
        };
    }

    const std::string& sink() const { return sink_; }
    int calls() const { return calls_; }

private:
    // Appending what was taken keeps sink_.size() equal to the offset where the next call must
    // start.
    ssize_t accept(const char* bytes, std::size_t count) {
        sink_.append(bytes, count);
        return static_cast<ssize_t>(count);
    }

    std::string_view data_;
    std::vector<Step> script_;
    // Index of the next script step to play. It equals script_.size() once every step has run.
    std::size_t next_ = 0;
    std::string sink_;
    int calls_ = 0;
    // Set by a real error or a zero-byte write. The EXPECT in each call turns any later call into
    // a test failure.
    bool failed_ = false;
};

// The description is formatted into a stack buffer of cli::description_size bytes and copied out
// before that buffer goes out of scope.
std::string describe(const std::error_code& error) {
    char buffer[cli::description_size];
    return std::string(cli::describe(error, buffer));
}

// Distinct bytes, NUL and high bytes included, so a skipped or repeated chunk shows.
std::string pattern(std::size_t size) {
    std::string data(size, '\0');
    // The multiplier 37 is odd, so (i * 37 + 11) % 256 runs through all 256 byte values once per
    // 256 consecutive i. Any size up to 256 therefore has no repeated byte: i = 0 gives 11 and i =
    // 7 gives 270 % 256 = 14.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 37 + 11) % 256);
    return data;
}

// Tries every chunk size from 1 to one past the length, with one step per byte, which is enough
// even for chunk 1. The expected call count is the size divided by chunk, rounded up: 97 bytes in
// chunks of 10 take 10 calls, and chunk 98 takes one.
TEST(WriteAll, ShortWritesOfEverySize) {
    const std::string data = pattern(97);
    for (std::size_t chunk = 1; chunk <= data.size() + 1; ++chunk) {
        ScriptedWriter writer(data, std::vector<ScriptedWriter::Step>(data.size(), Accept{chunk}));
        // write_all returns an error code that converts to false on success.
        EXPECT_FALSE(cli::write_all(data, writer.writer())) << "chunk " << chunk;
        EXPECT_EQ(writer.sink(), data) << "chunk " << chunk;
        EXPECT_EQ(writer.calls(), static_cast<int>((data.size() + chunk - 1) / chunk));
    }
}

// Ten rounds of two interrupts and a 3-byte write deliver 30 of the 40 bytes. The last 10 arrive
// in one call, after the script runs out.
TEST(WriteAll, InterruptedCallsAreRetried) {
    const std::string data = pattern(40);
    std::vector<ScriptedWriter::Step> script;
    for (int i = 0; i < 10; ++i) {
        script.push_back(Fail{EINTR});
        script.push_back(Fail{EINTR});
        script.push_back(Accept{3});
    }
    ScriptedWriter writer(data, script);
    EXPECT_FALSE(cli::write_all(data, writer.writer()));
    EXPECT_EQ(writer.sink(), data);
}

TEST(WriteAll, NothingToWriteMakesNoCall) {
    // The script's only step is an EIO failure, so any call at all would also fail the test.
    ScriptedWriter writer("", {Fail{EIO}});
    EXPECT_FALSE(cli::write_all("", writer.writer()));
    EXPECT_EQ(writer.calls(), 0);
}

struct StopCase {
    const char* name;
    std::vector<ScriptedWriter::Step> script;
    std::size_t written;  // bytes that reached the sink before the stop
    // The error write_all must return, compared with operator== against the result.
    std::error_code error;
    std::string description;
};

// gtest prints a failing parameter through this, so each case appears by its name.
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class WriteAllStops : public testing::TestWithParam<StopCase> {};

TEST_P(WriteAllStops, ReportsTheErrorAndWritesNoMore) {
    const auto& c = GetParam();
    const std::string data = pattern(64);
    ScriptedWriter writer(data, c.script);
    const auto error = cli::write_all(data, writer.writer());
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(describe(error), c.description);
    // The sink must hold exactly the first written bytes: nothing after the stopping call may
    // reach it.
    EXPECT_EQ(writer.sink(), data.substr(0, c.written));
}

// In zero_byte_write_after_short_writes, 7 bytes and then 3 land before the zero write. The
// interrupt between them is retried, so written is 10. The last lambda names each instance after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Loop, WriteAllStops,
    testing::Values(
        StopCase{"zero_byte_write_at_start", {Accept{0}}, 0, cli::write_zero_error(), "failed to write whole buffer"},
        StopCase{"zero_byte_write_after_short_writes",
                 {Accept{7}, Fail{EINTR}, Accept{3}, Accept{0}},
                 10,
                 cli::write_zero_error(),
                 "failed to write whole buffer"},
        StopCase{"eio_at_once", {Fail{EIO}}, 0, {EIO, std::generic_category()}, "Input/output error (os error 5)"},
        StopCase{"enospc_half_way",
                 {Accept{32}, Fail{ENOSPC}},
                 32,
                 {ENOSPC, std::generic_category()},
                 "No space left on device (os error 28)"},
        StopCase{"interrupt_then_broken_pipe",
                 {Accept{1}, Fail{EINTR}, Fail{EPIPE}},
                 1,
                 {EPIPE, std::generic_category()},
                 "Broken pipe (os error 32)"},
        // only an interrupted call is retried: a would-block is an error like any other
        StopCase{"would_block_is_not_retried",
                 {Fail{EAGAIN}},
                 0,
                 {EAGAIN, std::generic_category()},
                 "Resource temporarily unavailable (os error 11)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random scripts: either every byte arrives in order, or the first real error is reported.
TEST(WriteAll, EveryByteInOrderOrTheError) {
    // A fixed seed makes every round reproducible, so a failing round number can be rerun.
    std::mt19937 random(20240611);
    const int errors[] = {EIO, ENOSPC, EPIPE, EBADF, EFBIG};
    for (int round = 0; round < 3000; ++round) {
        const std::string data = pattern(std::uniform_int_distribution<std::size_t>(1, 300)(random));
        std::vector<ScriptedWriter::Step> script;
        std::error_code expected;
        std::size_t remaining = data.size();
        // Steps are added until the data would be fully taken or an error step is chosen. An error
        // step is therefore always the last step in the script.
        while (remaining > 0 && !expected) {
            // Out of 100: values 0 to 14 add an interrupt, 15 to 17 a zero-byte write, 18 to 20 a
            // real error, and the rest a write of some size.
            const int choice = std::uniform_int_distribution<int>(0, 99)(random);
            if (choice < 15) {
                script.push_back(Fail{EINTR});
            } else if (choice < 18) {
                script.push_back(Accept{0});
                expected = cli::write_zero_error();
            } else if (choice < 21) {
                const int error = errors[std::uniform_int_distribution<std::size_t>(0, std::size(errors) - 1)(random)];
                script.push_back(Fail{error});
                expected = {error, std::generic_category()};
            } else {
                // Sizes reach up to 5 past what remains, so some steps offer more than is left and
                // are cut to the remainder in the writer.
                const auto size = std::uniform_int_distribution<std::size_t>(1, remaining + 5)(random);
                script.push_back(Accept{size});
                // min keeps the unsigned remaining from wrapping below zero when a step takes more
                // than is left.
                remaining -= std::min(size, remaining);
            }
        }
        ScriptedWriter writer(data, script);
        const auto error = cli::write_all(data, writer.writer());
        ASSERT_EQ(error, expected) << "round " << round;
        // After an error, only a prefix is checked, since how far the writes got before the error
        // step varies by round.
        if (!error)
            ASSERT_EQ(writer.sink(), data) << "round " << round;
        else
            ASSERT_EQ(writer.sink(), data.substr(0, writer.sink().size())) << "round " << round;
    }
}

// The calls of the two output forms, scripted: every write takes at most a few
// bytes, and one chosen call fails.
enum class Call { Create, Write, Close };

// One call that fails once, with errno set to error.
struct Fault {
    Call call;
    int fd;  // of the write or close that fails; ignored for create
    int error;
};

// The descriptor create returns, which shows up as "write 3" and "close 3" in the expected traces.
constexpr int kFileDescriptor = 3;
// Each write takes at most 7 bytes, so the 50-byte document needs 8 writes to descriptor 3. trace
// records them as a single entry.
constexpr std::size_t kWriteTakes = 7;

class ScriptedFiles {
public:
    explicit ScriptedFiles(std::optional<Fault> fault) : fault_(fault) {}

    cli::Files files() {
        return {
            .create = [this](const char* path) {
                trace("create " + std::string(path));
                // The path matters only for the trace. create returns descriptor 3 unless this is
                // the create fault.
                return fails(Call::Create, -1) ? -1 : kFileDescriptor;
            },
            .write = [this](int fd, const char* data, std::size_t size) -> ssize_t {
                // closed_[fd] inserts false for a descriptor not seen before, so the check also
                // works for a first write.
                EXPECT_FALSE(closed_[fd]) << "write to " << fd << " after its close";
                trace("write " + std::to_string(fd));
                if (fails(Call::Write, fd)) return -1;
                const std::size_t count = std::min(size, kWriteTakes);
                written_[fd].append(data, count);
                return static_cast<ssize_t>(count);
            },
            .close = [this](int fd) {
                EXPECT_FALSE(closed_[fd]) << fd << " closed twice";
                // The descriptor is marked closed before the fault is checked, so a failed close
                // still counts as a close, and a second one is flagged.
                closed_[fd] = true;
                trace("close " + std::to_string(fd));
                return fails(Call::Close, fd) ? -1 : 0;
            },
        };
    }

    // The calls in order, a run of writes to one descriptor as one entry.
    const std::vector<std::string>& calls() const { return calls_; }
    // Returns an empty string for a descriptor never written. at is used because operator[] could
    // insert, which a const member cannot do.
    std::string written(int fd) const { return written_.count(fd) != 0 ? written_.at(fd) : ""; }

private:
    void trace(std::string call) {
        // A write entry equal to the last entry is dropped, so eight "write 3" calls in a row
        // leave one entry. rfind(…, 0) == 0 tests for the "write" prefix, so creates and closes
        // are always appended.
        if (calls_.empty() || calls_.back() != call || call.rfind("write", 0) != 0) calls_.push_back(std::move(call));
    }

    bool fails(Call call, int fd) {
        // A fault matches on the kind of call and, for writes and closes, on the descriptor too. A
        // create fault ignores its fd.
        if (!fault_ || fault_->call != call || (call != Call::Create && fault_->fd != fd)) return false;
        errno = fault_->error;
        // The fault fires once and is then cleared, so every later matching call succeeds.
        fault_.reset();
        return true;
    }

    std::optional<Fault> fault_;
    std::vector<std::string> calls_;
    std::map<int, std::string> written_;
    std::map<int, bool> closed_;
};

enum class Form { Stdout, File };

struct OutputCase {
    const char* name;
    Form form;
    std::optional<Fault> fault;
    std::vector<std::string> calls;
    std::string_view message;  // empty: no failure
    // The errno expected in the failure's cause, in the generic category. It is unused when
    // message is empty.
    int error;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class DocumentOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(DocumentOutput, CallsInOrderAndTheFirstFailureReported) {
    const auto& c = GetParam();
    const std::string document = pattern(50);
    ScriptedFiles scripted(c.fault);
    // The stdout form prints the document. The file form writes it to out.yaml with format "yaml",
    // then confirms on descriptor 1.
    const auto failure = c.form == Form::Stdout
                             ? cli::print_document(document, scripted.files())
                             : cli::write_document("out.yaml", document, "yaml", scripted.files());
    EXPECT_EQ(scripted.calls(), c.calls);
    if (c.message.empty()) {
        // On an unexpected failure, the message shows its text and the description of its cause.
        EXPECT_FALSE(failure) << failure->message << ": " << describe(failure->cause);
    } else {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->cause, std::error_code(c.error, std::generic_category()));
    }
    // Each descriptor gets a prefix of what is meant for it, and all of it
    // before it is closed.
    const std::map<int, std::string> meant = {
        {STDOUT_FILENO, c.form == Form::Stdout ? document + "\n" : "OpenAPI YAML written to out.yaml\n"},
        {kFileDescriptor, c.form == Form::File ? document : ""}};
    // Each descriptor's bytes must be a prefix of what is meant for it. If the expected trace
    // closes it, or the case succeeds, they must be all of it. In file_write_fails, descriptor 3
    // fails its first write and is never closed, so an empty prefix passes.
    for (const auto& [fd, bytes] : meant) {
        EXPECT_TRUE(bytes.starts_with(scripted.written(fd))) << "descriptor " << fd;
        const bool closed = std::find(c.calls.begin(), c.calls.end(), "close " + std::to_string(fd)) != c.calls.end();
        if (closed || c.message.empty()) {
            EXPECT_EQ(scripted.written(fd), bytes) << "descriptor " << fd;
        }
    }
}

// Expected trace of a successful print: the document written to descriptor 1, then its close.
const std::vector<std::string> printed = {"write 1", "close 1"};
// Expected trace of a successful file write: create, fill and close the file, then print and close
// the confirmation.
const std::vector<std::string> written_and_confirmed = {"create out.yaml", "write 3", "close 3", "write 1",
                                                        "close 1"};

// When a write fails, the expected trace has no close of that descriptor and no later calls. When
// the file's close fails, no confirmation is written.
INSTANTIATE_TEST_SUITE_P(
    Cli, DocumentOutput,
    testing::Values(
        OutputCase{"stdout", Form::Stdout, {}, printed, {}, 0},
        OutputCase{"stdout_write_fails", Form::Stdout, Fault{Call::Write, 1, ENOSPC}, {"write 1"},
                   cli::unable_to_write, ENOSPC},
        // errors that a file system reports only at close
        OutputCase{"stdout_close_fails", Form::Stdout, Fault{Call::Close, 1, EIO}, printed, cli::unable_to_write,
                   EIO},
        OutputCase{"stdout_close_over_quota", Form::Stdout, Fault{Call::Close, 1, EDQUOT}, printed,
                   cli::unable_to_write, EDQUOT},
        // the descriptor is gone after an interrupted close: it is not closed again
        OutputCase{"stdout_close_interrupted", Form::Stdout, Fault{Call::Close, 1, EINTR}, printed,
                   cli::unable_to_write, EINTR},
        OutputCase{"file", Form::File, {}, written_and_confirmed, {}, 0},
        OutputCase{"file_cannot_be_created", Form::File, Fault{Call::Create, 0, EACCES}, {"create out.yaml"},
                   cli::unable_to_create, EACCES},
        OutputCase{"file_write_fails", Form::File, Fault{Call::Write, kFileDescriptor, EFBIG},
                   {"create out.yaml", "write 3"}, cli::unable_to_write, EFBIG},
        // no confirmation of a file whose close failed
        OutputCase{"file_close_fails", Form::File, Fault{Call::Close, kFileDescriptor, EIO},
                   {"create out.yaml", "write 3", "close 3"}, cli::unable_to_write, EIO},
        OutputCase{"confirmation_write_fails", Form::File, Fault{Call::Write, 1, EPIPE},
                   {"create out.yaml", "write 3", "close 3", "write 1"}, cli::unable_to_write, EPIPE},
        OutputCase{"file_form_stdout_close_fails", Form::File, Fault{Call::Close, 1, EIO}, written_and_confirmed,
                   cli::unable_to_write, EIO}),
    [](const auto& info) { return std::string(info.param.name); });

// Operating system errors, in either category, get their text followed by "(os error N)", even for
// an unknown value such as -1. The two cli errors have text alone and are distinct codes.
TEST(Describe, OperatingSystemErrorsCarryTheirCode) {
    EXPECT_EQ(describe({ENOENT, std::generic_category()}), "No such file or directory (os error 2)");
    EXPECT_EQ(describe({EACCES, std::system_category()}), "Permission denied (os error 13)");
    EXPECT_EQ(describe({-1, std::generic_category()}), "Unknown error -1 (os error -1)");
    EXPECT_EQ(describe(cli::write_zero_error()), "failed to write whole buffer");
    EXPECT_EQ(describe(cli::memory_exhausted_error()), "memory exhausted");
    EXPECT_NE(cli::write_zero_error(), cli::memory_exhausted_error());
}

// The result is cut to the buffer with no room kept for a terminator: 12 bytes hold "No such
// file", a zero-length span gives "", and one byte gives "I".
TEST(Describe, CutToTheBuffer) {
    char small[12];
    EXPECT_EQ(cli::describe({ENOENT, std::generic_category()}, small), "No such file");
    char tiny[1];
    EXPECT_EQ(cli::describe({ENOENT, std::generic_category()}, std::span<char>(tiny, 0)), "");
    EXPECT_EQ(cli::describe({EIO, std::generic_category()}, tiny), "I");
}

struct UpperCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const UpperCase& c, std::ostream* out) { *out << c.name; }

class ToUpper : public testing::TestWithParam<UpperCase> {};

// to_upper is given no language, so root case rules apply.
TEST_P(ToUpper, RootLocaleFullMapping) { EXPECT_EQ(cli::to_upper(GetParam().in), GetParam().out); }

// The process locale selects Turkish case rules (i to a dotted capital I) for
// any mapping that asks it for a language.
TEST_P(ToUpper, SameUnderATurkishProcessLocale) {
    // The name is copied before the next setlocale call, which may overwrite the string returned
    // here.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr)
        << "locale tr_TR.UTF-8 is not installed: run scripts/install-deps.sh --test";
    const std::string upper = cli::to_upper(GetParam().in);
    // The previous locale is restored before the EXPECT, so a mismatch still leaves other tests
    // under the original locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(upper, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ToUpper,
    testing::Values(UpperCase{"empty", "", ""},
                    UpperCase{"ascii", "json", "JSON"},
                    UpperCase{"ascii_mixed_and_signs", "yAmL 1-_/", "YAML 1-_/"},
                    UpperCase{"sharp_s_expands", "stra\u00dfe", "STRASSE"},
                    UpperCase{"ligatures_expand", "\ufb01le \ufb03", "FILE FFI"},
                    UpperCase{"many_expansions", std::string(100, 'a') + "\u00df\u00df\u00df",
                              std::string(100, 'A') + "SSSSSS"},
                    UpperCase{"all_expanding", [] {
                                  // 50 sharp s, each mapping to "SS", give 100 S, so every
                                  // character expands.
                                  std::string s;
                                  for (int i = 0; i < 50; ++i) s += "\u00df";
                                  return s;
                              }(),
                              std::string(100, 'S')},
                    // root rules, not Turkish: i gives I, dotless i gives I
                    UpperCase{"latin_small_i", "ini", "INI"},
                    UpperCase{"dotless_i", "\u0131", "I"},
                    UpperCase{"dotted_capital_i_unchanged", "\u0130", "\u0130"},
                    UpperCase{"greek_final_sigma", "\u03c3\u03b1\u03c2", "\u03a3\u0391\u03a3"},
                    // accents kept (root, not Greek rules); iota with dialytika and tonos decomposes
                    UpperCase{"greek_accents", "\u03ac\u0390", "\u0386\u0399\u0308\u0301"},
                    UpperCase{"greek_ypogegrammeni_expands", "\u1fb3", "\u0391\u0399"},
                    UpperCase{"titlecase_digraph", "\u01c6", "\u01c4"},
                    UpperCase{"j_with_caron_decomposes", "\u01f0", "J\u030c"},
                    UpperCase{"n_preceded_by_apostrophe", "\u0149", "\u02bcN"},
                    UpperCase{"uncased_scripts", "\u65e5\u672c \u05e9", "\u65e5\u672c \u05e9"},
                    UpperCase{"lone_high_byte", "\xff", "\xff"},
                    UpperCase{"invalid_between_letters", "a\xff" "b\xfe" "c", "A\xff" "B\xfe" "C"},
                    UpperCase{"truncated_two_byte", "ab\xc3", "AB\xc3"},
                    UpperCase{"truncated_three_byte", "\xe2\x82" "x", "\xe2\x82X"},
                    UpperCase{"overlong", "\xc0\xaf" "a", "\xc0\xaf" "A"},
                    UpperCase{"surrogate_half", "\xed\xa0\x80" "a", "\xed\xa0\x80" "A"},
                    UpperCase{"expansion_next_to_invalid", "\u00df\xff\u00df", "SS\xffSS"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
