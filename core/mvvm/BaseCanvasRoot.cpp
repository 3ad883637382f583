/*
 * Keeps the screens of a canvas by the identifier of their object and starts unloading those still
 * alive when the canvas is destroyed.
 */
#include "core/mvvm/BaseCanvasRoot.h"

namespace Halvor::MvvM::CanvasRoot {

void BaseCanvasRoot::Describe(TypeTable<BaseCanvasRoot>& type) {
    type.Base<Engine::Component>().Implements<ICanvasRoot>();
    type.Field("rootTransform", &BaseCanvasRoot::_rootTransform).Required();
}

bool BaseCanvasRoot::AddView(Ref<View::IBaseView> baseView) {
    return ViewRegistry.TryAdd(baseView->SceneObject()->InstanceId(), baseView);
}

void BaseCanvasRoot::OnRootDestroyed() {
    for (const auto& [id, view] : ViewRegistry) {
        // Nothing here removes entries, so a screen destroyed earlier shows up as a dead
        // reference.
        if (view) EngineLog::Guard([&screen = *view] { screen.UnloadAsync(); });
    }
}

}  // namespace Halvor::MvvM::CanvasRoot
