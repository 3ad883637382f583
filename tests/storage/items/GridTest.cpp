/*
 * Tests the grid classes, which map inner keys to rows that they fetch from a MemoryStore. A
 * static grid derives its keys from a stored count, a dynamic one stores a list of keys, and an
 * enumeration grid takes them from an enum. A row's storage key is the grid's byte 7 followed by
 * the bytes of the inner key, low byte first. The tests compare what a grid answers with the calls
 * and log entries that the store recorded; TakeCalls() and TakeLog() empty those lists, so their
 * place in a test matters.
 */
#include <atomic>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "dataformat/DataMember.h"
#include "storage/items/grids/DynamicGSI.h"
#include "storage/items/grids/EnumKeyGSI.h"
#include "storage/items/grids/StaticGSI.h"
#include "storage/items/interfaces/IGsiInstance.h"
#include "tests/storage/items/MemoryStore.h"

namespace {

using namespace Halvor::Storage::Items;
using namespace Grids;
using namespace Halvor::Storage::Interfaces::Items::Grids::IStaticGSIExt;
using Halvor::ByteParser::DataMember;
using testing::ElementsAre;
using testing::IsEmpty;

struct Row final : GridRowStorageItem {
    static void Describe(TypeTable<Row>& type) {
        type.Base<GridRowStorageItem>();
        Field<int32_t>(type, 0, "Price");
        Field<LocalizedTexts>(type, 1, "Name");
    }

    int32_t Price() const { return Get<int32_t>(0); }
};

/// Makes any grid family concrete.
template <class Family>
struct Seventh final : Family {
    // This byte is the lowest of each key in the tests: the grid's own row is under 7, its row 3
    // under 0x307.
    uint8_t GridKey() const override { return 7; }
};

using Cell = std::tuple<uint8_t, uint8_t>;

// Position 1 gives the key (1, 2). The parts are cut to a byte, so position 257 gives it again.
struct Diagonal : MultiKeyStaticGSI<Cell, Row, uint16_t> {
    Cell ConvertKey(int32_t position) const override { return {position, position + 1}; }
    uint16_t Convert(int64_t count) const override { return static_cast<uint16_t>(count); }
    int32_t Convert(uint16_t count) const override { return count; }
};

// The inner key is one byte for Pier and two for Number, so 4 and 9 become 4, 9, 0.
struct Berth : Halvor::Types::Interfaces::IBaseDTO {
    uint8_t Pier = 0;
    int16_t Number = 0;

    static void Describe(TypeTable<Berth>& type) {
        type.Implements<IBaseDTO>().With(Halvor::ByteParser::StructRecord{});
        type.Field("Pier", &Berth::Pier).With(DataMember{.Order = 0, .IsRequired = true});
        type.Field("Number", &Berth::Number).With(DataMember{.Order = 1, .IsRequired = true});
    }
};

enum class Season : int32_t { Spring = 1, Summer = 2, Winter = 5 };

void DescribeType(TypeTable<Season>& type) {
    type.Values({{"Spring", Season::Spring}, {"Summer", Season::Summer}, {"Winter", Season::Winter}});
}

struct ColdSeasons : EnumKeyGSI<Season, Row> {
    InnerKeySet<Season> ExcludeInnerKeys() const override { return {Season::Summer}; }
};

class Grid : public testing::Test {
protected:
    template <class Family>
    std::shared_ptr<Seventh<Family>> Fetch() {
        return store.GetGrid<Seventh<Family>>(MemoryStore::Version);
    }

    /// A static grid that lists 1, 2 and 3, while the store has rows for 1, 3 and 5 at ten times their key.
    auto FetchPatchy() {
        // The 3 under key 7 is the grid's count. The tests need both mismatches: key 2 is listed
        // without a row, and key 5 has a row but is not listed.
        store.Rows = {{7, {3}}, {0x107, {10, 0, 0, 0}}, {0x307, {30, 0, 0, 0}}, {0x507, {50, 0, 0, 0}}};
        return Fetch<ByteStaticGSI<Row>>();
    }

    struct Expected {
        ByteList GridRow;
        int64_t RowKey;
        int KeyLength = 1;
    };

