#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvent.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// An on-screen stick. Its points and lengths are screen pixels.
class Joystick : public EnableableWidget,
                 public virtual Engine::IPointerDownHandler,
                 public virtual Engine::IDragHandler,
                 public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<Joystick>& type);

    /// The knob's offset from the centre: zero inside the dead zone, and never longer than `Radius`.
    Engine::Vector2 Direction() const { return _direction; }
    float Radius() const { return _radius; }
    float DeadZoneSqr() const { return _deadZoneSqr; }
    Engine::Vector2 CenterWorldPosition() const { return _center; }
    Engine::Vector2 HandlePosition() const { return _center + _direction; }

    /// Returns the stick to its rest place, measures it anew and centres the knob.
    void ResetData();

    /// Whether a press beyond the radius brings the stick to the pointer.
    void ToggleRepositioning(bool allowed);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override { ResetData(); }

private:
    void UpdatePosition(Engine::Vector2 point);
    void SetDirection(Engine::Vector2 direction);
    Engine::Vector2 CalculateNewDirection(Engine::Vector2 point) const;

    Ref<Engine::Transform> _defaultPoint;
    Ref<Engine::SceneObject> _repositioningInputArea;
    Ref<Engine::Transform> _content;
    Ref<Engine::Transform> _stickCenter;
    Ref<Engine::Transform> _zoneEdge;
    Ref<Engine::Transform> _deadZoneEdge;
    Ref<Engine::Transform> _handle;

    bool _canReposition = false;
    Engine::Vector2 _direction{};
    Engine::Vector2 _center{};
    float _radius = 0;
    float _deadZoneSqr = 0;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
