#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Color.h"

namespace App::Test {

/// Marks its object's place with a small sphere, in the scenes that draw scene aids. The game's scenes do not.
class DebugSphereMarker : public Engine::Drawable {
public:
    static void Describe(TypeTable<DebugSphereMarker>& type) {
        type.Base<Engine::Drawable>();
        type.Field("color", &DebugSphereMarker::Color);
        type.Field("radius", &DebugSphereMarker::Radius);
    }

    void Submit(Engine::DrawList& list) override;

    Engine::Color Color{0, 1, 1, 1};
    float Radius = 0.24F;  ///< In world units.

protected:
    void OnStart() override;

private:
    std::shared_ptr<Engine::Material> _look;  // Null where scene aids are not drawn.
};

}  // namespace App::Test
