#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <vector>

#include "core/extensions/accessors/CastTo.h"
#include "storage/items/grids/GridStorageItemOf.h"

namespace Halvor::Storage::Items::Grids {

/// A grid that stores only a count, as its field 0, and has an inner key for each position from `FirstKey` on.
template <class TKey, class TRow, std::integral TCount>
class BaseStaticGSI : public GridStorageItemOf<TKey, TRow>, public Interfaces::Items::Grids::IStaticGSI {
public:
    template <class Grid>
    static void Describe(TypeTable<Grid>& type) {
        GridStorageItem::Describe(type);
        BaseStorageItem::Field<TCount>(type, 0, "InnerKeysCount", "Inner keys count");
    }

    int32_t Count() const override { return Extensions::CastTo<int32_t>::From(InnerKeysCount()); }
    virtual int32_t FirstKey() const { return 1; }
    int32_t LastKey() const { return FirstKey() - 1 + Count(); }

    void ChangeCount(int32_t value) final {
        const int64_t count = std::max<int64_t>(0, int64_t{Count()} + value);
        this->SetObject(AnyValue::From(Extensions::CastTo<TCount>::From(count)), 0);
    }

protected:
    TCount InnerKeysCount() const { return BaseStorageItem::Get<TCount>(0); }

    /// The inner key at a position.
    virtual TKey ConvertKey(int32_t position) const = 0;

    std::vector<TKey> InnerKeys() const override {
        std::vector<TKey> keys;
        for (int32_t i = 0, count = Count(); i < count; ++i) keys.push_back(ConvertKey(FirstKey() + i));
        return keys;
    }
};

/// A static grid whose inner keys are the positions themselves.
template <std::integral TKey, class TRow>
class StaticGSI : public BaseStaticGSI<TKey, TRow, TKey> {
protected:
    TKey ConvertKey(int32_t position) const override { return static_cast<TKey>(position); }
};

template <class TRow>
using ByteStaticGSI = StaticGSI<uint8_t, TRow>;
template <class TRow>
using ShortStaticGSI = StaticGSI<int16_t, TRow>;
template <class TRow>
using UShortStaticGSI = StaticGSI<uint16_t, TRow>;

/// A static grid with composite inner keys, which the concrete grid gives through `ConvertKey`.
template <class TKey, class TRow, class TCount>
using MultiKeyStaticGSI = BaseStaticGSI<TKey, TRow, TCount>;

}  // namespace Halvor::Storage::Items::Grids
