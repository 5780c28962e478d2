/*
 * Checks the two account operations of the finished document against fixed expectations. A table
 * drives one loop over each operation's key order, id, summary, tag and status codes. Single tests
 * then compare individual entries with response and schema components as compact text. Success
 * entries must equal their response components in full, and the Joules schema must reappear
 * unchanged inside its response component. Every lookup goes through the test helpers over one
 * shared document, which these tests only read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace account_test {
namespace {

using test::keys;

using Strings = std::vector<std::string>;

// One expected operation: path and lower-case method locate it, while keys and statuses are
// compared as ordered lists, so an entry in the wrong position fails as surely as a missing one.
struct AccountOperationCase {
    const char* path;
    const char* method;
    const char* operation_id;
    const char* summary;
    Strings keys;
    Strings statuses;
};

// Both rows expect the System tag; only login has parameters and a 404, which is why its key list
// and status list are each one entry longer.
const AccountOperationCase account_operations[] = {
    {"/login/web/{game_client_id}", "post", "login_to_web", "Login the user to game for web api access",
     {"tags", "summary", "description", "operationId", "parameters", "responses"},
     {"200", "401", "402", "404", "429", "500"}},
    {"/joules", "get", "get_joules", "Get user joules",
     {"tags", "summary", "description", "operationId", "responses"},
     {"200", "401", "402", "429", "500"}},
};

TEST(Account, OperationsCarryTheirIdTagAndStatusSet) {
    for (const auto& expected : account_operations) {
        // Labels every failure in this iteration with the operation id, since a failing EXPECT
        // inside the loop would otherwise not say which row it came from.
        SCOPED_TRACE(expected.operation_id);
        const auto& operation = test::operation(expected.path, expected.method);
        EXPECT_EQ(keys(operation), expected.keys);
        EXPECT_EQ(operation["operationId"], expected.operation_id);
        EXPECT_EQ(operation["summary"], expected.summary);
        EXPECT_EQ(test::compact(operation["tags"]), R"(["System"])");
        EXPECT_EQ(keys(operation["responses"]), expected.statuses);
    }
}

TEST(Account, LoginTakesOnlyTheGameClientIdInThePath) {
    const auto& operation = test::operation("/login/web/{game_client_id}", "post");
    EXPECT_EQ(test::compact(operation["parameters"]),
              R"([{"name":"game_client_id","in":"path","required":true,"schema":{"type":"string"}}])");
}

// Equal compact forms mean each 200 entry is the response component written out in place, not a
// $ref to it; a reference would compact to different text and fail.
TEST(Account, SuccessEntriesAreFullCopiesOfTheirResponseComponents) {
    EXPECT_EQ(test::compact(test::operation("/login/web/{game_client_id}", "post")["responses"]["200"]),
              test::compact(test::response_component("WebApiToken")));
    EXPECT_EQ(test::compact(test::operation("/joules", "get")["responses"]["200"]),
              test::compact(test::response_component("Joules")));
    // The token object has no schema component: nothing may refer to one.
    EXPECT_FALSE(test::document()["components"]["schemas"].contains("WebApiToken"));
}

// Comparing the whole text pins both the empty description and its position ahead of content,
// which a key-by-key check would not.
TEST(Account, WebApiTokenKeepsItsEmptyDescriptionBeforeContent) {
    EXPECT_EQ(test::compact(test::response_component("WebApiToken")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["mvKey"],)"
              R"("properties":{"mvKey":{"type":"string","description":"The token to use for the web API"}}}}}})");
}

TEST(Account, LoginNotFoundIsACopyOfTheRequestError) {
    EXPECT_EQ(test::compact(test::operation("/login/web/{game_client_id}", "post")["responses"]["404"]),
              test::compact(test::response_component("RequestError")));
}

// The schema must list type, description, required and properties in that order, while the
// property names themselves are expected in byte order.
TEST(Account, JoulesSchemaAndItsResponseCopy) {
    const auto& schema = test::schema_component("Joules");
    EXPECT_EQ(keys(schema), (Strings{"type", "description", "required", "properties"}));
    EXPECT_EQ(schema["description"], "Joules response");
    EXPECT_EQ(test::compact(schema["required"]), R"(["joules","patron_tier","user_id"])");
    EXPECT_EQ(keys(schema["properties"]), (Strings{"joules", "patron_tier", "user_id"}));
    EXPECT_EQ(test::compact(schema["properties"]["joules"]),
              R"({"type":"integer","format":"int64","description":"User's joule balance"})");
    // A plain string: the tiers are named in the description only.
    EXPECT_EQ(keys(schema["properties"]["patron_tier"]), (Strings{"type", "description"}));

    const auto& response = test::response_component("Joules");
    EXPECT_EQ(response["description"], "Joules response");
    EXPECT_EQ(keys(response["content"]["application/json"]), Strings{"schema"});
    // The response's schema must be the schema component itself written out, so changing one
    // without the other fails here.
    EXPECT_EQ(test::compact(response["content"]["application/json"]["schema"]), test::compact(schema));
}

TEST(Account, JoulesDescriptionHasTwoLineBreaks) {
    const std::string description = test::operation("/joules", "get")["description"];
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 2);
    // Length and break count stand in for the full wording: 217 characters with two newlines, so
    // most edits to the text change at least one of them.
    EXPECT_EQ(description.size(), 217u);
}

} // namespace
} // namespace account_test
