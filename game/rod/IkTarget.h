#pragma once

#include <functional>

#include "core/extensions/game/IInjectReceiver.h"
#include "engine/rig/ChainConstraint.h"
#include "game/rod/RippleFx.h"
#include "game/rod/RodTipBone.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

namespace Game::Rod {

/// The hook end of the line. The rod bends towards this object, and the line and the ripples follow it.
class IkTarget : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<IkTarget>& type);

    void Inject(Ref<RippleFx> rippleFx);
    RippleFx& Ripples() const { return *_rippleFx; }

    bool IsHookEnabled() const { return _hookModel->GetSceneObject().ActiveSelf(); }
    void SetHookEnabled(bool enabled) { _hookModel->GetSceneObject().SetActive(enabled); }

    /// Three to five tugs that pull the hook under and let it rise again.
    Task<> BiteSequence(CancellationToken token);

    /// One swell of the rod's bend over a leg of the fish's run. `getTime` gives the leg's duration at every step.
    /// Cancelling the token ends it where it is.
    Task<> SetWeightWithDynamicTime(std::function<float()> getTime, CancellationToken token);

protected:
    void OnCreate() override;

private:
    bool ShouldStop(const CancellationToken& token) const { return token.IsCancelled() || IsDestroyed(); }

    Ref<Engine::Rig> _rig;
    Ref<RodTipBone> _rodTipBone;
    Ref<Engine::ChainConstraint> _ikConstraint;
    Ref<Engine::Transform> _hookModel;
    float _rigWeight = 0.5F;
    float _chainConstraintRWeight = 0.3F;
    float _deepBite = 0.32F;  // How far a tug pulls the hook down.

    Ref<RippleFx> _rippleFx;
};

}  // namespace Game::Rod
