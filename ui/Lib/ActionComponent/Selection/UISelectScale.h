/*
 * Gives press feedback through the scale of chosen rectangles, which need not include the control
 * itself. Pointer down and up both go through Apply, and the control is only asked whether it is
 * interactable.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace UI::Lib::ActionComponent::Selection {

/// Shrinks some rectangles while an interactable control is pressed.
class UISelectScale : public Engine::Component,
                      public virtual Engine::IPointerDownHandler,
                      public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<UISelectScale>& type);

    // Does not ask the control, so it also works while that is not interactable.
    void ResetScale() { Apply(1); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void Apply(float scale);

    std::vector<Ref<Engine::RectTransform>> _rects;
    // A share of full size: at 0.98 a width of 200 shows as 196.
    float _scale = 0.98F;
    Ref<Engine::Selectable> _selectable;
};

}  // namespace UI::Lib::ActionComponent::Selection
