/*
 * Registers the marker's display settings; the ring's position comes from the object's own
 * transform instead.
 */
#include "game/rod/RodRingMarker.h"

namespace Game::Rod {

void RodRingMarker::Describe(TypeTable<RodRingMarker>& type) {
    type.Base<Engine::Component>();
    type.Field("marker", &RodRingMarker::_marker);
    type.Field("color", &RodRingMarker::_color);
    type.Field("radius", &RodRingMarker::_radius);
}

}  // namespace Game::Rod
