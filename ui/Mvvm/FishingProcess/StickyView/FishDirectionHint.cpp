/*
 * Eases the arrow towards a direction, covering a share of the remaining angle at each call.
 */
#include "ui/Mvvm/FishingProcess/StickyView/FishDirectionHint.h"

#include "engine/scene/Time.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void FishDirectionHint::Describe(TypeTable<FishDirectionHint>& type) {
    type.Base<EnableableWidget>();
    type.Field("directionIndicator", &FishDirectionHint::_directionIndicator).Required();
    type.Field("dampSpeed", &FishDirectionHint::_dampSpeed);
}

void FishDirectionHint::SetDirection(Engine::Vector2 direction) {
    namespace Math = Engine::Math;
    _direction = direction;
    // No heading to turn to: the arrow keeps its last.
    if (direction == Engine::Vector2(0)) return;

    // Looking along `Forward` with the direction as up turns the arrow within the screen plane.
    const Engine::Quaternion target =
        Math::LookRotation(Math::Forward, {UseOppositeDirection ? -direction : direction, 0});
    // At 60 frames per second a speed of 12 covers 12 / 60, a fifth of the remaining angle, per
    // frame.
    _directionIndicator->SetRotation(
        Math::Slerp(_directionIndicator->Rotation(), target, _dampSpeed * Engine::Time::DeltaTime()));
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
