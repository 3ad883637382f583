/*
 * Pins the byte layout and the text forms of lists, dictionaries, arrays and grids. The suite
 * names are aliases of one fixture, so each test also fails on logged errors it does not take.
 * Most cases write a value, compare the hex and read it back; others feed short or damaged bytes.
 * Lists, dictionaries and grids start with counts of variable width, arrays with a fixed two-byte
 * count. Text is checked in a view form and an edit form.
 */
#include <bit>
#include <deque>

#include "tests/dataformat/FormatTest.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using Lists = FormatTest;
using Dictionaries = FormatTest;
using Arrays = FormatTest;
using Arrays2D = FormatTest;
using Ints = std::vector<int32_t>;
using Counts = Dictionary<std::string, uint8_t>;
using IntArray = ArrayOf<int32_t>;
using IntGrid = Array2DOf<int32_t>;
using TextGrid = Array2DOf<std::string>;

TEST_F(Lists, AreACountAndTheElements) {
    ExpectStoredAs(Texts{}, "01 00");
    // The count is a width byte followed by that many bytes, lowest first: 01 02 is 2, and 02 2C
    // 01 is 300. Each string then brings its own length.
    ExpectStoredAs(Texts{"a", "bc"}, "01 02 01 61 02 62 63");
    ExpectStoredAs(Ints{1, 256}, "01 02 01 00 00 00 00 01 00 00");
    ExpectStoredAs(std::deque<int32_t>{1, 256}, "01 02 01 00 00 00 00 01 00 00");
    ExpectStoredAs(std::vector{1.0F}, "01 01 00 00 80 3F");
    ExpectStoredAs(std::vector{true, false}, "01 02 01 00");
    ExpectStoredAs(Bytes(300, 9), "02 2C 01 " + Hex(Bytes(300, 9)));
    EXPECT_EQ(Hex(ToBytes(std::optional<Texts>())), "01 00");
    // A missing list is written as an empty one, but a missing element has no form and is refused.
    EXPECT_THROW(ToBytes(std::vector<OptionalText>{"a", std::nullopt}), ArgumentError);
}

TEST_F(Lists, PadShortDataButRefuseAWildCount) {
    EXPECT_THAT(Read<Texts>("01 03 01 61"), ElementsAre("a", "", ""));
    // The single byte present becomes the low byte of the first integer, and the rest is filled
    // with zeros.
    EXPECT_THAT(Read<Ints>("01 02 05"), ElementsAre(5, 0));
    // The width byte promises a count byte that is not there, so nothing is consumed.
    EXPECT_EQ(Consumed<Ints>("01"), 0);
    // A count of -1 reads as an empty list without an error.
    EXPECT_THAT(Read<Ints>("04 FF FF FF FF"), IsEmpty());
    // 65536 elements are the most that may be padded here; 65537 in the next case is refused as a
    // whole, with one error.
    EXPECT_EQ(Read<Ints>("04 00 00 01 00 07").size(), 65536U);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_THAT(Read<Ints>("04 01 00 01 00 07"), IsEmpty());
    EXPECT_THAT(Read<Texts>("04 FF FF FF 7F"), IsEmpty());
    EXPECT_THAT(Read<Counts>("04 FF FF FF 7F"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IntListDataType.ReadData"), StartsWith("ListStrongDataType."),
                                          StartsWith("DictionaryStrongDataType.")));
}

