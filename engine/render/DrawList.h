#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Camera.h"

namespace Engine {

/// What one frame shows of the world. Meshes and materials are borrowed, and must outlive the frame.
class DrawList {
public:
    /// One draw: a whole mesh, or else a run of `Vertices()`.
    struct Item {
        const Material* Look = nullptr;
        const Mesh* Model = nullptr;
        Matrix4 Placement{1};
        size_t First = 0;
        size_t Count = 0;
        bool TwoSided = false;
        bool Reflected = false;

        bool operator==(const Item&) const = default;
    };

    /// Empties the list for a frame that is seen through `camera`.
    void Begin(const Camera& camera);

    Vector3 EyePosition() const { return _eye; }

    /// The height in the world of one pixel at `point`.
    float PixelSizeAt(Vector3 point) const;

    /// A `reflected` mesh also shows in the water.
    void AddMesh(const Material& material, const Mesh& mesh, const Matrix4& placement, bool reflected = false);

    /// Three vertices to a triangle, in world space.
    void AddTriangles(const Material& material, std::span<const Vertex> vertices, bool twoSided = false);

    /// Seen from both sides. `right` and `up` reach from its centre to its edges, in world space.
    void AddQuad(const Material& material, Vector3 center, Vector3 right, Vector3 up, Color color);

    /// A quad of full width and height `size` that faces the camera, turned anticlockwise by `degrees`.
    void AddFacingQuad(const Material& material, Vector3 center, Vector2 size, float degrees, Color color);

    /// A look that may be drawn in a later frame, so that the renderer can ready it now: the first drawing with a
    /// shader or a new way of blending can take the GL driver longer than a frame.
    void Expect(const Material& material, bool twoSided = false);

    /// Puts the items in drawing order. Among equals that is the order in which they were added.
    void Sort();

    const std::vector<Item>& Items() const { return _items; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }

    /// What `Expect` was told, as items that draw nothing.
    const std::vector<Item>& Expected() const { return _expected; }

private:
    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<Item> _expected;
    Vector3 _eye{};
    Quaternion _eyeRotation = Math::Identity;
    float _pixelAngle = 0;
};

}  // namespace Engine
