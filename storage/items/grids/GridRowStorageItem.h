#pragma once

#include "storage/items/BaseStorageItem.h"
#include "storage/items/interfaces/IGridStorageItem.h"

namespace Halvor::Storage::Items::Grids {

using Interfaces::Items::Grids::IGridRowStorageItem;

/// The base of every row of a grid.
class GridRowStorageItem : public BaseStorageItem, public IGridRowStorageItem {
public:
    static void Describe(TypeTable<GridRowStorageItem>& type) {
        type.Base<BaseStorageItem>().Implements<IGridRowStorageItem>();
    }

protected:
    GridRowStorageItem() = default;
};

/// A row that holds one setting of any type, stored with the name of that type.
class StorageConfigGRSI final : public GridRowStorageItem {
public:
    static void Describe(TypeTable<StorageConfigGRSI>& type) {
        Field<AnyValue>(type.Base<GridRowStorageItem>(), 0, "Value", "value");
    }

    AnyValue Value() const { return Get<AnyValue>(0); }
};

}  // namespace Halvor::Storage::Items::Grids
