#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/mvvm/BaseCanvasRoot.h"
#include "core/mvvm/IFactory.h"
#include "runtime/IDisposable.h"

namespace Halvor::MvvM::Provider {

/// Creates screens below a canvas root, each through the factory of its type.
class BaseViewProvider : public Object, public virtual IDisposable {
public:
    static void Describe(TypeTable<BaseViewProvider>& type);

    /// Forgets the factories. The screens are left alone.
    void Dispose() final { ViewFactories.Clear(); }

protected:
    /// Two factories of one view type fail with `DuplicateKeyError`.
    explicit BaseViewProvider(Ref<MvvM::CanvasRoot::ICanvasRoot> canvasRoot,
                              const std::vector<std::shared_ptr<Factory::IFactory>>& viewFactories = {});

    /// The new screen, neither loaded nor shown. Without a factory for exactly `viewType` the task fails with
    /// `MvvmException`; if the scene ends meanwhile it is cancelled.
    Task<Ref<View::IBaseView>> AddView(const TypeInfo& viewType, std::shared_ptr<Model::IVmData> data,
                                       bool inBackground);

    template <class TView, class TData>
    Task<Ref<TView>> AddView(std::shared_ptr<TData> data, bool inBackground = false) {
        const Ref<View::IBaseView> view = co_await AddView(TypeOf<TView>(), std::move(data), inBackground);
        co_return dynamic_cast<TView*>(view.Get());
    }

    template <class TView>
    Task<Ref<TView>> AddView(bool inBackground = false) {
        return AddView<TView, Model::IVmData>(nullptr, inBackground);
    }

    Dictionary<const TypeInfo*, std::shared_ptr<Factory::IFactory>> ViewFactories;
    Ref<MvvM::CanvasRoot::ICanvasRoot> CanvasRoot;

    /// A subclass sets this before it adds a screen.
    std::shared_ptr<Loader::IViewLoader> ViewLoader;
};

}  // namespace Halvor::MvvM::Provider
