#pragma once

#include <type_traits>
#include <vector>

#include "core/extensions/general/EnumExt.h"
#include "storage/items/grids/GridStorageItemOf.h"

namespace Halvor::Storage::Items::Grids {

/// A grid with a row for each value of an enumeration. It has no field, so its own row is empty.
template <class TKey, class TRow>
    requires std::is_enum_v<TKey>
class EnumKeyGSI : public GridStorageItemOf<TKey, TRow> {
protected:
    /// Values that are no keys of the grid.
    virtual InnerKeySet<TKey> ExcludeInnerKeys() const { return {}; }

    Sequence<TKey> InnerKeys() const override {
        std::vector<TKey> keys = Extensions::EnumExt::Elements<TKey>();
        std::erase_if(keys, [excluded = ExcludeInnerKeys()](TKey key) { return excluded.contains(key); });
        return keys;
    }
};

}  // namespace Halvor::Storage::Items::Grids
