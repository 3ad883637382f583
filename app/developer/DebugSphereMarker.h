#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace App::Test {

/// Marks a point of a scene for tools that draw scene aids. The game does not draw it.
class DebugSphereMarker : public Engine::Component {
public:
    static void Describe(TypeTable<DebugSphereMarker>& type) {
        type.Base<Engine::Component>();
        type.Field("color", &DebugSphereMarker::Color);
        type.Field("radius", &DebugSphereMarker::Radius);
    }

    Engine::Color Color{0, 1, 1, 1};
    float Radius = 0.24F;
};

}  // namespace App::Test
