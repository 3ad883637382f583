#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Material;

/// Scene aids show a developer what a player never sees, such as the points that markers stand for. They are drawn
/// only in a scene that holds this component: the developer scenes hold one, the game's own scenes do not.
class SceneAids : public Component {
public:
    static void Describe(TypeTable<SceneAids>& type) { type.Base<Component>(); }

    /// Whether the scene of `object` holds an active `SceneAids`. Ask from `OnStart` on, when the scene is complete.
    static bool ShownFor(const SceneObject& object);

    /// A sphere of one colour, in world units. With an unlit material it shows as a disc whatever the light.
    static void AddSphere(DrawList& list, const Material& material, Vector3 center, float radius, Color color);
};

}  // namespace Engine
