/*
 * Opens screens by type: it finds the factory, has it build the screen below the canvas root, and
 * enters the result in that root. Factories are indexed at construction by the address of their
 * view type's TypeInfo, so a factory for a base or derived type is not considered.
 */
#include "core/mvvm/BaseViewProvider.h"

#include "core/mvvm/MvvmException.h"

namespace Halvor::MvvM::Provider {

BaseViewProvider::BaseViewProvider(Ref<MvvM::CanvasRoot::ICanvasRoot> canvasRoot,
                                   const std::vector<std::shared_ptr<Factory::IFactory>>& viewFactories)
    : CanvasRoot(std::move(canvasRoot)) {
    for (const auto& factory : viewFactories) ViewFactories.Add(&factory->ViewType(), factory);
}

void BaseViewProvider::Describe(TypeTable<BaseViewProvider>& type) {
    type.Implements<IDisposable>();
}

Task<Ref<View::IBaseView>> BaseViewProvider::AddView(const TypeInfo& viewType, std::shared_ptr<Model::IVmData> data,
                                                     bool inBackground) {
    const auto* factory = ViewFactories.Find(&viewType);
    if (!factory) {
        throw Exception::MvvmException(Exception::MvvmMessageErrorCode::FactoryNotFound,
                                       "Factory for view type: <b>" + viewType.Name + "</b> isn't registered.");
    }
    if (!ViewLoader) throw NullReferenceError("The screen provider has no view loader.");

    const auto creation =
        (*factory)->CreateViewAsync(ViewLoader, CanvasRoot->RootTransform(), std::move(data), inBackground);
    const Ref<View::IBaseView> view = co_await creation;
    // Added only after creation has succeeded; from then on a BaseCanvasRoot unloads the screen
    // when it is itself destroyed.
    CanvasRoot->AddView(view);
    co_return view;
}

}  // namespace Halvor::MvvM::Provider
