/*
 * Maps the nine alignments to points of a rectangle and to their names in data.
 */
#include "engine/ui/Alignment.h"

namespace Engine {

Vector2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum's row order: Right is 5, giving column 2 and row 1, so (1, 0.5).
    return Vector2(index % 3, 2 - index / 3) * 0.5F;
}

void DescribeType(TypeTable<Alignment>& type) {
    using enum Alignment;
    type.Values({{"TopLeft", TopLeft},
                 {"Top", Top},
                 {"TopRight", TopRight},
                 {"Left", Left},
                 {"Center", Center},
                 {"Right", Right},
                 {"BottomLeft", BottomLeft},
                 {"Bottom", Bottom},
                 {"BottomRight", BottomRight}});
}

}  // namespace Engine
