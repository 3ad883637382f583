/*
 * Stores a two-dimensional array as one flat run of cells behind its dimensions, and leaves each
 * cell to the data type of the element. Reading and parsing both settle the shape first, through
 * the helpers in `detail`, and then fill a vector in row order. The dimensions are kept apart from
 * the cells, so an array without cells still has its counts in the bytes.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataformat/collections/Elements.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"
#include "dataformat/wire/DataTypesSize.h"

namespace Halvor::ByteParser::DataTypes::Array2D {
namespace detail {

struct Shape {
    int32_t Rows = 0;
    int32_t Columns = 0;

    // Widened before multiplying, as 65536 rows of 65536 columns make 4294967296 cells, too many
    // for `int32_t`. Neither count may be negative, which `ReadShape` checks before it calls this.
    size_t Cells() const { return static_cast<size_t>(int64_t{Rows} * Columns); }
};

/// Fails for a negative count, and for far more cells than there is data.
Shape ReadShape(BinaryReader& reader);

/// The texts of the cells, row by row. Fails with `FormatError` when the lines differ in their number of cells.
std::pair<Shape, TextPieces::Pieces> SplitString(std::string_view text, const BaseDataType& dataType);

}  // namespace detail

// Within the class this affects the name only; other cells are stored in the same way.
template <class T>
inline constexpr bool IsBuiltInCell = Kinds::Raw<T> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// Count prefixes for the rows and the columns, then the cells row by row. The text has one row a line.
template <class T>
class Array2DDataType final : public BaseDataTypeOf<Array2DOf<T>> {
public:
    std::string Name() const override {
        return IsBuiltInCell<T> ? std::string(Kinds::SimpleName<T>) + "Array2DDataType" : "BaseSimpleArray2DDataType`1";
    }

    // The least room a value can take: both counts at their shortest and no cells.
    uint8_t Size() const override { return 2 * DataTypesSize::ShortestPrefix; }

    void WriteData(BinaryWriter& writer, const Array2DOf<T>& data) const override {
        DataTypesSize::WriteSize(writer, static_cast<size_t>(data.Rows()));
        DataTypesSize::WriteSize(writer, static_cast<size_t>(data.Columns()));
        // Without cells, as in 3 by 0, the data type of the cells is not touched.
        if (!data.Cells().empty()) Elements::Write(*_valueDataType, writer, data.Cells());
    }

    Array2DOf<T> CustomParse(std::string_view value) const override {
        const auto [shape, pieces] = detail::SplitString(value, *this);
        std::vector<T> cells;
        for (const std::string_view piece : pieces) cells.push_back(_valueDataType->CustomParse(piece));
        return {shape.Rows, shape.Columns, std::move(cells)};
    }

    bool IsObjectsChanged(const Array2DOf<T>& oldObj, const Array2DOf<T>& newObj) const override {
        // Needed because a 2 by 3 and a 3 by 2 array can hold the same six cells in the same
        // order.
        if (oldObj.Rows() != newObj.Rows() || oldObj.Columns() != newObj.Columns()) return true;
        return !oldObj.Cells().empty() && Elements::Differ(*_valueDataType, oldObj.Cells(), newObj.Cells());
    }

    std::string ToViewString(const Array2DOf<T>& data) const override {
        std::string text;
        for (size_t i = 0; i < data.Cells().size(); ++i) {
            // The index counts through all rows, so a multiple of the column count starts a new
            // one: with 3 columns, line breaks come before cells 3 and 6.
            if (i > 0) text += i % static_cast<size_t>(data.Columns()) == 0 ? '\n' : ',';
            text += _valueDataType->ToViewString(data.Cells()[i]);
        }
        return text;
    }

    std::string ToEditString(const Array2DOf<T>& data) const override { return ToViewString(data); }

protected:
    Array2DOf<T> Read(BinaryReader& reader) const override {
        const detail::Shape shape = detail::ReadShape(reader);
        std::vector<T> cells;
        if (shape.Cells() > 0) cells = Elements::Read<std::vector<T>>(*_valueDataType, reader, shape.Cells());
        return {shape.Rows, shape.Columns, std::move(cells)};
    }

private:
    InnerDataType<T> _valueDataType;
};

}  // namespace Halvor::ByteParser::DataTypes::Array2D
