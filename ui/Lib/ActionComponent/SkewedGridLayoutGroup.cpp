/*
 * Lays out a grid whose rows or columns are each shifted a little further than the one before,
 * like a staircase, using the space left over along the skew axis.
 */
#include "ui/Lib/ActionComponent/SkewedGridLayoutGroup.h"

#include <algorithm>

namespace UI::Lib::ActionComponent {

void SkewedGridLayoutGroup::Describe(TypeTable<SkewedGridLayoutGroup>& type) {
    type.Base<GridLayout>();
    type.Field("skewAxis", &SkewedGridLayoutGroup::SkewAxis);
    type.Field("useMaxSkewDistance", &SkewedGridLayoutGroup::UseMaxSkewDistance);
    type.Field("maxSkewDistance", &SkewedGridLayoutGroup::MaxSkewDistance);
}

void SkewedGridLayoutGroup::PlaceChildren(const Children& children, Engine::Vector2 room) {
    const Grid grid = MakeGrid(static_cast<int>(children.size()), room);
    const int along = static_cast<int>(SkewAxis);
    const int across = 1 - along;
    const auto stepCount = static_cast<float>(grid.Counts[across] - 1);

    Engine::Vector2 step{};
    // With 500 of room, a grid of 300 and 5 lines there are 4 steps of 50, or of 30 if the limit
    // is 30. A single line has no steps, and the floor of 1 avoids dividing by zero.
    step[along] = (room[along] - grid.Size[along]) / std::max(stepCount, 1.0F);
    if (UseMaxSkewDistance) step[along] = std::min(step[along], MaxSkewDistance[along]);

    // The total shift counts as part of the size, so the skewed block is aligned as a whole.
    const Engine::Vector2 start = StartOffset(room, grid.Size + step * stepCount);
    for (size_t index = 0; index < children.size(); ++index) {
        const Engine::Vector2 cell(grid.Cells[index]);
        PlaceChild(*children[index], start + (CellSize + Spacing) * cell + step * cell[across], CellSize);
    }
}

}  // namespace UI::Lib::ActionComponent
