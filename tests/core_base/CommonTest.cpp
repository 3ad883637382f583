/*
 * Checks date arithmetic, bit packing, byte flags and random ranges against hand-worked numbers.
 * The date tests turn day.month.year text into instants through one helper. They also depend on a
 * static time shift, which one test changes and sets back to zero so that it does not leak into
 * later tests.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/extensions/common/ByteIndex.h"
#include "core/extensions/common/CustomDate.h"
#include "core/extensions/common/CustomMask.h"
#include "core/extensions/common/CustomRandom.h"
#include "core/extensions/types/Date.h"
#include "runtime/Errors.h"

namespace {

using namespace Halvor::Common;
using namespace std::chrono_literals;

Halvor::Types::Instant On(const char* date) {
    return Halvor::Types::Structs::Date(date).ToDateTime();
}

TEST(CustomDate, CountsShiftedSecondsTowardZero) {
    constexpr int64_t ReferenceTicks = 630'822'816'000'000'000;
    // The difference is -1.5 s and is cut toward zero to -1; rounding down would give -2.
    EXPECT_EQ(CustomDate::SecondsSinceReferenceDate(On("1.1.2000") - 1500ms), -1);

    // The shift is in milliseconds and is added before counting, so 60 s becomes 61 s, and one
    // second short of two days becomes two full days.
    CustomDate::timeShift = 1000;
    EXPECT_EQ(CustomDate::SecondsSinceReferenceDate(On("1.1.2000") + 1min), 61);
    EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(ReferenceTicks), 1);
    EXPECT_EQ(CustomDate::SecondsSinceReferenceTicksNoShift(ReferenceTicks), 0);
    EXPECT_EQ(CustomDate::GetDaysCount(On("3.1.1") - 1s), 2);
    EXPECT_EQ(CustomDate::EndOfDay() % 86400, 86399);
    CustomDate::timeShift = 0;
}

TEST(CustomDate, NumbersWeeksAndMonths) {
    // 2021 began on a Friday.
    const std::pair<const char*, int> weeks[] = {{"1.1.2021", 1}, {"3.1.2021", 1}, {"4.1.2021", 2}, {"31.12.2021", 53}};
    // The result is the week number times the year. Weeks turn on Monday, so week 1 is only Friday
    // 1 to Sunday 3 January and the year reaches week 53.
    for (const auto& [date, week] : weeks) EXPECT_EQ(CustomDate::Weeks(On(date)), week * 2021) << date;
    EXPECT_EQ(CustomDate::Month(On("9.2.2021")), 4042);
    EXPECT_EQ(CustomDate::GetMonthsCount(On("31.1.2")), 13);
    // Weeks round up: 7 elapsed days make 1 week, 8 days already make 2.
    EXPECT_EQ(CustomDate::GetWeeksCount(On("8.1.1")), 1);
    EXPECT_EQ(CustomDate::GetWeeksCount(On("9.1.1")), 2);
}

TEST(CustomMask, TakesBitIndexesModuloTheWidth) {
    EXPECT_EQ(CustomMask::SetBit(0, 33), 2);
    EXPECT_EQ(CustomMask::SetBit(int64_t{0}, -1), INT64_MIN);
    EXPECT_EQ(CustomMask::UnsetBit(-1, 31), INT32_MAX);
    // The width is that of the argument's type. In 64 bits index 33 stays 33; in 32 bits it would
    // wrap to bit 1, which is set here.
    EXPECT_FALSE(CustomMask::BitIsSet(int64_t{2}, 33));
}

TEST(CustomMask, KeepsEveryBitOfWhatItPacks) {
    std::array<int16_t, 4> shorts{};
    // The first argument lands in the top 16 bits. The negative ones must be cut to 16 bits, or
    // their sign extension would overwrite the parts above them.
    const int64_t packed = CustomMask::ShortShortShortShortToLong(1, INT16_MIN, 3, -1);
    EXPECT_EQ(packed, 0x0001'8000'0003'FFFF);
    CustomMask::LongToShortShortShortShort(packed, shorts[0], shorts[1], shorts[2], shorts[3]);
    EXPECT_THAT(shorts, testing::ElementsAre(1, INT16_MIN, 3, -1));

    std::array<uint8_t, 4> bytes{};
    CustomMask::IntToByteByteByteByte(CustomMask::ByteByteByteByteToInt(255, 2, 128, 4), bytes[0], bytes[1], bytes[2],
                                      bytes[3]);
    EXPECT_THAT(bytes, testing::ElementsAre(255, 2, 128, 4));
    EXPECT_EQ(CustomMask::ByteByteToShort(1, 2), 258);
}

TEST(ByteIndex, CountsFlagsFromOne) {
    EXPECT_TRUE(ByteIndexExt::ContainsIndex(ByteIndex::None, 0));
    EXPECT_EQ(ByteIndexExt::AddIndex(ByteIndex::None, 8), ByteIndex::Eighth);
    EXPECT_FALSE(ByteIndexExt::ContainsIndex(ByteIndex::Third, 4));
    EXPECT_THROW(ByteIndexExt::AddIndex(ByteIndex::None, 9), OutOfRangeError);
}

TEST(CustomRandom, LeavesOutTheUpperBound) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(CustomRandom::RandomRange(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(CustomRandom::RandomRange(5, 5), 5);
    EXPECT_THROW(CustomRandom::Next(-1), OutOfRangeError);
}

}  // namespace
