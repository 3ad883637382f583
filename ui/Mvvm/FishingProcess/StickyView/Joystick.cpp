/*
 * Turns presses and drags into an offset from the stick's centre. `UpdatePosition` measures the
 * centre, radius and dead zone from scene points and keeps them, and later drags are judged by
 * these values. So the stick must be measured again after its layout changes, which happens at the
 * start, on release and on a press beyond the radius.
 */
#include "ui/Mvvm/FishingProcess/StickyView/Joystick.h"

#include <cmath>

namespace UI::Mvvm::FishingProcess::StickyView::Component {

using Engine::Vector2;

namespace {

float SquaredDistance(Vector2 from, Vector2 to) {
    return glm::dot(to - from, to - from);
}

}  // namespace

void Joystick::Describe(TypeTable<Joystick>& type) {
    type.Base<EnableableWidget>();
    type.Field("defaultPoint", &Joystick::_defaultPoint).Required();
    type.Field("repositioningInputArea", &Joystick::_repositioningInputArea).Required();
    type.Field("content", &Joystick::_content).Required();
    type.Field("stickCenter", &Joystick::_stickCenter).Required();
    type.Field("zoneEdge", &Joystick::_zoneEdge).Required();
    type.Field("deadZoneEdge", &Joystick::_deadZoneEdge).Required();
    type.Field("handle", &Joystick::_handle).Required();
}

void Joystick::ResetData() {
    UpdatePosition(_defaultPoint->Position());
}

void Joystick::ToggleRepositioning(bool allowed) {
    _canReposition = allowed;
    _repositioningInputArea->SetActive(allowed);
}

void Joystick::OnPointerDown(const Engine::PointerEvent& event) {
    // Squares are compared, which saves the root.
    if (SquaredDistance(_center, event.Position) > _radius * _radius) {
        UpdatePosition(event.Position);
    } else {
        OnDrag(event);
    }
}

void Joystick::OnDrag(const Engine::PointerEvent& event) {
    SetDirection(CalculateNewDirection(event.Position));
}

void Joystick::OnPointerUp(const Engine::PointerEvent&) {
    ResetData();
}

void Joystick::UpdatePosition(Vector2 point) {
    // Moved before the measuring below, which reads the new positions.
    if (_canReposition) _content->SetPosition({point, 0});
    _center = _stickCenter->Position();
    _radius = std::sqrt(SquaredDistance(_center, _zoneEdge->Position()));
    _deadZoneSqr = SquaredDistance(_center, _deadZoneEdge->Position());
    SetDirection(Vector2(0));
}

// The only place that writes `_direction`, so the knob always matches it.
void Joystick::SetDirection(Vector2 direction) {
    _direction = direction;
    _handle->SetPosition({HandlePosition(), _stickCenter->Position().z});
}

Vector2 Joystick::CalculateNewDirection(Vector2 point) const {
    const Vector2 offset = point - _center;
    const float lengthSqr = glm::dot(offset, offset);
    // With a dead zone of 10 and a radius of 100, an offset of (6, 8) has length 10 and gives
    // zero, while (300, 400) is cut to (60, 80). This return also keeps a zero length from the
    // division below.
    if (lengthSqr <= _deadZoneSqr) return Vector2(0);
    return lengthSqr > _radius * _radius ? offset / std::sqrt(lengthSqr) * _radius : offset;
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
