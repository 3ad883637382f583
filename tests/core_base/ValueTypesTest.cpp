/*
 * Checks the small value types: dates, ranges, vectors and colours. Dates are followed from text
 * to a packed integer and on to a calendar instant. The untyped setters must refuse values of
 * another type.
 */
#include <gtest/gtest.h>

#include "core/extensions/types/ColorType.h"
#include "core/extensions/types/Date.h"
#include "core/extensions/types/Range.h"
#include "core/extensions/types/Vector2.h"

namespace {

using namespace Halvor::Types::Structs;

TEST(Date, ReadsItsTextForm) {
    // Empty parts, blanks, a plus sign and anything after the third part are ignored.
    for (const char* text : {"5.3.2021", "05.03.2021", "..5..3.2021.", " 5 .+3.2021.ignored"}) {
        EXPECT_EQ(Date(text).ToString(), "5.3.2021") << text;
    }
    EXPECT_THROW(Date("5.3."), OutOfRangeError);
    EXPECT_THROW(Date("5.March.2021"), FormatError);
    EXPECT_THROW(Date("256.3.2021"), OverflowError);
}

TEST(Date, PacksIntoOneNumberWithTheSignOfItsYear) {
    // Day takes the lowest byte, month the next and the signed year the upper 16 bits: 5 + 768 +
    // 132,448,256 = 132,449,029.
    EXPECT_EQ(Date::ToInt({5, 3, 2021}), 5 + 3 * 256 + 2021 * 65536);
    for (const Date date : {Date(255, 255, 32767), Date(255, 255, -32768), Date(1, 2, -44)}) {
        EXPECT_EQ(Date(Date::ToInt(date)), date);
    }
}

TEST(Date, BecomesAMomentOnlyWhenItIsInTheCalendar) {
    EXPECT_EQ(Date(2, 1, 1970).ToDateTime().time_since_epoch(), std::chrono::hours(24));
    EXPECT_NO_THROW(Date(29, 2, 2020).ToDateTime());
    // Such dates can be built and printed; only the conversion checks the calendar, with years
    // from 1 to 9999.
    for (const Date date : {Date(29, 2, 2021), Date(1, 13, 2021), Date(1, 1, 0), Date(1, 1, 10000)}) {
        EXPECT_THROW(date.ToDateTime(), OutOfRangeError) << date.ToString();
    }
}

TEST(ValueTypes, TakeUntypedValuesOfTheirOwnTypeOnly) {
    Range<int> range;
    range.Init(AnyValue::From(3), AnyValue::From(7));
    // Both values are converted before either is stored, so the failure on 8.0 does not leave the
    // 4 behind.
    EXPECT_THROW(range.Init(AnyValue::From(4), AnyValue::From(8.0)), InvalidCastError);
    EXPECT_EQ(range.ToString(), "3:7");

    Vector2<float> vector;
    vector.Init(AnyValue::From(0.5F), AnyValue::From(-2.0F));
    EXPECT_EQ(vector, Vector2(0.5F, -2.0F));
    EXPECT_EQ(AnyValue::From(vector).As<std::shared_ptr<IVector2>>()->Ypoint().ToString(), "-2");
    EXPECT_EQ(ColorType(" -1").ToString(), "-1");
}

}  // namespace
