/*
 * Gathers the active children that have rectangles and hands them, with the room inside the
 * padding, to the derived class, which positions them through StartOffset and PlaceChild.
 */
#include "engine/ui/Layout.h"

namespace Engine {

void Layout::Describe(TypeTable<Layout>& type) {
    type.Base<Component>();
    type.Field("padding", &Layout::Padding);
    type.Field("align", &Layout::ChildAlignment);
}

void Layout::Arrange(Vector2 size) {
    if (!Enabled()) return;
    Children children;
    for (const auto& child : GetSceneObject().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (rect && child->ActiveSelf()) children.push_back(rect);
    }
    if (!children.empty()) PlaceChildren(children, size - Padding.Total());
}

Vector2 Layout::StartOffset(Vector2 room, Vector2 block) const {
    const Vector2 fraction = FractionOf(ChildAlignment);
    // The fraction's y counts from the bottom but offsets run downward, hence the flip.
    return Vector2(Padding.Left, Padding.Top) + (room - block) * Vector2(fraction.x, 1 - fraction.y);
}

void Layout::PlaceChild(RectTransform& child, Vector2 offset, Vector2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetOwnSize(size);
    // Positions are the pivot's, with y upward: offset 10, height 50 and pivot 0.5 give -60 + 25 =
    // -35.
    child.SetAnchoredPosition(Vector2(offset.x, -offset.y - size.y) + size * child.Pivot());
}

}  // namespace Engine
