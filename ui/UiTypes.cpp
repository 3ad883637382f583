/*
 * Lists the UI classes by type and adds them to the assembly named "Game". `RegisterUiTypes` is
 * the one entry point: it registers the game's types, fetches the assembly and passes it by
 * reference through one helper per area. The helpers keep no state and share only that assembly.
 * They sit in an unnamed namespace, so a new helper takes effect only when it is called from the
 * entry point.
 */
#include "ui/UiTypes.h"

#include "game/GameTypes.h"
#include "runtime/Assembly.h"
#include "ui/Lib/ActionComponent/ActionBoolToggle.h"
#include "ui/Lib/ActionComponent/ActionDropdown.h"
#include "ui/Lib/ActionComponent/ActionSlider.h"
#include "ui/Lib/ActionComponent/CustomDropdownWrapper.h"
#include "ui/Lib/ActionComponent/DoubleClickDetector.h"
#include "ui/Lib/ActionComponent/FlexibleGridLayout.h"
#include "ui/Lib/ActionComponent/Selection/UISelectScale.h"
#include "ui/Lib/ActionComponent/SkewedGridLayoutGroup.h"
#include "ui/Lib/Animation/ExternalAnimator.h"
#include "ui/Lib/CanvasSafeAreaHandler.h"
#include "ui/Lib/Containers/ItemToggleContainer.h"
#include "ui/Lib/CustomBtn/CaptionBtn.h"
#include "ui/Lib/CustomBtn/HeldBtn.h"
#include "ui/Lib/FrameRateCounter.h"
#include "ui/Lib/Fx/UIPulse.h"
#include "ui/Lib/PickSys/PickItem.h"
#include "ui/Lib/PickSys/PickSystem.h"
#include "ui/Mvvm/Boot/BootView.h"
#include "ui/Mvvm/Boot/SceneReveal.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"
#include "ui/Mvvm/Common/FadeTestWidget.h"
#include "ui/Mvvm/Config/RuntimeSettingsView.h"
#include "ui/Mvvm/Config/SettingsTab.h"
#include "ui/Mvvm/FishBaiting/FishBaitingView.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessViewInstaller.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingConfigsInstaller.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessViewInstaller.h"
#include "ui/Mvvm/Hud/Hud.h"
#include "ui/Mvvm/Hud/TapPrompt.h"
#include "ui/Mvvm/Load/LoadView.h"
#include "ui/Mvvm/Location/FishLocationView.h"
#include "ui/Mvvm/Popup/CastResultPopup.h"
#include "ui/Mvvm/Popup/NewLocationPopup.h"
#include "ui/Mvvm/Popup/NewQuestPopup.h"
#include "ui/Mvvm/Popup/QuestCompletePopup.h"
#include "ui/Mvvm/Shop/ShopView.h"
#include "ui/Mvvm/Tutorial/DummyTutorialScreen.h"
#include "ui/Mvvm/Tutorial/StickyFishingTutorialScreen.h"

