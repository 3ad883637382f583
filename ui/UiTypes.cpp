#include "ui/UiTypes.h"

#include "game/GameTypes.h"
#include "runtime/Assembly.h"
#include "ui/Lib/ActionComponent/DoubleClickDetector.h"
#include "ui/Lib/ActionComponent/Selection/UISelectScale.h"
#include "ui/Lib/Animation/ExternalAnimator.h"
#include "ui/Lib/CustomBtn/CaptionBtn.h"
#include "ui/Lib/CustomBtn/HeldBtn.h"
#include "ui/Lib/Fx/UIPulse.h"
#include "ui/Lib/PickSys/PickItem.h"
#include "ui/Lib/PickSys/PickSystem.h"
#include "ui/Mvvm/Boot/BootView.h"
#include "ui/Mvvm/Boot/SceneReveal.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"
#include "ui/Mvvm/Common/FadeTestWidget.h"
#include "ui/Mvvm/FishBaiting/FishBaitingView.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessViewInstaller.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingConfigsInstaller.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessViewInstaller.h"
#include "ui/Mvvm/Hud/Hud.h"
#include "ui/Mvvm/Load/LoadView.h"

namespace {

void RegisterLibrary(Assembly& assembly) {
    using namespace UI::Lib;
    assembly.Add<ActionComponent::DoubleClickDetector, ActionComponent::Selection::UISelectScale>();
    assembly.Add<Animation::ExternalAnimator, Bar::UIProgressBar, CustomBtn::CaptionBtn, CustomBtn::HeldBtn>();
    assembly.Add<Fx::UIPulse, Fx::UIRays, Fx::UIRaysAnimator, PickSys::PickItem, PickSys::PickSystem>();
}

void RegisterCommonScreens(Assembly& assembly) {
    using namespace UI::Mvvm::Common::Component;
    using namespace UI::Mvvm;
    assembly.Add<Common::CanvasViewRoot, Common::FadeTestWidget, FishingHint, RaycastBackgroundTarget>();
    assembly.Add<UI::Mvvm::App::Boot::BootView, UI::Mvvm::App::Boot::SceneReveal, UI::Mvvm::App::Load::LoadView>();
    assembly.Add<FishBaiting::FishBaitingView, FishBaiting::Component::PointerControl>();
}

void RegisterHud(Assembly& assembly) {
    using namespace UI::Mvvm::HUD::Component;
    assembly.Add<UI::Mvvm::HUD::Hud, ExperienceWidget, HorizontalEdgeProgressBar, LureHudWidget, QuestHudRewardWidget,
                 QuestHudWidget>();
}

void RegisterRegularFishing(Assembly& assembly) {
    using namespace UI::Mvvm::FishingProcess::RegularView;
    assembly.Add<RegularFishingProcessView, RegularFishingProcessViewInstaller>();
    assembly.Add<Component::GreenBarHandle, Component::PointerControl, Component::SwipeBar, Component::SwipeMvHandle>();
}

void RegisterStickyFishing(Assembly& assembly) {
    using namespace UI::Mvvm::FishingProcess::StickyView;
    assembly.Add<StickyFishingProcessView, StickyFishingProcessViewInstaller, StickyFishingConfigsInstaller>();
    assembly.Add<Component::DistanceHint, Component::FishDirectionHint, Component::HealthBar, Component::Joystick,
                 Component::PointerControl, Component::Positionable, Component::ReelButton>();
}

}  // namespace

void RegisterUiTypes() {
    RegisterGameTypes();

    Assembly& assembly = Assembly::Named("Game");
    RegisterLibrary(assembly);
    RegisterCommonScreens(assembly);
    RegisterHud(assembly);
    RegisterRegularFishing(assembly);
    RegisterStickyFishing(assembly);
}
