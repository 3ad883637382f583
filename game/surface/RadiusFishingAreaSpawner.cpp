/*
 * Scatters points over the preset's circles once, in the constructor, and answers later requests
 * by drawing from that list. A run and a cast share the same draw, so a point can come up more
 * than once. Changing a circle after construction moves no points.
 */
#include "game/surface/RadiusFishingAreaSpawner.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/scene/Random.h"
#include "runtime/EngineLog.h"

namespace Service {

void RadiusFishingAreaSpawner::Describe(TypeTable<RadiusFishingAreaSpawner>& type) {
    type.Implements<IFishingAreaSpawner>();
}

RadiusFishingAreaSpawner::RadiusFishingAreaSpawner(Ref<Game::Surface::SurfaceSpawnPreset> spawnPreset)
    : _spawnPreset(std::move(spawnPreset)) {
    EngineLog::Info("---- start RadiusFishingAreaSpawner --- ");
    for (const auto& area : _spawnPreset->Areas) {
        // The count is a float, so a fraction adds a whole point: 10.5 lets `made` go from 0 to
        // 10, which gives 11.
        for (int made = 0; static_cast<float>(made) < area->CountPoints; ++made) {
            const Engine::Vector2 offset = Engine::Random::InsideUnitCircle() * area->SpawnRadius;
            _points.emplace_back(offset.x, YPos, area->Center.z + offset.y);
        }
    }
}

std::vector<FishingPointPosition> RadiusFishingAreaSpawner::GetFishControlRndPoints(int count) {
    std::vector<FishingPointPosition> points;
    // A negative count would turn into a huge size here; as 0 it gives an empty list.
    points.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) points.push_back({GetNextRandomPoint(), _spawnPreset->FishSpeed});
    return points;
}

Engine::Vector3 RadiusFishingAreaSpawner::GetNextRandomPoint() {
    if (_points.empty()) throw OutOfRangeError("The spawn preset has no points.");
    return _points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_points.size())))];
}

}  // namespace Service
