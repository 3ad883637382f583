/*
 * Fixes the stored bytes, the parsing, the display and the comparison of single values: numbers,
 * dates, identifiers, enums, texts and their optional forms. The tests rely on helpers of the
 * FormatTest fixture, and each expected byte string is part of the format, so changing one means
 * that older data reads differently. Failures come in two kinds: unreadable bytes yield a default,
 * while values that cannot be written or parsed throw.
 */
#include <cmath>

#include "dataformat/simple/ValueDataType.h"
#include "tests/dataformat/FormatTest.h"
#include "tests/dataformat/SampleRecords.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using Samples::Depth;
using SimpleTypes = FormatTest;
using Nullables = FormatTest;

// Has no description of its values, unlike Depth, and is still stored by its underlying type.
enum class Group : int32_t { A = 1, B = 2 };

// All sixteen bytes differ, so any change in their order shows.
constexpr const char* GuidText = "00112233-4455-6677-8899-aabbccddeeff";

TEST_F(SimpleTypes, AreStoredLittleEndian) {
    ExpectStoredAs(true, "01");
    ExpectStoredAs(int8_t{-2}, "FE");
    ExpectStoredAs(uint16_t{0x1234}, "34 12");
    ExpectStoredAs(int64_t{-256}, "00 FF FF FF FF FF FF FF");
    ExpectStoredAs(1.5F, "00 00 C0 3F");
    ExpectStoredAs(-2.0, "00 00 00 00 00 00 00 C0");
    // The first three groups are stored with their bytes reversed, 00112233 as 33 22 11 00, and
    // the last eight bytes as they are written.
    ExpectStoredAs(Guid::Parse(GuidText), "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF");
    ExpectStoredAs(ColorType(0x01020304), "04 03 02 01");
    ExpectStoredAs(ImageType(-1), "FF FF FF FF");
    // One byte each for day and month, then two for the year: 2024 is 0x07E8, stored as E8 07.
    ExpectStoredAs(Date(5, 3, 2024), "05 03 E8 07");
    ExpectStoredAs(Depth::Deep, "02 00");
    ExpectStoredAs(Depth{7}, "07 00");
    ExpectStoredAs(Group::B, "02 00 00 00");
    // Writing true gives 01, but reading accepts 02 as true as well.
    EXPECT_TRUE(Read<bool>("02"));
}

TEST_F(SimpleTypes, GiveTheirDefaultAndConsumeNothingWhenBytesAreMissing) {
    EXPECT_EQ(Read<int32_t>("01 02 03"), 0);
    EXPECT_EQ(Consumed<int32_t>("01 02 03"), 0);
    // A lone 00 is how an empty text is stored, yet reading it yields the default without moving
    // the reader.
    EXPECT_EQ(Consumed<std::string>("00"), 0);

    const Bytes bytes = FromHex("01 02");
    BinaryReader reader(bytes);
    // Called directly, the number reader throws on short input; the default comes from the layer
    // above it.
    EXPECT_THROW(Simple::IntDataType().ReadNumber(reader), EndOfStreamError);
}

TEST_F(SimpleTypes, TextsOfEveryLengthKeepEveryByte) {
    ExpectStoredAs(std::string(), "00");
    ExpectStoredAs(std::string("abc"), "03 61 62 63");
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: 200 becomes C8 01.
    EXPECT_THAT(Hex(ToBytes(std::string(200, 'a'))), StartsWith("C8 01 61"));
    // A missing text writes no bytes at all, whereas an empty one writes 00.
    EXPECT_THAT(ToBytes(OptionalText()), IsEmpty());

    std::string text;
    // The letter is appended after the body has run, so the lengths tested go from 0 to 25.
    for (char letter = 'A'; letter <= 'Z'; text += letter++) {
        EXPECT_EQ(ToDataType<Texts>(ToBytes(Texts(20, text))), Texts(20, text));
        EXPECT_EQ(ToDataType<std::string>(ToBytes(text + "é€🐟")), text + "é€🐟");
        for (size_t at = 0; at < text.size(); ++at) {
            std::string spoiled = text;
            // The byte FF cannot occur in UTF-8, so writing refuses it at any position while
            // reading replaces it.
            spoiled[at] = '\xFF';
            EXPECT_THROW(ToBytes(spoiled), ArgumentError);
            Bytes bytes = ToBytes(text);
            // Skips the length, which takes one byte because these texts are shorter than 128.
            bytes[1 + at] = 0xFF;
            // Adds data behind the text, which must not leak into the result.
            bytes.resize(40, 'x');
            EXPECT_EQ(ToDataType<std::string>(bytes), spoiled.replace(at, 1, "\uFFFD"));
        }
    }
}

TEST_F(SimpleTypes, MalformedTextsAreRepairedOrRefused) {
    // E2 82 begins a three-byte character that 61 cuts off, so the pair becomes one replacement
    // mark. C0 and 80 are each invalid alone and become two.
    EXPECT_EQ(Read<std::string>("03 E2 82 61"), "\uFFFDa");
    EXPECT_EQ(Read<std::string>("02 C0 80"), "\uFFFD\uFFFD");
    EXPECT_THROW(ToBytes(std::string("\xED\xA0\x80")), ArgumentError) << "a lone surrogate";

    // The lengths are, in turn, longer than the data, negative as a 32-bit number, spread over too
    // many bytes, and cut off.
    for (const char* hex : {"05 61", "FF FF FF FF 0F 61", "80 80 80 80 80 01 61", "80 80"}) {
        EXPECT_EQ(Read<std::string>(hex), "");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("StringDataType.ReadData exception: "))) << hex;
    }
}

