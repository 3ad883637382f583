/*
 * Tests how BaseStorageItem turns described fields into bytes and back, and what it does with
 * rows, indexes and types that do not fit. Fields sit in the row by index, but localized texts
 * take no bytes there: they are items of their own, found through a key made from the item's key,
 * the language and the field's index. Writes that do not fit are only logged, while such reads
 * throw.
 */
#include <gmock/gmock.h>

#include "storage/items/LocalizedSI.h"
#include "storage/items/grids/GridRowStorageItem.h"
#include "tests/storage/items/MemoryStore.h"

namespace {

using namespace Halvor::Storage::Items;
using Halvor::Storage::DataTypes::LocalizedDictionaryDataType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

/// Lets the tests do what only an item class can.
struct OpenItem : BaseStorageItem {
    using BaseStorageItem::Get;
    using BaseStorageItem::GetObject;
    using BaseStorageItem::SetObject;
};

// The fields are described in the order 2, 0, 1, 3; the row must follow the indexes all the same.
struct Bait final : OpenItem {
    static void Describe(TypeTable<Bait>& type) {
        type.Base<BaseStorageItem>();
        Field<std::string>(type, 2, "Code");
        Field<int32_t>(type, 0, "Price", "Price in coins");
        Field<LocalizedTexts>(type, 1, "Name");
        Field<LocalizedTexts>(type, 3, "Hint");
    }
};

struct Gappy final : OpenItem {
    static void Describe(TypeTable<Gappy>& type) {
        Field<int32_t>(type.Base<BaseStorageItem>(), 0, "First");
        Field<int32_t>(type, 2, "Third");
    }
};

struct Nullable final : OpenItem {
    static void Describe(TypeTable<Nullable>& type) {
        Field<std::optional<int32_t>>(type.Base<BaseStorageItem>(), 0, "Maybe");
    }
};

class StorageItem : public testing::Test {
protected:
    std::shared_ptr<Bait> BaitFrom(ByteList row) {
        store.Rows[9] = std::move(row);
        auto bait = store.Get<Bait>(key, MemoryStore::Version);
        store.TakeCalls();
        return bait;
    }

