/*
 * Moves a marker through the anchored position of its rectangle, and keeps the position last given
 * for reading back.
 */
#include "ui/Mvvm/FishingProcess/StickyView/Positionable.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void Positionable::Describe(TypeTable<Positionable>& type) {
    type.Base<Engine::Component>();
}

void Positionable::SetPosition(Engine::Vector2 position) {
    _position = position;
    RectTransform().SetAnchoredPosition(position);
}

Engine::RectTransform& Positionable::RectTransform() {
    // Looked up at first use and then kept, as the marker may be moved every frame.
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return *_rectTransform;
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
