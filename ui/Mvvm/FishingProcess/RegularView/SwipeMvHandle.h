#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Cancellation.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

/// The marker that sweeps the swipe bar from end to end.
class SwipeMvHandle : public Engine::Component {
public:
    static void Describe(TypeTable<SwipeMvHandle>& type);

    /// Told at every step whether the marker is over the zone. Read at the start of each leg.
    Delegate<bool> OnIntersect;

    Engine::Vector3 Pos() const { return _tr->Position(); }

    /// Sweeps at a random speed until `token` is cancelled. `zone` is the zone's x, y and reach, in pixels.
    void Mv(Engine::Vector3 zone, CancellationToken token);

    bool IsIntersect() const;

private:
    Task<> CycleMove(float sweepTime, bool leftwards, CancellationToken token);

    Ref<Engine::RectTransform> _tr;
    Ref<Engine::Transform> _leftPoint;
    Ref<Engine::Transform> _rightPoint;
    Engine::Vector3 _zone{};
};

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
