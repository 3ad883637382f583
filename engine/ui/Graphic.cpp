/*
 * Registers the colour and the pointer flag on top of the component's fields.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(TypeTable<Graphic>& type) {
    type.Base<Component>();
    type.Field("color", &Graphic::_color);
    type.Field("raycastTarget", &Graphic::_raycastTarget);
}

}  // namespace Engine
