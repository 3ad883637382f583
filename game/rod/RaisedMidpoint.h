#pragma once

#include <algorithm>

#include "engine/scene/Math.h"

namespace Game::Rod {

/// The control point of an arc: `fraction` (clamped to 0..1) of the way from `start` to `end`, raised by `height`.
inline Engine::Vector3 RaisedMidpoint(Engine::Vector3 start, Engine::Vector3 end, float fraction, float height) {
    return start + (end - start) * std::clamp(fraction, 0.0F, 1.0F) + Engine::Math::Up * height;
}

}  // namespace Game::Rod
