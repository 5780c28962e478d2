#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "render/text.hpp"

namespace text_test {
namespace {

// A text grows past its populated chunks and past its first reservation
// (which moves the mapping) without losing or reordering a byte.
TEST(RenderedText, KeepsEveryByteAcrossGrowth) {
    struct Case {
        const char* name;
        std::vector<std::size_t> pieces;  // lengths appended in turn
    };
    const Case cases[] = {
        {"one byte", {1}},
        {"exactly one chunk, then a byte", {64 << 10, 1}},
        {"a piece larger than a chunk", {3, 200'000}},
        {"beyond the first reservation", {700'000, 700'000, 5}},
        {"one piece twice the first reservation", {2 << 20}},
        {"one piece beyond twice the reservation", {700'000, 3 << 20}},
    };
    for (const auto& c : cases) {
        render::Text text;
        std::string expected;
        char next = 'a';
        for (const std::size_t length : c.pieces) {
            const std::string piece(length, next);
            text.append(piece);
            expected += piece;
            text.push_back('|');
            expected += '|';
            text.append(3, '.');
            expected += "...";
            next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        }
        EXPECT_TRUE(text.view() == expected) << c.name;
    }
}

TEST(RenderedText, MovesAndTruncates) {
    render::Text text;
    text += "document";
    render::Text moved(std::move(text));
    EXPECT_EQ(moved.view(), "document");
    EXPECT_EQ(text.view(), "");

    render::Text assigned;
    assigned += "old";
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), "document");

    assigned.truncate(3);
    EXPECT_EQ(assigned.view(), "doc");
    assigned.truncate(10);
    EXPECT_EQ(assigned.view(), "doc");
    assigned += 's';
    EXPECT_EQ(assigned.view(), "docs");
}

// A write just past the usable range lands on the guard page, before and
// after the text has moved to a larger reservation.
TEST(RenderedTextDeathTest, WritePastTheReservationFaults) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{3} << 20}) {
        EXPECT_DEATH(
            {
                render::Text text;
                text.append(std::string(length, 'x'));
                const_cast<char*>(text.view().data())[text.reserved()] = 'x';
            },
            "")
            << length;
    }
}

// Address space of this process, in pages: a mapping left behind shows here,
// though neither memcheck nor LeakSanitizer would see it.
std::size_t mapped_pages() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages;
}

TEST(RenderedText, GivesBackItsMappings) {
    constexpr int rounds = 64;  // each text reserves at least a MiB
    const std::string large(std::size_t{3} << 20, 'x');  // made once: the heap must not grow in the loop
    const std::size_t before = mapped_pages();
    ASSERT_GT(before, 0U);
    render::Text kept;
    for (int i = 0; i < rounds; ++i) {
        render::Text dropped;
        dropped += "dropped";  // its reservation must go with it
        render::Text grown;
        grown.append(large);  // moved to a larger reservation
        render::Text replaced;
        replaced += "old";
        replaced = std::move(grown);  // the old reservation must go
        kept = std::move(replaced);
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t leaked_mib = (mapped_pages() - before) * page >> 20;
    EXPECT_LT(leaked_mib, 32U) << "about " << rounds << " MiB or more would be a mapping a round";
}

} // namespace
} // namespace text_test
