#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "openapi/str.hpp"

namespace str_test {
namespace {

using namespace openapi;

constexpr char voice[] = "Voice";
constexpr const char* named_literal = "Voice";

TEST(Str, LiteralsAreBorrowedAndRunTimeTextsOwned) {
    const Str borrowed = voice;
    EXPECT_EQ(borrowed.view().data(), voice);  // the literal itself, not a copy
    EXPECT_EQ(Str(named_literal).view().data(), named_literal);
    EXPECT_EQ(Str(borrowed).view().data(), voice);

    std::string made = "made at run time";
    Str owned(std::move(made));
    made.assign(40, 'x');  // reusing the moved-from string must not reach the text
    const Str copy = owned;
    owned = Str(std::string("replaced"));
    EXPECT_EQ(copy.view(), "made at run time");
    EXPECT_EQ(owned.view(), "replaced");
    EXPECT_NE(copy.view().data(), Str(copy).view().data());  // an owned text is copied with its owner
}

} // namespace
} // namespace str_test
