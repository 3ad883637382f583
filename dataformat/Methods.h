#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dataformat/DataTypeExt.h"

/// Rows: one value for each column, back to back, with no count or separator. Safe on any thread.
namespace Halvor::ByteParser::Methods {

/// The data type of each column. A null one fails with `NullReferenceError`.
using RowDescription = std::span<const DataTypes::BaseDataType* const>;

/// Columns beyond the bytes take their defaults, and bytes beyond the columns are ignored.
std::vector<AnyValue> ToObjects(RowDescription description, ByteSpan bytes);

AnyValue ToObject(const TypeInfo& type, BinaryReader& reader);

/// Fails with `ArgumentError` for too few values, a value that its column cannot write, and a null that takes no bytes
/// in front of a column that does.
Bytes ToByteArray(RowDescription description, std::span<const AnyValue> data);

/// The same from one text for each column. `objData` receives the parsed values.
Bytes ToByteArray(RowDescription description, std::span<const std::string> data, std::vector<AnyValue>& objData);

/// The value together with the name of its type; nothing for null.
std::optional<Bytes> ObjectToByteArray(const AnyValue& o);

/// A new T for no bytes. Fails with `InvalidCastError` when they hold anything but a T.
template <class T>
T ByteArrayToObject(ByteSpan bytes) {
    BaseLibrary::Declare<T>();
    if (bytes.empty()) {
        if constexpr (Kinds::Pointer<T>) return New<Kinds::Pointee<T>>();
        return T();
    }
    const auto value = DataTypes::DataTypeExt::ToDataType<AnyValue>(bytes);
    if (value.IsNull()) throw InvalidCastError("The bytes hold no " + TypeOf<T>().FullName + ".");
    return value.As<T>();
}

namespace detail {

void CopySharedMembers(const TypeInfo& fromType, const void* from, const TypeInfo& toType, void* to);

}  // namespace detail

/// A new T with the values of those members of `base` that T has under the same name and type.
template <class TF, class T>
T Construct(const TF& base) {
    T made = T();
    detail::CopySharedMembers(TypeOf<TF>(), &base, TypeOf<T>(), &made);
    return made;
}

}  // namespace Halvor::ByteParser::Methods
