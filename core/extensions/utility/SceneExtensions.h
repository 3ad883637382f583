#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Mesh;
}

namespace Tamsk::Extensions {

namespace TransformExtension {

/// Destroys every child at the end of the frame, the last one first.
void Clear(Engine::Transform& transform);

}  // namespace TransformExtension

namespace SceneObjectExtension {

/// With `includeChildren`, every object below takes the layer too, inactive ones included.
void SetLayer(Engine::SceneObject& sceneObject, int layer, bool includeChildren);

}  // namespace SceneObjectExtension

namespace MeshExtension {

/// The distinct normals, in the order of their first appearance.
std::vector<Engine::Vector3> CalculateNormals(const Engine::Mesh& mesh);

}  // namespace MeshExtension

namespace RunEditorOnly {

/// The log of a running game is never cleared.
inline void ClearLog() {}

}  // namespace RunEditorOnly

}  // namespace Tamsk::Extensions
