#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Math.h"

namespace Engine {

/// A procedural motion: named bones swing to and fro, wildly at first and then more calmly, for as long as it plays.
class AnimationClip : public Asset {
public:
    /// One sine wave of rotation. Several may act on the same bone.
    struct Swing {
        std::string Bone;
        Vector3 Axis = Math::Up;  ///< In the bone's own space.
        float Degrees = 0;        ///< To either side.
        float Frequency = 1;      ///< Swings per second.
        float Phase = 0;          ///< In whole swings.

        static void Describe(TypeTable<Swing>& type);
    };

    static void Describe(TypeTable<AnimationClip>& type);

    std::vector<Swing> Swings;
    float SettleTime = 1;  ///< Seconds over which the swings shrink to `SettledShare` of their size.
    float SettledShare = 1;

    /// What `swing` adds to its bone's resting rotation, `time` seconds into the clip.
    Quaternion Sample(const Swing& swing, float time) const;
};

}  // namespace Engine
