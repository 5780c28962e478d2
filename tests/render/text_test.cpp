#include <gtest/gtest.h>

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

} // namespace
} // namespace text_test
