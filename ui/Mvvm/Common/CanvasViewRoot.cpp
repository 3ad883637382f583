/*
 * Keeps background screens by type until the root is destroyed.
 */
#include "ui/Mvvm/Common/CanvasViewRoot.h"

namespace UI::Mvvm::Common {

void CanvasViewRoot::Describe(TypeTable<CanvasViewRoot>& type) {
    type.Base<BaseCanvasRoot>();
}

void CanvasViewRoot::RegisterView(const Ref<Halvor::MvvM::View::IBaseView>& view) {
    // Applied to a reference to the object, `typeid` yields the run-time type, not the interface.
    const auto& screen = *view;
    _reg.TryAdd(typeid(screen), view);
}

void CanvasViewRoot::OnRootDestroyed() {
    _reg.Clear();
    BaseCanvasRoot::OnRootDestroyed();
}

}  // namespace UI::Mvvm::Common
