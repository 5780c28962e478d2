#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "render/render.hpp"
#include "text_generator.hpp"

namespace {

using render::Tree;

TEST(JsonNotation, PrettyFormWithTwoSpaces) {
    Tree tree = Tree::object();
    tree["b"] = Tree::object();
    tree["a"] = Tree::array();
    tree["list"] = {1, "x", Tree::object({{"k", true}})};
    tree["n"] = nullptr;
    EXPECT_EQ(render::json(tree), "{\n"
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
        {"slash / DEL \x7f em dash \u2014 arrow \u2192", "\"slash / DEL \x7f em dash \u2014 arrow \u2192\""},
        {"quote \" backslash \\", R"("quote \" backslash \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
    };
    for (const auto& c : cases) EXPECT_EQ(render::json(c.value), c.text) << c.text;
}

TEST(JsonNotation, InvalidUtf8IsARenderingFailure) {
    EXPECT_THROW(render::json(Tree("bad \xff byte")), std::runtime_error);
    EXPECT_THROW(render::json(Tree::object({{"key \xc3", 1}})), std::runtime_error);
}

TEST(JsonNotation, RandomTextsReadBackUnchanged) {
    std::mt19937 random(20261213);
    for (int i = 0; i < 2000; ++i) {
        const std::string key = test::random_text(random);
        const std::string text = test::random_text(random);
        Tree tree = Tree::object();
        tree[key] = {text, Tree::object({{text, key}})};
        const auto read = Tree::parse(render::json(tree));
        ASSERT_EQ(read, tree) << "key: " << key << "\ntext: " << text;
    }
}

} // namespace
