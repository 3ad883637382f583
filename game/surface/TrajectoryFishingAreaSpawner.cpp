/*
 * Chooses a path by the player's number of successful catches and turns it into world positions.
 * The cast reads the path's first point and the run reads all of them, both through
 * `GetTrajectory`. Once the paths are used up the choice is random, and it stays cached until a
 * run clears it. `Inject` has to supply the player data before either is asked for.
 */
#include "game/surface/TrajectoryFishingAreaSpawner.h"

#include <utility>

#include "core/ioc/InjectAttribute.h"
#include "engine/scene/Random.h"
#include "game/progress/PlayerData.h"

namespace Service {

void TrajectoryFishingAreaSpawner::Describe(TypeTable<TrajectoryFishingAreaSpawner>& type) {
    type.Base<Engine::Component>().Implements<IFishingAreaSpawner>();
    type.Field("trajectories", &TrajectoryFishingAreaSpawner::_trajectories);
    type.Field("playerReleasePos", &TrajectoryFishingAreaSpawner::_playerReleasePos).Required();
    type.Method<&TrajectoryFishingAreaSpawner::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

void TrajectoryFishingAreaSpawner::Inject(std::shared_ptr<PlayerData> playerData) {
    _playerData = std::move(playerData);
}

std::vector<FishingPointPosition> TrajectoryFishingAreaSpawner::GetFishControlRndPoints(int /*count*/) {
    std::vector<FishingPointPosition> points;
    for (const auto& [point, fishSpeed] : GetTrajectory(true).Points) points.push_back({point->Position(), fishSpeed});
    return points;
}

Engine::Vector3 TrajectoryFishingAreaSpawner::GetNextRandomPoint() {
    const auto& points = GetTrajectory(false).Points;
    if (points.empty()) throw OutOfRangeError("The trajectory has no points.");
    return points.front().Point->Position();
}

const Game::Surface::Trajectory& TrajectoryFishingAreaSpawner::GetTrajectory(bool resetCachedTrajectory) {
    if (_trajectories.empty()) throw OutOfRangeError("The spawner has no trajectories.");

    const auto catches = static_cast<size_t>(_playerData->SuccessfulFishings());
    // With 3 paths, 0, 1 and 2 catches select paths 0, 1 and 2; from 3 catches on the path is
    // drawn.
    if (catches < _trajectories.size()) return *_trajectories[catches];

    if (!_cachedTrajectoryIndex) {
        _cachedTrajectoryIndex = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_trajectories.size())));
    }
    // Copied out first, because the reset empties the optional that the return would otherwise
    // read.
    const size_t index = *_cachedTrajectoryIndex;
    if (resetCachedTrajectory) _cachedTrajectoryIndex.reset();
    return *_trajectories[index];
}

}  // namespace Service
