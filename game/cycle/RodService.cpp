/*
 * Drives a cast as a set of coroutines that are started by steps from the cycle mediator and
 * report their own steps back through it. `RequestCast` leads to the throw and a loop of bites,
 * which `HookUp` ends by starting the fish's run; `Catch` or `Release` then ends the run. Bites,
 * run and landing each have a cancellation source, renewed before its tokens are handed out. Since
 * the scene can go away during an await, the rod is checked before the code goes on to use it.
 */
#include "game/cycle/RodService.h"

#include <utility>
#include <vector>

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Random.h"
#include "game/progress/PlayerData.h"
#include "game/settings/RuntimeConfigService.h"
#include "runtime/EngineLog.h"

namespace Service {
namespace {

using namespace Engine;
using Game::Rod::IkRiggedRod;
using Game::Rod::LineTargetEnum;
using Mediator::FishingActionTurn;

constexpr float LandingReelDegreesPerStep = 32;
constexpr float JumpStartHeight = -6.2F;

}  // namespace

RodService::RodService(Ref<Game::Rod::IkTarget> ikTarget, Ref<IkRiggedRod> ikRiggedRod,
                       Ref<Extension::AppLifetimeDisposer> lifetimeDisposer, std::shared_ptr<PlayerData> player,
                       std::shared_ptr<RuntimeConfigService> configService,
                       std::shared_ptr<Data::IRuntimeFishData> runtimeFishData,
                       std::shared_ptr<IFishingAreaSpawner> fishingAreaSpawner, std::shared_ptr<FishService> fish,
                       Ref<Game::Fish::FishPool> fishPool)
    : _ikTarget(std::move(ikTarget)),
      _ikRiggedRod(std::move(ikRiggedRod)),
      _lifetimeDisposer(std::move(lifetimeDisposer)),
      _player(std::move(player)),
      _configService(std::move(configService)),
      _runtimeFishData(std::move(runtimeFishData)),
      _fishingAreaSpawner(std::move(fishingAreaSpawner)),
      _fish(std::move(fish)),
      _fishPool(std::move(fishPool)) {}

// Either the end of the app's lifetime or the destruction of the rod leads to `Destroy`, so the
// animations are cancelled whichever comes first.
void RodService::OnConstructed() {
    _lifetimeDisposer->Add(Bind<&RodService::Destroy>(this));
    _ikRiggedRod->Destroying.Add(Bind<&RodService::Destroy>(this));
    EngineLog::Info("--- start RodService --- ");
}

void RodService::Destroy() {
    _biteCts.Cancel();
    _fishCts.Cancel();
    _catchCts.Cancel();
}

// The mediator must be set before the first cast, because the handlers below are the only way into
// the cycle and `Cast` uses it without a null check.
void RodService::SetCycleMediator(std::shared_ptr<Mediator::FishingCycleMediator> mediator) {
    _cycleMediator = std::move(mediator);
    _cycleMediator->Add(FishingActionTurn::RequestCast, Bind<&RodService::OnCastRequest>(this));
    _cycleMediator->Add(FishingActionTurn::Release, Bind<&RodService::Release>(this));
    _cycleMediator->Add(FishingActionTurn::HookUp, Bind<&RodService::HookUp>(this));
    _cycleMediator->Add(FishingActionTurn::Catch, Bind<&RodService::Catch>(this));
    _cycleMediator->Add(FishingActionTurn::ClaimCatchResult, Bind<&RodService::OnClaimResult>(this));
}

AsyncHandler RodService::OnCastRequest() {
    // The player may tap as soon as a fish is lost. The end of that pull-up would cancel the throw and reset the rod.
    if (!_release.IsDone()) co_await _release;
    // The rod may have been destroyed while the pull-up was awaited.
    if (HasSceneEnded()) co_return;
    co_await Cast();
}

// Returns only when the biting is over, since it awaits the whole `BitingCycle`.
Task<> RodService::Cast() {
    co_await _ikRiggedRod->Cast(_fishingAreaSpawner->GetNextRandomPoint());
    if (HasSceneEnded()) co_return;

    _biteCts = {};
    _cycleMediator->ExecByKey(FishingActionTurn::Cast);
    EngineLog::Info("---------------------- CAST");
    _ikRiggedRod->Line().SetTarget(LineTargetEnum::IKTarget);

    // The draw has to be stored in the player's data before the throw ends. Its file name selects
    // the model that `Catch` later shows.
    const auto fish = _player->CastFishingResult.FishData;
    if (!fish) throw NullReferenceError("No fish was drawn for this cast.");
    _fishPool->PrepareFishModel(fish->FileName);

    _biteCts = {};
    co_await BitingCycle();
}

// Alternates a random idle time with a bite until `HookUp` or `Destroy` cancels the source, or the
// rod is gone.
Task<> RodService::BitingCycle() {
    while (!HasBitingEnded()) {
        // Read anew on each pass, so that tuning takes effect without another cast.
        const auto fish = _configService->Data->Fish;
        const auto rod = _configService->Data->Rod;
        const float delay = Random::Range(fish->MinBetweenBitesDelay, fish->MaxBetweenBitesDelay);
        const int cycles = Random::Range(rod->MinIdleSlopeCycles, rod->MaxIdleSlopeCycles);
        co_await _ikRiggedRod->AnimateIdle(delay, rod->IdleSlope, cycles, _biteCts.Token(), false);
        // A cancel during the idle time must not announce a bite that will never be played.
        if (HasBitingEnded()) break;

        EngineLog::Info("---------------------- FISH BITE");
        _cycleMediator->ExecByKey(FishingActionTurn::FishStartBites);
        co_await _ikRiggedRod->AnimateBites(_biteCts.Token());
        // Leaving here skips `FishStopBites`, which stands for a bite that ended without a
        // hook-up.
        if (HasBitingEnded()) break;

        _cycleMediator->ExecByKey(FishingActionTurn::FishStopBites);
    }
    EngineLog::Info("---------------------- CANCELED BITING");
}

AsyncHandler RodService::HookUp() {
    // Ends `BitingCycle` first, so that idle and bite animations don't compete with the run for
    // the rod.
    _biteCts.Cancel();
    // `Catch` or `Release` cancelled the source of the previous run, so this one needs a new
    // source.
    _fishCts = {};
    _ikRiggedRod->Line().SetTarget(LineTargetEnum::RippleFx);

    // The rod's motion and the swim share one token, so a single cancel stops both.
    const std::vector<Task<>> run{
        _ikRiggedRod->FishRun(_fishCts.Token()),
        _fish->Run(Bind<&RodService::OnFishPositionChanged>(this),
                   Bind<&IkRiggedRod::OnFishRunChangeDirection>(_ikRiggedRod.Get()), _fishCts.Token())};
    co_await WhenAll(run);
}

// `FishService` calls this at each step of a leg, which keeps the shared hook position in line
// with the moving fish.
void RodService::OnFishPositionChanged() {
    _runtimeFishData->SetHookPosition(_ikRiggedRod->Line().FishHookPosition());
}

AsyncHandler RodService::Catch() {
    _fishCts.Cancel();
    // The cancelled run and `MvToPlayer` move the same transform, so a frame passes between the
    // two.
    co_await Extension::TaskExt::DelayFrame(1);
    if (HasSceneEnded()) co_return;

    _catchCts = {};
    const CancellationToken token = _catchCts.Token();
    // One time serves both the swim and the reel, so that they are meant to end together.
    const float time = _configService->Data->Fish->MvToPlayerTime();
    const std::vector<Task<>> reelIn{_fish->MvToPlayer(time, token), _ikRiggedRod->MvFishToPlayer(token),
                                     _ikRiggedRod->Reel().WheelForTime(time, LandingReelDegreesPerStep)};
    co_await WhenAll(reelIn);
    if (HasSceneEnded()) co_return;

    const Ref<Game::Fish::FishModel> model = _fishPool->Fish;
    // Read after the reel-in, when the hook has reached its end point. A hook at (3, -4, 10) makes
    // the fish jump from (3, -6.2, 10).
    const Vector3 hook = _ikRiggedRod->IKPos();
    const std::vector<Task<>> pullUp{
        _ikRiggedRod->FishPullUp(&model->HookBone->GetTransform(), model->ReleaseDur()),
        _fishPool->ReleaseFishFromWater({hook.x, JumpStartHeight, hook.z}, _ikRiggedRod->RodScreenSide(), token)};
    _ikTarget->Ripples().StopRipples();
    _ikTarget->SetHookEnabled(false);
    co_await WhenAll(pullUp);
    if (HasSceneEnded()) co_return;

    // Sent after both pull-up animations, so the result doesn't appear over a fish that is still
    // in the air.
    _cycleMediator->ExecByKey(FishingActionTurn::ShowCatchResult);
    _catchCts.Cancel();
    EngineLog::Info("---------------------- CATCH");
}

AsyncHandler RodService::Release() {
    // Kept in a member so that `OnCastRequest` can wait for this pull-up before it throws again.
    _release = PullInEmptyLine();
    co_await _release;
}

// Cancels the run before the empty pull-up takes over the rod, and resets the rod only once that
// has finished.
Task<> RodService::PullInEmptyLine() {
    _fishCts.Cancel();
    _ikTarget->Ripples().StopRipples();
    co_await _ikRiggedRod->EmptyPullUp();
    if (HasSceneEnded()) co_return;

    _ikRiggedRod->RestoreToInitial();
    EngineLog::Info("---------------------- RELEASE");
}

// The landed fish stays in view until this step, which hides its model and readies the rod for
// another cast.
void RodService::OnClaimResult() {
    _fishPool->BackFishToPull();
    _ikRiggedRod->RestoreToInitial();
    EngineLog::Info("---------------------- INIT RESTORE");
}

}  // namespace Service
