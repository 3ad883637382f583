#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"

namespace Halvor::ByteParser::DataTypes::Generic {

/// The two coordinates, of type X, of a vector or a range. Whatever is null is written as X's default.
/// The text is "1:10".
template <class T, class X>
class CoordinatesDataType final : public BaseDataTypeOf<T> {
public:
    std::string Name() const override { return Kinds::Vector<T> ? "Vector2DataType" : "RangeDataType"; }
    uint8_t Size() const override { return static_cast<uint8_t>(2 * _dataType->Size()); }
    size_t ShortestEncoding() const override { return 2 * _dataType->ShortestEncoding(); }
    T DefaultObject() const override { return Make(X(), X()); }

    void WriteData(BinaryWriter& writer, const T& data) const override {
        if constexpr (Kinds::Vector<T>) {
            WriteCoordinate(writer, data.Xp());
            WriteCoordinate(writer, data.Yp());
        } else {
            WriteCoordinate(writer, data ? data->From() : _dataType->DefaultObject());
            WriteCoordinate(writer, data ? data->To() : _dataType->DefaultObject());
        }
    }

    T CustomParse(std::string_view value) const override {
        const TextPieces::Pieces pieces = TextPieces::Split(value, ":");
        X first = pieces.empty() ? X() : _dataType->ParseValue(pieces[0]);
        return Make(std::move(first), pieces.size() < 2 ? X() : _dataType->ParseValue(pieces[1]));
    }

protected:
    size_t BytesNeeded() const override { return ShortestEncoding(); }

    T Read(BinaryReader& reader) const override {
        X first = _dataType->ReadData(reader);
        return Make(std::move(first), _dataType->ReadData(reader));
    }

private:
    static T Make(X first, X second) {
        if constexpr (Kinds::Vector<T>) {
            return {std::move(first), std::move(second)};
        } else {
            return std::make_shared<Kinds::Pointee<T>>(std::move(first), std::move(second));
        }
    }

    void WriteCoordinate(BinaryWriter& writer, const X& coordinate) const {
        _dataType->WriteElement(writer, Kinds::IsNull(coordinate) ? _dataType->DefaultObject() : coordinate);
    }

    InnerDataType<X> _dataType;
};

/// T is a `Vector2`.
template <class T>
using Vector2DataType = CoordinatesDataType<T, std::remove_cvref_t<decltype(std::declval<T>().Xp())>>;

/// T is a `shared_ptr` to a `Range`.
template <class T>
using RangeDataType = CoordinatesDataType<T, std::remove_cvref_t<decltype(std::declval<T>()->From())>>;

}  // namespace Halvor::ByteParser::DataTypes::Generic
