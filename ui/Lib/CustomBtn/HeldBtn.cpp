/*
 * Turns the pointer's press and release into calls of one delegate, with true and then false. Each
 * is logged after the delegate has returned.
 */
#include "ui/Lib/CustomBtn/HeldBtn.h"

#include "runtime/EngineLog.h"

namespace UI::Lib::CustomBtn {

void HeldBtn::Describe(TypeTable<HeldBtn>& type) {
    type.Base<Engine::Component>();
    type.Field("captionField", &HeldBtn::_captionField);
    type.Field("targetGraphic", &HeldBtn::_targetGraphic);
}

void HeldBtn::OnPointerDown(const Engine::PointerEvent&) {
    OnPointerHeld(true);
    EngineLog::Info("--- held --- ");
}

void HeldBtn::OnPointerUp(const Engine::PointerEvent&) {
    OnPointerHeld(false);
    EngineLog::Info("--- release --- ");
}

}  // namespace UI::Lib::CustomBtn
