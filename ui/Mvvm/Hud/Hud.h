#pragma once

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "core/mvvm/RaycastGraphicsOnly.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "runtime/AsyncHandler.h"
#include "runtime/Task.h"
#include "ui/Mvvm/Common/RaycastBackgroundTarget.h"
#include "ui/Mvvm/Hud/ExperienceWidget.h"
#include "ui/Mvvm/Hud/HudViewModel.h"
#include "ui/Mvvm/Hud/LureHudWidget.h"
#include "ui/Mvvm/Hud/QuestHudWidget.h"

namespace UI::Mvvm::HUD {

/// The idle screen of a location, from which every attempt starts. Each time it is shown it decides whether the player
/// must first take a quest, or be told of a new location.
class Hud : public Halvor::MvvM::View::BaseView<HudViewModel> {
public:
    using Factory = Halvor::MvvM::Factory::FactoryOf<Hud>;

    static void Describe(TypeTable<Hud>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> ShowAsync(bool forced = false) override;

private:
    AsyncHandler OnHudRequest();
    AsyncHandler TapRequestRodCast();
    void OnCatchResult(bool success);
    void OnMoneyExpBalanceChanged();

    Task<> OfferQuest();
    void RefreshQuest();
    void ShowWidgets();
    void HideWidgets();
    void ToggleGroupItems(bool on);

    Ref<Common::Component::RaycastBackgroundTarget> _tapToFishingTarget;
    Ref<HUD::Component::ExperienceWidget> _experienceWidget;
    Ref<HUD::Component::QuestHudWidget> _questWidget;
    Ref<HUD::Component::LureHudWidget> _lureWidget;
    Ref<Engine::Button> _switchLocationBtn;
    Ref<Engine::Button> _shopBtn;
    Ref<Engine::TextLabel> _lureHintField;
    Ref<Engine::TextLabel> _locInfoField;
    Ref<Engine::SceneObject> _tapToFishInfo;
    Ref<Engine::SceneObject> _hintLocationBlock;
    Ref<Halvor::MvvM::Util::RaycastGraphicsOnly> _raycastLocker;
    bool _attemptRunning = false;
};

}  // namespace UI::Mvvm::HUD
