/*
 * Checks rows, which are lists of values written one after another by a matching list of data
 * types, with no header or count between them. Columns fetches the data types from the registry;
 * Methods::ToByteArray then writes either texts to be parsed or ready values, and
 * Methods::ToObjects reads them back. Reading at an offset and the general conversion helpers are
 * covered as well.
 */
#include "dataformat/Methods.h"
#include "dataformat/simple/ValueDataType.h"
#include "tests/dataformat/FormatTest.h"
#include "tests/dataformat/SampleRecords.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using Rows = FormatTest;
using Facade = FormatTest;
using Row = std::vector<AnyValue>;

template <class... Types>
std::vector<const BaseDataType*> Columns() {
    // The pointers refer to the registry's own objects, in the order of the template arguments;
    // the vector owns none of them.
    return {&BaseLibrary::GetValue<Types>()...};
}

TEST_F(Facade, ReadsAtAnOffsetWithinTheBytes) {
    const Bytes bytes = FromHex("00 00 07 00 00 00");
    const auto at = [](const Bytes& from, int offset) {
        return DataTypeExt::ToDataTypeAndPosition<int32_t>(from, offset);
    };
    // The second number is the count of bytes consumed, not the next position: reading starts at 2
    // and ends at 6, which gives 4.
    EXPECT_THAT(at(bytes, 2), testing::Pair(7, 4));
    // An offset equal to the length is allowed and yields the default. Empty input yields it too,
    // even for an offset past its end.
    EXPECT_THAT(at(bytes, 6), testing::Pair(0, 0));
    EXPECT_THAT(at({}, 2), testing::Pair(0, 0));
    EXPECT_THROW(at(bytes, 7), OutOfRangeError);
    EXPECT_THROW(at(bytes, -1), OutOfRangeError);
}

TEST_F(Rows, AreTheirColumnsBackToBack) {
    const auto columns = Columns<int32_t, std::string>();
    Row values;
    // The "-" parses to the integer's default 0, and the parsed values are also handed back
    // through the last argument.
    EXPECT_EQ(Hex(Methods::ToByteArray(columns, Texts{"-", "ab"}, values)), "00 00 00 00 02 61 62");
    EXPECT_EQ(values.at(0).ToString() + values.at(1).ToString(), "0ab");

    values = Methods::ToObjects(columns, FromHex("07 00 00 00"));
    EXPECT_EQ(values.at(0).As<int32_t>(), 7);
    EXPECT_EQ(values.at(1).As<std::string>(), "");
}

TEST_F(Rows, AnUnguardedColumnThatRunsOutOfDataTakesItsDefault) {
    struct Unguarded : Simple::ValueDataType<int32_t> {
        // Goes straight to Read, so a shortage of data has to be dealt with by the caller of this
        // override.
        AnyValue ToObject(BinaryReader& reader) const override { return AnyValue::From(Read(reader)); }
    };
    const Unguarded number;
    const std::vector<const BaseDataType*> columns{&number, &number};
    // The second column finds one byte, 09, where it needs four.
    const Row values = Methods::ToObjects(columns, FromHex("07 00 00 00 09"));
    EXPECT_EQ(values.at(0).As<int32_t>(), 7);
    EXPECT_EQ(values.at(1).As<int32_t>(), 0);
}

TEST_F(Rows, RefuseWhatCouldNotBeReadBack) {
    const AnyValue seven = AnyValue::From(7);
    const auto columns = Columns<int32_t, std::string>();
    EXPECT_EQ(FailureOf([&] {
                  Methods::ToByteArray(columns, Row{seven, seven});
              }),
              "DataTypes[IntDataType, StringDataType, ], description[1]=StringDataType, data[1]=7");
    EXPECT_THROW(Methods::ToByteArray(columns, Row{seven}), ArgumentError);
    Row values;
    EXPECT_THROW(Methods::ToByteArray(columns, Texts{"1", "a", "b"}, values), OutOfRangeError);

    // Empty values at the end of a row may be left out, because a reader that runs out of data
    // fills in defaults.
    EXPECT_EQ(Hex(Methods::ToByteArray(Columns<int32_t, std::string, OptionalText>(), Row{seven, {}, {}})),
              "07 00 00 00");
    // Here the empty text would write nothing before the number, and a reader would take the 07 of
    // the number for the text's length.
    EXPECT_THAT(FailureOf([&] {
                    Methods::ToByteArray(Columns<std::string, int32_t>(), Row{{}, seven});
                }),
                HasSubstr("description[0]=StringDataType"));
}

TEST_F(Rows, GeneralHelpersCarryValuesAcross) {
    EXPECT_EQ(Methods::ObjectToByteArray({}), std::nullopt);
    const Bytes bytes = *Methods::ObjectToByteArray(AnyValue::From(Date(1, 2, 3)));
    EXPECT_EQ(Methods::ByteArrayToObject<Date>(bytes), Date(1, 2, 3));
    // The bytes carry their type, so asking for another one is an error.
    EXPECT_THROW(Methods::ByteArrayToObject<int32_t>(bytes), InvalidCastError);
    EXPECT_TRUE(Methods::ByteArrayToObject<std::shared_ptr<Samples::Lure>>({}));

    const auto lure = Samples::Lure::Of("Jig", 2);
    EXPECT_EQ((Methods::Construct<Samples::Lure, Samples::Lure>(*lure).Count), 2);
    EXPECT_EQ((Methods::Construct<Samples::Lure, Samples::Quest>(*lure).Name), "") << "the same name, but another type";
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
