#pragma once

#include <memory>

#include "core/mvvm/IBaseView.h"
#include "core/mvvm/IViewLoader.h"

namespace Halvor::MvvM::Factory {

/// Makes one kind of screen.
class IFactory {
public:
    virtual ~IFactory() = default;

    /// The class or interface under which the screen is opened.
    virtual const TypeInfo& ViewType() const = 0;

    /// The new screen is bound to its view model, but neither loaded nor shown; it is active unless `inBackground`.
    virtual Task<Ref<View::IBaseView>> CreateViewAsync(std::shared_ptr<Loader::IViewLoader> loader,
                                                       Ref<Engine::RectTransform> parent,
                                                       std::shared_ptr<Model::IVmData> data,
                                                       bool inBackground = false) = 0;

    /// Starts unloading the screen.
    virtual void Destroy(View::IBaseView& view) = 0;
};

}  // namespace Halvor::MvvM::Factory
