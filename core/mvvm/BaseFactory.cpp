/*
 * Turns a template into a bound screen: it instantiates the template, finds the view on its root,
 * creates the model and joins the two. The loader's release callback is passed on to the view,
 * which runs it on unloading.
 */
#include "core/mvvm/BaseFactory.h"

#include "engine/assets/Asset.h"

namespace Halvor::MvvM::Factory {

Task<Ref<View::IBaseView>> UntypedFactory::CreateViewAsync(std::shared_ptr<Loader::IViewLoader> loader,
                                                           Ref<Engine::RectTransform> parent,
                                                           std::shared_ptr<Model::IVmData> data, bool inBackground) {
    const Loader::LoadedView loaded = co_await loader->InstantiateViewAsync(AssetPath, parent);
    loaded.Instance->SetActive(!inBackground);

    const Ref<View::IBaseView> view = FindView(*loaded.Instance);
    // Without a view nobody would hold the release callback later, so the instance is given back
    // before throwing.
    if (!view) {
        loaded.Instance->Destroy();
        loaded.Release();
        throw Engine::AssetError("The root of the template " + AssetPath + " has no " + ViewType().Name + ".");
    }
    view->SetSceneObject(loaded.Instance);

    const std::shared_ptr<Model::IViewModel> model = CreateModel();
    // Data goes in before Initialize, so the view is bound to a model that already has it.
    model->SetData(std::move(data));
    view->Initialize(model, loaded.Release);
    co_return view;
}

std::shared_ptr<Model::IViewModel> UntypedFactory::CreateModel() {
    return New<Model::BaseViewModel<>>();
}

}  // namespace Halvor::MvvM::Factory
