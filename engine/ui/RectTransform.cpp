/*
 * Works out rectangles on demand from the parent's rectangle, the anchors, margins, own size and
 * pivot. LocalRect and LocalPosition both go through Place, which measures the ancestors first, up
 * to a root canvas that takes its size from the screen, and lets the parent's layout set this
 * object before it is read. PlaceWithin holds the arithmetic alone, for callers that already know
 * the parent's rectangle. The base's local position stores the anchored position, so calls that
 * mean the stored value name the base.
 */
#include "engine/ui/RectTransform.h"

#include <string_view>
#include <utility>

#include "engine/scene/Screen.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

Rect AnchorsNamed(const std::string& name) {
    static constexpr std::pair<std::string_view, Rect> Stretching[] = {
        {"Stretch", {{0, 0}, {1, 1}}},
        {"StretchTop", {{0, 1}, {1, 1}}},
        {"StretchMiddle", {{0, 0.5F}, {1, 0.5F}}},
        {"StretchBottom", {{0, 0}, {1, 0}}},
        {"StretchLeft", {{0, 0}, {0, 1}}},
        {"StretchCenter", {{0.5F, 0}, {0.5F, 1}}},
        {"StretchRight", {{1, 0}, {1, 1}}},
    };
    for (const auto& [presetName, anchors] : Stretching) {
        if (presetName == name) return anchors;
    }
    const EnumValueInfo* point = TypeOf<Alignment>().FindEnumValue(name);
    if (!point) throw FormatError("'" + name + "' is not an anchor.");
    const Vector2 fraction = FractionOf(static_cast<Alignment>(point->Number));
    // Both corners coincide, so the rectangle has only its own size and ignores margins.
    return {fraction, fraction};
}

}  // namespace

void RectTransform::Describe(TypeTable<RectTransform>& type) {
    // The base's `position` serves as the anchored position.
    type.Base<Transform>();
    type.Property<std::string>("anchor", nullptr, [](RectTransform& self, const std::string& name) {
        const Rect anchors = AnchorsNamed(name);
        self.SetAnchors(anchors.Min, anchors.Max);
        // An explicit pivot wins in either order: set earlier it has cleared the flag, set later
        // it overwrites this one.
        if (self._pivotFollowsAnchor) self._pivot = anchors.Center();
    });
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Field("size", &RectTransform::_ownSize);
    type.Field("margins", &RectTransform::_margins);
}

Rect RectTransform::RectOf(const Transform& transform) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) return rect->LocalRect();
    // An object without a rectangle takes that of its nearest ancestor with one, or an empty one.
    return transform.Parent() ? RectOf(*transform.Parent()) : Rect{};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    _pivotFollowsAnchor = false;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform::SetLocalPosition({position, Transform::LocalPosition().z});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Margins would move the edges from which the offsets are measured. The own size adds to the
    // span of the anchors, so max - min is just what the offsets contribute.
    _margins = {};
    _ownSize = max - min;
    SetAnchoredPosition(min + _ownSize * _pivot);
}

Rect RectTransform::LocalRect() const {
    return Place().Bounds;
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    return {TransformPoint({local.Min, 0}), TransformPoint({local.Max, 0})};
}

Vector3 RectTransform::LocalPosition() const {
    return {Place().Position, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector2 placed = Place().Position;
    // Removes what the anchors contribute: if 20 is stored and the object is placed at 300, they
    // give 280, so moving it to 350 stores 70.
    Transform::SetLocalPosition(position - Vector3(placed - AnchoredPosition(), 0));
}

Vector3 RectTransform::LocalScale() const {
    return IsRootCanvas() ? Vector3(Canvas::ScaleFactor()) : Transform::LocalScale();
}

RectTransform::Placement RectTransform::PlaceWithin(const Rect& parent) const {
    // 1 on axes where the anchors differ and 0 elsewhere, so margins count only where the
    // rectangle stretches.
    const Vector2 stretches(glm::notEqual(_anchorMin, _anchorMax));
    const Rect anchors{parent.At(_anchorMin) + stretches * Vector2(_margins.Left, _margins.Bottom),
                       parent.At(_anchorMax) - stretches * Vector2(_margins.Right, _margins.Top)};
    const Vector2 size = anchors.Size() + _ownSize;
    // Bounds are relative to the pivot. In a parent from 0 to 1000, anchors 0 and 1 with margins
    // 50 and 30 span 50 to 970; with no own size and pivot 0.5 the position is 510 and the bounds
    // -460 to 460.
    return {anchors.At(_pivot) + AnchoredPosition(), {-size * _pivot, size * (1.0F - _pivot)}};
}

RectTransform::Placement RectTransform::Place() const {
    if (IsRootCanvas()) {
        const Vector2 center = Screen::Size() * 0.5F;
        const Vector2 halfSize = center / Canvas::ScaleFactor();
        return {center, {-halfSize, halfSize}};
    }
    const Transform* parent = Parent();
    if (!parent) return PlaceWithin({});
    const Rect parentRect = RectOf(*parent);
    // Must come before PlaceWithin, as the layout overwrites this object's anchors, size and
    // position.
    if (const Ref<Layout> layout = parent->GetComponent<Layout>()) layout->Arrange(parentRect.Size());
    return PlaceWithin(parentRect);
}

bool RectTransform::IsRootCanvas() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

}  // namespace Engine
