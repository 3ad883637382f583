/*
 * Registers the group's fields and keeps its alpha within 0..1, as the canvas walk multiplies it
 * into tints.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::Describe(TypeTable<CanvasGroup>& type) {
    type.Base<Component>();
    type.Field("alpha", &CanvasGroup::_alpha).Range(0, 1);
    type.Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace Engine
