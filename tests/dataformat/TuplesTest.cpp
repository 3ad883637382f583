/*
 * Checks tuples, pairs, ranges and vectors, which are stored as their items back to back without a
 * count. The two groups treat null differently: a tuple refuses a null pointer or a null text
 * item, while a range writes defaults in its place. They also split text by different rules,
 * commas and parentheses for tuples and colons for coordinates.
 */
#include "tests/dataformat/FormatTest.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using Types::Structs::Range;
using Types::Structs::Vector2;

using Tuples = FormatTest;
using Coordinates = FormatTest;
using Pair = std::tuple<uint32_t, uint32_t>;
using Labelled = std::pair<uint8_t, std::string>;
using IntRange = std::shared_ptr<Range<int32_t>>;

// Nests the items after the seventh in a tuple of their own, which is still stored and shown flat.
template <class... Rest>
using SevenAnd = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, std::tuple<Rest...>>;

TEST_F(Tuples, AreTheirItemsBackToBack) {
    ExpectStoredAs(Pair(3, 7), "03 00 00 00 07 00 00 00");
    // A tuple behind a pointer has the same bytes as a plain one; 300 is 0x012C, hence 2C 01.
    ExpectStoredAs(std::make_shared<Pair>(300, 70), "2C 01 00 00 46 00 00 00");
    ExpectStoredAs(Labelled(5, "ab"), "05 02 61 62");
    ExpectStoredAs(SevenAnd<uint8_t, uint8_t>(1, 2, 3, 4, 5, 6, 7, {8, 9}), "01 02 03 04 05 06 07 08 09");
    EXPECT_TRUE(Changed(Pair(3, 7), Pair(3, 8)));

    // One byte short of eight loses the whole pair: the result is not (3, 0), and nothing is
    // consumed.
    EXPECT_EQ(Read<Pair>("03 00 00 00 07 00 00"), Pair());
    EXPECT_EQ(Consumed<Pair>("03 00 00 00 07 00 00"), 0);
    EXPECT_THROW(ToBytes(std::shared_ptr<Pair>()), ArgumentError);
    // A null text would write no bytes, and a reader would take the 05 that follows for its
    // length.
    EXPECT_THROW(ToBytes(std::pair(OptionalText(), 5)), ArgumentError);
}

TEST_F(Tuples, WithAnEmptyTextReadBackAtTheEndOfTheData) {
    // An empty label takes two bytes, fewer than this size, so the size alone cannot decide
    // whether the remaining data is enough.
    EXPECT_EQ(BaseLibrary::GetValue<Labelled>().Size(), 3);
    ExpectStoredAs(Labelled(5, ""), "05 00");
    ExpectStoredAs(std::pair(true, Labelled(5, "")), "01 05 00");
    ExpectStoredAs(Vector2<std::string>("a", ""), "01 61 00");
}

TEST_F(Tuples, ParseAndShowText) {
    // Parentheses and empty pieces are dropped, and items beyond the second are ignored.
    for (const char* text : {"(3, 7)", "3,7", "((3,,7))", "(3, 7, 9)"})
        EXPECT_EQ(Parse<Pair>(text), Pair(3, 7)) << text;
    EXPECT_EQ(Parse<Pair>("-"), Pair());
    EXPECT_THROW(Parse<Pair>("(3)"), OutOfRangeError);
    // The space after the comma stays in a text, though numbers tolerate it.
    EXPECT_EQ(Parse<Labelled>("(5, b)"), Labelled(5, " b"));

    EXPECT_EQ(ToViewString(std::pair(OptionalText(), 5)), "(, 5)");
    EXPECT_EQ(ToViewString(std::shared_ptr<Pair>()), "");
    EXPECT_EQ(ToViewString(Parse<SevenAnd<uint8_t>>("1,2,3,4,5,6,7,8")), "(1, 2, 3, 4, 5, 6, 7, 8)");
    // A rest of two items cannot be parsed from flat text, even though it is stored and shown
    // flat.
    EXPECT_THROW((Parse<SevenAnd<uint8_t, uint8_t>>("1,2,3,4,5,6,7,8,9")), OutOfRangeError);
}

TEST_F(Coordinates, WriteDefaultsForWhatIsNull) {
    const IntRange range = std::make_shared<Range<int32_t>>(-5, 5);
    EXPECT_EQ(Hex(ToBytes(range)), "FB FF FF FF 05 00 00 00");
    EXPECT_EQ(ToViewString(ToDataType<IntRange>(ToBytes(range))), "-5:5");
    EXPECT_EQ(Hex(ToBytes(IntRange())), "00 00 00 00 00 00 00 00");
    ExpectStoredAs(Vector2(1.5F, -2.0F), "00 00 C0 3F 00 00 00 C0");

    // The null start is written as an empty text, 00, so the end stays in its place.
    EXPECT_EQ(Hex(ToBytes(std::make_shared<Range<OptionalText>>(std::nullopt, "a"))), "00 01 61");
    EXPECT_EQ(ToViewString(Read<std::shared_ptr<Range<OptionalText>>>("00 01 61")), ":a");

    EXPECT_FALSE(Changed(range, range));
    EXPECT_TRUE(Changed(range, std::make_shared<Range<int32_t>>(*range))) << "a range is equal only to itself";
}

TEST_F(Coordinates, ParseWhatPiecesThereAre) {
    // Empty pieces are dropped, so ":5" puts 5 first, while "-" keeps its place as a default. A
    // missing second piece becomes 0.
    const std::pair<const char*, const char*> cases[] = {{"1:10", "1:10"}, {"5", "5:0"}, {":5", "5:0"},
                                                         {"-:4", "0:4"},   {"", "0:0"},  {"-", "0:0"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(ToViewString(Parse<IntRange>(text)), shown) << text;
    EXPECT_EQ(Parse<Vector2<int32_t>>("3:4:9"), Vector2(3, 4));
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
