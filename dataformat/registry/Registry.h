#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "dataformat/contract/BaseDataTypeOf.h"

/// The half of the registry that needs no C++ type. Include dataformat/BaseLibrary.h for the whole.
namespace Halvor::ByteParser {

/// Gives a data type, which it keeps alive for the whole process, or null to pass.
using TryCreateTypeHandler = const DataTypes::BaseDataType* (*)(const TypeInfo& type);

namespace BaseLibrary {

/// The data type of a built-in type, of one that was added, declared or asked for by `GetValue<T>`, of a record, or of
/// one that a handler serves. Fails with `InvalidOperationError` for any other, and with `InvalidCastError` when a
/// handler answers with the data type of another type.
const DataTypes::BaseDataType& GetValue(const TypeInfo& type);

/// Registers a data type for its source type. One that it replaces stays alive for those that already use it.
void Add(std::unique_ptr<DataTypes::BaseDataType> baseDataType);
void Add(std::vector<std::unique_ptr<DataTypes::BaseDataType>> baseDataTypes);

/// Handlers are asked in this order, at every lookup of a type that no rule serves.
void SubscribeOnTryCreateHandler(TryCreateTypeHandler handler);
void UnSubscribeOnTryCreateHandler(TryCreateTypeHandler handler);

/// Has typed values that were stored under "Old.Full.Name, OldAssembly" read as `newType`.
void RegisterTypeName(std::string oldTypeFullNameWithAssemblyName, const TypeInfo& newType);

/// Null for a name that was never registered.
const TypeInfo* TryGetRegisteredType(std::string_view oldTypeFullNameWithAssemblyName);

namespace detail {

using Getter = const DataTypes::BaseDataType& (*)();

/// What a record's table leaves on its descriptor (see dataformat/DataMember.h): the way to its data type, which this
/// makes on first use as `GetValue<T>` does. So a typed value of a record can be read and written by descriptor alone.
struct RecordDataTypeGetter {
    Getter Get;
};

/// What the registry has for one type. Its address never changes, so typed lookups need no lock.
struct Entry {
    std::atomic<const DataTypes::BaseDataType*> Registered = nullptr;
    std::atomic<Getter> Declared = nullptr;
    const DataTypes::BaseDataType* BuiltIn = nullptr;
};

/// How to make the data type of one type. `Create` is null when no rule serves it.
struct Rule {
    const std::type_info* DataTypeClass = nullptr;
    std::unique_ptr<DataTypes::BaseDataType> (*Create)() = nullptr;
    bool IsTuple = false;
};

Entry& EntryOf(const TypeInfo& type);

/// The registered data type, else what the rule or a handler gives. It is always a `BaseDataTypeOf` that type.
const DataTypes::BaseDataType& Resolve(const TypeInfo& type, const Rule& rule);

/// Makes and registers a data type, whether or not there is one already.
const DataTypes::BaseDataType& Build(const TypeInfo& type, const Rule& rule);

const DataTypes::BaseDataType& BuiltInOf(const TypeInfo& type);

/// Gives each built-in to `add`, an element before its containers.
void CreateBuiltIns(void (*add)(std::unique_ptr<DataTypes::BaseDataType>));

}  // namespace detail

/// The data type with which the registry started, even after `Add` has replaced it. Fails with
/// `InvalidOperationError` unless dataformat/registry/BuiltIns.h lists T.
template <class T>
const DataTypes::BaseDataTypeOf<T>& BuiltIn() {
    static const auto& builtIn = static_cast<const DataTypes::BaseDataTypeOf<T>&>(detail::BuiltInOf(TypeOf<T>()));
    return builtIn;
}

}  // namespace BaseLibrary
}  // namespace Halvor::ByteParser
