/*
 * Checks the YAML writer through test::yaml: words a reader would type as null, boolean or number
 * come out single-quoted, texts with line breaks become literal blocks, and a document carries no
 * "---" or "..." markers. read_scalars reads each result back with libyaml's event parser, so the
 * tests do not rely on the writer's own idea of what it wrote. A seeded random round trip then
 * checks that every text reads back byte for byte.
 */
#include <gtest/gtest.h>
#include <yaml.h>

#include <cmath>
#include <limits>
#include <random>

#include "render/render.hpp"
#include "tree.hpp"
#include "text_generator.hpp"

namespace yaml_test {
namespace {

using test::Tree;

// The scalars of a YAML text in document order, read by libyaml's parser.
struct Scalar {
    // The scalar's content after the reader has removed quoting and block indentation.
    std::string value;
    // How the scalar was written; the random test checks plain ones further.
    yaml_scalar_style_t style;
};

// Pulls events until the end of the stream and keeps only scalars, in document order. On a parse
// error it records a test failure and returns what it read so far, so any count check that follows
// fails as well.
std::vector<Scalar> read_scalars(const std::string& text) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::vector<Scalar> scalars;
    // done is set before the event is deleted, so the final stream-end event is freed too.
    for (bool done = false; !done;) {
        yaml_event_t event;
        if (!yaml_parser_parse(&parser, &event)) {
            ADD_FAILURE() << "YAML does not parse: " << (parser.problem ? parser.problem : "?") << "\n" << text;
            break;
        }
        // Keys are scalars as well, so an object with n text members gives 2n entries.
        if (event.type == YAML_SCALAR_EVENT)
            scalars.push_back({std::string(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length),
                               event.data.scalar.style});
        done = event.type == YAML_STREAM_END_EVENT;
        yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
    return scalars;
}

// Puts the text as the single member "key", so a one-line text renders as exactly one line
// starting "key: ".
std::string document_with(const std::string& text) {
    Tree tree = Tree::object();
    tree["key"] = text;
    return test::yaml(tree);
}

// Empty, null-like, boolean and numeric words; each must be typed by resolves_to_non_string and
// therefore quoted.
TEST(YamlScalarStyle, WordsAReaderWouldTypeAreSingleQuoted) {
    for (const char* text : {"", "~", "null", "Null", "NULL", "true", "True", "TRUE", "false", "False", "FALSE", "200",
                             "4315", "-1", "+1", "007", "0x1F", "-0x1f", "0o17", "0b101", "0.5", ".5", "1.", "-1.5E-3",
                             "1e5", ".inf", "-.Inf", "+.INF", ".nan", ".NaN", ".NAN"}) {
        EXPECT_TRUE(render::resolves_to_non_string(text)) << text;
        EXPECT_EQ(document_with(text), "key: '" + std::string(text) + "'\n");
    }
}

// These are not typed as non-strings; any quoting left comes from the emitter, for example a
// leading '#' or space, or ": " inside. Quotes within a quoted text are doubled, as in
// '''quoted'''.
TEST(YamlScalarStyle, OtherWordsAreLeftToTheEmitter) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"yes", "key: yes\n"},  // a boolean only in YAML 1.1
        {"nan", "key: nan\n"},
        {"16:9", "key: 16:9\n"},
        {"0.1.0", "key: 0.1.0\n"},
        {"0x", "key: 0x\n"},
        {"1e", "key: 1e\n"},
        {"1_000", "key: 1_000\n"},
        {"2026-02-18T12:00:00Z", "key: 2026-02-18T12:00:00Z\n"},
        {"application/json", "key: application/json\n"},
        {"#/components/schemas/Voice", "key: '#/components/schemas/Voice'\n"},
        {"Inline image data, following the format: data:image/<format>;base64,<data>",
         "key: 'Inline image data, following the format: data:image/<format>;base64,<data>'\n"},
        {"it's", "key: it's\n"},
        {"'quoted'", "key: '''quoted'''\n"},
        {" leading", "key: ' leading'\n"},
        {"em dash \u2014 arrow \u2192", "key: em dash \u2014 arrow \u2192\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(render::resolves_to_non_string(c.text)) << c.text;
        EXPECT_EQ(document_with(c.text), c.line);
    }
}

