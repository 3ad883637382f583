#include "engine/render/SceneAids.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Enough sides for a round outline at the size of a marker, and few enough vertices to place anew each frame.
constexpr int SphereSides = 16;

const std::vector<Vertex>& UnitSphere() {
    static const std::vector<Vertex> vertices =
        MeshBuilder::Build({Shape{.Kind = ShapeKind::Sphere, .Size = Vector3(2), .Sides = SphereSides}});
    return vertices;
}

}  // namespace

bool SceneAids::ShownFor(const SceneObject& object) {
    for (const Ref<SceneAids>& aids : World::Current().FindAll<SceneAids>()) {
        if (aids->GetSceneObject().GetScene() == object.GetScene()) return true;
    }
    return false;
}

void SceneAids::AddSphere(DrawList& list, const Material& material, Vector3 center, float radius, Color color) {
    std::vector<Vertex> placed = UnitSphere();
    for (Vertex& vertex : placed) {
        vertex.Position = center + vertex.Position * radius;
        vertex.Tint = color.ToVector();
    }
    list.AddTriangles(material, placed);
}

}  // namespace Engine
