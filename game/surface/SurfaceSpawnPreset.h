#pragma once

#include <vector>

#include "game/surface/CastRadiusArea.h"

namespace Game::Surface {

/// A scene's settings for the `RadiusFishingAreaSpawner`.
class SurfaceSpawnPreset : public Engine::Component {
public:
    static void Describe(TypeTable<SurfaceSpawnPreset>& type);

    std::vector<Ref<CastRadiusArea>> Areas;
    float FishSpeed = 3;
    bool Initialized = false;  ///< A spawner has taken this preset.
};

}  // namespace Game::Surface
