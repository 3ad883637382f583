#pragma once

#include <vector>

#include "game/surface/IFishingAreaSpawner.h"
#include "game/surface/SurfaceSpawnPreset.h"

namespace Service {

/// The regular game's spawner: draws from points that it scatters once over the preset's circles.
class RadiusFishingAreaSpawner : public Object, public IFishingAreaSpawner {
public:
    /// The height of every point.
    static constexpr float YPos = Game::Surface::WaterLevel;

    static void Describe(TypeTable<RadiusFishingAreaSpawner>& type);

    explicit RadiusFishingAreaSpawner(Ref<Game::Surface::SurfaceSpawnPreset> spawnPreset);

    std::vector<FishingPointPosition> GetFishControlRndPoints(int count) override;
    Engine::Vector3 GetNextRandomPoint() override;
    Engine::Vector3 PlayerReleasePos() const override { return {0, YPos, 0}; }
    void Init() override { _spawnPreset->Initialized = true; }

private:
    Ref<Game::Surface::SurfaceSpawnPreset> _spawnPreset;
    std::vector<Engine::Vector3> _points;
};

}  // namespace Service
