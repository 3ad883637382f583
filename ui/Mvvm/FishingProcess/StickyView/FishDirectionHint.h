#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// An arrow that shows where to pull.
class FishDirectionHint : public EnableableWidget {
public:
    static void Describe(TypeTable<FishDirectionHint>& type);

    bool UseOppositeDirection = false;

    Engine::Vector2 Direction() const { return _direction; }

    /// Turns the arrow one frame's worth towards `direction`, so call it every frame. Zero leaves it as it is.
    void SetDirection(Engine::Vector2 direction);

private:
    Ref<Engine::Transform> _directionIndicator;
    float _dampSpeed = 12;
    Engine::Vector2 _direction{};
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