TEST_F(SimpleTypes, ParseAndShowText) {
    for (const char* text : {"1", " true ", "TRUE"}) EXPECT_TRUE(Parse<bool>(text)) << text;
    for (const char* text : {"2", "0", "False", "-"}) EXPECT_FALSE(Parse<bool>(text)) << text;
    EXPECT_THROW(Parse<bool>("yes"), FormatError);
    EXPECT_EQ(ToViewString(true) + ToEditString(true), "True1");

    EXPECT_EQ(Parse<std::string>("-"), "");
    // Only a lone "-" means the default; texts are not trimmed, so a space before it makes it
    // ordinary text.
    EXPECT_EQ(Parse<std::string>(" -"), " -");
    EXPECT_THROW(Parse<uint8_t>("256"), OverflowError);
    EXPECT_EQ(Parse<float>("1.5"), 1.5F);
    EXPECT_EQ(ToViewString(0.1F), "0.1");
    // Fifteen significant digits are kept.
    EXPECT_EQ(ToEditString(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(ToViewString(Parse<Date>("05.03.2024")), "5.3.2024");
    EXPECT_EQ(ToViewString(Parse<Depth>("2")), "Deep");
    EXPECT_EQ(ToViewString(Depth{7}), "7");
}

TEST_F(SimpleTypes, IdentifiersParseInEveryForm) {
    for (const char* text : {GuidText, " 00112233445566778899AABBCCDDEEFF ", "{00112233-4455-6677-8899-aabbccddeeff}",
                             "(00112233-4455-6677-8899-aabbccddeeff)",
                             " {0x112233, 0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}} "}) {
        EXPECT_EQ(ToViewString(Parse<Guid>(text)), GuidText) << text;
        EXPECT_EQ(Guid::Parse(text), Parse<Guid>(text)) << text;
    }
    // Among these are brackets that do not match, a letter that is no hex digit, and 0x14455,
    // which is too large for its 16-bit group.
    for (const char* text :
         {"", "{0x", "{00112233-4455-6677-8899-aabbccddeeff)", "0011223g-4455-6677-8899-aabbccddeeff",
          "{0x0,0x14455,0x0,{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}}"}) {
        EXPECT_THROW(Parse<Guid>(text), FormatError) << text;
    }
}

TEST_F(SimpleTypes, CompareByValue) {
    // NaN counts as unchanged against itself, unlike with ==, so it does not look modified
    // forever.
    EXPECT_FALSE(Changed(NAN, NAN));
    EXPECT_FALSE(Changed(0.0, -0.0));
    EXPECT_TRUE(Changed(OptionalText(), OptionalText("")));
    EXPECT_TRUE(Changed(Date(1, 2, 3), Date(1, 2, 4)));
}

TEST_F(SimpleTypes, UntypedOperationsCheckWhatTheyAreGiven) {
    const BaseDataType& dataType = BaseLibrary::GetValue(TypeOf<int32_t>());
    const AnyValue five = AnyValue::From(5);
    EXPECT_TRUE(dataType.Validate(five));
    // The unsigned 5U is refused: the type has to match exactly, not just the number.
    EXPECT_FALSE(dataType.Validate({}) || dataType.Validate(AnyValue::From(5U)));
    EXPECT_FALSE(dataType.IsObjectsChanged({}, {}) || dataType.IsObjectsChanged(five, dataType.Parse("5")));
    EXPECT_TRUE(dataType.IsObjectsChanged({}, five) && dataType.IsObjectsChanged(five, {}));
    // What an empty value means depends on the type: an error for a number, no bytes for a text,
    // and a count of zero for a list.
    EXPECT_THROW(ToBytes(AnyValue(), TypeOf<int32_t>()), InvalidCastError);
    EXPECT_THAT(ToBytes(AnyValue(), TypeOf<std::string>()), IsEmpty());
    EXPECT_EQ(Hex(ToBytes(AnyValue(), TypeOf<std::vector<int32_t>>())), "01 00");
}

TEST_F(Nullables, AreTheirValueOrNoBytes) {
    using MaybeInt = std::optional<int32_t>;
    ExpectStoredAs(MaybeInt(), "");
    ExpectStoredAs(MaybeInt(5), "05 00 00 00");
    ExpectStoredAs(MaybeInt(-1), "FF FF FF FF");
    ExpectStoredAs(std::optional(true), "01");
    ExpectStoredAs(std::optional(Date(25, 12, 2023)), "19 0C E7 07");
    ExpectStoredAs(std::optional(Depth::Deep), "02 00");
    // Cut-off bytes give a present 0, not a missing value, which would compare unequal to 0.
    EXPECT_EQ(Read<MaybeInt>("01 02"), 0);
    EXPECT_EQ(Consumed<MaybeInt>("01 02"), 0);

    EXPECT_EQ(Parse<MaybeInt>("-"), std::nullopt);
    EXPECT_EQ(Parse<MaybeInt>(""), std::nullopt);
    EXPECT_EQ(Parse<MaybeInt>("5"), 5);
    EXPECT_EQ(ToViewString(MaybeInt()), "");
    // A plain bool is shown for editing as "1", but an optional one as "True".
    EXPECT_EQ(ToEditString(std::optional(true)), "True");
    EXPECT_TRUE(Changed(MaybeInt(), MaybeInt(0)));
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
