#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "game/surface/IFishingAreaSpawner.h"
#include "game/surface/Trajectory.h"

namespace Service {

class PlayerData;

/// The sticky game's spawner. A new player meets the designers' paths in order, one for each catch; after that every
/// cast draws one.
class TrajectoryFishingAreaSpawner : public Engine::Component, public IFishingAreaSpawner {
public:
    static void Describe(TypeTable<TrajectoryFishingAreaSpawner>& type);

    bool Initialized = false;  ///< A scene's container has taken this spawner.

    void Inject(std::shared_ptr<PlayerData> playerData);

    std::vector<FishingPointPosition> GetFishControlRndPoints(int count) override;
    Engine::Vector3 GetNextRandomPoint() override;
    Engine::Vector3 PlayerReleasePos() const override { return _playerReleasePos->Position(); }
    void Init() override { Initialized = true; }

    /// The path of the current cast. A drawn one is given again until a call resets it.
    const Game::Surface::Trajectory& GetTrajectory(bool resetCachedTrajectory);

private:
    std::vector<Ref<Game::Surface::Trajectory>> _trajectories;
    Ref<Engine::Transform> _playerReleasePos;

    std::shared_ptr<PlayerData> _playerData;
    std::optional<size_t> _cachedTrajectoryIndex;  // Kept from the cast to the run, so that both use one path.
};

}  // namespace Service
