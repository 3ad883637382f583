/*
 * Declares the timing game's view, its texts and the two factories under which it is registered.
 * The view is a `BaseView` over the fishing cycle's model and also an `IFishingProcessView`, so
 * code that knows only the interface can hold it. The bar, marker, press area and hint are
 * separate components, and the view connects them through delegates.
 */
#pragma once

#include <string>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "engine/scene/SceneObject.h"
#include "runtime/AsyncHandler.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"
#include "ui/Mvvm/Common/FishingCycleViewModel.h"
#include "ui/Mvvm/Common/FishingHint.h"
#include "ui/Mvvm/FishingProcess/IFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/RegularView/PointerControl.h"
#include "ui/Mvvm/FishingProcess/RegularView/SwipeBar.h"
#include "ui/Mvvm/FishingProcess/RegularView/SwipeMvHandle.h"

namespace UI::Mvvm::FishingProcess::RegularView {

// While the marker sweeps, `SwipeUpHint` shows inside the zone and `HoldHint` outside it.
// `FishIsBaiting` shows at the bite and `FailHint` after a missed release.
struct RegularFishingData : IFishingProcessViewData {
    std::string HoldHint = "Hold!";
    std::string SwipeUpHint = "Release!";
    std::string FailHint = "Fail!";
    std::string FishIsBaiting = "Tap and hold!";
};

/// The timing game: a press hooks the fish, and letting go while the marker is over the zone lands it.
class RegularFishingProcessView
    : public Halvor::MvvM::View::BaseView<Common::FishingCycleViewModel<RegularFishingData>>,
      public IFishingProcessView {
public:
    using Data = RegularFishingData;
    using DataFactory = FishingProcessDataFactory<Data>;
    using Factory =
        Halvor::MvvM::Factory::FactoryOf<RegularFishingProcessView, IFishingProcessView, IFishingProcessViewFactory>;

    static void Describe(TypeTable<RegularFishingProcessView>& type);

    Task<> LoadAsync() override;
    Task<> ShowAsync(bool forced = false) override;
    Task<> HideAsync(bool forced = false) override;
    Task<> UnloadAsync() override;

protected:
    // Ends a sweep still under way, whose loop would otherwise go on using the marker.
    void OnDestroy() override { _swipeCts.Cancel(); }

private:
    void OnFishBites();
    void OnFishBitesCancel();
    void HookUpFish();
    void OnIntersect(bool inside);
    // Started by the release delegate, which does not wait for it. It lives on through the fail
    // hint.
    AsyncHandler SwipeCatchResult(bool success);
    void StopSwipe();

    Ref<RegularView::Component::SwipeBar> _swipeBar;
    Ref<Common::Component::FishingHint> _hint;
    Ref<RegularView::Component::PointerControl> _pointerControl;
    Ref<RegularView::Component::SwipeMvHandle> _mvHandle;
    Ref<Engine::SceneObject> _biteAlert;
    // One source serves one sweep: `HookUpFish` replaces it and `StopSwipe` cancels it.
    CancellationSource _swipeCts;
};

}  // namespace UI::Mvvm::FishingProcess::RegularView
