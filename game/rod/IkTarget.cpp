/*
 * Animates the hook's bites and the swell of the rod's bend. `OnCreate` puts the configured
 * weights on the rig and the constraint; a swell later starts from whatever rotation weight the
 * constraint then has and returns to it. Both sequences test for cancellation and destruction
 * between their steps, because either can happen while they are suspended.
 */
#include "game/rod/IkTarget.h"

#include <utility>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/game/Vibration.h"
#include "core/ioc/InjectAttribute.h"
#include "engine/scene/Random.h"
#include "game/rod/IKExtensions.h"

namespace Game::Rod {
namespace {

using namespace Engine;
using namespace Extension;

constexpr int TugMilliseconds = 128;
constexpr float MaxSwellWeight = 0.5F;

}  // namespace

void IkTarget::Describe(TypeTable<IkTarget>& type) {
    type.Base<Engine::Component>().Implements<Extension::IInjectReceiver>();
    type.Field("rig", &IkTarget::_rig).Required();
    type.Field("rodTipBone", &IkTarget::_rodTipBone);
    type.Field("ikConstraint", &IkTarget::_ikConstraint).Required();
    type.Field("hookModel", &IkTarget::_hookModel).Required();
    type.Field("rigWeight", &IkTarget::_rigWeight).Range(0, 1);
    type.Field("chainConstraintRWeight", &IkTarget::_chainConstraintRWeight).Range(0, 1);
    type.Field("deepBite", &IkTarget::_deepBite);
    type.Method<&IkTarget::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

void IkTarget::OnCreate() {
    _rig->SetWeight(_rigWeight);
    _ikConstraint->SetChainRotationWeight(_chainConstraintRWeight);
}

void IkTarget::Inject(Ref<RippleFx> rippleFx) {
    _rippleFx = std::move(rippleFx);
}

Task<> IkTarget::BiteSequence(CancellationToken token) {
    const Ref<Transform> hook = &GetTransform();
    const Vector3 afloat = hook->Position();
    const Vector3 under = afloat - Math::Up * _deepBite;

    // The upper bound of the integer draw is excluded, so this gives 3, 4 or 5 tugs.
    for (int tugs = Random::Range(3, 6); tugs > 0 && !ShouldStop(token); --tugs) {
        co_await AnimationAsync::LerpMv(hook, Random::Range(0.1F, 0.3F), afloat, under, token);
        // A stop during the dip ends the sequence before the ripple and the vibration, and nothing
        // here lifts the hook back to `afloat`.
        if (ShouldStop(token)) co_return;
        _rippleFx->RippleOnce(false);
        Vibration::Vibrate(TugMilliseconds);
        co_await AnimationAsync::LerpMv(hook, Random::Range(0.5F, 0.8F), under, afloat, token);
    }
}

Task<> IkTarget::SetWeightWithDynamicTime(std::function<float()> getTime, CancellationToken token) {
    const float init = _ikConstraint->ChainRotationWeight();
    // From a weight of 0.3 the peak lies between 0.3 and 0.5; a draw of 0.4 makes the weight rise
    // by 0.1 and fall by the same.
    const float peak = Random::Range(init, MaxSwellWeight);
    // Rise and fall each take half the leg: 1 second each while `getTime` returns 2.
    const std::function<float()> halfTime = [getTime] { return getTime() * 0.5F; };
    if (ShouldStop(token)) co_return;

    co_await IKExtensions::LerpChainRotationWeightWithDynamicTime(_ikConstraint, halfTime, init, peak, token);
    if (IsDestroyed()) co_return;
    Vibration::Vibrate(TugMilliseconds);
    if (token.IsCancelled()) co_return;
    co_await IKExtensions::LerpChainRotationWeightWithDynamicTime(_ikConstraint, halfTime, peak, init, token);
}

}  // namespace Game::Rod
