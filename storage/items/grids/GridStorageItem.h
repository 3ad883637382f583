#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "storage/items/grids/GridRowStorageItem.h"
#include "storage/items/grids/GridStorageKey.h"

namespace Halvor::Storage::Items::Grids {

using Interfaces::Items::Grids::IGridStorageItem;

/// A grid, for callers that know neither its inner keys nor its rows.
class GridStorageItem : public BaseStorageItem, public virtual IGridStorageItem {
public:
    /// Serves every grid class that has no table of its own, so a concrete grid need not write one.
    template <class Grid>
    static void Describe(TypeTable<Grid>& type) {
        type.template Base<BaseStorageItem>().template Implements<IGridStorageItem>();
    }

    std::shared_ptr<const Interfaces::Items::Grids::IGridStorageKey> GridSK() const final {
        return _gridSK.Get([this] { return New<GridStorageKey>(GridKey(), InnerGridPrimaryKeyLength()); });
    }

    /// How many components an inner key has.
    virtual uint8_t InnerGridPrimaryKeyLength() const = 0;

    /// The key of a row, from the text of its inner key or from the number that has the inner key's bytes.
    virtual StorageKeyPtr GetInnerStorageKey(std::string_view key) const = 0;
    virtual StorageKeyPtr GetInnerStorageKeyByNumber(int64_t key) const = 0;

    /// What the store has under a row key, whether or not the grid lists it.
    virtual std::shared_ptr<IGridRowStorageItem> Get(const StorageKeyPtr& key) const = 0;

private:
    Lazy<std::shared_ptr<GridStorageKey>> _gridSK;
};

}  // namespace Halvor::Storage::Items::Grids
