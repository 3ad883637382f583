/*
 * Extends the engine's button with access to the text and colour of its label. Both are read from
 * and written to the label itself, with no copy kept in the button, so changes made directly on
 * the label show here too.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace UI::Lib::CustomBtn {

/// A button whose label can be changed through it.
class CaptionBtn : public Engine::Button {
public:
    static void Describe(TypeTable<CaptionBtn>& type);

    const std::string& Caption() const { return _captionField->Text(); }
    void SetCaption(std::string text) { _captionField->SetText(std::move(text)); }

    Engine::Color CaptionColor() const { return _captionField->GetColor(); }
    void SetCaptionColor(Engine::Color color) { _captionField->SetColor(color); }

private:
    Ref<Engine::TextLabel> _captionField;
};

}  // namespace UI::Lib::CustomBtn
