#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "core/extensions/types/StructRecord.h"
#include "dataformat/registry/CreationRules.h"
#include "dataformat/registry/Registry.h"

/// The registry of data types: one for each type, made on first request and kept for the whole process.
/// Safe on any thread. The operations that take a `TypeInfo` are in dataformat/registry/Registry.h.
namespace Halvor::ByteParser::BaseLibrary {
namespace detail {

template <class T>
const DataTypes::BaseDataType& GetUntyped() {
    return GetValue<T>();
}

}  // namespace detail

/// Lets `GetValue(const TypeInfo&)` serve these types, since a descriptor is not enough to make a codec from. A record
/// needs no declaring, as its table leaves the way to its data type on its descriptor.
/// Builds nothing yet. Declare a range or tuple that is held by `shared_ptr` as that pointer.
template <class... Types>
void Declare() {
    const auto declare = [](const TypeInfo& type, detail::Getter getter) {
        detail::EntryOf(type).Declared = getter;
        // A boxed value shows the type that it points at.
        if (type.Kind == TypeKind::Pointer) detail::EntryOf(type.Element()).Declared = getter;
    };
    (declare(TypeOf<Types>(), &detail::GetUntyped<Types>), ...);
}

/// Fails with `InvalidOperationError` when nothing serves T, or its data type cannot be built.
template <class T>
const DataTypes::BaseDataTypeOf<T>& GetValue() {
    static const detail::Entry& entry = detail::EntryOf(TypeOf<T>());
    const DataTypes::BaseDataType* dataType = entry.Registered.load(std::memory_order_acquire);
    if (!dataType) [[unlikely]] {
        const detail::Rule rule = detail::RuleFor<T>();
        if (rule.Create) Declare<T>();
        dataType = &detail::Resolve(TypeOf<T>(), rule);
    }
    return static_cast<const DataTypes::BaseDataTypeOf<T>&>(*dataType);
}

namespace detail {

/// A class record as typed values hold it, by `shared_ptr`; a struct record by value.
template <class T>
const DataTypes::BaseDataType& GetRecord() {
    if constexpr (std::copyable<T>) {
        if (TypeOf<T>().Attributes.template Find<Types::StructRecord>()) return GetValue<T>();
    }
    return GetValue<std::shared_ptr<T>>();
}

}  // namespace detail

/// Makes and registers a new data type for T if that is a record, or a `shared_ptr` to one. Null otherwise.
template <class T>
const DataTypes::BaseDataType* TryCreateIBaseDTO() {
    if constexpr (Kinds::Record<T> || detail::SharedRecord<T>) {
        return &detail::Build(TypeOf<T>(), detail::RuleFor<T>());
    } else {
        return nullptr;
    }
}

/// Has typed values that were stored under "Old.Full.Name, OldAssembly" read as T.
template <class T>
void RegisterTypeName(std::string oldTypeFullNameWithAssemblyName) {
    Declare<T>();
    const TypeInfo& type = TypeOf<T>();
    RegisterTypeName(std::move(oldTypeFullNameWithAssemblyName), Kinds::Pointer<T> ? type.Element() : type);
}

}  // namespace Halvor::ByteParser::BaseLibrary
