/*
 * Registers the fan's transform, which must be set, and its image.
 */
#include "ui/Lib/Fx/UIRays.h"

namespace UI::Lib::Fx {

void UIRays::Describe(TypeTable<UIRays>& type) {
    type.Base<Engine::Component>();
    type.Field("Tr", &UIRays::Tr).Required();
    type.Field("Img", &UIRays::Img);
}

}  // namespace UI::Lib::Fx
