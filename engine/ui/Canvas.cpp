/*
 * Scales the interface to the screen and checks on creation that an outermost canvas has a rect.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Canvas::Describe(TypeTable<Canvas>& type) {
    type.Base<Component>();
    type.Field("sortOrder", &Canvas::SortOrder);
}

float Canvas::ScaleFactor() {
    const Vector2 ratio = Screen::Size() / ReferenceSize;
    // The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = GetSceneObject().Parent();
    // The search starts at the parent, as this object would find its own canvas.
    return !parent || !parent->GetComponentInParents<Canvas>();
}

void Canvas::OnCreate() {
    if (IsRoot() && !GetComponent<RectTransform>()) {
        throw InvalidOperationError("The canvas " + GetSceneObject().Name + " needs a rect to cover the screen.");
    }
}

}  // namespace Engine
