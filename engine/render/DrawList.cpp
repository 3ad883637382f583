/*
 * Collects a frame's draws as items, which point either to a mesh or to a run in one shared vertex
 * array. Begin must come first, since it empties the lists and takes the camera's pose, on which
 * pixel sizes and facing quads depend. Quads are turned into triangles and take the same path as
 * those. Sorting moves only items, so their ranges into the vertices stay valid.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/scene/Screen.h"

namespace Engine {

void DrawList::Begin(const Camera& camera) {
    _items.clear();
    _vertices.clear();
    _expected.clear();
    _eye = camera.GetTransform().Position();
    _eyeRotation = camera.GetTransform().Rotation();
    // The height of a pixel at distance 1: a 90 degree view on 1000 pixels gives 0.002, so 0.02 at
    // distance 10.
    _pixelAngle = 2 * std::tan(glm::radians(camera.FieldOfView) / 2) / Screen::Size().y;
}

float DrawList::PixelSizeAt(Vector3 point) const {
    // Measures depth along the view direction, not the straight distance, so a plane facing the
    // camera has one pixel size throughout.
    return _pixelAngle * std::abs(glm::dot(point - _eye, _eyeRotation * Math::Forward));
}

void DrawList::AddMesh(const Material& material, const Mesh& mesh, const Matrix4& placement, bool reflected) {
    _items.push_back({&material, &mesh, placement, 0, mesh.Vertices().size(), material.TwoSided, reflected});
}

void DrawList::AddTriangles(const Material& material, std::span<const Vertex> vertices, bool twoSided) {
    twoSided |= material.TwoSided;
    // Triangles of the same look that follow each other share one draw: two quads make one item of
    // 12 vertices. A mesh in between starts a new run.
    const bool continuesLast = !_items.empty() && !_items.back().Model && _items.back().Look == &material &&
                               _items.back().TwoSided == twoSided;
    if (!continuesLast) _items.push_back({.Look = &material, .First = _vertices.size(), .TwoSided = twoSided});
    _items.back().Count += vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Material& material, Vector3 center, Vector3 right, Vector3 up, Color color) {
    const Vector3 normal = Math::Normalized(glm::cross(up, right));
    const auto corner = [&](float u, float v) {
        return Vertex{center + right * (2 * u - 1) + up * (2 * v - 1), normal, {u, v}, color.ToVector()};
    };
    // Two triangles that share the diagonal from (0, 0) to (1, 1).
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
    AddTriangles(material, corners, true);
}

void DrawList::AddFacingQuad(const Material& material, Vector3 center, Vector2 size, float degrees, Color color) {
    const Quaternion facing = _eyeRotation * Math::AngleAxis(degrees, Math::Forward);
    AddQuad(material, center, facing * Math::Right * (size.x / 2), facing * Math::Up * (size.y / 2), color);
}

void DrawList::Expect(const Material& material, bool twoSided) {
    _expected.push_back({.Look = &material, .TwoSided = twoSided || material.TwoSided});
}

void DrawList::Sort() {
    const auto rank = [](const Item& item) {
        // False sorts before true, so opaque items come first, and Order decides within each
        // group.
        return std::pair(item.Look->Blend != Blending::Opaque, item.Look->Order);
    };
    std::stable_sort(_items.begin(), _items.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
}

}  // namespace Engine
