#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// A rectangle anchored within its parent's. Lengths are canvas units, and world positions are screen pixels.
/// Nothing is cached: every value is right at once, on inactive objects and after a resize too.
class RectTransform : public Transform {
public:
    static void Describe(TypeTable<RectTransform>& type);

    /// The rectangle of any object in its own space. One with a plain transform fills its parent.
    static Rect RectOf(const Transform& transform);

    /// Fractions of the parent's rectangle. Along an axis on which they differ, the rectangle stretches with it.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);

    /// The point about which the rectangle is placed, turned and scaled, as a fraction of it.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Of the pivot, from the anchors.
    Vector2 AnchoredPosition() const { return Transform::LocalPosition(); }
    void SetAnchoredPosition(Vector2 position);

    /// The size beyond what stretching gives: along an axis that does not stretch, simply the size.
    Vector2 OwnSize() const { return _ownSize; }
    void SetOwnSize(Vector2 size) { _ownSize = size; }

    /// Places the bottom-left corner relative to the lower anchors and the top-right corner relative to the upper.
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// In screen pixels, for a rectangle that is not turned.
    Rect ScreenRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    Vector3 LocalScale() const override;

    struct Placement {
        Vector2 Position;  ///< Of the pivot, in the parent's space.
        Rect Bounds;       ///< In the object's own space.
    };

    /// Where the anchors put the rectangle within `parent`; for walks from the top, which know that already.
    Placement PlaceWithin(const Rect& parent) const;

private:
    Placement Place() const;
    bool IsRootCanvas() const;

    Vector2 _anchorMin{0.5F};
    Vector2 _anchorMax{0.5F};
    Vector2 _pivot{0.5F};
    Vector2 _ownSize{};
    Insets _margins;  // From the anchors, along the axes that stretch.
    bool _pivotFollowsAnchor = true;
};

}  // namespace Engine
