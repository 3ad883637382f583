/*
 * Moves the marker back and forth between the bar's ends and tells `OnIntersect` whether it is
 * over the zone. `Mv` stores the zone, draws a speed and a first direction, and starts
 * `CycleMove`, which runs unawaited until its token is cancelled. Cancel the former token before
 * calling `Mv` again, or two loops will move the same marker.
 */
#include "ui/Mvvm/FishingProcess/RegularView/SwipeMvHandle.h"

#include <cmath>
#include <utility>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Random.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

namespace {

// Seconds for one leg from end to end.
constexpr float MinSweepTime = 0.6F;
constexpr float MaxSweepTime = 1.8F;

}  // namespace

void SwipeMvHandle::Describe(TypeTable<SwipeMvHandle>& type) {
    type.Base<Engine::Component>();
    type.Field("tr", &SwipeMvHandle::_tr).Required();
    type.Field("leftPoint", &SwipeMvHandle::_leftPoint).Required();
    type.Field("rightPoint", &SwipeMvHandle::_rightPoint).Required();
}

void SwipeMvHandle::Mv(Engine::Vector3 zone, CancellationToken token) {
    _zone = zone;
    const float sweepTime = Engine::Random::Range(MinSweepTime, MaxSweepTime);
    const bool leftwards = Engine::Random::Value() > 0.5F;
    Extension::TaskExt::Forget(CycleMove(sweepTime, leftwards, std::move(token)));
}

bool SwipeMvHandle::IsIntersect() const {
    // Only the horizontal distance counts. With the zone at 400 and a reach of 50, 449 is inside
    // and 450 is not.
    return std::abs(_zone.x - Pos().x) < _zone.z;
}

Task<> SwipeMvHandle::CycleMove(float sweepTime, bool leftwards, CancellationToken token) {
    // Captures `leftwards` by reference, so it follows the flip after each leg.
    const auto nextEnd = [this, &leftwards] { return (leftwards ? _leftPoint : _rightPoint)->Position(); };
    const auto isIntersect = [this] { return IsIntersect(); };

    // The first leg starts wherever the marker was left, and is as fast as the others.
    float duration =
        sweepTime * glm::distance(Pos(), nextEnd()) / (_rightPoint->Position().x - _leftPoint->Position().x);
    while (!token.IsCancelled()) {
        const Task<> leg = Extension::AnimationAsync::LerpMvConditional(_tr, duration, Pos(), nextEnd(), OnIntersect,
                                                                        isIntersect, token);
        co_await leg;
        leftwards = !leftwards;
        duration = sweepTime;
    }
}

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
