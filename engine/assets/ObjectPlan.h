#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// One object of a template or scene file, with the template that it reuses already merged in.
struct ObjectPlan {
    /// `defaultName` serves when the node gives none.
    static ObjectPlan From(const DataNode& node, const std::string& defaultName = {});

    /// Makes the objects, detached, and resolves the references among them.
    static std::vector<std::shared_ptr<SceneObject>> Build(std::span<const ObjectPlan> roots);

    std::string name;
    bool active = true;
    DataNode transform;                ///< Under the key "transform" or "rect"; without a key when not given.
    std::vector<DataNode> components;  ///< Each under the name of its type.
    std::vector<ObjectPlan> children;
};

}  // namespace Engine
