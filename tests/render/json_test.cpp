/*
 * Tests the render writer, used through test::json, which turns a Tree into indented JSON text.
 * Fixed cases check the indent, scalar forms, escaping and the failure on invalid UTF-8, which
 * throws std::runtime_error. Random trees check that its bytes equal nlohmann's dump(2), and
 * random doubles check that render::float_text reads back exactly and is never longer. Fixed seeds
 * make each random run repeat the same inputs.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "render/number_text.hpp"
#include "render/render.hpp"
#include "tree.hpp"
#include "text_generator.hpp"

namespace json_test {
namespace {

using test::Tree;

// Keys stay in insertion order ("b" before "a"), and empty containers are written on one line as
// {} and [].
TEST(JsonNotation, PrettyFormWithTwoSpaces) {
    Tree tree = Tree::object();
    tree["b"] = Tree::object();
    tree["a"] = Tree::array();
    tree["list"] = {1, "x", Tree::object({{"k", true}})};
    tree["n"] = nullptr;
    EXPECT_EQ(test::json(tree), "{\n"
                                  "  \"b\": {},\n"
                                  "  \"a\": [],\n"
                                  "  \"list\": [\n"
                                  "    1,\n"
                                  "    \"x\",\n"
                                  "    {\n"
                                  "      \"k\": true\n"
                                  "    }\n"
                                  "  ],\n"
                                  "  \"n\": null\n"
                                  "}");
}

// A float always keeps a decimal point (0.0 becomes "0.0"), and a non-finite float becomes null.
// Only quotes, backslashes and characters below 0x20 are escaped; slash, DEL and non-ASCII pass
// through.
TEST(JsonNotation, Scalars) {
    const struct {
        Tree value;
        const char* text;
    } cases[] = {
        {0.0, "0.0"},
        {1.0, "1.0"},
        {30.0, "30.0"},
        {0.5, "0.5"},
        {-0.0456, "-0.0456"},
        {static_cast<double>(0.7f), "0.699999988079071"},
        {std::int64_t{-42}, "-42"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {false, "false"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
        {"slash / DEL \x7f em dash \u2014 arrow \u2192", "\"slash / DEL \x7f em dash \u2014 arrow \u2192\""},
        {"quote \" backslash \\", R"("quote \" backslash \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
    };
    for (const auto& c : cases) EXPECT_EQ(test::json(c.value), c.text) << c.text;
}

// Invalid UTF-8 fails the writing whether it is in a value or in a key.
TEST(JsonNotation, InvalidUtf8IsARenderingFailure) {
    EXPECT_THROW(test::json(Tree("bad \xff byte")), std::runtime_error);
    EXPECT_THROW(test::json(Tree::object({{"key \xc3", 1}})), std::runtime_error);
}

// Each tree nests the same texts as key, value and inner key, so any escaping error breaks the
// read back.
TEST(JsonNotation, RandomTextsReadBackUnchanged) {
    std::mt19937 random(20261213);
    for (int i = 0; i < 2000; ++i) {
        const std::string key = test::random_text(random);
        const std::string text = test::random_text(random);
        Tree tree = Tree::object();
        tree[key] = {text, Tree::object({{text, key}})};
        const auto read = Tree::parse(test::json(tree));
        ASSERT_EQ(read, tree) << "key: " << key << "\ntext: " << text;
    }
}

// Random trees in the shapes a document can take, for comparing the writer
// with nlohmann's.
class RandomTree {
public:
    // Makes random trees in the shapes a document can take; pick() and text() share the one
    // generator.
    explicit RandomTree(std::uint32_t seed) : random_(seed) {}

    // Below depth 6 all ten cases can be drawn; from depth 6 only cases 0 to 6, which are scalars
    // and empty containers, so trees stay bounded. Cases 7 and 8 both make objects, so non-empty
    // objects are drawn twice as often as arrays.
    Tree operator()(int depth = 0) {
        switch (pick(depth < 6 ? 10 : 7)) {
        case 0: return text();
        case 1: return integer();
        case 2: return floating();
        case 3: return pick(2) == 0;
        case 4: return nullptr;
        case 5: return Tree::object();
        case 6: return Tree::array();
        case 7:
        case 8: {
            Tree object = Tree::object();
            // Between 0 and 4 members; a repeated random key overwrites the earlier one, so an
            // object can end up with fewer.
            for (std::size_t n = pick(5); n > 0; --n) object[text()] = (*this)(depth + 1);
            return object;
        }
        default: {
            Tree array = Tree::array();
            for (std::size_t n = pick(5); n > 0; --n) array.push_back((*this)(depth + 1));
            return array;
        }
        }
    }

private:
    // Uniform draw in [0, count-1]; count must be at least 1.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    // Texts that stress escaping: every control character, quotes,
    // backslashes, slashes, DEL and non-ASCII among ordinary words.
    std::string text() {
        // One time in three the text comes from the shared generator; otherwise it is built from
        // the pieces below.
        if (pick(3) == 0) return test::random_text(random_);
        std::string out;
        for (std::size_t n = pick(8); n > 0; --n) {
            switch (pick(6)) {
            // Any control character from 0x00 to 0x1F, so each one's escape form gets tested.
            case 0: out += static_cast<char>(pick(0x20)); break;
            case 1: out += "\"\\/\x7f"[pick(4)]; break;
            case 2: out += "\u00e9\u2014\U0001F3AE"; break;
            default: out += "word"; break;
            }
        }
        return out;
    }

    Tree integer() {
        static constexpr std::int64_t ends[] = {0, -1, 1, std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max()};
        // Half the draws are the uint64 maximum minus 0, 1 or 2; the rest are signed extremes and
        // small values.
        if (pick(2) == 0) return std::numeric_limits<std::uint64_t>::max() - pick(3);
        return ends[pick(std::size(ends))];
    }

    // Floats at every scale of the float form: hand-picked ones, 32-bit
    // values widened, and short decimals from 1e-25 to 1e24. nlohmann's
    // writer gives a few of them with more digits than the shortest; those
    // are drawn again (the shortest form has a test of its own).
    Tree floating() {
        static constexpr double picked[] = {0.1 + 0.2, 1e-7, 1e21, -0.0, 0.0, 1.0, 0.5, 1e15, 1e16, 1e-4, 1e-5,
                                            123456789012345.0, 1234567890123456.0, 5e-324, 1.7976931348623157e308,
                                            -2.5, 100.0, 0.001};
        // Redraws until nlohmann's text has exactly the shortest digit count, so the byte
        // comparison tests only the cases the two writers should agree on.
        for (;;) {
            double value = 0;
            switch (pick(3)) {
            case 0: value = picked[pick(std::size(picked))]; break;
            case 1: value = static_cast<double>(std::uniform_real_distribution<float>(-1e6f, 1e6f)(random_)); break;
            default: {
                // Mantissa from -500000 to 499999 and exponent from -25 to 24, parsed with strtod.
                const std::string decimal = std::to_string(static_cast<long>(pick(1000000)) - 500000) + "e" +
                                            std::to_string(static_cast<int>(pick(50)) - 25);
                value = std::strtod(decimal.c_str(), nullptr);
            }
            }
            if (significant_digits(Tree(value).dump()) == shortest_digits(value)) return value;
        }
    }

    // Counts the significant digits before any exponent, skipping leading and trailing zeros:
    // "0.00120e-5" gives "12", which is 2 digits.
    static std::size_t significant_digits(std::string_view text) {
        std::string digits;
        for (char c : text.substr(0, text.find('e')))
            if (c >= '0' && c <= '9' && (c != '0' || !digits.empty())) digits += c;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        return digits.size();
    }

    // to_chars in scientific form with no precision gives the shortest text that reads back, and
    // its digit count is the target.
    static std::size_t shortest_digits(double value) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        return significant_digits({buffer, static_cast<std::size_t>(end - buffer)});
    }

    std::mt19937 random_;
};

// The same seed as the read-back test but a different generator use; 3000 trees must match dump(2)
// byte for byte.
TEST(JsonNotation, SameBytesAsNlohmannOnRandomTrees) {
    RandomTree random_tree(20261213);
    for (int i = 0; i < 3000; ++i) {
        const Tree tree = random_tree();
        ASSERT_EQ(test::json(tree), tree.dump(2)) << tree.dump();
    }
}

// Every sequence in the first list is rejected by both writers, each with its own exception type;
// every one in the second list is accepted and written identically.
TEST(JsonNotation, InvalidUtf8FailsLikeNlohmann) {
    for (const char* bytes : {"\xc3", "\xc3(", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                              "\xf8\x88\x80\x80\x80", "\x80", "a\xe2\x82", "\xf0\x9f\x8e"}) {
        const Tree tree = {{"key", std::string("ok ") + bytes + " end"}};
        EXPECT_THROW((void)tree.dump(2), nlohmann::json::type_error) << bytes;
        EXPECT_THROW(test::json(tree), std::runtime_error) << bytes;
    }
    for (const char* bytes : {"\xc2\x80", "\xdf\xbf", "\xe0\xa0\x80", "\xef\xbf\xbf", "\xf0\x90\x80\x80",
                              "\xf4\x8f\xbf\xbf"}) {
        const Tree tree = {{"key", bytes}};
        EXPECT_EQ(test::json(tree), tree.dump(2)) << bytes;
    }
}

// For any double the float form reads back to the same value; nlohmann's
// writer sometimes gives more digits than needed, never fewer.
TEST(JsonNotation, FloatsReadBackAndAreNeverLongerThanNlohmanns) {
    // Random 64-bit patterns are reinterpreted as doubles, which covers every exponent range;
    // non-finite patterns are skipped.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        char buffer[32];
        // float_text writes into the caller's buffer, and the text is copied out before the buffer
        // is reused.
        const std::string text(render::float_text(value, buffer));
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        // The text may be shorter than nlohmann's dump, never longer.
        ASSERT_LE(text.size(), Tree(value).dump().size()) << text;
    }
}

} // namespace
} // namespace json_test
