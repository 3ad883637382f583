/*
 * Fills the tables of data types and of descriptions by writing what each field gives into the
 * slot of its index. The base class takes the size from the same properties, so every index fits.
 */
#include "storage/items/StorageTypeCache.h"

namespace Halvor::Storage::StorageTypeCache {

using ByteParser::DataTypes::BaseDataType;

DataTypeStorageTypeCache& DataTypeStorageTypeCache::Instance() {
    static DataTypeStorageTypeCache instance;
    return instance;
}

std::vector<const BaseDataType*> DataTypeStorageTypeCache::GetElements(const Properties& properties,
                                                                       size_t size) const {
    // Slots start out null: with fields 0 and 2, slot 1 stays so.
    std::vector<const BaseDataType*> dataTypes(size);
    for (const auto& property : properties) {
        const BaseDataType* dataType =
            property.PropertyInfo().Attributes.Find<Items::Attributes::FieldDataType>()->Get();
        // A field without a data type leaves its slot null as well.
        if (dataType) dataTypes[property.AttributeT().Index] = dataType;
    }
    return dataTypes;
}

DescriptionStorageTypeCache& DescriptionStorageTypeCache::Instance() {
    static DescriptionStorageTypeCache instance;
    return instance;
}

std::vector<std::string> DescriptionStorageTypeCache::GetElements(const Properties& properties, size_t size) const {
    std::vector<std::string> descriptions(size);
    for (const auto& property : properties) {
        const auto& [desc, index] = property.AttributeT();
        // A field without a description goes by its property name.
        descriptions[index] = desc.empty() ? property.PropertyName() : desc;
    }
    return descriptions;
}

}  // namespace Halvor::Storage::StorageTypeCache
