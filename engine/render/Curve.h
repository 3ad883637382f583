#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

/// A value that varies along straight pieces. In data files `{keys: [[0, 0.02], [1, 0.01]]}`.
struct Curve {
    static void Describe(TypeTable<Curve>& type);

    /// (place, value), by rising place.
    std::vector<Vector2> Keys;

    /// The first and last values hold beyond the ends. Without keys it is 1.
    float Evaluate(float place) const;
};

}  // namespace Engine
