#pragma once

#include <atomic>

#include "dataformat/contract/BaseDataType.h"

namespace Halvor::ByteParser {
namespace BaseLibrary {

/// Defined in dataformat/BaseLibrary.h, which needs every data type, as they need it.
template <class T>
const DataTypes::BaseDataTypeOf<T>& GetValue();

}  // namespace BaseLibrary

namespace DataTypes {

/// The registry's data type for T, looked up on first use. This is what lets a record hold a list of itself.
template <class T>
class InnerDataType {
public:
    const BaseDataTypeOf<T>& operator*() const {
        const BaseDataTypeOf<T>* dataType = _dataType.load(std::memory_order_acquire);
        if (!dataType) _dataType.store(dataType = &BaseLibrary::GetValue<T>(), std::memory_order_release);
        return *dataType;
    }
    const BaseDataTypeOf<T>* operator->() const { return &**this; }

private:
    mutable std::atomic<const BaseDataTypeOf<T>*> _dataType = nullptr;
};

}  // namespace DataTypes
}  // namespace Halvor::ByteParser
