#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "storage/items/StorageKey.h"

namespace Halvor::Storage::Items {

/// The key of the text of one field of one item in one language.
class LocalizedSK : public StorageKey {
public:
    explicit LocalizedSK(int64_t key) : StorageKey(key) {}
    LocalizedSK(const IStorageKey& key, const ByteList& bytes) : StorageKey(key, bytes) {}

    /// The owner's bytes, the code's and the index: with a two-letter code the owner may have up to five.
    /// An empty code fails with `ArgumentNullError`.
    static std::shared_ptr<const LocalizedSK> Create(const IStorageKey& storageKey, std::string_view languageCode,
                                                     uint8_t propertyIndex);

protected:
    explicit LocalizedSK(ByteList bytes) : StorageKey(std::move(bytes)) {}
};

}  // namespace Halvor::Storage::Items
