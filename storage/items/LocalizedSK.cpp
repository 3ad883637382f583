/*
 * Builds the key of a localized text by appending the code's UTF-8 bytes and then the field index:
 * owner {5}, "EN" and 3 give {5, 69, 78, 3}.
 */
#include "storage/items/LocalizedSK.h"

#include "core/extensions/general/StringExt.h"

namespace Halvor::Storage::Items {

std::shared_ptr<const LocalizedSK> LocalizedSK::Create(const IStorageKey& storageKey, std::string_view languageCode,
                                                       uint8_t propertyIndex) {
    if (languageCode.empty()) throw ArgumentNullError("languageCode");
    ByteList bytes = Extensions::StringExt::GetUTF8Bytes(languageCode);
    bytes.push_back(propertyIndex);
    return New<LocalizedSK>(storageKey, bytes);
}

}  // namespace Halvor::Storage::Items
