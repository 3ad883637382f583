#pragma once

#include <memory>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// The base of the controls: it can be switched off, and looks pressed or disabled. The look is applied to the
/// object and all below it only as they are drawn, so it never fights with code that sets scales or colours.
class Selectable : public Component, public virtual IPointerDownHandler, public virtual IPointerUpHandler {
public:
    static void Describe(TypeTable<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsHeld() const { return _held && _interactable; }

    float PressedScale = 0.95F;
    Color PressedTint{0.88F, 0.88F, 0.88F, 1};

    /// Stands in for the sprite of the object's own image while disabled. Without it the tint is used.
    std::shared_ptr<Sprite> DisabledSprite;
    Color DisabledTint{0.75F, 0.75F, 0.75F, 0.7F};

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { _held = false; }

    /// Whether the control should act on the event.
    bool Accepts(const PointerEvent& event) const { return _interactable && event.Button == PointerButton::Left; }

private:
    bool _interactable = true;
    bool _held = false;
};

}  // namespace Engine
