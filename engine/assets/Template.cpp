/*
 * Copies a template by building its plan into a detached object, which is then attached to a
 * parent or moved to the active scene.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ObjectPlan.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<SceneObject> Template::Instantiate(Ref<Transform> parent) const {
    const std::shared_ptr<SceneObject> object = Build();
    if (parent) {
        object->SetParent(parent->GetSceneObject());
    } else {
        object->MoveToScene(World::Current().ActiveScene());
    }
    return object;
}

std::shared_ptr<SceneObject> Template::Build() const {
    // The single plan is passed as a range of one, so exactly one root comes back.
    return ObjectPlan::Build({_plan.get(), 1}).front();
}

}  // namespace Engine
