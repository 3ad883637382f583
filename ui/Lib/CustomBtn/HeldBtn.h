#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextLabel.h"
#include "runtime/Delegate.h"

namespace UI::Lib::CustomBtn {

/// A button that reports its press and its release instead of a click.
class HeldBtn : public Engine::Component,
                public virtual Engine::IPointerDownHandler,
                public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<HeldBtn>& type);

    /// Called with true at the press and with false at the release.
    Delegate<bool> OnPointerHeld;

    const std::string& Caption() const { return _captionField->Text(); }
    void SetCaption(std::string text) { _captionField->SetText(std::move(text)); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    Ref<Engine::TextLabel> _captionField;
    Ref<Engine::Graphic> _targetGraphic;
};

}  // namespace UI::Lib::CustomBtn
