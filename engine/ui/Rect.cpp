#include "engine/ui/Rect.h"

namespace Engine {

void Insets::Describe(TypeTable<Insets>& type) {
    type.Field("left", &Insets::Left);
    type.Field("bottom", &Insets::Bottom);
    type.Field("right", &Insets::Right);
    type.Field("top", &Insets::Top);
}

Vector2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) * 0.5F;
}

void DescribeType(TypeTable<Axis>& type) {
    type.Values({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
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
