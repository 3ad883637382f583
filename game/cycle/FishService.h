#pragma once

#include <memory>
#include <utility>

#include "game/cycle/IRuntimeFishData.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/rod/IkTarget.h"
#include "game/surface/IFishingAreaSpawner.h"
#include "runtime/Cancellation.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace Service {

class RuntimeConfigService;

/// Moves the hooked fish, which is the rod's `IkTarget`, through the water.
class FishService : public Object {
public:
    FishService(Ref<Game::Rod::IkTarget> ikTarget, std::shared_ptr<IFishingAreaSpawner> fishingAreaSpawner,
                std::shared_ptr<RuntimeConfigService> configService,
                std::shared_ptr<Data::IRuntimeFishData> runtimeFishData);

    void SetCycleMediator(std::shared_ptr<Mediator::FishingCycleMediator> mediator) {
        _cycleMediator = std::move(mediator);
    }

    /// Swims round the spawner's control points, starting towards the second, until `token` is cancelled.
    /// The callbacks, which may be empty, run at every step and at the start of every leg.
    Task<> Run(Delegate<> onFishPositionChanged, Delegate<> onFishRunChangeDirection, CancellationToken token);

    /// Draws the fish to a point well below the spawner's release position, in `t` seconds of tween time.
    Task<> MvToPlayer(float t, CancellationToken token);

private:
    Task<> SwimLeg(Engine::Vector3 from, Engine::Vector3 to, float speed, Delegate<> onFishPositionChanged,
                   CancellationToken token);

    Ref<Game::Rod::IkTarget> _ikTarget;
    std::shared_ptr<IFishingAreaSpawner> _fishingAreaSpawner;
    std::shared_ptr<RuntimeConfigService> _configService;
    std::shared_ptr<Data::IRuntimeFishData> _runtimeFishData;
    std::shared_ptr<Mediator::FishingCycleMediator> _cycleMediator;
};

}  // namespace Service
