#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectPlan.h"

namespace Engine {

/// The top objects of a scene, as its file gives them.
struct SceneFile : Asset {
    static void Describe(TypeTable<SceneFile>& type) { type.Base<Asset>(); }

    std::vector<ObjectPlan> Roots;
};

}  // namespace Engine
