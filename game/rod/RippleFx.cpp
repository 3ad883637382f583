/*
 * Carries the water effects along with the hook. Each late update takes the hook's x and z,
 * replaces its height with `_y` and turns the effects along the latest movement. The other methods
 * only start and stop particles, so they rely on that update for the place.
 */
#include "game/rod/RippleFx.h"

#include <utility>

#include "core/ioc/InjectAttribute.h"
#include "game/rod/IkTarget.h"
#include "runtime/EngineLog.h"

namespace Game::Rod {

using namespace Engine;

void RippleFx::Describe(TypeTable<RippleFx>& type) {
    type.Base<Engine::Component>().Implements<Extension::IInjectReceiver>();
    type.Field("tr", &RippleFx::_tr).Required();
    type.Field("ripples", &RippleFx::_ripples).Required();
    type.Field("movementRipples", &RippleFx::_movementRipples).Required();
    type.Field("splashUp", &RippleFx::_splashUp).Required();
    type.Field("y", &RippleFx::_y);
    type.Method<&RippleFx::InjectRipple>("InjectRipple").With(Halvor::IOC::Injector::InjectAttribute{});
}

void RippleFx::InjectRipple(Ref<IkTarget> ikTarget) {
    _ikTarget = std::move(ikTarget);
}

void RippleFx::RippleOnce(bool withSplashUp) {
    _ripples->Play();
    if (withSplashUp) _splashUp->Play();
}

void RippleFx::LoopRipples() {
    EngineLog::Info("--- loop ripples ---");
    _movementRipples->Play();
}

void RippleFx::StopRipples() {
    _movementRipples->Stop();
    _ripples->Stop();
}

void RippleFx::OnLateUpdate() {
    // Updates can run before the hook has been injected.
    if (!_ikTarget) return;
    const Vector3 hook = _ikTarget->GetTransform().Position();
    const Vector3 position{hook.x, _y, hook.z};
    _tr->SetPosition(position);

    const Vector3 heading = Math::Normalized(position - _lastPosition);
    // A hook that has not moved sideways gives no direction to look along, so the previous
    // rotation stays.
    if (heading != Vector3{}) _tr->SetRotation(Math::LookRotation(heading));
    _lastPosition = position;
}

}  // namespace Game::Rod