TEST_F(Lists, ParseOneElementALine) {
    EXPECT_EQ(ToViewString(Ints{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ToEditString(Ints{1, 2, 3}), "1\r\n2\r\n3");
    EXPECT_EQ(ToViewString(Texts{"", "a"}), ",a");
    // Blank lines are skipped, while a dash stands for zero and keeps its place.
    EXPECT_THAT(Parse<Ints>("1\r\n\r\n-\r\n3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(Parse<Texts>("x\r\n-"), ElementsAre("x", "-"));
    // A deque of strings goes another way than a vector: there the dash means an empty string.
    EXPECT_THAT(Parse<std::deque<std::string>>("x\r\n-"), ElementsAre("x", ""));
    EXPECT_THROW(Parse<Ints>("1,2,3"), FormatError);

    EXPECT_TRUE(Changed(Ints{1, 2}, Ints{2, 1}));
    EXPECT_TRUE(Changed(Ints{1, 2}, Ints{1, 2, 3}));
}

TEST_F(Dictionaries, KeepTheirOrderAndTheFirstValueOfAKey) {
    ExpectStoredAs(Counts{{"a", 1}, {"b", 2}}, "01 02 01 61 01 01 62 02");
    ExpectStoredAs(Counts{{"b", 2}, {"a", 1}}, "01 02 01 62 02 01 61 01");
    ExpectStoredAs(Dictionary<uint32_t, std::pair<uint32_t, uint32_t>>{{7, {100, 200}}},
                   "01 01 07 00 00 00 64 00 00 00 C8 00 00 00");

    EXPECT_EQ(Read<Counts>("01 02 01 61 01 01 61 02"), (Counts{{"a", 1}}));
    // The repeated key's entry is still read to its end, all 8 bytes, or whatever follows would be
    // misread.
    EXPECT_EQ(Consumed<Counts>("01 02 01 61 01 01 61 02"), 8);
    // The count claims nine entries. The eight padded ones share the empty key, so only one of
    // them remains.
    EXPECT_EQ(Read<Counts>("01 09 01 61 01"), (Counts{{"a", 1}, {"", 0}}));
    EXPECT_THROW(ToBytes(Dictionary<OptionalText, bool>{{std::nullopt, true}}), ArgumentError);
}

TEST_F(Dictionaries, ParseOneEntryALineAndCompareWithoutOrder) {
    const Counts counts{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ToViewString(counts), "a:1\r\nb:2\r\n");
    // The first value of a key wins. Lines without a colon or without a key are dropped, and a
    // third part is ignored.
    EXPECT_EQ(Parse<Counts>("a:1\r\na:5\r\nc\r\n:7\r\nd:4:9"), (Counts{{"a", 1}, {"d", 4}}));
    EXPECT_THROW(Parse<Counts>("a:-"), FormatError);
    // Called directly, the generic type reads the dash as zero, where the parser above throws.
    EXPECT_EQ(Generic::DictionaryDataType<Counts>().CustomParse("a:-"), (Counts{{"a", 0}}));

    EXPECT_FALSE(Changed(counts, Counts{{"b", 2}, {"a", 1}}));
    EXPECT_TRUE(Changed(counts, Counts{{"a", 1}, {"c", 2}}));
    EXPECT_TRUE(Changed(counts, Counts{{"a", 1}, {"b", 3}}));
}

TEST_F(Arrays, AreATwoByteCountAndTheElements) {
    ExpectStoredAs(IntArray{}, "00 00");
    ExpectStoredAs(IntArray{1, -2}, "02 00 01 00 00 00 FE FF FF FF");
    ExpectStoredAs(ArrayOf<int16_t>{0x1234, -1}, "02 00 34 12 FF FF");
    ExpectStoredAs(ArrayOf<float>{1.5F}, "01 00 00 00 C0 3F");
    ExpectStoredAs(ArrayOf<uint8_t>{0xAB, 0xCD}, "02 00 AB CD");
    ExpectStoredAs(ArrayOf<bool>{true, false, true}, "03 00 01 00 01");
    ExpectStoredAs(ArrayOf<std::string>{"ab", ""}, "02 00 02 61 62 00");
    ExpectStoredAs(ArrayOf<Date>{Date(5, 12, 2024)}, "01 00 05 0C E8 07");
    ExpectStoredAs(ArrayOf<Guid>(1), "01 00 " + Hex(Bytes(16)));
    ExpectStoredAs(IntArray(300), "2C 01 " + Hex(Bytes(1200)));
    // Inner arrays carry their own two-byte count: 00 00 for the empty one, then 01 00 and the 7.
    ExpectStoredAs(ArrayOf<IntArray>{{}, {7}}, "02 00 00 00 01 00 07 00 00 00");
    // Compares bits because a NaN is unequal to itself; its payload 1234 must survive the reading.
    EXPECT_EQ(std::bit_cast<uint32_t>(Read<ArrayOf<float>>("01 00 34 12 C0 7F")[0]), 0x7FC01234U);

    EXPECT_EQ(ToBytes(ArrayOf<uint8_t>(65535)).size(), 65537U);
    // 65535 is the largest count two bytes can hold, so one more must fail rather than wrap to 0.
    EXPECT_THROW(ToBytes(ArrayOf<uint8_t>(65536)), OverflowError);
}

TEST_F(Arrays, PadShortDataExceptForBytes) {
    EXPECT_EQ(Read<IntArray>("05 00"), IntArray(5));
    EXPECT_EQ(Read<ArrayOf<std::string>>("05 00"), ArrayOf<std::string>(5));
    // Byte arrays return just the bytes present: one, although the count says five.
    EXPECT_THAT(Read<ArrayOf<uint8_t>>("05 00 07"), ElementsAre(7));
    EXPECT_THAT(Read<IntArray>("02 00 01 00 00 00 34 12"), ElementsAre(1, 0x1234));
}

TEST_F(Arrays, ParseBothOfTheirTexts) {
    EXPECT_EQ(ToViewString(IntArray{1, -2, 30}), "1,-2,30");
    EXPECT_EQ(ToEditString(ArrayOf<bool>{true, false}), "True\r\nFalse");
    // Commas and line breaks both separate elements, so view and edit text are both accepted;
    // empty pieces are skipped.
    EXPECT_THAT(Parse<IntArray>("1, 2,,3\r\n4"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Parse<ArrayOf<std::string>>("1,-,2"), ElementsAre("1", "-", "2"));
    EXPECT_THROW(Parse<IntArray>("1,-,2"), FormatError);
    EXPECT_TRUE(Changed(IntArray{1, 2}, IntArray{1, 3}));
    // A missing array counts as different from an empty one.
    EXPECT_TRUE(Changed(std::optional<IntArray>(), std::optional(IntArray())));
}

TEST_F(Arrays2D, AreTwoCountsAndTheCellsRowByRow) {
    ExpectStoredAs(IntGrid(2, 3, {1, 2, 3, 4, 5, 6}),
                   "01 02 01 03 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00");
    ExpectStoredAs(Array2DOf<bool>(2, 2, {true, false, false, true}), "01 02 01 02 01 00 00 01");
    ExpectStoredAs(TextGrid(1, 2, {"a", "bc"}), "01 01 01 02 01 61 02 62 63");
    ExpectStoredAs(Array2DOf<uint8_t>(300, 2, Bytes(600)), "02 2C 01 01 02 " + Hex(Bytes(600)));
    ExpectStoredAs(IntGrid(), "01 00 01 00");
    ExpectStoredAs(IntGrid(3, 0, {}), "01 03 01 00");
    // With no columns there are no cells, so even the largest row count is stored and read back as
    // it is.
    ExpectStoredAs(IntGrid(INT32_MAX, 0, {}), "04 FF FF FF 7F 01 00");
    EXPECT_TRUE(Changed(IntGrid(0, 3, {}), IntGrid(0, 5, {})));
}

TEST_F(Arrays2D, SurviveDamagedCounts) {
    EXPECT_EQ(Read<IntGrid>("01 02 01 03 01 00 00 00 02 00 00 00"), IntGrid(2, 3, {1, 2, 0, 0, 0, 0}));
    // The width 07 is not usable, so the first count is 0 and reading goes on at the next byte,
    // where 01 02 gives 2.
    EXPECT_EQ(Read<IntGrid>("07 01 02 00"), IntGrid(0, 2, {}));
    // The second count is cut off, so the position goes back to the start.
    EXPECT_EQ(Consumed<IntGrid>("01 01 01"), 0);
    // In turn: a count cut short, a negative count, 256 by 256 cells without data, and 65536 by
    // 65536, whose product would wrap to 0 in 32 bits.
    for (const char* hex :
         {"04 05 00 00", "04 FF FF FF FF 01 00", "02 00 01 02 00 01", "04 00 00 01 00 04 00 00 01 00"}) {
        EXPECT_EQ(Read<IntGrid>(hex), IntGrid());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IntArray2DDataType.ReadData exception: "))) << hex;
    }
}

TEST_F(Arrays2D, ParseOneRowALine) {
    const IntGrid grid(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(ToEditString(grid), "1,2\n3,4");
    // For integers, blank lines and empty cells are skipped; the text grid below keeps an empty
    // cell of its first row.
    EXPECT_EQ(Parse<IntGrid>("1,2\r\n\r\n3,,4\n"), grid);
    EXPECT_EQ(Parse<IntGrid>("\r\n"), IntGrid());
    EXPECT_EQ(Parse<TextGrid>("1,,3\n4, 5,6"), TextGrid(2, 3, {"1", "", "3", "4", " 5", "6"}));
    // Rows count from 0, so row 1 is the second line. There the empty cell is not counted, which
    // leaves two columns against the three of the first row.
    EXPECT_EQ(FailureOf([] { Parse<TextGrid>("4,5,6\n1,,3"); }),
              "Exception in method StringArray2DDataType.SplitString expected column count = 3, but in row = 1 column "
              "count = 2");
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
