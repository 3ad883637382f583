/*
 * Moves the rod's target through the water, either round a loop of control points or in to the
 * player. `Run` picks the points and awaits one `SwimLeg` after another, and each leg writes the
 * fish's direction and position to the shared fish data as it goes. `MvToPlayer` moves the same
 * transform, so the run has to be cancelled before it starts.
 */
#include "game/cycle/FishService.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/extensions/animation/AnimationAsync.h"
#include "engine/scene/Random.h"
#include "game/settings/RuntimeConfigService.h"
#include "runtime/EngineLog.h"

namespace Service {

using namespace Engine;
using namespace Extension;

FishService::FishService(Ref<Game::Rod::IkTarget> ikTarget, std::shared_ptr<IFishingAreaSpawner> fishingAreaSpawner,
                         std::shared_ptr<RuntimeConfigService> configService,
                         std::shared_ptr<Data::IRuntimeFishData> runtimeFishData)
    : _ikTarget(std::move(ikTarget)),
      _fishingAreaSpawner(std::move(fishingAreaSpawner)),
      _configService(std::move(configService)),
      _runtimeFishData(std::move(runtimeFishData)) {
    EngineLog::Info("--- start FishService --- ");
}

Task<> FishService::Run(Delegate<> onFishPositionChanged, Delegate<> onFishRunChangeDirection,
                        CancellationToken token) {
    EngineLog::Info("--------------------- START FISH RUNNING");
    const std::vector<FishingPointPosition> points =
        _fishingAreaSpawner->GetFishControlRndPoints(_configService->Data->Fish->DirectionPointCount);

    Vector3 from = _ikTarget->GetTransform().Position();
    size_t index = 0;
    // With no points the loop is skipped, which also keeps the modulo below from dividing by zero.
    // The target is tested again after each leg because it may be destroyed during the wait.
    while (!points.empty() && !token.IsCancelled() && _ikTarget) {
        // With three points the order is 1, 2, 0, 1; with a single point it stays 0.
        index = (index + 1) % points.size();
        onFishRunChangeDirection();
        // Takes only x and z from the point, so the fish keeps the height at which the run began.
        const Vector3 to{points[index].Position.x, from.y, points[index].Position.z};
        co_await SwimLeg(from, to, points[index].FishSpeed, onFishPositionChanged, token);
        from = to;
    }
    EngineLog::Info("---------------------- CANCELED FISH RUNNING");
}

Task<> FishService::SwimLeg(Vector3 from, Vector3 to, float speed, Delegate<> onFishPositionChanged,
                            CancellationToken token) {
    _runtimeFishData->SetDirection(Math::Normalized(to - from));

    // The same point may be drawn twice running; that leg takes no time, even for a fish that stands still.
    const std::function<float()> duration = [fish = _runtimeFishData, distance = glm::distance(from, to), speed] {
        // A distance of 6 at speed 2 with a multiplier of 1.5 gives 6 / 3 = 2. It's a function,
        // not a number, so that a changed multiplier counts during the leg.
        return distance > 0 ? distance / (speed * fish->SpeedMultiplier()) : 0;
    };
    const Ref<Transform> hook = &_ikTarget->GetTransform();
    const auto onStep = Bind(this, [this, hook, onFishPositionChanged] {
        // Runs before the new position is stored, so a callback that reads `Position` from the
        // fish data still gets the previous step's.
        onFishPositionChanged();
        _runtimeFishData->SetPosition(hook->Position());
    });
    return WhenAll({AnimationAsync::LerpMvWithDynamicTime(hook, duration, from, to, onStep, token),
                    _ikTarget->SetWeightWithDynamicTime(duration, token)});
}

Task<> FishService::MvToPlayer(float t, CancellationToken token) {
    // Whole bounds give a whole depth: a release height of 1 and a depth of 3 put the end point at
    // height -2.
    const auto depth = static_cast<float>(Random::Range(2, 5));
    const Ref<Transform> hook = &_ikTarget->GetTransform();
    return AnimationAsync::LerpMv(hook, t, hook->Position(), _fishingAreaSpawner->PlayerReleasePos() - Math::Up * depth,
                                  token);
}

}  // namespace Service
