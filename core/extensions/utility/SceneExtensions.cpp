/*
 * Walks the scene tree to destroy children or spread a layer, and filters the normals of a mesh.
 */
#include "core/extensions/utility/SceneExtensions.h"

#include <array>
#include <set>

#include "engine/render/Mesh.h"

namespace Tamsk::Extensions {

void TransformExtension::Clear(Engine::Transform& transform) {
    const auto& children = transform.GetSceneObject().Children();
    // The loop holds iterators into the children, so it relies on Destroy leaving the list alone
    // until the loop is done.
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void SceneObjectExtension::SetLayer(Engine::SceneObject& sceneObject, int layer, bool includeChildren) {
    sceneObject.Layer = layer;
    if (!includeChildren) return;
    for (const auto& child : sceneObject.Children()) SetLayer(*child, layer, true);
}

std::vector<Engine::Vector3> MeshExtension::CalculateNormals(const Engine::Mesh& mesh) {
    std::vector<Engine::Vector3> normals;
    std::set<std::array<float, 3>> seen;
    for (const Engine::Vertex& vertex : mesh.Vertices()) {
        const Engine::Vector3 normal = vertex.Normal;
        // The set decides what is new while the vector keeps the order. Comparison is exact, so
        // normals that differ by rounding both stay, while 0 and -0 count as equal.
        if (seen.insert({normal.x, normal.y, normal.z}).second) normals.push_back(normal);
    }
    return normals;
}

}  // namespace Tamsk::Extensions
