#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Transform.h"

namespace Game::Rod {

/// Marks a point of the rod that the line runs through.
class RodRingMarker : public Engine::Component {
public:
    static void Describe(TypeTable<RodRingMarker>& type);

    Engine::Vector3 RingPosition() const { return GetTransform().Position(); }

private:
    // How a design tool would show the marker; the game does not draw it.
    Ref<Engine::Transform> _marker;
    Engine::Color _color{0, 1, 1, 1};
    float _radius = 0.05F;
};

}  // namespace Game::Rod
