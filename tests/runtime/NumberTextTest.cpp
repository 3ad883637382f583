/*
 * Checks which texts are read as numbers, which error the others give, and how numbers are
 * written.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace {

using namespace NumberText;

TEST(NumberText, TellsMalformedNumbersFromThoseOutOfRange) {
    EXPECT_EQ(Parse<uint8_t>(" +255 "), 255);
    EXPECT_EQ(Parse<uint8_t>("-0"), 0);
    // These are well-formed numbers that do not fit the type, so even a minus sign before an
    // unsigned value is an overflow and not a format error.
    for (const char* text : {"256", "-1"}) EXPECT_THROW(Parse<uint8_t>(text), OverflowError) << text;
    for (const char* text : {"", "-", "1 2", "1.0", "+-1"}) EXPECT_THROW(Parse<int>(text), FormatError) << text;

    // The comma groups digits and is dropped: 1234.5 times 10, negated.
    EXPECT_EQ(ParseDouble(" -1,234.5e1"), -12345);
    // Too small a number becomes 0, while too large a one is an error.
    EXPECT_EQ(ParseFloat("1e-60"), 0);
    EXPECT_THROW(ParseFloat("1e60"), OverflowError);
    for (const char* text : {"", ".", "inf", "1.2,3", "1e", "--1"}) EXPECT_THROW(ParseFloat(text), FormatError) << text;
}

TEST(NumberText, WritesTheGeneralForm) {
    EXPECT_EQ(General(0.1F), "0.1");
    // A double is written with fifteen significant digits.
    EXPECT_EQ(General(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(General(1e20F), "1E+20");
    EXPECT_EQ(General(ParseFloat("-Infinity")), "-Infinity");
}

}  // namespace
