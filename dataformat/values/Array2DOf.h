#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/TypeTable.h"

namespace Halvor::ByteParser {

/// Rows by columns of cells. 3 x 0 and 0 x 0 are different values, though neither has a cell.
template <class T>
class Array2DOf {
public:
    using value_type = T;

    Array2DOf() = default;

    /// `cells` run row by row. Fails with `ArgumentError` unless there are rows x columns of them.
    Array2DOf(int32_t rows, int32_t columns, std::vector<T> cells)
        : _rows(rows), _columns(columns), _cells(std::move(cells)) {
        if (rows < 0 || columns < 0 || std::cmp_not_equal(int64_t{rows} * columns, _cells.size())) {
            throw ArgumentError("The cells do not fill the rows and columns.");
        }
    }

    int32_t Rows() const { return _rows; }
    int32_t Columns() const { return _columns; }
    const std::vector<T>& Cells() const { return _cells; }

    /// Both fail with `OutOfRangeError`.
    typename std::vector<T>::const_reference At(int32_t row, int32_t column) const {
        return _cells[Index(row, column)];
    }
    typename std::vector<T>::reference At(int32_t row, int32_t column) { return _cells[Index(row, column)]; }

    bool operator==(const Array2DOf&) const = default;

    static void Describe(TypeTable<Array2DOf>& type) { ::detail::NameGeneric(type.Info(), "Array2D", {&TypeOf<T>()}); }

private:
    size_t Index(int32_t row, int32_t column) const {
        if (row < 0 || row >= _rows || column < 0 || column >= _columns) throw OutOfRangeError("No such cell.");
        return static_cast<size_t>(int64_t{row} * _columns + column);
    }

    int32_t _rows = 0;
    int32_t _columns = 0;
    std::vector<T> _cells;
};

}  // namespace Halvor::ByteParser
