#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Game::Surface {

struct TrajectoryPoint {
    static void Describe(TypeTable<TrajectoryPoint>& type);

    Ref<Engine::Transform> Point;
    float FishSpeed = 0;  ///< Towards this point.
};

/// A closed path for the hooked fish. Its first point is also the cast point.
class Trajectory : public Engine::Component {
public:
    static void Describe(TypeTable<Trajectory>& type);

    std::vector<TrajectoryPoint> Points;
};

}  // namespace Game::Surface
