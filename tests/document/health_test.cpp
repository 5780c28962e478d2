#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "finished_document.hpp"

namespace health_test {
namespace {

using test::compact;
using test::keys;
using Strings = std::vector<std::string>;

// The operation games ping every minute: its id becomes a method name in
// generated clients.
TEST(Health, OperationIdTagAndNativeStatusSet) {
    const auto& operation = test::operation("/health", "get");
    EXPECT_EQ(keys(test::document()["paths"]["/health"]), Strings{"get"});
    EXPECT_EQ(keys(operation), (Strings{"tags", "summary", "description", "operationId", "responses"}));
    EXPECT_EQ(operation["operationId"], "health");
    EXPECT_EQ(compact(operation["tags"]), R"(["System"])");
    EXPECT_EQ(operation["summary"], "Get health status");
    EXPECT_EQ(test::line_lengths(operation["description"].get<std::string>()), (std::vector<std::size_t>{77, 52}));
    EXPECT_EQ(keys(operation["responses"]), (Strings{"200", "401", "402", "429", "500"}));
}

// The client version is the one fact a game reads from the answer: it must
// stay required.
TEST(Health, ResponseComponentRequiresTheClientVersion) {
    const auto& component = test::response_component("Health");
    EXPECT_EQ(compact(component),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object",)"
              R"("required":["client_version"],"properties":{"client_version":{"type":"string"}}}}}})");
    EXPECT_EQ(compact(test::operation("/health", "get")["responses"]["200"]), compact(component));
}

} // namespace
} // namespace health_test
