#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "storage/items/grids/GridStorageItemOf.h"

namespace Halvor::Storage::Items::Grids {

/// A grid that stores its inner keys, as its field 0, in a `KeyList`. `Count` includes keys that repeat.
template <class TKey, class TRow, class KeyList>
class BaseDynamicGSI : public GridStorageItemOf<TKey, TRow>, public Interfaces::Items::Grids::IDynamicGSI {
public:
    template <class Grid>
    static void Describe(TypeTable<Grid>& type) {
        GridStorageItem::Describe(type);
        BaseStorageItem::Field<KeyList>(type, 0, "DynamicInnerKeys", "Dynamic inner keys");
    }

    int32_t Count() const override { return static_cast<int32_t>(DynamicInnerKeys().size()); }

    bool TrySetKeys(std::span<const StorageKeyPtr> storageKeys) override {
        KeyList keys;
        for (const StorageKeyPtr& key : storageKeys) {
            if (!key) throw ArgumentNullError("storageKeys");
            keys.push_back(Interfaces::Items::InnerKeyOf<TKey>(*key));
        }

        AnyValue field = AnyValue::From(std::move(keys));
        if (!this->DataTypeAt(0).IsObjectsChanged(AnyValue::From(DynamicInnerKeys()), field)) return false;
        this->SetObject(std::move(field), 0);
        return true;
    }

protected:
    KeyList DynamicInnerKeys() const {
        return this->Data().at(0).IsNull() ? KeyList() : BaseStorageItem::Get<KeyList>(0);
    }

    Sequence<TKey> InnerKeys() const override { return DynamicInnerKeys(); }
};

/// Stores its keys as an array, and so at most 65535 of them.
template <class TKey, class TRow>
using DynamicGSI = BaseDynamicGSI<TKey, TRow, ByteParser::ArrayOf<TKey>>;

template <class TRow>
using ByteDynamicGSI = DynamicGSI<uint8_t, TRow>;
template <class TRow>
using ShortDynamicGSI = DynamicGSI<int16_t, TRow>;
template <class TRow>
using UShortDynamicGSI = DynamicGSI<uint16_t, TRow>;

/// Stores its keys, which may be composite, as a list.
template <class TKey, class TRow>
using MultiKeyDynamicGSI = BaseDynamicGSI<TKey, TRow, std::vector<TKey>>;

/// A dynamic grid keyed by a tuple or pair.
template <ByteParser::Kinds::Tuple TKey, class TRow>
class TupleGSI : public MultiKeyDynamicGSI<TKey, TRow> {
public:
    uint8_t InnerGridPrimaryKeyLength() const override { return std::tuple_size_v<TKey>; }
};

/// A dynamic grid keyed by a record, which should be marked `StructRecord` to keep its keys short.
template <ByteParser::Kinds::Record TDTO, class TRow>
class DtoDynamicGSI : public MultiKeyDynamicGSI<TDTO, TRow> {
public:
    uint8_t InnerGridPrimaryKeyLength() const override { return _keyLength; }

protected:
    DtoDynamicGSI() {
        const auto* record = dynamic_cast<const ByteParser::DataTypes::IBaseDTODataType*>(&this->KeyDataType());
        if (!record) throw InvalidCastError("The data type of " + TypeOf<TDTO>().Name + " is not that of a record.");
        _keyLength = record->PropertiesCount();
    }

private:
    uint8_t _keyLength = 0;
};

}  // namespace Halvor::Storage::Items::Grids
