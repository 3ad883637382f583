/*
 * Scales the listed rectangles down on a press and back to 1 on release, in both cases only if the
 * control is interactable at that moment.
 */
#include "ui/Lib/ActionComponent/Selection/UISelectScale.h"

#include "engine/scene/Math.h"

namespace UI::Lib::ActionComponent::Selection {

void UISelectScale::Describe(TypeTable<UISelectScale>& type) {
    type.Base<Engine::Component>();
    type.Field("rects", &UISelectScale::_rects);
    type.Field("scale", &UISelectScale::_scale).Range(0, 1);
    type.Field("selectable", &UISelectScale::_selectable).Required();
}

void UISelectScale::OnPointerDown(const Engine::PointerEvent&) {
    if (_selectable->Interactable()) Apply(_scale);
}

void UISelectScale::OnPointerUp(const Engine::PointerEvent&) {
    if (_selectable->Interactable()) ResetScale();
}

void UISelectScale::Apply(float scale) {
    // The scale is set and not multiplied, so a rectangle with a scale of its own loses it at the
    // first press.
    for (const Ref<Engine::RectTransform>& rect : _rects) rect->SetLocalScale(Engine::Vector3(scale));
}

}  // namespace UI::Lib::ActionComponent::Selection
