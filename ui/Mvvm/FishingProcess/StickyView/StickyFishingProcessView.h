/*
 * Declares the view of the joystick fight with the texts and services its model carries. The
 * public tasks follow the view's life from load to unload, while the private ones make up a single
 * fight. Those tasks share the screen heading and position, the optional result and two
 * cancellation sources, one for the fight's loops and one for the strain on the line. A fight may
 * be cut short at any wait, so code that resumes has to look at its token or at the result first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/cycle/IJoystickData.h"
#include "game/cycle/IRuntimeFishData.h"
#include "game/cycle/JoystickData.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/progress/PlayerData.h"
#include "game/rod/IkRiggedRod.h"
#include "game/settings/IStickyFishingConfig.h"
#include "game/settings/StickyFishingConfig.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"
#include "ui/Mvvm/Common/FishingCycleViewModel.h"
#include "ui/Mvvm/Common/FishingHint.h"
#include "ui/Mvvm/FishingProcess/IFishingProcessView.h"
#include "ui/Mvvm/FishingProcess/StickyView/DistanceHint.h"
#include "ui/Mvvm/FishingProcess/StickyView/FishDirectionHint.h"
#include "ui/Mvvm/FishingProcess/StickyView/HealthBar.h"
#include "ui/Mvvm/FishingProcess/StickyView/IDamageCalculator.h"
#include "ui/Mvvm/FishingProcess/StickyView/Joystick.h"
#include "ui/Mvvm/FishingProcess/StickyView/PointerControl.h"
#include "ui/Mvvm/FishingProcess/StickyView/Positionable.h"
#include "ui/Mvvm/FishingProcess/StickyView/ReelButton.h"

namespace UI::Mvvm::FishingProcess::StickyView {

// FishIsBaiting is shown at a bite, and FailHint after a lost fight.
struct StickyFishingData : IFishingProcessViewData {
    std::string FailHint = "Fail!";
    std::string FishIsBaiting = "Tap to hook the fish";
};

// What the view reaches through its model. The fish data is both read, for the hook and heading,
// and written, for health and speed; the joystick data is only written.
struct StickyFishingServices {
    Ref<Engine::Camera> GameCamera;
    std::shared_ptr<Mediator::FishingCycleMediator> FishingCycleMediator;
    Ref<Game::Rod::IkRiggedRod> RiggedRod;
    std::shared_ptr<IDamageCalculator> DamageCalculator;
    std::shared_ptr<Data::Config::IStickyFishingConfig> StickyFishingConfig;
    std::shared_ptr<Data::IRuntimeFishData> FishData;
    std::shared_ptr<Data::IJoystickData> JoystickData;
    std::shared_ptr<Service::PlayerData> PlayerData;
};

/// The joystick fight: a tap hooks the fish, and the player then keeps the stick along its heading. That wears the fish
/// down; any other pull strains the line, stage by stage, until the fish escapes.
class StickyFishingProcessView
    : public Halvor::MvvM::View::BaseView<Common::FishingCycleViewModel<StickyFishingData, StickyFishingServices>>,
      public IFishingProcessView {
public:
    using Data = StickyFishingData;
    using DataFactory = FishingProcessDataFactory<Data>;
    using Factory =
        Halvor::MvvM::Factory::FactoryOf<StickyFishingProcessView, IFishingProcessView, IFishingProcessViewFactory>;

    static void Describe(TypeTable<StickyFishingProcessView>& type);

    /// The fish's heading on screen, of unit length or zero.
    Engine::Vector2 ScreenFishDirection() const { return _screenFishDirection; }

    /// In canvas units from the bottom-left.
    Engine::Vector2 ScreenFishPosition() const { return _screenFishPosition; }

    // Registers the bite listeners and puts the controls and the line in their resting state.
    Task<> LoadAsync() override;
    Task<> ShowAsync(bool forced = false) override;
    Task<> HideAsync(bool forced = false) override;
    // Cancels a running fight before the base view unloads.
    Task<> UnloadAsync() override;

protected:
    // The scene can end in the middle of a fight, and its loops must not go on using the view.
    void OnDestroy() override { StopFight(); }

private:
    // The leading colons are needed, because Data inside this class means StickyFishingData. The
    // model has to be set before this is called.
    const ::Data::Config::IStickyFishingConfig& Config() const { return *TVModel()->StickyFishingConfig; }

    void OnFishBites();
    void OnFishBitesCancel();
    void HookUpFish();

    // One whole fight, from the reset to the hidden view. It returns early, announcing nothing, if
    // the fight is cancelled without a result.
    Task<> Run();
    void ResetGame();
    // Cancels the loops and the strain but leaves _success alone, so a result set just before is
    // still there for Run.
    void StopFight();
    void EnableControls();
    void DisableControls();
    bool IsReeling() const;

    // Runs until the token is cancelled; it never decides the fight.
    Task<> RunEachFrame(CancellationToken token);
    /// The position in canvas units, and the heading on screen.
    std::pair<Engine::Vector2, Engine::Vector2> TransformFishToScreenSpace(Engine::Vector3 worldPosition,
                                                                           Engine::Vector3 worldDirection) const;
    void FollowFish();
    void Steer();
    // Ends with _success set to true once the health is gone, or without touching it when
    // cancelled.
    Task<> RunWithInterval(CancellationToken token);
    void DealDamage();

    // True also stands for a reel that is let go, which strains the line no more than a good pull.
    void HandleTension(bool isInArea);
    // Ends with _success set to false if the stages run out before the token is cancelled.
    Task<> LoseTension(CancellationToken token);
    Task<> WaitAndShowHint(CancellationToken token);
    /// Colours the line, and returns how many seconds the stage lasts.
    float EnterStage(uint8_t stage);

    // Appears beside the fish only after a strain has lasted for the configured time, unlike the
    // joystick's own hint below.
    Ref<StickyView::Component::FishDirectionHint> _fishDirectionHint;
    Ref<StickyView::Component::FishDirectionHint> _joystickFishDirectionHint;
    Ref<StickyView::Component::Positionable> _fishDirectionHintPositionable;
    Ref<StickyView::Component::Joystick> _joystick;
    Ref<StickyView::Component::HealthBar> _healthBar;
    Ref<StickyView::Component::Positionable> _healthBarPositionable;
    Ref<StickyView::Component::DistanceHint> _distanceHint;
    Ref<StickyView::Component::Positionable> _distanceHintPositionable;
    Ref<Common::Component::FishingHint> _hint;
    Ref<StickyView::Component::PointerControl> _pointerControl;
    Ref<StickyView::Component::ReelButton> _reelButton;
    Ref<Engine::SceneObject> _biteAlert;

    // Each is set for as long as its activity runs.
    std::optional<CancellationSource> _runCts;
    // HandleTension takes a set source to mean that the strain timers are already running.
    std::optional<CancellationSource> _tensionHandlingCts;

    std::optional<bool> _success;  // Unset while the fight is undecided.
    // Written by FollowFish each frame, and read by Steer and DealDamage. Zero from the reset
    // until the first frame of a fight.
    Engine::Vector2 _screenFishDirection{};
    Engine::Vector2 _screenFishPosition{};
};

}  // namespace UI::Mvvm::FishingProcess::StickyView