    MemoryStore store;
    const StorageKeyPtr key = New<StorageKey>(9);
    // Price 5 in four bytes, low byte first, then Code as its length 2 and its letters. Name and
    // Hint add nothing.
    const ByteList row{5, 0, 0, 0, 2, 'a', 'b'};
    const std::vector<std::string> languages{"EN", "RU"};
};

TEST_F(StorageItem, KeepsItsFieldsBackToBackInIndexOrder) {
    EXPECT_EQ(store.Put<Bait>(key, {"5", "EN:Worm", "ab", "-"})->Bytes(), row);
    EXPECT_EQ(BaitFrom(row)->GetBytes(), row);
    EXPECT_EQ(BaitFrom(row)->Get<std::string>(2), "ab");
    EXPECT_EQ(BaitFrom({5, 0, 0, 0})->Get<std::string>(2), "") << "a row from before the field was added";
    EXPECT_EQ((BaitFrom(row)->GetIndexes<Halvor::ByteParser::DataTypes::BaseDataTypeOf<int32_t>, int32_t>()),
              (Dictionary<uint8_t, int32_t>{{0, 5}}));
    EXPECT_THAT(store.TakeLog(), IsEmpty());
}

TEST_F(StorageItem, RefusesToStartFromTooLittle) {
    const auto bait = New<Bait>();
    EXPECT_THAT([&] { bait->SK(); },
                ThrowsMessage<InvalidOperationError>(StrEq("BaseStorageItem is not initialized! SK is null")));
    EXPECT_THROW(bait->GetLocalized(1), InvalidOperationError);

    // An empty row or list makes Init() return false; after the empty row, the version is set even
    // so. Too few values for the four fields throw instead.
    EXPECT_FALSE(bait->Init(key, ByteList(), 3, store, store.Log()));
    EXPECT_EQ(bait->Version(), 3);
    EXPECT_FALSE(bait->Init(key, std::vector<AnyValue>(), 3, store, store.Log()));
    EXPECT_THROW(bait->Init(key, std::vector{AnyValue::From(5)}, 3, store, store.Log()), ArgumentError);
    EXPECT_THROW(store.Put<Bait>(key, {"5"}), ArgumentError);
    EXPECT_THAT(store.TakeLog(), ElementsAre("DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0"));
}

TEST_F(StorageItem, TakesOnlyWritesThatFitAndEncodesThemOnRequest) {
    const auto bait = BaitFrom(row);
    // Only this first write fits. The second offers text to a number, the third an index past the
    // last one, 3; both are logged and change nothing.
    bait->SetObject(AnyValue::From(6), 0);
    bait->SetObject(AnyValue::From("dear"), 0);
    bait->SetObject({}, 4);
    EXPECT_THAT(store.TakeLog(), ElementsAre("DataTypesToBytesBinder.SetObject - Incorrect storage type for key 9, at "
                                             "index 0, requested type String, desired type IntDataType.",
                                             "DataTypesToBytesBinder.SetObject - Requested out of bounds storage index "
                                             "for key 9, at index 4, requested type null."));
    // Bytes() still shows the row as it was read; GetBytes() encodes the new 6.
    EXPECT_EQ(bait->Bytes()[0], 5);
    EXPECT_EQ(bait->GetBytes()[0], 6);
}

TEST_F(StorageItem, FailsReadsThatDoNotFit) {
    const auto bait = BaitFrom(row);
    EXPECT_THAT([&] { bait->Get<int32_t>(5); },
                ThrowsMessage<OutOfRangeError>(StrEq("Requested out of bounds storage index for key 9, at index 5")));
    // Localized texts are not part of the row, so GetObject() cannot give them; Get() with a
    // string type can.
    EXPECT_THAT([&] { bait->GetObject(1); },
                ThrowsMessage<InvalidOperationError>(StrEq("Incorrect data type for key 9, at index 1, requested type "
                                                           "String, desired type LocalizedDictionaryDataType.")));
    EXPECT_THROW(bait->Get<float>(0), InvalidCastError);
    EXPECT_THAT(
        store.TakeLog(),
        ElementsAre(StartsWith(
            "warning: DataTypesToBytesBinder.Get - Incorrect cast type for key 9, at index 0, cast type Single,")));
}

TEST_F(StorageItem, NamesTheClassAndIndexOfAFieldThatItCannotUse) {
    store.Rows[9] = row;
    EXPECT_THAT([&] { store.Get<Gappy>(key, 1)->PreLoad(); },
                ThrowsMessage<InvalidOperationError>(StrEq("Gappy has no field, or a nullable one, at index 1.")));
    EXPECT_THAT([&] { store.GetDefault(key, TypeOf<Nullable>(), 1); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("index 0")));
}

TEST_F(StorageItem, NoticesAChangeInAnyField) {
    const auto stored = BaitFrom(row);
    EXPECT_FALSE(stored->IsObjectsChanged(BaitFrom(row)->Data()));
    EXPECT_TRUE(stored->IsObjectsChanged(BaitFrom({5, 0, 0, 0, 1, 'a'})->Data()));

    const auto parsed = store.Put<Bait>(key, {"5", "EN:Worm", "ab", "-"});
    // The bytes are equal, but only the parsed item holds the text Worm, so the two count as
    // different.
    EXPECT_TRUE(stored->IsObjectsChanged(parsed->Data()));
    EXPECT_FALSE(parsed->IsObjectsChanged(store.Put<Bait>(key, {"5", "EN:Worm", "ab", "-"})->Data()));
    EXPECT_TRUE(parsed->IsObjectsChanged(store.Put<Bait>(key, {"5", "EN:Fly", "ab", "-"})->Data()));
    EXPECT_THROW(parsed->IsObjectsChanged({}), ArgumentError);
}

TEST_F(StorageItem, FetchesLocalizedTextsFromTheStore) {
    // Stored under 0x014E4509: key 9, the letters E and N, then index 1, from the low byte up.
    store.Put<LocalizedSI>(LocalizedSK::Create(*key, "EN", 1), {"Worm"});
    const auto bait = BaitFrom(row);
    EXPECT_EQ(bait->Get<std::string>(1), "Worm");
    // Index 2 is Code, which has no localized text, so the answer is empty and the store is not
    // asked.
    EXPECT_EQ(bait->GetLocalized(2), "");
    EXPECT_EQ(bait->GetLocalized(languages, 1), (LocalizedTexts{{"EN", "Worm"}, {"RU", ""}}));
    // The first call comes from Get(), which uses the store's language and passes an item version.
    // GetLocalized() with a list of languages makes the other two, and RU has no row.
    EXPECT_THAT(store.TakeCalls(), ElementsAre("Get 14e4509 v4/4", "Get 14e4509 v4", "Get 1555209 v4"));
    EXPECT_EQ(bait->ToString(), R"("Price in coins" = 5; "Name" = Worm; "Code" = ab; "Hint" = ; )");

    std::vector<int64_t> keys;
    // Fields 1 and 3 are localized, and each gives one key per language, so two languages make
    // four keys.
    for (const StorageKeyPtr& each : bait->LocalizedKeys(languages, key)) keys.push_back(each->Key());
    EXPECT_THAT(keys, ElementsAre(0x014E4509, 0x01555209, 0x034E4509, 0x03555209));
}

TEST_F(StorageItem, HoldsASettingOfAnyType) {
    const auto setting = New<Grids::StorageConfigGRSI>();
    setting->Init(key, std::vector{AnyValue::From(2.5)}, 1, store, store.Log());
    store.Save(*setting);
    // This item is built from the bytes alone, so they must be enough to give a double back.
    EXPECT_EQ(store.Get<Grids::StorageConfigGRSI>(key, 1)->Value().As<double>(), 2.5);
    EXPECT_THAT(store.TakeLog(), IsEmpty());
}

TEST(LocalizedTexts, AreCutAtEachCode) {
    // In these cases a code is two capitals and a colon, so neither 9:30 nor a bare OK starts a
    // text. What comes before the first code is dropped, the blank before the next one is kept,
    // and of a repeated code the first text wins.
    const std::pair<const char*, LocalizedTexts> cases[] = {
        {"EN:Hello RU:Privet", {{"EN", "Hello "}, {"RU", "Privet"}}},
        {"EN:a EN:b", {{"EN", "a "}}},
        {"note: EN:at 9:30 DE:", {{"EN", "at 9:30 "}, {"DE", ""}}},
        {"EN:OK RU:DA", {{"EN", "OK "}, {"RU", "DA"}}},
        {"EN", {}}};
    for (const auto& [text, texts] : cases)
        EXPECT_EQ(LocalizedDictionaryDataType::Instance().CustomParse(text), texts) << text;
}

}  // namespace
