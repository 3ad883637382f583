#pragma once

#include <memory>
#include <utility>

#include "core/mvvm/BaseViewModel.h"
#include "core/mvvm/IBaseView.h"
#include "engine/scene/Component.h"

namespace Halvor::MvvM::View {

/// What every screen does, whatever its view model. Showing or hiding one that has been destroyed does nothing.
class UntypedView : public Engine::Component, public virtual IBaseView {
public:
    static void Describe(TypeTable<UntypedView>& type);

    Ref<Engine::SceneObject> SceneObject() const final { return _root; }
    void SetSceneObject(Ref<Engine::SceneObject> sceneObject) final { _root = std::move(sceneObject); }

    /// Whether it was last shown rather than hidden. False at first, even while the object is active.
    bool IsShown() const { return _isShown; }

    Task<> LoadInBackgroundAsync() override;
    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> ShowAsync(bool forced = false) override;
    Task<> HideAsync(bool forced = false) override;

protected:
    void SetIsShown(bool isShown) { _isShown = isShown; }

    Delegate<> UnloadInstance;

private:
    virtual Model::IViewModel* BoundModel() const = 0;
    Model::IViewModel& RequireModel() const;
    Task<> SetVisible(bool visible);

    Ref<Engine::SceneObject> _root;
    bool _isShown = false;
};

/// The component on the root of a screen's template. A whole screen can be as short as this:
///
///     struct ShopServices {
///         std::shared_ptr<PlayerData> Player;
///     };
///
///     class Shop : public BaseView<ViewModelOf<ShopServices>> {
///     public:
///         using Factory = FactoryOf<Shop>;
///         static void Describe(TypeTable<Shop>& type) { type.Base<BaseView>(); }
///     };
template <class TModel>
class BaseView : public UntypedView {
public:
    using ViewModel = TModel;
    /// A screen with a record of its own hides this.
    using Data = Model::IVmData;

    static void Describe(TypeTable<BaseView>& type) { type.template Base<UntypedView>(); }

    /// Fails with `InvalidCastError` for a view model of another type.
    void Initialize(std::shared_ptr<Model::IViewModel> vm, Delegate<> unloadInstance) final {
        _model = Model::CheckedCast<TModel>(vm);
        UnloadInstance = std::move(unloadInstance);
    }

protected:
    const std::shared_ptr<TModel>& TVModel() const { return _model; }

private:
    Model::IViewModel* BoundModel() const final { return _model.get(); }

    std::shared_ptr<TModel> _model;
};

}  // namespace Halvor::MvvM::View
