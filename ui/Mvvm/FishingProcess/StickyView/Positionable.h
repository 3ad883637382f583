#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// A marker that follows something across the screen. Anchor its rectangle at the screen's bottom-left.
class Positionable : public Engine::Component {
public:
    static void Describe(TypeTable<Positionable>& type);

    /// In canvas units.
    Engine::Vector2 Position() const { return _position; }
    void SetPosition(Engine::Vector2 position);

    /// Its own rectangle.
    Engine::RectTransform& RectTransform();

private:
    Engine::Vector2 _position{};
    Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
