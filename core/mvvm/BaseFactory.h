#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/ioc/Construction.h"
#include "core/mvvm/BaseViewModel.h"
#include "core/mvvm/IFactory.h"

namespace Halvor::MvvM::Factory {

/// What every factory does, whatever its screen.
class UntypedFactory : public Object, public virtual IFactory {
public:
    /// Serves every subclass that has no table of its own.
    template <class Self>
    static void Describe(TypeTable<Self>& type) {
        type.template Implements<IFactory>();
    }

    /// A template whose root lacks the view fails with `AssetError`, and its instance is released.
    Task<Ref<View::IBaseView>> CreateViewAsync(std::shared_ptr<Loader::IViewLoader> loader,
                                               Ref<Engine::RectTransform> parent, std::shared_ptr<Model::IVmData> data,
                                               bool inBackground = false) final;
    void Destroy(View::IBaseView& view) final { view.UnloadAsync(); }

protected:
    virtual std::shared_ptr<Model::IViewModel> CreateModel();

    /// The key of the screen's template.
    std::string AssetPath;

private:
    virtual Ref<View::IBaseView> FindView(const Engine::SceneObject& root) const = 0;
};

/// Makes the screen that is opened as `TView`, by default from the template of that name.
template <class TView>
class BaseFactory : public UntypedFactory {
public:
    BaseFactory() { AssetPath = TypeOf<TView>().Name; }

    const TypeInfo& ViewType() const final { return TypeOf<TView>(); }

private:
    Ref<View::IBaseView> FindView(const Engine::SceneObject& root) const final { return root.GetComponent<TView>(); }
};

/// The whole factory of a screen whose view model is, or derives from, a `ViewModelOf`: the container fills the
/// model's record of services. One of several variants also names the interface as which it is opened, and the
/// interfaces under which its factory is registered.
template <class TScreen, class TView = TScreen, class... Interfaces>
class FactoryOf final : public BaseFactory<TView>, public Interfaces... {
public:
    using Services = typename TScreen::ViewModel::Services;

    explicit FactoryOf(Services services) : _services(std::move(services)) { this->AssetPath = TypeOf<TScreen>().Name; }

    static void Describe(TypeTable<FactoryOf>& type) {
        type.Name(TypeOf<TScreen>().FullName + ".Factory").template Implements<Interfaces..., IFactory>();
        type.Info().Constructors.push_back([](const ArgumentSource& source) {
            return AnyValue::From(New<FactoryOf>(IOC::Construction::Make<Services>(source)));
        });
    }

private:
    std::shared_ptr<Model::IViewModel> CreateModel() override { return New<typename TScreen::ViewModel>(_services); }

    Services _services;
};

}  // namespace Halvor::MvvM::Factory
