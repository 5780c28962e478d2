/*
 * Checks the AI profile list operation: its key order and tag, a single 200 response whose array
 * items refer to the AiProfileListEntry schema, where its description breaks lines, and that every
 * property of that schema is a described string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace ai_profiles_test {
namespace {

using Value = test::Tree;

using test::keys;

TEST(AiProfiles, OperationAnswersWithAnInlineListOnly) {
    const auto& operation = test::operation("/ai_profiles", "get");
    EXPECT_EQ(keys(operation), (std::vector<std::string>{"tags", "summary", "description", "operationId", "responses"}));
    EXPECT_EQ(test::compact(operation["tags"]), R"(["Profiles"])");
    EXPECT_EQ(operation["operationId"], "list_ai_profiles");
    // The whole response set is compared as one compact text, so an added status code or an
    // inlined schema in place of the reference fails.
    EXPECT_EQ(test::compact(operation["responses"]),
              R"({"200":{"description":"List of AI config profiles with base URLs","content":{"application/json":{"schema":{"type":"array","items":{"$ref":"#/components/schemas/AiProfileListEntry"}}}}}})");
}

TEST(AiProfiles, DescriptionBreaksAfterTheTwoGivenPhrases) {
    const auto text = test::operation("/ai_profiles", "get")["description"].get<std::string>();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // Each phrase must break at exactly this spot; together with the count of two newlines, no
    // other break is allowed.
    EXPECT_NE(text.find("Each profile includes a\n`base_url`"), std::string::npos);
    EXPECT_NE(text.find("To use a profile, set\nyour base URL"), std::string::npos);
}

TEST(AiProfiles, ListEntrySchema) {
    const auto& schema = test::schema_component("AiProfileListEntry");
    EXPECT_EQ(keys(schema), (std::vector<std::string>{"type", "description", "required", "properties"}));
    EXPECT_EQ(test::compact(schema["required"]), R"(["id","name","base_url"])");
    // Properties are expected in byte order, while required keeps id, name, base_url as declared.
    EXPECT_EQ(keys(schema["properties"]), (std::vector<std::string>{"base_url", "id", "name"}));
    for (const auto& [name, property] : schema["properties"].items()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keys(property), (std::vector<std::string>{"type", "description"}));
        EXPECT_EQ(property["type"], "string");
    }
}

} // namespace
} // namespace ai_profiles_test
