/*
 * Registers the list of rings and can rebuild it from the scene hierarchy.
 */
#include "game/rod/RodRingsContainer.h"

namespace Game::Rod {

void RodRingsContainer::Describe(TypeTable<RodRingsContainer>& type) {
    type.Base<Engine::Component>();
    type.Field("ringMarkers", &RodRingsContainer::_ringMarkers);
}

void RodRingsContainer::GetMarkers() {
    _ringMarkers = GetSceneObject().GetComponentsInChildren<RodRingMarker>();
    // Earlier positions stay: two calls with five rings leave ten.
    for (const Ref<RodRingMarker>& marker : _ringMarkers) _ringPositions.push_back(marker->RingPosition());
}

}  // namespace Game::Rod
