/*
 * Decides once, at the start, whether the sphere is drawn: the material is loaded only where scene
 * aids are shown, and its absence makes `Submit` do nothing.
 */
#include "app/developer/DebugSphereMarker.h"

#include "engine/assets/Resources.h"
#include "engine/render/SceneAids.h"
#include "engine/scene/Transform.h"

namespace App::Test {

void DebugSphereMarker::OnStart() {
    if (Engine::SceneAids::ShownFor(GetSceneObject())) {
        _look = Engine::Resources::Load<Engine::Material>("Materials/Unlit");
    }
}

void DebugSphereMarker::Submit(Engine::DrawList& list) {
    if (_look) Engine::SceneAids::AddSphere(list, *_look, GetTransform().Position(), Radius, Color);
}

}  // namespace App::Test
