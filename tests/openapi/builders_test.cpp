#include <gtest/gtest.h>

#include <stdexcept>

#include "openapi/builders.hpp"

namespace builders_test {
namespace {

using namespace openapi;

enum class Fruit { Apple, Banana, Cherry };

// Rows out of the enumerators' order, one enumerator left out.
constexpr WireName<Fruit> fruit_names[] = {
    {Fruit::Cherry, "cherry"},
    {Fruit::Apple, "apple"},
};

TEST(WireNames, FoundByValueNotByPosition) {
    EXPECT_STREQ(wire_name(fruit_names, Fruit::Apple), "apple");
    EXPECT_STREQ(wire_name(fruit_names, Fruit::Cherry), "cherry");
}

TEST(WireNames, AnEnumeratorWithoutARowIsAnError) {
    EXPECT_THROW(wire_name(fruit_names, Fruit::Banana), std::out_of_range);
}

} // namespace
} // namespace builders_test
