#pragma once

#include <cstdint>
#include <memory>

#include "storage/items/interfaces/IStorageItemInstance.h"

/// What a host may offer around its store. The items and grids need none of it.
namespace Halvor::Storage::Interfaces {

/// The branch of the data on which a store works.
class IStorageContext {
public:
    virtual ~IStorageContext() = default;

    virtual int32_t BranchId() const = 0;
    virtual int32_t BranchVersion() const = 0;
};

class IGsiMappingService {
public:
    virtual ~IGsiMappingService() = default;

    /// The class of the grid whose rows are of class `grsiType`.
    virtual const TypeInfo& GetGsiType(const TypeInfo& grsiType) const = 0;
};

/// Grids and rows by their classes alone, at a version that the host chooses.
class IGsiInstance {
public:
    virtual ~IGsiInstance() = default;

    template <class TGSI>
    std::shared_ptr<TGSI> GetInstance() {
        return ItemAs<TGSI>(GridOfClass(TypeOf<TGSI>()));
    }

    template <class TGRSI>
    std::shared_ptr<TGRSI> GetValue(int32_t key = 1) {
        return ItemAs<TGRSI>(GridOfRowClass(TypeOf<TGRSI>())->GetByNumber(key));
    }

    template <class TGSI, class TKey, class TGRSI>
    std::shared_ptr<TGRSI> GetValue(const TKey& key) {
        return GetInstance<TGSI>()->Get(key);
    }

protected:
    /// Neither gives null.
    virtual std::shared_ptr<Items::Grids::IGridStorageItem> GridOfClass(const TypeInfo& gsiType) = 0;
    virtual std::shared_ptr<Items::Grids::IGridStorageItem> GridOfRowClass(const TypeInfo& grsiType) = 0;
};

}  // namespace Halvor::Storage::Interfaces