// A leading line break or space needs the indentation indicator 2; no trailing break gives '-'.
// For example, " a\nb" becomes "|2-".
TEST(YamlScalarStyle, TextsWithLineBreaksAreLiteralBlocks) {
    const struct {
        const char* text;
        const char* yaml;
    } cases[] = {
        {"a\nb", "key: |-\n  a\n  b\n"},
        {"a\n", "key: |\n  a\n"},
        {"a\n\nb", "key: |-\n  a\n\n  b\n"},
        {"\na\n", "key: |2\n\n  a\n"},
        {" a\nb", "key: |2-\n   a\n  b\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(document_with(c.text), c.yaml) << c.text;
}

// Both infinities and NaN come out as null, 30.0 keeps its point, and the key "200" is quoted. An
// empty top-level object is written in flow style.
TEST(YamlDocument, BlockStyleWithoutDocumentMarkers) {
    Tree tree = Tree::object();
    tree["paths"] = Tree::object({{"/health", Tree::object()}});
    tree["required"] = {"a", "b"};
    tree["list"] = {Tree::object({{"name", "System"}, {"description", "x"}}), Tree::array()};
    tree["numbers"] = {1, -2, 0.5, 30.0, true, nullptr, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::nan("")};
    tree["200"] = "";
    EXPECT_EQ(test::yaml(tree), "paths:\n"
                                  "  /health: {}\n"
                                  "required:\n"
                                  "- a\n"
                                  "- b\n"
                                  "list:\n"
                                  "- name: System\n"
                                  "  description: x\n"
                                  "- []\n"
                                  "numbers:\n"
                                  "- 1\n"
                                  "- -2\n"
                                  "- 0.5\n"
                                  "- 30.0\n"
                                  "- true\n"
                                  "- null\n"
                                  "- null\n"
                                  "- null\n"
                                  "- null\n"
                                  "'200': ''\n");
    EXPECT_EQ(test::yaml(Tree::object()), "{}\n");
}

// In the second tree the first member's value is an array, giving the key, "x" and the text: three
// scalars. The others give two per member.
TEST(YamlDocument, KeptTrailingLineBreaksDoNotEndTheStreamWithAMarker) {
    for (const Tree& tree : {Tree::object({{"key", "a\n\n"}}), Tree::object({{"k", {"x", "a\n\n\n"}}}),
                             Tree::object({{"a", "x\n\n"}, {"b", 1}})}) {
        const std::string text = test::yaml(tree);
        EXPECT_FALSE(text.ends_with("\n...\n")) << text;
        EXPECT_EQ(text.find("\n---"), std::string::npos) << text;
        EXPECT_EQ(read_scalars(text).size(), tree.begin()->is_array() ? 3u : tree.size() * 2) << text;
    }
    EXPECT_EQ(test::yaml(Tree::object({{"key", "a\n\n"}})), "key: |+\n  a\n\n");
}

TEST(YamlDocument, InvalidUtf8IsARenderingFailure) {
    EXPECT_THROW(test::yaml(Tree::object({{"key", "bad \xff byte"}})), std::runtime_error);
}

// Every random text comes back unchanged through an independent reader, and
// none that is written plain would be read as anything but a text.
TEST(YamlDocument, RandomTextsReadBackUnchanged) {
    // A fixed seed makes every run draw the same texts.
    std::mt19937 random(20261213);
    for (int i = 0; i < 3000; ++i) {
        // Any of the three texts may be empty.
        const std::string texts[] = {test::random_text(random), test::random_text(random), test::random_text(random)};
        Tree tree = Tree::object();
        // No combination of pieces spells "list", so this key never collides with the next one.
        tree[texts[0]] = texts[1];
        tree["list"] = {texts[2], Tree::object({{texts[1], texts[0]}})};
        const std::string yaml = test::yaml(tree);
        const auto scalars = read_scalars(yaml);
        // Document order: the outer key and its value, "list", the array's text, then the nested
        // key and its value.
        const std::vector<std::string> expected = {texts[0], texts[1], "list", texts[2], texts[1], texts[0]};
        ASSERT_EQ(scalars.size(), expected.size()) << yaml;
        for (std::size_t n = 0; n < expected.size(); ++n) {
            ASSERT_EQ(scalars[n].value, expected[n]) << yaml;
            // Only plain scalars can be mistyped by a reader, so only they are checked against the
            // typing rule.
            if (scalars[n].style == YAML_PLAIN_SCALAR_STYLE) {
                ASSERT_FALSE(render::resolves_to_non_string(scalars[n].value)) << yaml;
            }
        }
        ASSERT_FALSE(yaml.ends_with("\n...\n")) << yaml;
    }
}

} // namespace
} // namespace yaml_test
