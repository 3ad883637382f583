#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The scene object, or its component of type `target`, that `node` names as seen from `from`: "Lamp", "Mast/Lamp",
/// "Camera@Lamp" or ".". `roots` are the top objects of the file. Fails with `AssetError`.
AnyValue ResolveObjectReference(const DataNode& node, const TypeInfo& target, SceneObject& from,
                                const std::vector<std::shared_ptr<SceneObject>>& roots);

}  // namespace Engine
