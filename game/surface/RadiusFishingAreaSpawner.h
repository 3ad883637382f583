#pragma once

#include <vector>

#include "game/surface/IFishingAreaSpawner.h"
#include "game/surface/SurfaceSpawnPreset.h"

namespace Service {

/// The regular game's spawner: draws from points that it scatters once over the preset's circles.
class RadiusFishingAreaSpawner : public Object, public IFishingAreaSpawner {
public:
    static void Describe(TypeTable<RadiusFishingAreaSpawner>& type);

    explicit RadiusFishingAreaSpawner(Ref<Game::Surface::SurfaceSpawnPreset> spawnPreset);

    std::vector<FishingPointPosition> GetFishControlRndPoints(int count) override;
    Engine::Vector3 GetNextRandomPoint() override;
    Engine::Vector3 PlayerReleasePos() const override { return {0, Game::Surface::WaterLevel, 0}; }
    void Init() override { _spawnPreset->Initialized = true; }

private:
    Ref<Game::Surface::SurfaceSpawnPreset> _spawnPreset;
    std::vector<Engine::Vector3> _points;
};

}  // namespace Service
