/*
 * Drives the rod rig in the sticky game: the root eases into a target rotation and is then set to
 * it frame by frame until cancelled, while a separate call slides the model to the centre. The
 * target is worked out afresh from the joystick, the fish and the root's parent, so the rod
 * follows them as they move.
 */
#include "game/rod/StickyFishingRodRigTransformUpdater.h"

#include <utility>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "game/settings/IStickyFishingConfig.h"

namespace Game::StickyFishingProcess {

using namespace Engine;
using namespace Extension;

void StickyFishingRodRigTransformUpdater::Describe(TypeTable<StickyFishingRodRigTransformUpdater>& type) {
    type.Implements<Rod::IRodRigTransformUpdater>();
}

StickyFishingRodRigTransformUpdater::StickyFishingRodRigTransformUpdater(
    std::shared_ptr<Data::IJoystickData> joystickData, std::shared_ptr<Data::IRuntimeFishData> fishData,
    std::shared_ptr<Data::Config::IStickyFishingConfig> config)
    : _joystickData(std::move(joystickData)), _fishData(std::move(fishData)), _config(std::move(config)) {}

Task<> StickyFishingRodRigTransformUpdater::ModifyRigRootParent(Ref<Transform> rigRootParent, CancellationToken token) {
    // Shared by the tween and the loop, so the loop takes over where the tween ends, without a
    // jump.
    const auto target = [this, rigRootParent] { return GetTargetRotation(*rigRootParent); };
    const Task<> transition = AnimationAsync::SlerpRotateDynamic(
        rigRootParent, _config->RodDeflectionTransitionDuration(), rigRootParent->Rotation(), target, token);
    co_await transition;

    // Both conditions are tested again after each wait, since the token or the root can change
    // between frames.
    while (!token.IsCancelled() && rigRootParent) {
        rigRootParent->SetRotation(target());
        co_await TaskExt::DelayFrame(1);
    }
}

Task<> StickyFishingRodRigTransformUpdater::MoveToFishingPosition(Ref<Transform> model, float time,
                                                                  CancellationToken token) {
    const Vector3 start = model->Position();
    // Only x changes: a model at (3, 1, 5) ends at (0, 1, 5).
    return AnimationAsync::LerpMv(model, time, start, {0, start.y, start.z}, token);
}

Quaternion StickyFishingRodRigTransformUpdater::GetTargetRotation(const Transform& rigRootParent) const {
    return GetGlobalXYRotation(rigRootParent) * GetLocalYRotation(rigRootParent);
}

Quaternion StickyFishingRodRigTransformUpdater::GetGlobalXYRotation(const Transform& rigRootParent) const {
    const Vector2 stick = _joystickData->Direction();
    const Vector3 toFish = _fishData->Position() - rigRootParent.Position();
    // The fish's height is left out, so the pitch comes from the stick. With the fish at an offset
    // of (2, -1, 10), a stick of (0.5, 1) and deflections of 4 and 3, the direction is (4, 3, 10).
    return Math::LookRotation({toFish.x + stick.x * _config->RodHorizontalDeflection(),
                               stick.y * _config->RodVerticalDeflection(), toFish.z});
}

Quaternion StickyFishingRodRigTransformUpdater::GetLocalYRotation(const Transform& rigRootParent) const {
    // Precondition: the root has a parent.
    const Transform& parent = *rigRootParent.Parent();
    const float push = _joystickData->Direction().x * _config->RodReelDeflection();
    return Math::LookRotation(parent.Forward() + Math::Right * push, parent.Up());
}

}  // namespace Game::StickyFishingProcess
