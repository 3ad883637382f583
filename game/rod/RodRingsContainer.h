#pragma once

#include <vector>

#include "game/rod/RodRingMarker.h"

namespace Game::Rod {

/// The rod's rings, in the order in which the line passes them on its way from the hook.
class RodRingsContainer : public Engine::Component {
public:
    static void Describe(TypeTable<RodRingsContainer>& type);

    const std::vector<Ref<RodRingMarker>>& RingMarkers() const { return _ringMarkers; }

    /// Replaces the list with every marker on this object and below it, in hierarchy order, and appends
    /// their positions to `RingPositions`.
    void GetMarkers();

    /// Where the rings were at each `GetMarkers`, in world space. A design aid: the line follows the markers.
    const std::vector<Engine::Vector3>& RingPositions() const { return _ringPositions; }

private:
    std::vector<Ref<RodRingMarker>> _ringMarkers;
    std::vector<Engine::Vector3> _ringPositions;
};

}  // namespace Game::Rod
