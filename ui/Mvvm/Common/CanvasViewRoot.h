#pragma once

#include <typeindex>

#include "core/mvvm/BaseCanvasRoot.h"
#include "core/mvvm/IBaseView.h"
#include "runtime/Dictionary.h"
#include "runtime/Task.h"

namespace UI::Mvvm::Common {

/// The parent of a scene's screens, which also knows those opened in the background by their type.
class CanvasViewRoot : public Halvor::MvvM::CanvasRoot::BaseCanvasRoot {
public:
    static void Describe(TypeTable<CanvasViewRoot>& type);

    /// Only the first screen of a run-time type is entered.
    void RegisterView(const Ref<Halvor::MvvM::View::IBaseView>& view);

    /// Shows the background screen whose run-time type is exactly `View`, if there is one.
    template <class View>
    Task<> ShowView() {
        const auto* view = _reg.Find(typeid(View));
        return view ? (*view)->ShowAsync(false) : CompletedTask();
    }

protected:
    void OnRootDestroyed() override;

private:
    Dictionary<std::type_index, Ref<Halvor::MvvM::View::IBaseView>> _reg;
};

}  // namespace UI::Mvvm::Common
