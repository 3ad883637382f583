#pragma once

#include "core/mvvm/IBaseView.h"
#include "engine/ui/RectTransform.h"

namespace Halvor::MvvM::CanvasRoot {

class ICanvasRoot {
public:
    virtual ~ICanvasRoot() = default;

    /// Screens are created below this.
    virtual Ref<Engine::RectTransform> RootTransform() const = 0;

    /// False, and nothing changes, when a screen on the same object has been added already.
    virtual bool AddView(Ref<View::IBaseView> baseView) = 0;
};

/// The top of a scene's user interface. It unloads the screens added to it when it is destroyed.
class BaseCanvasRoot : public Engine::Component, public ICanvasRoot {
public:
    static void Describe(TypeTable<BaseCanvasRoot>& type);

    Ref<Engine::RectTransform> RootTransform() const final { return _rootTransform; }
    bool AddView(Ref<View::IBaseView> baseView) override;

protected:
    virtual void OnRootDestroyed();

    /// By the instance identifier of each screen's object.
    Dictionary<int, Ref<View::IBaseView>> ViewRegistry;

private:
    void OnDestroy() final { OnRootDestroyed(); }

    Ref<Engine::RectTransform> _rootTransform;
};

}  // namespace Halvor::MvvM::CanvasRoot
