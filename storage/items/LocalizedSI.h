#pragma once

#include <string>

#include "storage/items/BaseStorageItem.h"

namespace Halvor::Storage::Items {

/// One text of a localized field, stored under a `LocalizedSK`.
class LocalizedSI final : public BaseStorageItem {
public:
    static void Describe(TypeTable<LocalizedSI>& type) { Field<std::string>(type.Base<BaseStorageItem>(), 0, "Text"); }

    std::string Text() const { return Get<std::string>(0); }
};

}  // namespace Halvor::Storage::Items
