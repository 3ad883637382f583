#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace Game::Rod {

/// The place of a ring, relative to a bone of the rod.
struct RodRingPosition {
    std::string BoneName;
    Engine::Vector3 BonePosOffset{};
};

}  // namespace Game::Rod