namespace {

// Holds the general building blocks that screens elsewhere extend, such as `CaptionBtn`, the base
// of `UseLureBtn`, and `PickItem`, the base of the shop's cards. It is called first among the
// helpers, so these bases are added before the classes derived from them.
void RegisterLibrary(Assembly& assembly) {
    using namespace UI::Lib;
    assembly.Add<ActionComponent::DoubleClickDetector, ActionComponent::Selection::UISelectScale>();
    // `Bar::UIProgressBar` has no include of its own above and arrives through another header, as
    // do some types in the lists below. Dropping an include that looks idle can therefore break
    // this code.
    assembly.Add<Animation::ExternalAnimator, Bar::UIProgressBar, CustomBtn::CaptionBtn, CustomBtn::HeldBtn>();
    assembly.Add<Fx::UIPulse, Fx::UIRays, Fx::UIRaysAnimator, PickSys::PickItem, PickSys::PickSystem>();
    assembly.Add<ActionComponent::FlexibleGridLayout, ActionComponent::SkewedGridLayoutGroup>();
    assembly.Add<CanvasSafeAreaHandler, FrameRateCounter>();
}

// Opens three namespaces at once to keep the lists short. A name declared in two of them would be
// ambiguous here and need its qualifier.
void RegisterTuning(Assembly& assembly) {
    using namespace UI::Lib::ActionComponent;
    using namespace UI::Lib::Containers;
    using namespace UI::Mvvm::Config::RuntimeDesign;
    assembly.Add<ActionBoolToggle, ActionDropdown, ActionSlider, BaseToggleItem, CustomDropdownWrapper>();
    assembly.Add<ItemContainer, ItemToggleContainer, SettingItemsContainer, RuntimeSettingsView, SettingsTab>();
}

void RegisterCommonScreens(Assembly& assembly) {
    using namespace UI::Mvvm::Common::Component;
    using namespace UI::Mvvm;
    assembly.Add<Common::CanvasViewRoot, Common::FadeTestWidget, FishingHint, RaycastBackgroundTarget>();
    assembly.Add<UI::Mvvm::App::Boot::BootView, UI::Mvvm::App::Boot::SceneReveal, UI::Mvvm::App::Load::LoadView>();
    // `PointerControl` exists in three namespaces, so this one is named with its feature in front.
    assembly.Add<FishBaiting::FishBaitingView, FishBaiting::Component::PointerControl>();
}

void RegisterHud(Assembly& assembly) {
    using namespace UI::Mvvm::HUD::Component;
    // `Hud` is written in full because the directive above opens only the namespace of its
    // components.
    assembly.Add<UI::Mvvm::HUD::Hud, ExperienceWidget, HorizontalEdgeProgressBar, LureHudWidget, QuestHudRewardWidget,
                 QuestHudWidget, TapPrompt>();
}

// Covers the location picker and the shop as well as the popups proper. The template `PopupView`
// is not in the list; a class such as `ShopView` names it as its base in its own `Describe`.
void RegisterPopups(Assembly& assembly) {
    using namespace UI::Mvvm;
    assembly.Add<Popup::CastResultPopup, Popup::NewLocationPopup, Popup::NewQuestPopup, Popup::QuestCompletePopup>();
    assembly.Add<Location::FishLocationView, Location::Component::LocationPreviewCard,
                 Location::Component::LocationStatusBtn>();
    // `ShopView` stands before the card type that its fields refer to, so the order within a list
    // follows the feature and not the dependencies.
    assembly.Add<Shop::ShopView, Shop::Component::LureShopCardPreview, Shop::Component::UseLureBtn>();
}

// Each tutorial comes as a pair, the screen and its installer. The installer is an alias for an
// instantiation of `TutorialInstaller`, which is a separate type for each screen and so has to be
// listed for each.
void RegisterTutorials(Assembly& assembly) {
    using namespace UI::Mvvm::Tutorial;
    assembly.Add<Dummy::DummyTutorialScreen, Dummy::DummyTutorialScreenInstaller>();
    assembly.Add<StickyFishing::StickyFishingTutorialScreen, StickyFishing::StickyFishingTutorialScreenInstaller>();
}

// Kept apart from the sticky variant because both have a `Component::PointerControl`. With both
// namespaces open in one function, the short name would be ambiguous.
void RegisterRegularFishing(Assembly& assembly) {
    using namespace UI::Mvvm::FishingProcess::RegularView;
    assembly.Add<RegularFishingProcessView, RegularFishingProcessViewInstaller>();
    assembly.Add<Component::GreenBarHandle, Component::PointerControl, Component::SwipeBar, Component::SwipeMvHandle>();
}

void RegisterStickyFishing(Assembly& assembly) {
    using namespace UI::Mvvm::FishingProcess::StickyView;
    // Unlike the regular variant, this one has a second installer, for its configs.
    assembly.Add<StickyFishingProcessView, StickyFishingProcessViewInstaller, StickyFishingConfigsInstaller>();
    assembly.Add<Component::DistanceHint, Component::FishDirectionHint, Component::HealthBar, Component::Joystick,
                 Component::PointerControl, Component::Positionable, Component::ReelButton>();
}

}  // namespace

void RegisterUiTypes() {
    // Comes before the UI types because those build on the game's own, as the shop's card does on
    // its lure data.
    RegisterGameTypes();

    Assembly& assembly = Assembly::Named("Game");
    RegisterLibrary(assembly);
    RegisterTuning(assembly);
    RegisterCommonScreens(assembly);
    RegisterHud(assembly);
    RegisterPopups(assembly);
    RegisterTutorials(assembly);
    RegisterRegularFishing(assembly);
    RegisterStickyFishing(assembly);
}