    /// Lists the inner key with the text `key`, stores grid and row, and finds the row through a fresh grid.
    template <class Family>
    void ExpectRoundTrip(std::string_view key, const Expected& expected) {
        SCOPED_TRACE(TypeOf<Family>().Name);
        store.Clear();
        const auto written = Fetch<Family>();
        const StorageKeyPtr rowKey = written->GetInnerStorageKey(key);
        // Each branch is compiled only for families that have the call: a static grid gets a
        // count, a dynamic one its list of keys. As 258 needs two bytes (2, 1), a grid with a
        // one-byte count cannot go through here.
        if constexpr (requires { AddLast(*written); }) written->ChangeCount(258);
        if constexpr (requires { written->TrySetKeys({}); }) written->TrySetKeys({&rowKey, 1});
        store.Save(*written);
        store.Put<Row>(rowKey, {"42", "-"});
        EXPECT_EQ(store.Rows, (std::map<int64_t, ByteList>{{7, expected.GridRow}, {expected.RowKey, {42, 0, 0, 0}}}));

        const auto read = Fetch<Family>();
        ASSERT_EQ(read->Values().size(), 1U);
        const auto& [innerKey, row] = *read->Values().begin();
        EXPECT_EQ(row->Price(), 42);
        EXPECT_EQ(read->GetByNumber(expected.RowKey >> 8), row);
        EXPECT_EQ(read->GetInnerStorageKey(innerKey)->GridPrimaryKeyLength(), expected.KeyLength);
        EXPECT_EQ(read->GridSK()->GridPrimaryKeyLength(), expected.KeyLength);
        EXPECT_THAT(store.TakeLog(), IsEmpty());
    }

