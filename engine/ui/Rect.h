#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// An upright rectangle, given by its bottom-left and top-right corners.
struct Rect {
    Vector2 Min{};
    Vector2 Max{};

    Vector2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }

    /// The point that lies at `fraction` of the way from the bottom-left to the top-right.
    Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }
    Vector2 Center() const { return At({0.5F, 0.5F}); }

    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
};

/// Distances inward from the edges of a rectangle. In data files `[left, bottom, right, top]`.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static void Describe(TypeTable<Insets>& type);

    /// Left plus right, and bottom plus top.
    Vector2 Total() const { return {Left + Right, Bottom + Top}; }
};

}  // namespace Engine
