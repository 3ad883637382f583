/*
 * Tests how storage keys turn numbers into bytes, low byte first, and how keys are compared,
 * extended with a language and an index, and asked for their inner key.
 */
#include <gmock/gmock.h>

#include "storage/items/LocalizedSK.h"
#include "storage/items/grids/GridStorageKey.h"

namespace {

using namespace Halvor::Storage::Items;
using namespace Grids;

TEST(StorageKey, TurnsNumbersIntoBytesAndBack) {
    // Zero gives no bytes, and a negative number takes all eight.
    const std::pair<int64_t, ByteList> cases[] = {{0, {}},
                                                  {255, {255}},
                                                  {256, {0, 1}},
                                                  {65536, {0, 0, 1}},
                                                  {-1, ByteList(8, 255)},
                                                  {INT64_MIN, {0, 0, 0, 0, 0, 0, 0, 128}}};
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(StorageKey::KeyToBytes(number), bytes) << number;
        EXPECT_EQ(StorageKey(bytes).Key(), number);
    }
    EXPECT_EQ(StorageKey(0).ToStringFull(), "Key = 0, bytes=[]");
    EXPECT_EQ(StorageKey(7, {1, 2}).ToStringFull(), "Key = 131335, bytes=[7, 1, 2]");
}

TEST(StorageKey, EqualsByClassAndNumberButExtendsByBytes) {
    // The extra zero byte leaves the number at 5, but an extension is put after it, which gives
    // 0x024E450005 instead of 0x024E4505.
    const StorageKey padded(ByteList{5, 0});
    EXPECT_TRUE(padded == StorageKey(5));
    EXPECT_FALSE(padded == LocalizedSK(5));
    // The upper and lower halves are combined: 3 xor 5 is 6.
    EXPECT_EQ(StorageKey(0x3'0000'0005).Hash(), 6);
    EXPECT_EQ(LocalizedSK::Create(StorageKey(5), "EN", 2)->Key(), 0x024E4505);
    EXPECT_EQ(LocalizedSK::Create(padded, "EN", 2)->Key(), 0x024E450005);
    EXPECT_THROW(LocalizedSK::Create(padded, "", 2), ArgumentNullError);

    // Six bytes, two letters and the index make nine; Create() allows that, and Key() throws.
    const auto tooLong = LocalizedSK::Create(StorageKey(ByteList(6, 1)), "EN", 0);
    EXPECT_THAT([&] { tooLong->Key(); }, testing::ThrowsMessage<Error>(testing::StrEq("Length more 8 it is 9")));
}

TEST(StorageKey, RefusesToGiveAnInnerKeyOfZero) {
    // Zero is refused by its value: 256, whose low byte is zero, passes.
    EXPECT_THROW(GridRowStorageKey<int16_t>(1, 0, 7, {0, 0}).GetInnerKey(), ArgumentError);
    for (const int16_t inner : {int16_t{256}, int16_t{-5}}) {
        EXPECT_EQ(GridRowStorageKey<int16_t>(1, inner, 7, {}).GetInnerKey().As<int16_t>(), inner);
    }
    EXPECT_TRUE(GridStorageKey(7, 1).GetInnerKey().IsNull());
}

}  // namespace