    MemoryStore store;
};

TEST_F(Grid, EveryFamilyGoesThroughTheStoreAndBack) {
    ExpectRoundTrip<ShortStaticGSI<Row>>("258", {{2, 1}, 0x010207});
    ExpectRoundTrip<UShortStaticGSI<Row>>(" +1 ", {{2, 1}, 0x000107});
    ExpectRoundTrip<Diagonal>("(1, 2)", {{2, 1}, 0x020107});
    ExpectRoundTrip<ByteDynamicGSI<Row>>("3", {{1, 0, 3}, 775});
    ExpectRoundTrip<ShortDynamicGSI<Row>>("-1", {{1, 0, 255, 255}, 0xFFFF07});
    ExpectRoundTrip<UShortDynamicGSI<Row>>("65280", {{1, 0, 0, 255}, 0xFF0007});
    // The second part is zero, so the key's number is just 0x0107, yet GetByNumber(1) must still
    // find (1, 0).
    ExpectRoundTrip<TupleGSI<Cell, Row>>("(1, 0)", {{1, 1, 1, 0}, 0x000107, 2});
    ExpectRoundTrip<DtoDynamicGSI<Berth, Row>>("4,9", {{1, 1, 4, 9, 0}, 0x090407, 2});
    ExpectRoundTrip<EnumKeyGSI<Season, Row>>("Winter", {{}, 0x0507});
}

TEST_F(Grid, FetchesSingleRowsUntilAllHaveBeenFetched) {
    const auto grid = FetchPatchy();
    std::shared_ptr<Row> row;
    EXPECT_EQ(grid->Get(3)->Price(), 30);
    EXPECT_TRUE(grid->TryGet(1, row));
    EXPECT_FALSE(grid->TryGet(2, row));
    EXPECT_THAT(store.TakeCalls(), ElementsAre("Get 307 v4", "Get 107 v4", "Get 207 v4"));
    EXPECT_THAT(store.TakeLog(), IsEmpty());

    grid->PreLoad();
    EXPECT_EQ(grid->Get(3), grid->Values().at(3));
    // Together, the two lookups of the missing row cost one more store call and one log entry.
    EXPECT_FALSE(grid->TryGet(2, row));
    EXPECT_EQ(grid->Get(2), nullptr);
    EXPECT_THAT(store.TakeCalls(), ElementsAre("GetAll Row 107 207 307", "Get 207 v4"));
    EXPECT_THAT(store.TakeLog(),
                ElementsAre("Strange situation. Grid '" + grid->GetType().Name + "' not found in values by key '2'."));
}

TEST_F(Grid, AnswersAnUnlistedKeyWithTheDefaultRowUnlessAskedDirectly) {
    const auto grid = FetchPatchy();
    // Although the store has 50 for key 5, the count is 3, so the typed lookup gives a default row
    // with price 0.
    std::shared_ptr<Row> row = grid->Get(5);
    EXPECT_EQ(row->Price(), 0);
    EXPECT_FALSE(grid->TryGet(5, row));
    EXPECT_EQ(row, nullptr);

    EXPECT_EQ(grid->Get("5")->Price(), 50);
    // The number is cut to the grid's one-byte key, so 0x1205 leads to row 5; the text 256 below
    // is refused instead.
    EXPECT_NE(grid->Get(grid->GetInnerStorageKeyByNumber(0x1205)), nullptr);
    EXPECT_EQ(grid->Get(std::vector<uint8_t>{5, 2, 5}).size(), 1U);
    EXPECT_EQ(grid->Get(std::vector<std::string>{"1", "5"}).size(), 2U);
    EXPECT_THROW(grid->Get("256"), OverflowError);
    EXPECT_THAT(store.TakeCalls(),
                ElementsAre("GetDefault 507", "Get 507 v4", "Get 507 v4", "GetAll Row 207 507", "GetAll Row 107 507"));
    EXPECT_THAT(store.TakeLog(),
                ElementsAre("Grid '" + grid->GetType().Name + "' not contains key '5', return default."));
}

TEST_F(Grid, PreloadsTheTextsOfItsRowsInOneBatch) {
    FetchPatchy()->PreLoadWithLocalized(std::vector<std::string>{"EN", "RU"});
    // A text's key adds the two letters of the language and the field's index to the row's key:
    // 0x14e450107 is 07, 01, E, N, 1 from the low byte up. Row 2 is not stored, so no texts are
    // asked for it.
    EXPECT_THAT(store.TakeCalls(),
                ElementsAre("GetAll Row 107 207 307", "GetAll LocalizedSI 14e450107 14e450307 155520107 155520307"));
}

TEST_F(Grid, KeepsAStaticCountWithinItsType) {
    const auto grid = FetchPatchy();
    EXPECT_THAT(grid->Keys(), ElementsAre(1, 2, 3));
    DeleteLast(*grid, 5);
    EXPECT_EQ(grid->Count(), 0);
    AddLast(*grid, 255);
    EXPECT_THROW(AddLast(*grid), OverflowError);
    EXPECT_THROW(grid->ChangeCount(INT32_MAX), OverflowError);
    EXPECT_EQ(grid->LastKey(), 255);

    store.Save(*grid);
    EXPECT_EQ(grid->Keys().size(), 3U) << "collections are never refreshed";
    EXPECT_EQ(Fetch<ByteStaticGSI<Row>>()->Keys().size(), 255U);
}

TEST_F(Grid, ReplacesDynamicKeysOnlyWhenTheyDiffer) {
    const auto grid = Fetch<ByteDynamicGSI<Row>>();
    const StorageKeyPtr three = grid->GetInnerStorageKey(3);
    const StorageKeyPtr five = grid->GetInnerStorageKey(5);
    EXPECT_FALSE(grid->TrySetKeys({}));
    // Order counts as a difference, so the same three keys in another order are a change.
    EXPECT_TRUE(grid->TrySetKeys(std::vector{five, three, three}));
    EXPECT_TRUE(grid->TrySetKeys(std::vector{three, three, five}));
    EXPECT_FALSE(grid->TrySetKeys(std::vector{three, three, five}));
    // One key of the wrong class makes the call throw, and the old list stays.
    EXPECT_THROW(grid->TrySetKeys(std::vector<StorageKeyPtr>{five, New<StorageKey>(3)}), InvalidCastError);
    // Count() includes the repeated 3, while Keys() lists it once.
    EXPECT_EQ(grid->Count(), 3);
    EXPECT_THAT(grid->Keys(), ElementsAre(3, 5));
}

TEST_F(Grid, ListsAnEnumerationLessItsExclusions) {
    const auto grid = Fetch<ColdSeasons>();
    EXPECT_THAT(grid->Keys(), ElementsAre(Season::Spring, Season::Winter));
    EXPECT_EQ(grid->GetInnerStorageKey("2"), grid->GetInnerStorageKey("Summer"));
    EXPECT_THAT([&] { grid->Get("Monsoon"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Value: 'Monsoon' not defined in enum: 'Season'")));
}

TEST_F(Grid, BuildsEachCollectionOnceForManyThreads) {
    // Counts how often a grid lists its keys and how often it encodes one. The counters are
    // mutable and atomic because const methods raise them from several threads.
    struct Counting : ByteStaticGSI<Row> {
        Sequence<uint8_t> InnerKeys() const override {
            ++Listings;
            return StaticGSI::InnerKeys();
        }
        ByteList InnerKeyBytes(const uint8_t& key) const override {
            ++RowKeys;
            return {key};
        }
        mutable std::atomic<int> Listings = 0;
        mutable std::atomic<int> RowKeys = 0;
    };

    FetchPatchy();
    for (int round = 0; round < 20; ++round) {
        const auto grid = Fetch<Counting>();
        std::vector<std::jthread> threads(8);
        // Holds the threads until all eight have arrived, so that their first uses of the grid
        // collide.
        std::latch start(std::ssize(threads));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                start.arrive_and_wait();
                EXPECT_EQ(grid->Count(), 3);
                EXPECT_EQ(grid->GridSK()->Key(), 7);
                EXPECT_TRUE(grid->InnerSKeys().contains(grid->GetInnerStorageKey(2)));
                EXPECT_EQ(grid->Values().at(3)->Price(), 30);
            });
        }
        // Destroying a jthread joins it, so the counters and calls are final when they are read.
        threads.clear();
        EXPECT_EQ(grid->Listings, 1);
        // One for each listed key; GetInnerStorageKey(2) must reuse the key built with the
        // collections.
        EXPECT_EQ(grid->RowKeys, 3);
        EXPECT_THAT(store.TakeCalls(), ElementsAre("GetAll Row 107 207 307"));
    }
}

}  // namespace
