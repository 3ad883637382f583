/*
 * Registers the button's label as a field that must be set.
 */
#include "ui/Lib/CustomBtn/CaptionBtn.h"

namespace UI::Lib::CustomBtn {

void CaptionBtn::Describe(TypeTable<CaptionBtn>& type) {
    type.Base<Engine::Button>();
    type.Field("captionField", &CaptionBtn::_captionField).Required();
}

}  // namespace UI::Lib::CustomBtn
