#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/items/LocalizedSI.h"
#include "storage/items/grids/GridStorageItem.h"

namespace Halvor::Storage::Items::Grids {

using Extensions::Sequence;
using Interfaces::Items::Grids::InnerKeyOrder;
using Interfaces::Items::Grids::InnerKeySet;
using Interfaces::Items::Grids::RowMap;

/// A grid of TRow rows under TKey inner keys, which may be of any type that the data format can write.
///
/// `Keys`, `InnerSKeys` and `Values` are each built once, at their first use on any thread, and never refreshed: a
/// change of the grid's own fields shows in a grid that is fetched anew.
template <class TKey, std::derived_from<GridRowStorageItem> TRow>
class GridStorageItemOf : public GridStorageItem, public Interfaces::Items::Grids::IGridStorageItemOf<TKey, TRow> {
public:
    using RowPtr = std::shared_ptr<TRow>;
    using RowKeyPtr = std::shared_ptr<const GridRowStorageKey<TKey>>;

    const TypeInfo& ValueType() const override { return TypeOf<TRow>(); }
    int32_t Count() const override { return static_cast<int32_t>(Keys().size()); }
    uint8_t InnerGridPrimaryKeyLength() const override { return 1; }

    const InnerKeySet<TKey>& Keys() const override {
        return _keys.Get([this] {
            const Sequence<TKey> keys = InnerKeys();
            return InnerKeySet<TKey>(keys.begin(), keys.end());
        });
    }

    bool ContainsInnerKey(const TKey& key) const { return Keys().contains(key); }

    /// The row key of every inner key.
    const StorageKeySet& InnerSKeys() const {
        return _innerSKeys.Get([this] { return RowKeysOf(Keys()); });
    }

    const RowMap<TKey, TRow>& Values() const final {
        return _values.Get(
            [this] { return StorageItemInstance().template GetAllInner<TKey, TRow>(InnerSKeys(), Version()); });
    }

    /// The same object each time for one inner key.
    RowKeyPtr GetInnerStorageKey(const TKey& innerKey) const {
        const std::lock_guard lock(_innerStorageKeyLock);
        RowKeyPtr& key = _innerStorageKeyCache[innerKey];
        if (!key)
            key =
                New<GridRowStorageKey<TKey>>(InnerGridPrimaryKeyLength(), innerKey, GridKey(), InnerKeyBytes(innerKey));
        return key;
    }

    StorageKeyPtr GetInnerStorageKey(std::string_view key) const override { return GetInnerStorageKey(Parse(key)); }
    StorageKeyPtr GetInnerStorageKeyByNumber(int64_t key) const override { return GetInnerStorageKey(Parse(key)); }

    /// Uses `Values` if they have been built, but never builds them.
    RowPtr Get(const TKey& key) const override {
        if (!ContainsInnerKey(key)) {
            LogAbout(key, "Grid '{0}' not contains key '{1}', return default.");
            return Interfaces::ItemAs<TRow>(
                StorageItemInstance().GetDefault(GetInnerStorageKey(key), ValueType(), Version()));
        }
        if (_values.IfBuilt()) {
            if (RowPtr row = FindInValues(key)) return row;
            LogAbout(key, "Strange situation. Grid '{0}' not found in values by key '{1}'.");
        }
        return Fetch(GetInnerStorageKey(key));
    }

    bool TryGet(const TKey& key, RowPtr& value) const override {
        if (ContainsInnerKey(key)) {
            value = _values.IfBuilt() ? FindInValues(key) : Fetch(GetInnerStorageKey(key));
        } else {
            value = nullptr;
        }
        return value != nullptr;
    }

    std::shared_ptr<IGridRowStorageItem> GetByNumber(int64_t key) const override { return Get(Parse(key)); }

    /// The forms that take texts, row keys or several keys go straight to the store, listed or not.
    RowPtr Get(std::string_view key) const { return Fetch(GetInnerStorageKey(key)); }
    std::shared_ptr<IGridRowStorageItem> Get(const StorageKeyPtr& key) const override { return Fetch(key); }
    std::vector<RowPtr> Get(std::span<const TKey> keys) const override { return FetchAll(RowKeysOf(keys)); }
    std::vector<RowPtr> Get(std::span<const std::string> keys) const { return FetchAll(RowKeysOf(keys)); }

    /// Fetches and decodes every row.
    void PreLoad() const override {
        GridStorageItem::PreLoad();
        for (const auto& entry : Values()) entry.second->PreLoad();
    }

    void PreLoadWithLocalized(std::span<const std::string> languages) const override {
        PreLoad();
        StorageKeySet textKeys;
        for (const auto& entry : Values()) {
            const Sequence<StorageKeyPtr> keys = entry.second->LocalizedKeys(languages, entry.second->SK());
            textKeys.insert(keys.begin(), keys.end());
        }
        StorageItemInstance().GetAll(textKeys, TypeOf<LocalizedSI>(), Version());
    }

    TKey Parse(int64_t innerKey) const override {
        // The bytes of a number leave out high zeros, and a data type takes too few bytes for none.
        ByteList bytes = StorageKey::KeyToBytes(innerKey);
        bytes.resize(sizeof innerKey);
        return ByteParser::DataTypes::DataTypeExt::ToDataType(bytes, _keyDataType);
    }

protected:
    /// The inner keys that the grid's own fields give. They may repeat.
    virtual Sequence<TKey> InnerKeys() const = 0;

    /// What follows the grid's byte in the key of a row. More than seven bytes make a key without a number.
    virtual ByteList InnerKeyBytes(const TKey& key) const {
        return ByteParser::DataTypes::DataTypeExt::ToBytes(key, _keyDataType);
    }

    virtual TKey Parse(std::string_view text) const { return _keyDataType.CustomParse(text); }

    const ByteParser::DataTypes::BaseDataTypeOf<TKey>& KeyDataType() const { return _keyDataType; }

private:
    template <class Source>
    StorageKeySet RowKeysOf(const Source& keys) const {
        StorageKeySet rowKeys;
        for (const auto& key : keys) rowKeys.insert(GetInnerStorageKey(key));
        return rowKeys;
    }

    RowPtr FindInValues(const TKey& key) const {
        const auto found = Values().find(key);
        return found == Values().end() ? nullptr : found->second;
    }

    RowPtr Fetch(const StorageKeyPtr& key) const { return StorageItemInstance().template Get<TRow>(key, Version()); }
    std::vector<RowPtr> FetchAll(const StorageKeySet& keys) const {
        return StorageItemInstance().template Get<TRow>(keys, Version());
    }

    void LogAbout(const TKey& key, std::string_view format) const {
        Log(Logger::LogLevel::Error, format, {GetType().Name, GetInnerStorageKey(key)->ToViewString()});
    }

    const ByteParser::DataTypes::BaseDataTypeOf<TKey>& _keyDataType = ByteParser::BaseLibrary::GetValue<TKey>();

    // The locks nest only in this order.
    Lazy<RowMap<TKey, TRow>> _values;
    Lazy<StorageKeySet> _innerSKeys;
    Lazy<InnerKeySet<TKey>> _keys;
    mutable std::mutex _innerStorageKeyLock;
    mutable std::map<TKey, RowKeyPtr, InnerKeyOrder> _innerStorageKeyCache;
};

}  // namespace Halvor::Storage::Items::Grids
