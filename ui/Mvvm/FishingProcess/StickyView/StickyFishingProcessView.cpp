/*
 * Runs the fight from bite to result. A bite shows the view and arms the tap area, and the tap
 * starts Run, which resets the state and starts two loops on one token. The frame loop tracks the
 * fish, compares the stick with its heading and starts or stops the strain on the line; the
 * interval loop takes health off the fish. Health at 0 sets _success to true, and strain that
 * outlasts its stages sets it to false. Run then announces the catch or the release and hides the
 * view.
 */
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessView.h"

#include <tuple>
#include <utility>

#include "core/extensions/async/TaskExt.h"
#include "engine/ui/Canvas.h"
#include "game/rod/RodLine.h"
#include "runtime/EngineLog.h"
#include "runtime/Scheduler.h"

namespace UI::Mvvm::FishingProcess::StickyView {

namespace {

using Engine::Vector2;
using Extension::TaskExt::Forget;
using Mediator::FishingActionTurn;
using Self = StickyFishingProcessView;

constexpr float FailHintTime = 3;

/// The field is cleared first, since those who wait resume inside the cancellation.
void Cancel(std::optional<CancellationSource>& source) {
    if (source) std::exchange(source, std::nullopt)->Cancel();
}

/// Ends after `seconds`, or quietly as soon as `token` is cancelled.
Task<> Pause(float seconds, CancellationToken token) {
    // Cancellation ends the wait like a normal return, so callers must check the token afterwards
    // to tell the two apart.
    try {
        co_await Delay(seconds, token);
    } catch (const OperationCancelledError&) {
        co_return;
    }
}

}  // namespace

void StickyFishingProcessView::Describe(TypeTable<Self>& type) {
    type.Base<BaseView>().Implements<IFishingProcessView>();
    type.Field("fishDirectionHint", &Self::_fishDirectionHint).Required();
    type.Field("joystickFishDirectionHint", &Self::_joystickFishDirectionHint).Required();
    type.Field("fishDirectionHintPositionable", &Self::_fishDirectionHintPositionable).Required();
    type.Field("joystick", &Self::_joystick).Required();
    type.Field("healthBar", &Self::_healthBar).Required();
    type.Field("healthBarPositionable", &Self::_healthBarPositionable).Required();
    type.Field("distanceHint", &Self::_distanceHint).Required();
    type.Field("distanceHintPositionable", &Self::_distanceHintPositionable).Required();
    type.Field("hint", &Self::_hint).Required();
    type.Field("pointerControl", &Self::_pointerControl).Required();
    type.Field("reelButton", &Self::_reelButton).Required();
    type.Field("biteAlert", &Self::_biteAlert).Required();
}

Task<> StickyFishingProcessView::LoadAsync() {
    TVModel()->Listen(FishingActionTurn::FishStartBites, Bind<&Self::OnFishBites>(this));
    TVModel()->Listen(FishingActionTurn::FishStopBites, Bind<&Self::OnFishBitesCancel>(this));
    _hint->ResetText();
    DisableControls();
    _joystickFishDirectionHint->UseOppositeDirection = Config().UseOppositeFishDirection();
    // Stage 0 is the unstrained line. Only its colour matters here, so the returned time is
    // dropped.
    EnterStage(0);
    return BaseView::LoadAsync();
}

Task<> StickyFishingProcessView::ShowAsync(bool forced) {
    co_await BaseView::ShowAsync(forced);
    // Waits for the base show, since an enabled tap area lets a press through to the armed
    // handler.
    _pointerControl->Enable();
}

// Hiding does not cancel a fight. Run has already called StopFight when it gets here.
Task<> StickyFishingProcessView::HideAsync(bool forced) {
    _pointerControl->Disable();
    DisableControls();
    return BaseView::HideAsync(forced);
}

Task<> StickyFishingProcessView::UnloadAsync() {
    // Comes before the base unload, because cancelling can resume LoseTension at once, and that
    // still uses the model and the direction hint.
    StopFight();
    _pointerControl->Disable();
    return BaseView::UnloadAsync();
}

void StickyFishingProcessView::OnFishBites() {
    Forget(ShowAsync(false));
    _biteAlert->SetActive(true);
    // Replaces a handler left over from an earlier bite that was never tapped, so one tap starts
    // one fight.
    _pointerControl->PointerDown = Bind<&Self::HookUpFish>(this);
    Forget(_hint->DisplayHint(TVModel()->Data()->FishIsBaiting, false, Common::Component::FishingHint::DefaultDelay));
}

void StickyFishingProcessView::OnFishBitesCancel() {
    Forget(HideAsync(false));
}

void StickyFishingProcessView::HookUpFish() {
    EngineLog::Info("---------------------- HOOK UP FISH");
    _biteAlert->SetActive(false);
    _hint->ResetText();
    TVModel()->FishingCycleMediator->ExecByKey(FishingActionTurn::HookUp);
    Forget(Run());
}

Task<> StickyFishingProcessView::Run() {
    ResetGame();
    _pointerControl->Disable();
    EnableControls();

    // The loops hold their own token, because StopFight empties _runCts while they may still be
    // waiting.
    const CancellationToken token = _runCts.emplace().Token();
    // Started ahead of the interval loop, since ResetGame has zeroed the heading that the damage
    // is worked out from.
    Forget(RunEachFrame(token));
    co_await RunWithInterval(token);
    // A fight that is cut short, as by the end of the scene, is neither won nor lost.
    if (!_success) co_return;

    // After a win the frame loop is still running and is stopped here. After a loss LoseTension
    // has done so already, and a second call does nothing more.
    StopFight();
    // A lost fight leaves the line in the colour of its last stage.
    EnterStage(0);
    TVModel()->RiggedRod->DisableReelWobble();
    if (*_success) {
        TVModel()->FishingCycleMediator->ExecByKey(FishingActionTurn::Catch);
    } else {
        // Unarmed, the tap area keeps taps from the display until the line is in.
        _pointerControl->Enable();
        DisableControls();
        TVModel()->FishingCycleMediator->ExecByKey(FishingActionTurn::Release);
        co_await _hint->DisplayHint(TVModel()->Data()->FailHint, true, FailHintTime);
        // The view may be destroyed while the hint is up, and hiding would then work on it.
        if (IsDestroyed()) co_return;
    }
    co_await HideAsync(false);
}

void StickyFishingProcessView::ResetGame() {
    // Ends a previous fight before its result is cleared and new state is set, so that its
    // coroutines don't resume in the middle of the new one.
    StopFight();
    EnterStage(0);
    _success.reset();

    auto& fish = *TVModel()->FishData;
    fish.SetMaxHealth(Config().MaxFishHealth());
    fish.SetCurrentHealth(fish.MaxHealth());
    _healthBar->SetMaxHealth(fish.MaxHealth());
    _healthBar->SetHealth(fish.CurrentHealth());

    _screenFishDirection = _screenFishPosition = Vector2(0);
    _joystick->ResetData();
}

// Empty sources are skipped, so this may be called at any time, and also from within its own
// cancellation when Run resumes there.
void StickyFishingProcessView::StopFight() {
    Cancel(_runCts);
    Cancel(_tensionHandlingCts);
}

// Optional widgets are enabled only if the configuration asks for them. The fish direction hint is
// left out on purpose: WaitAndShowHint brings it up once a bad pull has lasted long enough.
void StickyFishingProcessView::EnableControls() {
    _joystick->Enable();
    _joystick->ToggleRepositioning(Config().CanRepositionJoystick());
    if (Config().UseReelButton()) _reelButton->Enable();
    if (Config().UseHealthBar()) _healthBar->Enable();
    if (Config().UseDistanceHint()) _distanceHint->Enable();
}

void StickyFishingProcessView::DisableControls() {
    _joystick->Disable();
    _reelButton->Disable();
    _healthBar->Disable();
    _distanceHint->Disable();
    _fishDirectionHint->Disable();
}

bool StickyFishingProcessView::IsReeling() const {
    // Without a reel button the player counts as reeling all the time.
    return !Config().UseReelButton() || _reelButton->IsPressed();
}

Task<> StickyFishingProcessView::RunEachFrame(CancellationToken token) {
    while (!token.IsCancelled()) {
        // Goes before Steer, which compares the stick with the heading found here.
        FollowFish();
        Steer();
        co_await NextFrame();
    }
}

std::pair<Vector2, Vector2> StickyFishingProcessView::TransformFishToScreenSpace(Engine::Vector3 worldPosition,
                                                                                 Engine::Vector3 worldDirection) const {
    // Screen pixels become canvas units: with a scale factor of 2, pixel 400 lands at 200.
    const auto onCanvas = [this](Engine::Vector3 point) {
        return Vector2(TVModel()->GameCamera->WorldToScreenPoint(point)) / Engine::Canvas::ScaleFactor();
    };
    const Vector2 position = onCanvas(worldPosition);
    // The heading is the difference of two projected points, so it is the direction as the camera
    // shows it. A position of (200, 100) and a tip at (200, 130) give (0, 1).
    return {position, Engine::Math::Normalized(onCanvas(worldPosition + worldDirection) - position)};
}

void StickyFishingProcessView::FollowFish() {
    const ViewModel& model = *TVModel();
    const Engine::Vector3 hook = model.FishData->HookPosition();
    std::tie(_screenFishPosition, _screenFishDirection) = TransformFishToScreenSpace(hook, model.FishData->Direction());

    _joystickFishDirectionHint->SetDirection(_screenFishDirection);
    _fishDirectionHint->SetDirection(_screenFishDirection);
    _fishDirectionHintPositionable->SetPosition(_screenFishPosition);
    _healthBarPositionable->SetPosition(_screenFishPosition);
    _distanceHintPositionable->SetPosition(_screenFishPosition);
    if (Config().UseDistanceHint()) {
        _distanceHint->SetDistance(glm::distance(hook, model.RiggedRod->Pos()) * Config().DistanceCoefficient());
    }
}

void StickyFishingProcessView::Steer() {
    const ViewModel& model = *TVModel();
    // The pull goes out as a share of the stick's radius: 50 on a radius of 100 becomes 0.5.
    model.JoystickData->SetDirection(_joystick->Direction() / _joystick->Radius());

    const bool pullsWell =
        IsReeling() && model.DamageCalculator->IsInArea(_screenFishDirection, _joystick->Direction());
    // A line that is not being reeled is slack, and under no strain either.
    HandleTension(pullsWell || !IsReeling());
    // Speed and wobble depend on the good pull alone. With the reel let go the line is unstrained,
    // yet the fish keeps its regular speed.
    if (pullsWell) {
        model.FishData->SetSpeedMultiplier(Config().DamagingSpeedMultiplier());
        model.RiggedRod->EnableReelWobble();
    } else {
        model.FishData->SetSpeedMultiplier(Config().RegularSpeedMultiplier());
        model.RiggedRod->DisableReelWobble();
    }
}

Task<> StickyFishingProcessView::RunWithInterval(CancellationToken token) {
    // With a health of 10, a Damage of 2 and a multiplier of 1.5, each reeled tick takes 3: 7, 4,
    // 1, and the fourth tick wins.
    while (TVModel()->FishData->CurrentHealth() > 0) {
        // At least a frame, or an interval of 0 would never let the game go on.
        const float interval = Config().UpdateInterval();
        const Task<> tick = interval > 0 ? Pause(interval, token) : NextFrame();
        co_await tick;
        // A cancelled pause returns early, and must neither deal damage nor reach the win below.
        if (token.IsCancelled()) co_return;
        if (IsReeling()) DealDamage();
    }
    _success = true;
}

void StickyFishingProcessView::DealDamage() {
    auto& fish = *TVModel()->FishData;
    // A pull outside the area still deals damage, by whatever multiplier the calculator gives for
    // it.
    const float multiplier =
        TVModel()->DamageCalculator->CalculateDamageMultiplier(_screenFishDirection, _joystick->Direction());
    fish.SetCurrentHealth(fish.CurrentHealth() - multiplier * Config().Damage());
    _healthBar->SetHealth(fish.CurrentHealth());
}

// Called each frame. The source doubles as a latch: the timers start on the first bad frame and
// are left alone until a good one cancels them, after which the next strain begins again at stage
// 1.
void StickyFishingProcessView::HandleTension(bool isInArea) {
    if (isInArea) {
        Cancel(_tensionHandlingCts);
    } else if (!_tensionHandlingCts) {
        const CancellationToken token = _tensionHandlingCts.emplace().Token();
        Forget(LoseTension(token));
        Forget(WaitAndShowHint(token));
    }
}

Task<> StickyFishingProcessView::LoseTension(CancellationToken token) {
    // Stage 0 is not waited for: a count of 4 gives the player the times of stages 1, 2 and 3. A
    // count of 0 or 1 loses the fish at once.
    const uint8_t count = Config().GetTensionStagesCount(TVModel()->PlayerData->SuccessfulFishings());
    for (uint8_t stage = 1; stage < count; ++stage) {
        co_await Pause(EnterStage(stage), token);
        if (token.IsCancelled()) {
            // The pull was put right or the fight ended, so the line gets its unstrained colour
            // back and the hint goes.
            EnterStage(0);
            _fishDirectionHint->Disable();
            co_return;
        }
    }
    // Must be set before StopFight, whose cancellation can resume Run at once. Run would otherwise
    // find no result and leave without releasing the fish.
    _success = false;
    StopFight();
}

Task<> StickyFishingProcessView::WaitAndShowHint(CancellationToken token) {
    co_await Pause(Config().TimeToShowHint(), token);
    // Without the check, a strain that has just ended would bring the hint up.
    if (!token.IsCancelled()) _fishDirectionHint->Enable();
}

float StickyFishingProcessView::EnterStage(uint8_t stage) {
    const auto [time, lineColor] = Config().GetTensionStage(stage, TVModel()->PlayerData->SuccessfulFishings());
    TVModel()->RiggedRod->Line().SetColor(lineColor);
    return time;
}

}  // namespace UI::Mvvm::FishingProcess::StickyView
