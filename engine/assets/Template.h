#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct ObjectPlan;

/// A tree of scene objects with their components, from which any number of copies can be made.
class Template : public Asset {
public:
    explicit Template(std::shared_ptr<const ObjectPlan> plan) : _plan(std::move(plan)) {}

    static void Describe(TypeTable<Template>& type) { type.Base<Asset>(); }

    /// A copy below `parent`, keeping its local placement, or else at the top of the active scene. Its active
    /// components are created inside the call. A fault of the file fails with `AssetError` and leaves nothing behind.
    Ref<SceneObject> Instantiate(Ref<Transform> parent = nullptr) const;

    /// A copy that is in no scene yet.
    std::shared_ptr<SceneObject> Build() const;

    const ObjectPlan& Plan() const { return *_plan; }

private:
    std::shared_ptr<const ObjectPlan> _plan;
};

}  // namespace Engine
