#pragma once

#include <algorithm>
#include <vector>

#include "engine/rig/Rig.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Inverse kinematics for a springy chain of bones: bows the chain from `root` to `tip` towards `target`.
///
/// At full strength the tip comes to lie on the line from the root to the target. The strength is the product of the
/// rig's weight and the two weights here. Each frame starts again from the pose that the bones had at creation, so
/// nothing else should turn them; their lengths never change.
class ChainConstraint : public Component {
public:
    static void Describe(TypeTable<ChainConstraint>& type);

    /// From 0 to 1; values beyond are clamped.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = std::clamp(weight, 0.0F, 1.0F); }

    /// How much of the solved bend the bones take, from 0 to 1; values beyond are clamped.
    float ChainRotationWeight() const { return _chainRotationWeight; }
    void SetChainRotationWeight(float weight) { _chainRotationWeight = std::clamp(weight, 0.0F, 1.0F); }

    /// Before whatever follows the bones late in the frame.
    int ExecutionOrder() const override { return -100; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Joint {
        Ref<Transform> Bone;
        Quaternion RestRotation;
        float Share;  // Of the whole bend; the shares add up to 1.
    };

    float Strength() const;
    float SolveBend(Vector3 axis, float degreesToTarget) const;

    Ref<Transform> _root;
    Ref<Transform> _tip;
    Ref<Transform> _target;
    float _weight = 1;
    float _chainRotationWeight = 1;
    float _taper = 1;  // 0 bends every joint alike; more leaves the root stiff and the tip supple.

    Ref<Rig> _rig;
    std::vector<Joint> _joints;  // From the root up to, but without, the tip.
};

}  // namespace Engine
