#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/logging/ILogWriter.h"
#include "storage/items/interfaces/IStorageKey.h"

namespace Halvor::Storage::Interfaces {

class IStorageItemInstance;

namespace Items {

/// Receives an item's warnings and errors. It may be null.
using ItemLog = std::shared_ptr<Logger::ILogWriter>;

/// What the store calls on an item. The store must outlive the items that it initialises.
class IBaseStorageItem {
public:
    virtual ~IBaseStorageItem() = default;

    virtual const StorageKeyPtr& SK() const = 0;
    virtual int32_t Version() const = 0;

    /// From a stored row, which is not decoded yet. False when the row is empty but the fields need bytes.
    virtual bool Init(StorageKeyPtr storageKey, std::vector<uint8_t> bytes, int32_t storageItemVersion,
                      IStorageItemInstance& storageItemInstance, ItemLog log) = 0;

    /// With the default value in every field.
    virtual bool Init(StorageKeyPtr storageKey, int32_t storageItemVersion, IStorageItemInstance& storageItemInstance,
                      ItemLog log) = 0;

    /// Does now what the first read would do.
    virtual void PreLoad() const = 0;

    /// The text of a localized field in the store's language. Empty for any other field, and when there is no text.
    virtual std::string GetLocalized(int index) const = 0;
};

using ItemPtr = std::shared_ptr<IBaseStorageItem>;

}  // namespace Items
}  // namespace Halvor::Storage::Interfaces
