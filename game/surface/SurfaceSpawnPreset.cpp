/*
 * Describes a preset's circles and fish speed to the type table; `Initialized` is left out, being
 * set at run time.
 */
#include "game/surface/SurfaceSpawnPreset.h"

namespace Game::Surface {

void SurfaceSpawnPreset::Describe(TypeTable<SurfaceSpawnPreset>& type) {
    type.Base<Engine::Component>();
    type.Field("Areas", &SurfaceSpawnPreset::Areas);
    type.Field("FishSpeed", &SurfaceSpawnPreset::FishSpeed).Range(0.001, 100);
}

}  // namespace Game::Surface
