#pragma once

#include "core/extensions/game/IInjectReceiver.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Transform.h"
#include "game/surface/WaterLevel.h"

namespace Game::Rod {

class IkTarget;

/// Keeps the water effects on the surface above or below the hook, facing the way it moves.
class RippleFx : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<RippleFx>& type);

    void InjectRipple(Ref<IkTarget> ikTarget);

    void RippleOnce(bool withSplashUp);

    /// Starts the wake, which runs until `StopRipples`.
    void LoopRipples();
    void StopRipples();

protected:
    void OnLateUpdate() override;

private:
    Ref<Engine::Transform> _tr;
    Ref<Engine::ParticleEffect> _ripples;
    Ref<Engine::ParticleEffect> _movementRipples;
    Ref<Engine::ParticleEffect> _splashUp;
    float _y = Surface::WaterLevel;

    Ref<IkTarget> _ikTarget;
    Engine::Vector3 _lastPosition{};
};

}  // namespace Game::Rod
