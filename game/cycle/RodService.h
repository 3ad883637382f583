#pragma once

#include <memory>

#include "game/cycle/FishService.h"
#include "game/fish/FishPool.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/rod/IkRiggedRod.h"

namespace Extension {
class AppLifetimeDisposer;
}

namespace Service {

class PlayerData;

/// Runs a cast from the throw, through the bites and the fish's run, to the landing or the empty pull-up.
/// The fishing views decide when the fish is hooked, landed or lost, and say so through the cycle mediator.
class RodService : public Object {
public:
    RodService(Ref<Game::Rod::IkTarget> ikTarget, Ref<Game::Rod::IkRiggedRod> ikRiggedRod,
               Ref<Extension::AppLifetimeDisposer> lifetimeDisposer, std::shared_ptr<PlayerData> player,
               std::shared_ptr<RuntimeConfigService> configService,
               std::shared_ptr<Data::IRuntimeFishData> runtimeFishData,
               std::shared_ptr<IFishingAreaSpawner> fishingAreaSpawner, std::shared_ptr<FishService> fish,
               Ref<Game::Fish::FishPool> fishPool);

    /// Subscribes to the steps of the cycle. Call it once.
    void SetCycleMediator(std::shared_ptr<Mediator::FishingCycleMediator> mediator);

protected:
    void OnConstructed() override;

private:
    AsyncHandler OnCastRequest();
    Task<> Cast();
    Task<> BitingCycle();
    AsyncHandler HookUp();
    void OnFishPositionChanged();
    AsyncHandler Catch();
    AsyncHandler Release();
    Task<> PullInEmptyLine();
    void OnClaimResult();
    void Destroy();

    bool HasSceneEnded() const { return !_ikRiggedRod; }
    bool HasBitingEnded() const { return _biteCts.IsCancelled() || HasSceneEnded(); }

    Ref<Game::Rod::IkTarget> _ikTarget;
    Ref<Game::Rod::IkRiggedRod> _ikRiggedRod;
    Ref<Extension::AppLifetimeDisposer> _lifetimeDisposer;
    std::shared_ptr<PlayerData> _player;
    std::shared_ptr<RuntimeConfigService> _configService;
    std::shared_ptr<Data::IRuntimeFishData> _runtimeFishData;
    std::shared_ptr<IFishingAreaSpawner> _fishingAreaSpawner;
    std::shared_ptr<FishService> _fish;
    Ref<Game::Fish::FishPool> _fishPool;
    std::shared_ptr<Mediator::FishingCycleMediator> _cycleMediator;

    CancellationSource _biteCts;
    CancellationSource _fishCts;
    CancellationSource _catchCts;
    Task<> _release = CompletedTask();
};

}  // namespace Service
