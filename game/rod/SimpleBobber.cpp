/*
 * Tilts a float towards a point or back to no rotation, both through one tween that is cancelled
 * when the component is destroyed.
 */
#include "game/rod/SimpleBobber.h"

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/game/CommonExtensions.h"

namespace Game::Rod {

using namespace Engine;
using namespace Extension;

Task<> SimpleBobber::Slope(Vector3 target) {
    constexpr float MaxLean = 16;
    constexpr float AimHeight = 0.024F;
    // The target's own height is ignored; its x and z alone steer the float.
    const Vector3 aim{target.x, AimHeight, target.z};
    Vector3 angles = Math::ToEuler(Math::LookRotation(aim - GetTransform().Position()));
    // A pitch of 40 becomes 16, while the yaw stays unlimited.
    angles.x = CommonExtensions::ClampAngle(angles.x, -MaxLean, MaxLean);
    angles.z = CommonExtensions::ClampAngle(angles.z, -MaxLean, MaxLean);
    return TurnTo(Math::FromEuler(angles), 0.2F);
}

Task<> SimpleBobber::ResetSlope() {
    return TurnTo(Math::Identity, 0.1F);
}

Task<> SimpleBobber::TurnTo(Quaternion rotation, float duration) {
    return AnimationAsync::SlerpRotate(&GetTransform(), duration, GetTransform().Rotation(), rotation, _cts.Token());
}

}  // namespace Game::Rod
