#pragma once

namespace Game::Surface {

/// The world height of the water's surface.
inline constexpr float WaterLevel = -3.6F;

}  // namespace Game::Surface
