/*
 * Names the four insets for data files, each as a field of its own.
 */
#include "engine/ui/Rect.h"

namespace Engine {

void Insets::Describe(TypeTable<Insets>& type) {
    type.Field("left", &Insets::Left);
    type.Field("bottom", &Insets::Bottom);
    type.Field("right", &Insets::Right);
    type.Field("top", &Insets::Top);
}

}  // namespace Engine
