/*
 * Derives the cell size from the room and the wanted counts, then leaves the placing to the base
 * grid.
 */
#include "ui/Lib/ActionComponent/FlexibleGridLayout.h"

namespace UI::Lib::ActionComponent {

void FlexGridLayoutParams::Describe(TypeTable<FlexGridLayoutParams>& type) {
    type.Field("padding", &FlexGridLayoutParams::Padding);
    type.Field("spacing", &FlexGridLayoutParams::Spacing);
    type.Field("columns", &FlexGridLayoutParams::Columns);
    type.Field("rows", &FlexGridLayoutParams::Rows);
}

void FlexibleGridLayout::Describe(TypeTable<FlexibleGridLayout>& type) {
    type.Base<GridLayout>();
    type.Field("columnCount", &FlexibleGridLayout::_columnCount).Range(1, 100);
    type.Field("rowCount", &FlexibleGridLayout::_rowCount).Range(1, 100);
}

// Only stores the values; the cells are worked out from them at the next PlaceChildren.
void FlexibleGridLayout::ApplyGridParams(const FlexGridLayoutParams& data) {
    Padding = data.Padding;
    Spacing = data.Spacing;
    _columnCount = data.Columns;
    _rowCount = data.Rows;
}

void FlexibleGridLayout::PlaceChildren(const Children& children, Engine::Vector2 room) {
    // Has to come first, because the base class places the children by the cell size and column
    // limit set here.
    UpdateCellSize(room);
    GridLayout::PlaceChildren(children, room);
}

void FlexibleGridLayout::UpdateCellSize(Engine::Vector2 room) {
    const Engine::Vector2 counts = glm::max(Engine::Vector2(_columnCount, _rowCount), 1.0F);
    // The gaps are taken off before dividing: 3 columns in a room of 320 with a spacing of 10 have
    // 2 gaps, so each is (320 - 20) / 3 = 100 wide.
    CellSize = (room - Spacing * (counts - 1.0F)) / counts;
    Constraint = Limit::FixedColumnCount;
    ConstraintCount = _columnCount;
}

}  // namespace UI::Lib::ActionComponent
