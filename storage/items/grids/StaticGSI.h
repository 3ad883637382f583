#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>

#include "core/extensions/accessors/CastTo.h"
#include "storage/items/grids/GridStorageItemOf.h"

namespace Halvor::Storage::Items::Grids {

/// A grid that stores only a count, as its field 0, and has an inner key for each position from `FirstKey` on.
template <class TKey, class TRow, class TCount>
    requires(!std::same_as<TCount, int64_t>)
class BaseStaticGSI : public GridStorageItemOf<TKey, TRow>, public Interfaces::Items::Grids::IStaticGSI {
public:
    template <class Grid>
    static void Describe(TypeTable<Grid>& type) {
        GridStorageItem::Describe(type);
        BaseStorageItem::Field<TCount>(type, 0, "InnerKeysCount", "Inner keys count");
    }

    int32_t Count() const override { return Convert(InnerKeysCount()); }
    virtual int32_t FirstKey() const { return 1; }
    int32_t LastKey() const { return FirstKey() - 1 + Count(); }

    void ChangeCount(int32_t value) final {
        const int64_t count = std::max<int64_t>(0, int64_t{Count()} + value);
        const TCount stored = Convert(count);
        if (Convert(stored) != count) throw OverflowError("The grid cannot count " + ToText(count) + " rows.");
        this->SetObject(AnyValue::From(stored), 0);
    }

protected:
    TCount InnerKeysCount() const { return BaseStorageItem::Get<TCount>(0); }

    /// The inner key at a position.
    virtual TKey ConvertKey(int32_t position) const = 0;

    /// A count as it is stored, and back. It may wrap: `ChangeCount` refuses a count that does not come back the same.
    virtual TCount Convert(int64_t count) const = 0;
    virtual int32_t Convert(TCount count) const = 0;

    /// Follows the count while it is read, so it must not outlive the grid.
    Sequence<TKey> InnerKeys() const override {
        return Sequence<TKey>([this, position = int64_t{FirstKey()}]() mutable -> std::optional<TKey> {
            if (position > LastKey()) return std::nullopt;
            return ConvertKey(static_cast<int32_t>(position++));
        });
    }
};

/// A static grid whose inner keys are the positions themselves.
template <std::integral TKey, class TRow>
class StaticGSI : public BaseStaticGSI<TKey, TRow, TKey> {
protected:
    TKey ConvertKey(int32_t position) const override { return Convert(int64_t{position}); }
    TKey Convert(int64_t count) const override { return static_cast<TKey>(count); }
    int32_t Convert(TKey count) const override { return Extensions::CastTo<int32_t>::From(count); }
};

template <class TRow>
using ByteStaticGSI = StaticGSI<uint8_t, TRow>;
template <class TRow>
using ShortStaticGSI = StaticGSI<int16_t, TRow>;
template <class TRow>
using UShortStaticGSI = StaticGSI<uint16_t, TRow>;

/// A static grid with composite inner keys, for which the concrete grid gives `ConvertKey` and both `Convert` forms.
template <class TKey, class TRow, class TCount>
using MultiKeyStaticGSI = BaseStaticGSI<TKey, TRow, TCount>;

}  // namespace Halvor::Storage::Items::Grids
