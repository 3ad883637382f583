/*
 * Turns a list of points into camera-facing quads, rebuilt on every `Submit`. Lengths are summed
 * first, because both the width curve and the texture coordinate go by the share of the total
 * length. Each stretch between two points then becomes two triangles for the draw list.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

// `MinPixels` is scaled from this height: the default 1.5 becomes 3 pixels on a screen 1920 high.
constexpr float ReferenceHeight = 960;

}  // namespace

void LineRenderer::Describe(TypeTable<LineRenderer>& type) {
    type.Base<Drawable>();
    type.Field("material", &LineRenderer::_material).Required();
    type.Property("pointCount", &LineRenderer::PointCount, &LineRenderer::SetPointCount).Range(0, 1000);
    type.Field("width", &LineRenderer::Width);
    type.Field("minPixels", &LineRenderer::MinPixels);
}

void LineRenderer::SetPointCount(int count) {
    // A negative count empties the line. Growing keeps the old points and adds new ones at the
    // origin.
    _points.resize(static_cast<size_t>(std::max(count, 0)), Vector3{});
}

Vector3 LineRenderer::Point(int index) const {
    return _points[Checked(index)];
}

void LineRenderer::SetPoint(int index, Vector3 position) {
    _points[Checked(index)] = position;
}

size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PointCount())
        throw OutOfRangeError("The line has no point " + std::to_string(index) + ".");
    return static_cast<size_t>(index);
}

const std::shared_ptr<Material>& LineRenderer::OwnMaterial() {
    // The flag limits this to one copy, so later calls return the same material and keep the
    // changes made to it.
    if (!_ownsMaterial) _material = _material ? _material->Copy() : New<Material>();
    _ownsMaterial = true;
    return _material;
}

void LineRenderer::Submit(DrawList& list) {
    // The leading 0 lets `back()` work even without points. Points at x = 0, 3 and 4 give 0, 3, 4.
    std::vector<float> lengthSoFar{0};
    for (size_t i = 1; i < _points.size(); ++i) {
        lengthSoFar.push_back(lengthSoFar.back() + glm::distance(_points[i - 1], _points[i]));
    }
    // The total is 0 for fewer than two points or when all coincide, and it is a divisor below.
    if (!_material || lengthSoFar.back() == 0) return;

    // Each stretch is a ribbon of its own, since shared corners would pinch the line where it doubles back.
    const float minPixels = MinPixels * Screen::Size().y / ReferenceHeight;
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vector3 toEye = Math::Normalized(list.EyePosition() - _points[i]);
        // At right angles to both the stretch and the view, so that the ribbon's flat side faces
        // the eye.
        const Vector3 across = Math::Normalized(glm::cross(_points[i] - _points[i - 1], toEye));
        const auto corner = [&](size_t point, float side) {
            const float place = lengthSoFar[point] / lengthSoFar.back();
            const float width = std::max(Width.Evaluate(place), minPixels * list.PixelSizeAt(_points[point]));
            // Sides 0 and 1 lie half a width either way: a width of 0.2 gives offsets of -0.1 and
            // 0.1.
            return Vertex{_points[point] + across * (width * (side - 0.5F)), toEye, {place, side}};
        };
        const std::array corners{corner(i - 1, 0), corner(i - 1, 1), corner(i, 1),
                                 corner(i - 1, 0), corner(i, 1),     corner(i, 0)};
        list.AddTriangles(*_material, corners, true);
    }
}

}  // namespace Engine
