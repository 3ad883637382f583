#pragma once

#include <memory>

#include "game/cycle/IJoystickData.h"
#include "game/cycle/IRuntimeFishData.h"
#include "game/rod/IRodRigTransformUpdater.h"

namespace Data::Config {
class IStickyFishingConfig;
}

namespace Game::StickyFishingProcess {

/// The sticky game centres the rod and points it at the fish, pushed about by the joystick.
class StickyFishingRodRigTransformUpdater : public Object, public Rod::IRodRigTransformUpdater {
public:
    static void Describe(TypeTable<StickyFishingRodRigTransformUpdater>& type);

    StickyFishingRodRigTransformUpdater(std::shared_ptr<Data::IJoystickData> joystickData,
                                        std::shared_ptr<Data::IRuntimeFishData> fishData,
                                        std::shared_ptr<Data::Config::IStickyFishingConfig> config);

    Task<> ModifyRigRootParent(Ref<Engine::Transform> rigRootParent, CancellationToken token) override;
    Task<> MoveToFishingPosition(Ref<Engine::Transform> model, float time, CancellationToken token) override;

    /// The world rotation that the root follows: the product of the next two.
    Engine::Quaternion GetTargetRotation(const Engine::Transform& rigRootParent) const;

    /// Across the water at the fish, pushed sideways by the stick's x and raised by its y.
    Engine::Quaternion GetGlobalXYRotation(const Engine::Transform& rigRootParent) const;

    /// Along the root's parent, turned aside by the stick's x.
    Engine::Quaternion GetLocalYRotation(const Engine::Transform& rigRootParent) const;

private:
    std::shared_ptr<Data::IJoystickData> _joystickData;
    std::shared_ptr<Data::IRuntimeFishData> _fishData;
    std::shared_ptr<Data::Config::IStickyFishingConfig> _config;
};

}  // namespace Game::StickyFishingProcess
