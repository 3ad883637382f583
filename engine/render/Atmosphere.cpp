/*
 * Lists the fields of a climate, and of the component that holds one, under the names used for
 * them in data.
 */
#include "engine/render/Atmosphere.h"

namespace Engine {

void Climate::Describe(TypeTable<Climate>& type) {
    type.Field("lightDirection", &Climate::LightDirection);
    type.Field("light", &Climate::Light);
    type.Field("skyLight", &Climate::SkyLight);
    type.Field("groundLight", &Climate::GroundLight);
    type.Field("sunDirection", &Climate::SunDirection);
    type.Field("sun", &Climate::Sun);
    type.Field("zenith", &Climate::Zenith);
    type.Field("midSky", &Climate::MidSky);
    type.Field("horizon", &Climate::Horizon);
    type.Field("haze", &Climate::Haze);
    // Bounds the distance from 1 to 100000; at 0 there would be no length over which haze could
    // thicken.
    type.Field("hazeDistance", &Climate::HazeDistance).Range(1, 100000);
    type.Field("waterLevel", &Climate::WaterLevel);
}

void Atmosphere::Describe(TypeTable<Atmosphere>& type) {
    type.Base<Component>();
    type.Field("climate", &Atmosphere::Settings);
}

}  // namespace Engine
