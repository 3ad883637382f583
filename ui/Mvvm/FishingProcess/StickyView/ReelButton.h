/*
 * Remembers whether a pointer is down on the button, for the fight to poll through IsPressed
 * instead of listening for events. Pointer events and enabling or disabling all end in SetPressed.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// Held to reel. Switching it on or off lets go of it.
class ReelButton : public EnableableWidget,
                   public virtual Engine::IPointerDownHandler,
                   public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<ReelButton>& type);

    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const Engine::PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const Engine::PointerEvent&) override { SetPressed(false); }

protected:
    void OnEnable() override { SetPressed(false); }
    // Without this, a button switched off while held would go on reading as pressed.
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    Ref<Engine::Image> _background;
    Engine::Color _regularColor;
    Engine::Color _pressedColor;
    bool _isPressed = false;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
