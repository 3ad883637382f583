/*
 * Places children in equal cells in two steps. MakeGrid works in whole cells: how many fit, how
 * many are used and which one each child gets. PlaceChildren then turns the cells into offsets
 * from the aligned start. Children run along the start axis and wrap across it, and the start
 * corner only mirrors the finished cells.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. The divisor must be at least 1.
int DivideUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// How many cells fit along one axis: at least 1 and at most `limit`.
int CellsFitting(float room, float cell, float spacing, int limit) {
    constexpr float Tolerance = 0.001F;
    if (cell + spacing <= 0) return limit;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps a cell that just fits from
    // being lost to rounding.
    const float fitting = std::floor((room + spacing + Tolerance) / (cell + spacing));
    return static_cast<int>(std::clamp(fitting, 1.0F, static_cast<float>(limit)));
}

}  // namespace

void GridLayout::Describe(TypeTable<GridLayout>& type) {
    type.Base<Layout>();
    type.Field("cellSize", &GridLayout::CellSize);
    type.Field("spacing", &GridLayout::Spacing);
    type.Field("startCorner", &GridLayout::StartCorner);
    type.Field("startAxis", &GridLayout::StartAxis);
    type.Field("constraint", &GridLayout::Constraint);
    type.Field("constraintCount", &GridLayout::ConstraintCount).Range(0, 1000);
}

GridLayout::Grid GridLayout::MakeGrid(int childCount, Vector2 room) const {
    const int fixed = std::max(ConstraintCount, 1);
    glm::ivec2 capacity{fixed, DivideUp(childCount, fixed)};
    if (Constraint == Limit::FixedRowCount) {
        capacity = {capacity.y, capacity.x};
    } else if (Constraint == Limit::Flexible) {
        capacity = {CellsFitting(room.x, CellSize.x, Spacing.x, childCount),
                    CellsFitting(room.y, CellSize.y, Spacing.y, childCount)};
    }

    // The axis serves as an index into the vectors, so one piece of code handles both directions.
    const int along = static_cast<int>(StartAxis);
    const int across = 1 - along;
    Grid grid{};
    grid.Counts[along] = std::min(capacity[along], childCount);
    grid.Counts[across] = std::min(capacity[across], DivideUp(childCount, capacity[along]));
    // Takes off the gap after the last cell: 3 columns of 100 with gaps of 10 are 320 wide.
    grid.Size = Vector2(grid.Counts) * (CellSize + Spacing) - Spacing;

    const bool fromRight = StartCorner == Corner::UpperRight || StartCorner == Corner::LowerRight;
    const bool fromBottom = StartCorner == Corner::LowerLeft || StartCorner == Corner::LowerRight;
    for (int index = 0; index < childCount; ++index) {
        glm::ivec2 cell{};
        cell[along] = index % capacity[along];
        cell[across] = index / capacity[along];
        // Mirrors within the columns in use, not the capacity: of 3 columns, 0 becomes 2.
        if (fromRight) cell.x = grid.Counts.x - 1 - cell.x;
        if (fromBottom) cell.y = grid.Counts.y - 1 - cell.y;
        grid.Cells.push_back(cell);
    }
    return grid;
}

void GridLayout::PlaceChildren(const Children& children, Vector2 room) {
    const Grid grid = MakeGrid(static_cast<int>(children.size()), room);
    const Vector2 start = StartOffset(room, grid.Size);
    for (size_t index = 0; index < children.size(); ++index) {
        PlaceChild(*children[index], start + (CellSize + Spacing) * Vector2(grid.Cells[index]), CellSize);
    }
}

void DescribeType(TypeTable<GridLayout::Corner>& type) {
    using enum GridLayout::Corner;
    type.Values(
        {{"UpperLeft", UpperLeft}, {"UpperRight", UpperRight}, {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight}});
}

void DescribeType(TypeTable<GridLayout::Limit>& type) {
    using enum GridLayout::Limit;
    type.Values({{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}});
}

}  // namespace Engine
