/*
 * Opens a screen in a fixed order: create it, register it if it is in the background, load it, and
 * show it only if it is not.
 */
#include "ui/Mvvm/Common/CommonViewProvider.h"

#include "core/mvvm/ViewLoaders.h"

namespace UI::Mvvm::Common {

// The base is initialised before the member, so it receives the root before the argument is moved
// from.
CommonViewProvider::CommonViewProvider(Ref<CanvasViewRoot> canvasRoot)
    : BaseViewProvider(canvasRoot), _canvasRoot(std::move(canvasRoot)) {
    ViewLoader = New<Halvor::MvvM::Loader::AddressableViewLoader>();
}

void CommonViewProvider::Describe(TypeTable<CommonViewProvider>& type) {
    type.Base<BaseViewProvider>().Implements<ICommonProvider>();
}

void CommonViewProvider::AddFactory(const std::shared_ptr<Halvor::MvvM::Factory::IFactory>& factory) {
    ViewFactories.TryAdd(&factory->ViewType(), factory);
}

Task<> CommonViewProvider::Open(const TypeInfo& viewType, std::shared_ptr<IVmData> data, bool inBackground) {
    const auto view = co_await AddView(viewType, std::move(data), inBackground);
    // Registered before loading, so `ShowView` finds the screen even while it is still loading.
    if (inBackground) _canvasRoot->RegisterView(view);
    co_await view->LoadAsync();
    if (!inBackground) co_await view->ShowAsync(false);
}

}  // namespace UI::Mvvm::Common
