#include <gtest/gtest.h>

#include "finished_document.hpp"

namespace {

using test::document;

TEST(Root, KeysInOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : document().items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"openapi", "info", "servers", "paths", "components", "tags"}));
    EXPECT_EQ(document()["openapi"], "3.1.0");
}

TEST(Health, OperationAndComponentAreIdenticalCopies) {
    const auto& health = test::operation("/health", "get");
    EXPECT_EQ(test::compact(health["responses"]["200"]), test::compact(test::response_component("Health")));
    EXPECT_EQ(test::compact(test::response_component("Health")),
              R"({"description":"","content":{"application/json":{"schema":{"type":"object","required":["client_version"],"properties":{"client_version":{"type":"string"}}}}}})");
}

} // namespace
