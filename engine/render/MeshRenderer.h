#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Shows a mesh at its object's place. Given a chain of bones, the mesh bends with them: each vertex follows the
/// stretch of the chain that it was nearest when the component was created.
class MeshRenderer : public Drawable {
public:
    static void Describe(TypeTable<MeshRenderer>& type);

    void Submit(DrawList& list) override;

protected:
    void OnCreate() override;

private:
    /// A vertex follows `Bone`, blended towards the next one by `Blend`.
    struct Binding {
        size_t Bone;
        float Blend;
    };

    void BindVertices();
    void Bend();

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    std::vector<Ref<Transform>> _bones;
    bool _reflected = false;

    std::vector<Matrix4> _restPoses;  // Of the bones, in the mesh's space.
    std::vector<Binding> _bindings;
    std::vector<Vertex> _bent;
};

}  // namespace Engine
