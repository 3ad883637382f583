#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Lays its children out in cells of one size.
class GridLayout : public Layout {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Limit { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeTable<GridLayout>& type);

    Vector2 CellSize{100};
    Vector2 Spacing{};
    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Limit Constraint = Limit::Flexible;
    int ConstraintCount = 2;  ///< Less than 1 counts as 1.

protected:
    struct Grid {
        glm::ivec2 Counts;              ///< The columns and rows in use.
        Vector2 Size;                   ///< Of them all, with the spacing between.
        std::vector<glm::ivec2> Cells;  ///< Each child's column and row, from the top-left.
    };

    Grid MakeGrid(int childCount, Vector2 room) const;

    void PlaceChildren(const Children& children, Vector2 room) override;
};

void DescribeType(TypeTable<GridLayout::Corner>& type);
void DescribeType(TypeTable<GridLayout::Limit>& type);

}  // namespace Engine
