#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/rig/AnimationClip.h"
#include "engine/scene/Transform.h"
#include "runtime/Dictionary.h"

namespace Engine {

/// Plays one clip at a time on the bones below its object. Disabling it stops the clip and restores the bones.
class Animator : public Component {
public:
    static void Describe(TypeTable<Animator>& type);

    /// Plays the trigger's clip from its start. Fails with `KeyNotFoundError` for an unknown trigger or bone.
    void SetTrigger(const std::string& trigger);

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct BoundBone {
        Ref<Transform> Bone;
        Quaternion RestRotation;
    };

    Ref<Transform> FindBone(const std::string& name) const;
    void RestoreBones() const;
    void Stop();

    Dictionary<std::string, std::shared_ptr<AnimationClip>> _triggers;

    std::shared_ptr<AnimationClip> _clip;
    std::vector<BoundBone> _bones;  // One for each swing of the clip.
    float _time = 0;
};

}  // namespace Engine
