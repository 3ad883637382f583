#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// Where content sits within a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The aligned point as a fraction of a rectangle, from its bottom-left.
Vector2 FractionOf(Alignment alignment);

void DescribeType(TypeTable<Alignment>& type);

}  // namespace Engine
