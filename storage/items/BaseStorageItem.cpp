/*
 * Gives a bound row its place in a store: a key, a version and the store itself. Each `Init` first
 * lets the binder take the values and then calls `Place`; until that has happened, `SK` and
 * `StorageItemInstance` throw. Localized texts are not read from the row. The text methods end in
 * `FetchText`, which builds a key from the item's key, the language and the field index, and looks
 * it up in the store.
 */
#include "storage/items/BaseStorageItem.h"

#include <utility>

#include "core/extensions/accessors/CastTo.h"
#include "storage/items/LocalizedSI.h"
#include "storage/items/StorageTypeCache.h"

namespace Halvor::Storage::Items {

void BaseStorageItem::Describe(TypeTable<BaseStorageItem>& type) {
    type.Base<DataTypesToBytesBinder>().Implements<IBaseStorageItem>();
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, ByteList bytes, int32_t storageItemVersion,
                           IStorageItemInstance& storageItemInstance, ItemLog log) {
    const bool read = DataTypesToBytesBinder::Init(std::move(bytes), std::move(log));
    Place(std::move(storageKey), storageItemVersion, storageItemInstance);
    return read;
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, int32_t storageItemVersion,
                           IStorageItemInstance& storageItemInstance, ItemLog log) {
    // A class without fields has no defaults either, and the binder accepts that empty list, so
    // this still answers true.
    return Init(std::move(storageKey), GetDefaultValues(), storageItemVersion, storageItemInstance, std::move(log));
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, std::vector<AnyValue> objects, int32_t storageItemVersion,
                           IStorageItemInstance& storageItemInstance, ItemLog log) {
    const bool read = DataTypesToBytesBinder::Init(std::move(objects), std::move(log));
    // When the binder throws, as for too few values, this is not reached, and key, version and
    // store stay as they were.
    Place(std::move(storageKey), storageItemVersion, storageItemInstance);
    return read;
}

void BaseStorageItem::Init(StorageKeyPtr storageKey, const std::vector<std::string>& strings,
                           int32_t storageItemVersion, IStorageItemInstance& storageItemInstance, ItemLog log) {
    DataTypesToBytesBinder::Init(strings, std::move(log));
    Place(std::move(storageKey), storageItemVersion, storageItemInstance);
}

void BaseStorageItem::Place(StorageKeyPtr storageKey, int32_t storageItemVersion,
                            IStorageItemInstance& storageItemInstance) {
    _sk = std::move(storageKey);
    _version = storageItemVersion;
    // Only the address is kept, so the store must outlive the item.
    _storageItemInstance = &storageItemInstance;
}

const StorageKeyPtr& BaseStorageItem::SK() const {
    if (!_sk) throw InvalidOperationError("BaseStorageItem is not initialized! SK is null");
    return _sk;
}

IStorageItemInstance& BaseStorageItem::StorageItemInstance() const {
    if (!_storageItemInstance)
        throw InvalidOperationError("BaseStorageItem is not initialized! StorageItemInstance is null");
    return *_storageItemInstance;
}

std::string BaseStorageItem::StorageKeyString() const {
    return ToText(SK()->Key());
}

const std::vector<std::string>& BaseStorageItem::Descriptions() const {
    return StorageTypeCache::DescriptionStorageTypeCache::Instance().Get(GetType());
}

std::string BaseStorageItem::GetLocalized(int index) const {
    return GetLocalized(index, StorageItemInstance().Language(), Version());
}

std::string BaseStorageItem::GetLocalized(int index, std::string_view langCode,
                                          std::optional<int32_t> storageItemVersion) const {
    // An index that is out of range or belongs to a plain field gives an empty text here, without
    // a lookup.
    return IsLocalized(index) ? FetchText(index, langCode, storageItemVersion) : "";
}

LocalizedTexts BaseStorageItem::GetLocalized(std::span<const std::string> languages, int index) const {
    LocalizedTexts texts;
    // Unlike the single-language form, this does not ask whether the field is localized; it looks
    // up any index it is given.
    for (const std::string& code : languages) texts.Add(code, FetchText(index, code, std::nullopt));
    return texts;
}

std::string BaseStorageItem::FetchText(int index, std::string_view langCode,
                                       std::optional<int32_t> storageItemVersion) const {
    // The key has to be built from the same three parts as in `LocalizedKeys`, or texts listed
    // there would not be found here.
    const StorageKeyPtr key = LocalizedSK::Create(*SK(), langCode, Extensions::CastTo<uint8_t>::From(index));
    const std::shared_ptr<LocalizedSI> item =
        StorageItemInstance().Get<LocalizedSI>(key, Version(), storageItemVersion);
    // A missing text and a stored empty one look alike to the caller.
    return item ? item->Text() : "";
}

bool BaseStorageItem::Validate(std::optional<std::string>& errorMessage) const {
    // Clears a message that an earlier check may have left in the caller's variable.
    errorMessage.reset();
    return true;
}

std::string BaseStorageItem::ToString() const {
    std::string text;
    int index = 0;
    for (const std::string& description : Descriptions()) {
        // A localized field must go to the store, as `GetObject` rejects the placeholder that a
        // decoded row holds for it. Descriptions and fields share one index, which is why it
        // advances with each description.
        text += '"' + description + "\" = " + (IsLocalized(index) ? GetLocalized(index) : GetObject(index).ToString()) +
                "; ";
        ++index;
    }
    return text;
}

}  // namespace Halvor::Storage::Items
