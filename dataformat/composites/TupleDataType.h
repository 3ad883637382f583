#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"

namespace Halvor::ByteParser::DataTypes::Generic {

template <class T, class Tuple = T, class Indices = std::make_index_sequence<std::tuple_size_v<Tuple>>>
class TupleDataType;

/// The items back to back. T is a `std::tuple` or `std::pair`, or a `shared_ptr` to one. The text is "(3, 7)".
template <class T, class Tuple, size_t... I>
class TupleDataType<T, Tuple, std::index_sequence<I...>> final : public BaseDataTypeOf<T> {
public:
    std::string Name() const override { return Kinds::Pointer<T> ? "TupleDataType" : "ValueTupleDataType"; }
    uint8_t Size() const override { return static_cast<uint8_t>((std::get<I>(_items)->Size() + ...)); }
    size_t ShortestEncoding() const override { return (std::get<I>(_items)->ShortestEncoding() + ...); }

    void WriteData(BinaryWriter& writer, const T& data) const override {
        if constexpr (Kinds::Pointer<T>) {
            if (!data) throw ArgumentNullError("data");
            (std::get<I>(_items)->WriteElement(writer, std::get<I>(*data)), ...);
        } else {
            (std::get<I>(_items)->WriteElement(writer, std::get<I>(data)), ...);
        }
    }

    T CustomParse(std::string_view value) const override {
        const TextPieces::Pieces pieces = TextPieces::Split(TextPieces::Trim(value, "()"), ",");
        return Hold(Tuple{std::get<I>(_items)->CustomParse(TextPieces::At(pieces, I))...});
    }

protected:
    size_t BytesNeeded() const override { return ShortestEncoding(); }

    T Read(BinaryReader& reader) const override {
        return Hold(Tuple{std::get<I>(_items)->ReadData(reader)...});  // Braces evaluate in order.
    }

private:
    template <size_t Index>
    using Item = std::tuple_element_t<Index, Tuple>;

    static T Hold(Tuple tuple) {
        if constexpr (Kinds::Pointer<T>) {
            if constexpr (constexpr size_t rest = 7; sizeof...(I) == rest + 1) {
                if (Kinds::SharedTuple<Item<rest>> && Kinds::IsNull(std::get<rest>(tuple)))
                    throw ArgumentNullError("rest");
            }
            return std::make_shared<Tuple>(std::move(tuple));
        } else {
            return tuple;
        }
    }

    std::tuple<const BaseDataTypeOf<Item<I>>*...> _items{&BaseLibrary::GetValue<Item<I>>()...};
};

template <class... Items>
using ValueTupleDataType = TupleDataType<std::tuple<Items...>>;

}  // namespace Halvor::ByteParser::DataTypes::Generic
