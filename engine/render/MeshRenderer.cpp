/*
 * Hands a mesh to the draw list, either whole with its object's matrix or, given bones, as
 * triangles already bent into world space. `OnCreate` records the resting bones, the first
 * `Submit` binds the vertices to them, and each `Submit` bends afresh from the unbent mesh.
 * Bindings match vertices by index.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(TypeTable<MeshRenderer>& type) {
    type.Base<Drawable>();
    type.Field("mesh", &MeshRenderer::_mesh).Required();
    type.Field("material", &MeshRenderer::_material).Required();
    type.Field("bones", &MeshRenderer::_bones);
    type.Field("reflected", &MeshRenderer::_reflected);
}

void MeshRenderer::OnCreate() {
    const Matrix4 toMesh = glm::inverse(GetTransform().LocalToWorld());
    // Taken relative to the mesh, so the object's place at creation cancels out.
    for (const Ref<Transform>& bone : _bones) _restPoses.push_back(toMesh * bone->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_mesh || !_material) return;
    if (_restPoses.empty()) {
        list.AddMesh(*_material, *_mesh, GetTransform().LocalToWorld(), _reflected);
        return;
    }
    if (_bindings.empty()) BindVertices();
    Bend();
    list.AddTriangles(*_material, _bent);
}

void MeshRenderer::BindVertices() {
    const size_t lastBone = _restPoses.size() - 1;
    for (const Vertex& vertex : _mesh->Vertices()) {
        float nearest = std::numeric_limits<float>::max();
        float place = 0;  // Along the chain, in bones.
        // With a single bone this does not run, and every vertex follows bone 0.
        for (size_t bone = 0; bone < lastBone; ++bone) {
            const Vector3 start(_restPoses[bone][3]);
            const Vector3 stretch = Vector3(_restPoses[bone + 1][3]) - start;
            // 0 at this bone and 1 at the next. The lower limit on the divisor covers two bones in
            // one place.
            const float along =
                glm::dot(vertex.Position - start, stretch) / std::max(glm::dot(stretch, stretch), 1e-12F);
            const float distance = glm::distance(vertex.Position, start + std::clamp(along, 0.0F, 1.0F) * stretch);
            if (distance < nearest) {
                nearest = distance;
                place = static_cast<float>(bone) + along;
            }
        }
        // A bone rules the middle of its stretch alone, and shares each joint evenly with its neighbour.
        place = std::clamp(place - 0.5F, 0.0F, static_cast<float>(lastBone));
        // Halfway along stretch 1, 1.5 has become 1: bone 1 alone. At the joint after it, 2 has
        // become 1.5: an even blend of bones 1 and 2.
        const auto bone = static_cast<size_t>(place);
        _bindings.push_back({bone, place - static_cast<float>(bone)});
    }
}

void MeshRenderer::Bend() {
    std::vector<Matrix4> moves;
    for (size_t bone = 0; bone < _restPoses.size(); ++bone) {
        // Goes from the mesh's space through the resting bone to where the bone is now in the
        // world.
        moves.push_back(_bones[bone]->LocalToWorld() * glm::inverse(_restPoses[bone]));
    }
    // A vertex bound to the last bone still reads the entry after it, with a blend of 0.
    moves.push_back(moves.back());

    _bent = _mesh->Vertices();
    for (size_t i = 0; i < _bent.size(); ++i) {
        const auto [bone, blend] = _bindings[i];
        const Matrix4 move = moves[bone] * (1 - blend) + moves[bone + 1] * blend;
        _bent[i].Position = move * Vector4(_bent[i].Position, 1);
        // The 0 leaves out the movement, so normals only turn and stretch.
        _bent[i].Normal = move * Vector4(_bent[i].Normal, 0);
    }
}

}  // namespace Engine
