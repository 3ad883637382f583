/*
 * Works out the dimensions of a two-dimensional array from bytes or from text, and rejects a bad
 * shape before any cell is converted.
 */
#include "dataformat/collections/Array2DDataType.h"

#include <fmt/core.h>

namespace Halvor::ByteParser::DataTypes::Array2D::detail {

Shape ReadShape(BinaryReader& reader) {
    // Braced initialisers run from left to right, so the rows are read before the columns, as
    // `WriteData` stores them.
    const Shape shape{DataTypesSize::ReadSize(reader), DataTypesSize::ReadSize(reader)};
    if (shape.Rows < 0 || shape.Columns < 0) throw OverflowError("A count of rows or columns is negative.");
    reader.ExpectElements(shape.Cells());
    return shape;
}

std::pair<Shape, TextPieces::Pieces> SplitString(std::string_view text, const BaseDataType& dataType) {
    const TextPieces::Pieces lines = TextPieces::Split(text, "\r\n");
    // Text without lines gives a shape of 0 by 0.
    if (lines.empty()) return {};

    // Only the first line may have empty cells.
    TextPieces::Pieces cells = TextPieces::SplitAll(lines[0], ",");
    const size_t columns = cells.size();
    for (size_t row = 1; row < lines.size(); ++row) {
        const TextPieces::Pieces pieces = TextPieces::Split(lines[row], ",");
        // For "1,2,3" followed by "4,5", `columns` is 3 but the second line has 2 pieces, so row 1
        // is reported.
        if (pieces.size() != columns) {
            throw FormatError(fmt::format(
                "Exception in method {3}.SplitString expected column count = {0}, but in row = {1} column count = {2}",
                columns, row, pieces.size(), dataType.Name()));
        }
        cells.insert(cells.end(), pieces.begin(), pieces.end());
    }
    return {Shape{static_cast<int32_t>(lines.size()), static_cast<int32_t>(columns)}, std::move(cells)};
}

}  // namespace Halvor::ByteParser::DataTypes::Array2D::detail
