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

private:
    Engine::Quaternion GetTargetRotation(const Engine::Transform& rigRootParent) const;
    Engine::Quaternion GetGlobalXYRotation(const Engine::Transform& rigRootParent) const;
    Engine::Quaternion GetLocalYRotation(const Engine::Transform& rigRootParent) const;

    std::shared_ptr<Data::IJoystickData> _joystickData;
    std::shared_ptr<Data::IRuntimeFishData> _fishData;
    std::shared_ptr<Data::Config::IStickyFishingConfig> _config;
};

}  // namespace Game::StickyFishingProcess
