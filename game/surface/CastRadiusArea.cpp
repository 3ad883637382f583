/*
 * Lists the fields of a circle by name for the type table, two of them with a range for their
 * values.
 */
#include "game/surface/CastRadiusArea.h"

namespace Game::Surface {

void CastRadiusArea::Describe(TypeTable<CastRadiusArea>& type) {
    type.Base<Engine::Component>();
    type.Field("Center", &CastRadiusArea::Center);
    type.Field("YSurface", &CastRadiusArea::YSurface);
    type.Field("SpawnRadius", &CastRadiusArea::SpawnRadius).Range(0, 10);
    type.Field("CountPoints", &CastRadiusArea::CountPoints).Range(10, 360);
}

}  // namespace Game::Surface
