/*
 * Pairs a shared address with its run-time type and leaves casts and text to that type.
 */
#include "runtime/AnyValue.h"

#include <utility>

#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

// Null data drops the type as well, so the two members are null together. `_type` is declared
// first, so `data` is tested before it is moved from.
AnyValue::AnyValue(const TypeInfo& type, std::shared_ptr<void> data)
    : _type(data ? &type : nullptr), _data(std::move(data)) {}

void* AnyValue::TryAddressAs(const TypeInfo& type) const {
    return _type ? _type->Upcast(_data.get(), type) : nullptr;
}

void* AnyValue::AddressAs(const TypeInfo& type) const {
    if (void* address = TryAddressAs(type)) return address;
    throw InvalidCastError("Cannot convert " + (_type ? _type->FullName : "null") + " to " + type.FullName + ".");
}

std::string AnyValue::ToString() const {
    return _type ? _type->Text(_data.get()) : "";
}
