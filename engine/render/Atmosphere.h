#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The light, haze and sky of a place, which every shader is told. The defaults are a clear day.
struct Climate {
    static void Describe(TypeTable<Climate>& type);

    Vector3 LightDirection{-0.5F, 0.7F, -0.5F};  ///< Towards the light that shades the meshes.
    Color Light{0.5F, 0.47F, 0.4F};
    Color SkyLight{0.66F, 0.7F, 0.78F};     ///< Falls on faces that look up.
    Color GroundLight{0.5F, 0.56F, 0.64F};  ///< Falls on faces that look down.

    Vector3 SunDirection{-0.5F, 0.7F, 0.5F};  ///< Towards the sun that is seen in the sky and glitters on the water.
    Color Sun{1, 0.97F, 0.85F};
    Color Zenith{0.2F, 0.5F, 0.9F};
    Color MidSky{0.45F, 0.75F, 0.97F};
    Color Horizon{0.8F, 0.92F, 1};

    Color Haze{0.75F, 0.88F, 0.98F};
    float HazeDistance = 900;  ///< Where haze hides about two thirds of a thing's colour.

    float WaterLevel = 0;  ///< The height of the plane in which reflected meshes are mirrored.

    bool operator==(const Climate&) const = default;
};

/// Gives the world its climate while it is running.
class Atmosphere : public Component {
public:
    static void Describe(TypeTable<Atmosphere>& type);

    Climate Settings;
};

}  // namespace Engine
