#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// A corner of a triangle. Seen from its front, a triangle's corners run clockwise.
struct Vertex {
    Vector3 Position{};
    Vector3 Normal{0, 1, 0};
    /// On a quad, 0..1 across it. On a line, 0..1 along and across it. On a mesh, x is how far the wind moves it.
    Vector2 Uv{};
    Vector4 Tint{1};
};

}  // namespace Engine
