/*
 * Fills the registry through the `add` callback. Each simple data type brings along the containers
 * of its value type, and compile-time conditions decide which ones, so a new simple type needs
 * only an entry in the list of `CreateBuiltIns`.
 */
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dataformat/BaseLibrary.h"
#include "dataformat/simple/BooleanDataType.h"
#include "dataformat/simple/StringDataType.h"
#include "dataformat/simple/ValueDataType.h"

namespace Halvor::ByteParser::BaseLibrary::detail {
namespace {

using namespace DataTypes;
using AddBuiltIn = void (*)(std::unique_ptr<BaseDataType>);

/// Adds the data type of a simple type, and then those of the containers of it that are built in.
template <class T>
void AddFamily(AddBuiltIn add, std::unique_ptr<BaseDataTypeOf<T>> simple) {
    // Gives up ownership, so `simple` is empty from here on.
    add(std::move(simple));
    // Strings get no nullable variant.
    if constexpr (!std::same_as<T, std::string>) add(std::make_unique<Nullable::SimpleNullableDataType<T>>());
    add(std::make_unique<Array::ArrayDataType<T>>());
    if constexpr (Array2D::IsBuiltInCell<T>) add(std::make_unique<Array2D::Array2DDataType<T>>());
    if constexpr (Kinds::Raw<T>) add(std::make_unique<Generic::List::ListDataType<std::vector<T>>>());
}

// The value type is taken from what `DefaultObject` returns; inside `decltype` nothing is
// constructed or called. The fold adds the families from left to right.
template <class... SimpleDataTypes>
void AddFamilies(AddBuiltIn add) {
    (AddFamily<decltype(SimpleDataTypes().DefaultObject())>(add, std::make_unique<SimpleDataTypes>()), ...);
}

}  // namespace

void CreateBuiltIns(AddBuiltIn add) {
    using namespace Simple;
    AddFamilies<BooleanDataType, ByteDataType, SByteDataType, ShortDataType, UShortDataType, IntDataType, UIntDataType,
                LongDataType, ULongDataType, FloatDataType, DoubleDataType, StringDataType, GuidDataType, ColorDataType,
                ImageDataType, DateDataType>(add);
    // Takes another route than `add`, because a value of any type belongs to no family.
    Declare<AnyValue>();
}

}  // namespace Halvor::ByteParser::BaseLibrary::detail
