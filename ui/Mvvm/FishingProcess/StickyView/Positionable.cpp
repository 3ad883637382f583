#include "ui/Mvvm/FishingProcess/StickyView/Positionable.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void Positionable::Describe(TypeTable<Positionable>& type) {
    type.Base<Engine::Component>();
}

void Positionable::SetPosition(Engine::Vector2 position) {
    _position = position;
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    _rectTransform->SetAnchoredPosition(position);
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
