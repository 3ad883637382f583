/*
 * Checks the general helpers for enums, integers, doubles, sequences, arrays and debug text. The
 * enum tests rest on a small enum whose names and descriptions are registered by a describing
 * function that the helpers look up by type. The random helpers are tested by repetition: enough
 * draws are made that every possible outcome should appear. The debug text tests pin the exact
 * layout, including line breaks.
 */
#include <cmath>
#include <list>
#include <set>

#include <gmock/gmock.h>

#include "core/extensions/general/ArrayExt.h"
#include "core/extensions/general/DoubleExt.h"
#include "core/extensions/general/EnumExt.h"
#include "core/extensions/general/EnumerableExt.h"
#include "core/extensions/general/ExceptionExt.h"
#include "core/extensions/general/IntExt.h"
#include "core/extensions/general/StringExt.h"

namespace {

using namespace Halvor::Extensions;
using testing::ElementsAre;

// The values are signed bytes and leave out zero, so a zero result can stand for a failed lookup
// in the tests below.
enum class Tide : int8_t { Ebb = -1, High = 2, Low = 1 };

void DescribeType(TypeTable<Tide>& type) {
    type.Values({{"Ebb", Tide::Ebb, "going out"}, {"High", Tide::High}, {"Low", Tide::Low}});
}

TEST(EnumExt, ParsesNamesAndAnyNumberThatFits) {
    EXPECT_EQ(EnumExt::ParseToEnum<Tide>("High"), Tide::High);
    // A number needs only to fit the underlying type, not to be defined: 7 passes, while 300
    // exceeds a signed byte and overflows.
    EXPECT_EQ(EnumExt::ParseToEnum<Tide>(" 7"), Tide{7});
    EXPECT_THROW(EnumExt::ParseToEnum<Tide>("300"), OverflowError);
    EXPECT_THROW(EnumExt::ParseToEnum<Tide>(""), ArgumentNullError);
    EXPECT_THAT([] { EnumExt::ParseToEnum<Tide>("high"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Value: 'high' not defined in enum: 'Tide'")));
}

TEST(EnumExt, TriesOnlyDefinedValues) {
    // An expected value of zero marks a failed parse. 7 fits but is undefined, and 255 does not
    // fit a signed byte.
    const std::pair<const char*, Tide> cases[] = {
        {"Low", Tide::Low}, {"-1", Tide::Ebb}, {"7", {}}, {"255", {}}, {"", {}}};
    for (const auto& [text, expected] : cases) {
        // Starts at a defined value so that the check below proves a failed parse resets the
        // output to zero.
        Tide tide = Tide::High;
        EXPECT_EQ(EnumExt::TryParseToEnum(text, tide), expected != Tide{}) << text;
        EXPECT_EQ(tide, expected) << text;
    }
}

TEST(EnumExt, ListsAndDescribesValues) {
    // The order is that of the unsigned bit patterns, neither declaration nor signed order: 1, 2,
    // then -1 as 255.
    EXPECT_THAT(EnumExt::Elements<Tide>(), ElementsAre(Tide::Low, Tide::High, Tide::Ebb));
    EXPECT_EQ(EnumExt::GetDescription(Tide::Ebb), "going out");
    EXPECT_EQ(EnumExt::GetDescription(Tide::High), std::nullopt);
    EXPECT_EQ(EnumExt::GetValueFromDescription<Tide>("going out"), Tide::Ebb);
    EXPECT_EQ(EnumExt::GetValueFromDescription<Tide>("High"), Tide::High);
    // A value that has a description is found by that alone, so its name yields zero. High has
    // none and is found by name.
    EXPECT_EQ(EnumExt::GetValueFromDescription<Tide>("Ebb"), Tide{});
}

TEST(IntExt, CountsTimeAndWraps) {
    EXPECT_EQ(IntExt::YearsInSeconds(1), 365 * 86400);
    EXPECT_EQ(IntExt::Weeks(1), 604'800'000);
    // 25 days are 2,160,000,000 ms, above the 32-bit maximum of 2,147,483,647, so the result wraps
    // to -2,134,967,296.
    EXPECT_EQ(IntExt::Days(25), 2'160'000'000 - (int64_t{1} << 32));
}

TEST(IntExt, WritesRomanNumerals) {
    const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, ""}};
    for (const auto& [number, roman] : cases) EXPECT_EQ(IntExt::ToRoman(number), roman);
}

TEST(DoubleExt, RoundsHalvesToEvenButNothingPositiveToZero) {
    // Ties go to the even neighbour, so 2.5 gives 2, but 0.2 and 0.5 are lifted to 1. Negatives
    // and NaN give 0, and too large values stop at the 32-bit maximum.
    const std::pair<double, int> cases[] = {{0.2, 1}, {0.5, 1}, {1.5, 2},         {2.5, 2},
                                            {-3, 0},  {NAN, 0}, {1e30, INT32_MAX}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(DoubleExt::Round(value), rounded) << value;
}

TEST(RandomElement, DrawsDistinctPlacesAndReachesThemAll) {
    const std::list<int> five{1, 2, 3, 4, 5};
    std::set<int> seenAlone;
    std::set<int> seenLast;
    // The sequence is lazy and draws anew on each pass, which is why one object can serve all the
    // rounds below.
    const Sequence<int> draws = EnumerableExt::RandomElement(five, 3);
    for (int i = 0; i < 300; ++i) {
        const std::vector<int> three = ToList(draws);
        ASSERT_EQ(std::set(three.begin(), three.end()).size(), 3U);
        seenLast.insert(three.back());
        seenAlone.insert(EnumerableExt::RandomElement(five));
    }
    EXPECT_EQ(seenAlone.size(), 5U);
    // If draws kept the list order, 1 and 2 could not come last among three, so seeing all five
    // shows that places are mixed.
    EXPECT_EQ(seenLast.size(), 5U);
    EXPECT_THAT(ToList(EnumerableExt::RandomElement(five, 5)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THROW(EnumerableExt::RandomElement(std::vector<int>()), Error);
    // With a count the failure waits until the sequence is read; the single draw above throws at
    // once.
    const Sequence<int> unread = EnumerableExt::RandomElement(std::vector<int>(), 2);
    EXPECT_THROW(unread.begin(), Error);
}

TEST(ArrayExt, ShufflesWithoutLosingElements) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::string shuffled = letters;
    ArrayExt::Shuffle(shuffled);
    // A uniform shuffle returns the original order about once in 26! runs, so this practically
    // cannot fail by chance.
    EXPECT_NE(shuffled, letters);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, letters));
}

TEST(DebugTexts, ShowBytesFailuresAndNestedValues) {
    EXPECT_EQ(ArrayExt::Hex(std::vector<uint8_t>{0, 171, 255}), "00ABFF");

    const auto wrapped = std::make_exception_ptr(IoError("outer", std::make_exception_ptr(FormatError("inner"))));
    EXPECT_EQ(ExceptionExt::ToFullString(wrapped),
              "Exception of type 'IoError': outer\nException of type 'FormatError': inner\n\n");

    const Dictionary<uint8_t, StringExt::DebugValue> map{
        {1, "cod"}, {2, std::vector{3, 4}}, {3, Dictionary<uint8_t, bool>{{9, true}}}};
    // The function adds a readable name after each key: code 2 becomes "xx". Nested collections
    // carry their own closing indentation and line breaks, hence the uneven braces.
    EXPECT_EQ(StringExt::ToDebugString(map, "Map", [](uint8_t code) { return std::string(code, 'x'); }),
              "Map{\n"
              "    {1|x = cod}\n"
              "    {2|xx = {3 4     }\n}\n"
              "    {3|xxx = {\n        {9 = True}\n        }\n}\n"
              "    }\n");
}

}  // namespace
