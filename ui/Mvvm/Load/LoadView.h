#pragma once

#include <cstdint>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "runtime/Task.h"
#include "ui/Lib/Bar/UIProgressBar.h"
#include "ui/Mvvm/Load/LoadViewModel.h"

namespace UI::Mvvm::App::Load {

/// The loading screen. It covers the start of a location, and carries out every switch of scene.
class LoadView : public Halvor::MvvM::View::BaseView<LoadViewModel> {
public:
    using Factory = Halvor::MvvM::Factory::FactoryOf<LoadView>;

    static void Describe(TypeTable<LoadView>& type);

    Task<> LoadAsync() override;

    /// Shows that `currStep` of `target` steps are done. `target` must not be 0.
    void StepLoad(uint8_t currStep, uint8_t target);

private:
    void OnLoadProcessStart();

    Ref<Lib::Bar::UIProgressBar> _loadBar;
};

}  // namespace UI::Mvvm::App::Load
