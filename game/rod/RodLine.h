#pragma once

#include "core/extensions/game/IInjectReceiver.h"
#include "engine/render/LineRenderer.h"
#include "game/rod/IkTarget.h"
#include "game/rod/RodRingsContainer.h"
#include "runtime/Dictionary.h"

namespace Game::Rod {

/// What the end of the line is tied to.
enum class LineTargetEnum {
    IKTarget,  ///< The hook.
    RippleFx,  ///< The point of the surface above the hook.
    Fish,      ///< The hook bone of the caught fish.
};

/// Draws the line from its target through the rod's rings. Its object also needs a `RodRingsContainer` and a
/// `LineRenderer` with one point more than there are rings.
class RodLine : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<RodLine>& type);

    /// Fails with `DuplicateKeyError` the second time.
    void Inject(Ref<IkTarget> ikTarget, Ref<RippleFx> ripple);

    void SetTarget(LineTargetEnum target) { _target = target; }
    void SetFishHookBone(Ref<Engine::Transform> bone) { _targets[LineTargetEnum::Fish] = bone; }

    /// Of the current target. With `Fish` it needs a hook bone.
    Engine::Vector3 FishHookPosition() const { return _targets.At(_target)->Position(); }

    void SetColor(Engine::Color lineColor) { _lineR->OwnMaterial()->Tint = lineColor; }

    /// After the rod has been bent and the ripples placed.
    int ExecutionOrder() const override { return 100; }

protected:
    void OnCreate() override;
    void OnFixedUpdate() override { PlacePoints(); }
    /// The rod moves more often than physics steps run, and would otherwise leave the line behind.
    void OnLateUpdate() override { PlacePoints(); }

private:
    void PlacePoints();

    Engine::Curve _curve;

    Ref<Engine::LineRenderer> _lineR;
    Ref<RodRingsContainer> _ringsContainer;
    LineTargetEnum _target = LineTargetEnum::IKTarget;
    Dictionary<LineTargetEnum, Ref<Engine::Transform>> _targets;
};

}  // namespace Game::Rod
