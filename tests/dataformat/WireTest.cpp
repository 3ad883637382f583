/*
 * Checks the lowest layer of the format, the count in front of a list and the mask of present
 * members, along with the pool and the pooled writer beneath them. Counts and masks are written to
 * a BinaryWriter, compared byte by byte and read back, with a check that the reader ends exactly
 * behind them.
 */
#include <algorithm>
#include <array>

#include "dataformat/wire/DataTypeMask.h"
#include "tests/dataformat/FormatTest.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using Pools::BinaryStreamHelper::Write;

TEST(CountPrefix, UsesTheNarrowestWidth) {
    // The first byte tells how many bytes hold the count, 1, 2 or 4, lowest byte first. The cases
    // sit on both sides of each limit: 255 fits one byte, 256 needs two.
    const std::pair<int, const char*> cases[] = {
        {0, "01 00"},      {5, "01 05"},        {255, "01 FF"},           {256, "02 00 01"},
        {300, "02 2C 01"}, {65535, "02 FF FF"}, {65536, "04 00 00 01 00"}};
    for (const auto& [count, hex] : cases) {
        BinaryWriter writer;
        DataTypesSize::WriteSize(writer, count);
        EXPECT_EQ(Hex(writer.Written()), hex);
        BinaryReader reader(writer.Written());
        EXPECT_EQ(DataTypesSize::ReadSize(reader), count);
        EXPECT_EQ(reader.Remaining(), 0U);
    }
}

TEST(CountPrefix, IsZeroWithoutAKnownWidthAndFailsWhenCutShort) {
    const Bytes bytes = FromHex("03 04 01 02");
    BinaryReader reader(bytes);
    // The width 03 is unknown, so the result is 0 and only that byte is consumed.
    EXPECT_EQ(DataTypesSize::ReadSize(reader), 0);
    EXPECT_EQ(reader.Position(), 1U);
    // Width 04 promises four bytes but two are left. The failed read uses them up; otherwise the
    // next call would read 01 02 as a count of 2 instead of finding nothing.
    EXPECT_THROW(DataTypesSize::ReadSize(reader), EndOfStreamError);
    EXPECT_EQ(DataTypesSize::ReadSize(reader), 0);
}

TEST(PresenceMask, StatesItsOwnLength) {
    // The low bits hold a 1 for each byte after the first, then a 0, then the flags. "101" gives
    // binary 1010, or 0A. Seven flags need a second byte: FD is 1, 0 and six flags, and 01 is the
    // seventh. A mask of n bytes holds 7n - 1 flags, so 55 fit in eight bytes and 56 take nine.
    const std::pair<std::string, const char*> cases[] = {{"", "00"},
                                                         {"11", "06"},
                                                         {"01", "04"},
                                                         {"101", "0A"},
                                                         {"111111", "7E"},
                                                         {"1111111", "FD 01"},
                                                         {"1111111111", "FD 0F"},
                                                         {"1011010101", "B5 0A"},
                                                         {std::string(55, '1'), "7F FF FF FF FF FF FF 7F"},
                                                         {std::string(56, '1'), "FF FE FF FF FF FF FF FF 01"},
                                                         {std::string(63, '1'), "FF FD FF FF FF FF FF FF FF 01"}};
    for (const auto& [digits, hex] : cases) {
        std::array<bool, 80> flags{};
        std::ranges::transform(digits, flags.begin(), [](char digit) { return digit == '1'; });
        BinaryWriter writer;
        DataTypeMask::WriteMask(writer, {flags.data(), digits.size()});
        EXPECT_EQ(Hex(writer.Written()), hex);

        // Readers that know of fewer members and of more both consume exactly the mask.
        for (const size_t known : {digits.size() / 2, flags.size()}) {
            std::array<bool, 80> read{};
            BinaryReader reader(writer.Written());
            DataTypeMask::ReadMask(reader, {read.data(), known});
            // With 80 known members, those the mask does not mention must read as absent.
            EXPECT_TRUE(std::equal(read.begin(), read.begin() + known, flags.begin())) << hex;
            EXPECT_EQ(reader.Remaining(), 0U) << hex;
        }
    }
}

TEST(ObjectPool, MakesMoreThanItHoldsAndDropsWhatDoesNotFit) {
    int made = 0;
    Pools::ObjectPool<int> pool([&] { return std::make_unique<int>(++made); }, [](int& item) { item = -item; }, 2);
    std::unique_ptr<int> taken[] = {pool.GetObject(), pool.GetObject(), pool.GetObject()};
    EXPECT_EQ(made, 3);
    for (std::unique_ptr<int>& item : taken) pool.PutObject(std::move(item));
    // The pool keeps two of the three returned objects, reset to -1 and -2. The third was dropped,
    // so the last request makes a new one, numbered 4.
    for (const int expected : {-1, -2, 4}) EXPECT_EQ(*pool.GetObject(), expected);

    EXPECT_THROW(Pools::ObjectPool<int>(nullptr, [](int&) {}), ArgumentNullError);
}

TEST(PooledWriter, IsEmptyAfterALargeWriteAndAfterAFailedOne) {
    // Three times the initial capacity forces the writer to grow.
    const Bytes large(3 * BinaryWriter::InitialCapacity, 7);
    EXPECT_EQ(Write([&](BinaryWriter& writer) {
                  for (const uint8_t byte : large) writer.Write(byte);
              }),
              large);
    // The first text is already written when the second fails, so its bytes must not turn up in
    // the next use of a pooled writer.
    EXPECT_THROW(ToBytes(Texts{"written", "\xFF"}), ArgumentError);
    EXPECT_THAT(Write([](BinaryWriter&) {}), IsEmpty());
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
