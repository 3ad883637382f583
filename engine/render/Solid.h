#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/Shape.h"

namespace Engine {

/// The bare geometry of one shape, in its own space: corners, and the outward-looking faces between them.
struct Solid {
    struct Face {
        std::array<size_t, 3> Corners;
        std::optional<Color> Paint;
    };

    /// Empty for a group.
    static Solid Of(const Shape& shape);

    std::vector<Vector3> Corners;
    std::vector<Face> Faces;
};

}  // namespace Engine
