#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/items/DataTypesToBytesBinder.h"
#include "storage/items/interfaces/IStorageItemInstance.h"

namespace Halvor::Storage::Items {

using Interfaces::IStorageItemInstance;

/// One row of typed fields in the store. It is made by `New` and usable after one of the `Init` operations, each of
/// which sets key, version and store even when it answers false.
class BaseStorageItem : public DataTypesToBytesBinder, public virtual Interfaces::Items::IBaseStorageItem {
public:
    static void Describe(TypeTable<BaseStorageItem>& type);

    bool Init(StorageKeyPtr storageKey, ByteList bytes, int32_t storageItemVersion,
              IStorageItemInstance& storageItemInstance, ItemLog log) override;
    bool Init(StorageKeyPtr storageKey, int32_t storageItemVersion, IStorageItemInstance& storageItemInstance,
              ItemLog log) override;

    /// From a value for each field. False for none at all; too few fail with `ArgumentError`.
    bool Init(StorageKeyPtr storageKey, std::vector<AnyValue> objects, int32_t storageItemVersion,
              IStorageItemInstance& storageItemInstance, ItemLog log);

    /// From a text for each field, where "-" stands for the default.
    void Init(StorageKeyPtr storageKey, const std::vector<std::string>& strings, int32_t storageItemVersion,
              IStorageItemInstance& storageItemInstance, ItemLog log);

    /// Fails with `InvalidOperationError` before initialisation.
    const StorageKeyPtr& SK() const override;
    int32_t Version() const override { return _version; }

    /// By field index.
    const std::vector<std::string>& Descriptions() const;

    void PreLoad() const override { DataTypesToBytesBinder::PreLoad(); }

    /// Texts are asked of the store at every call.
    std::string GetLocalized(int index) const override;

    /// The field's text under each of the codes, which must be distinct; empty where there is none.
    LocalizedTexts GetLocalized(std::span<const std::string> languages, int index) const;

    /// For hosts to override: whether the item is left out when stores are synchronised, and whether its values make
    /// sense.
    virtual bool NotSync() const { return false; }
    virtual bool Validate(std::optional<std::string>& errorMessage) const;

    /// Each field as `"description" = value; `.
    std::string ToString() const;

protected:
    /// Fails with `InvalidOperationError` before initialisation.
    IStorageItemInstance& StorageItemInstance() const;

    std::string StorageKeyString() const override;
    std::string GetLocalized(int index, std::string_view langCode,
                             std::optional<int32_t> storageItemVersion = std::nullopt) const;

private:
    void Place(StorageKeyPtr storageKey, int32_t storageItemVersion, IStorageItemInstance& storageItemInstance);
    std::string FetchText(int index, std::string_view langCode, std::optional<int32_t> storageItemVersion) const;

    StorageKeyPtr _sk;
    int32_t _version = 0;
    IStorageItemInstance* _storageItemInstance = nullptr;
};

}  // namespace Halvor::Storage::Items
