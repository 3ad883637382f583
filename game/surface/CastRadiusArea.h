#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/surface/WaterLevel.h"

namespace Game::Surface {

/// A circle of water over which cast points are scattered.
class CastRadiusArea : public Engine::Component {
public:
    static void Describe(TypeTable<CastRadiusArea>& type);

    Engine::Vector3 Center{};     ///< Only z counts: every circle lies straight ahead of the player.
    float YSurface = WaterLevel;  ///< A note for the designer; the points always lie at `WaterLevel`.
    float SpawnRadius = 3;
    float CountPoints = 120;  ///< Rounded up.
};

}  // namespace Game::Surface
