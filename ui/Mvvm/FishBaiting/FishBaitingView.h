/*
 * Pairs the waiting screen's text with the view that shows it. `FishBaitingData` is the type
 * argument of the view's model, so the view reads its text through that model, and `Factory` names
 * the type that builds the view.
 */
#pragma once

#include <string>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "core/mvvm/IViewModel.h"
#include "runtime/Task.h"
#include "ui/Mvvm/Common/FishingCycleViewModel.h"
#include "ui/Mvvm/Common/FishingHint.h"
#include "ui/Mvvm/FishBaiting/PointerControl.h"

namespace UI::Mvvm::FishBaiting {

struct FishBaitingData : Halvor::MvvM::Model::IVmData {
    std::string WaitForBaitingHint = "Wait for Baiting!";
};

/// Covers the wait for a bite: it asks for patience, and again at every tap.
class FishBaitingView : public Halvor::MvvM::View::BaseView<Common::FishingCycleViewModel<FishBaitingData>> {
public:
    using Data = FishBaitingData;
    using Factory = Halvor::MvvM::Factory::FactoryOf<FishBaitingView>;

    static void Describe(TypeTable<FishBaitingView>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;

private:
    void StartBaiting();
    void OnFishBites();
    void ShowWaitHint();

    Ref<Common::Component::FishingHint> _hint;
    // The control of this namespace, not the RegularView one of the same name. It reports taps
    // only while its `WaitABiting` is set.
    Ref<FishBaiting::Component::PointerControl> _pointerControl;
};

}  // namespace UI::Mvvm::FishBaiting
