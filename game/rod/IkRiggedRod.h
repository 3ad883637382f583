#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Camera.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/rod/IRodRigTransformUpdater.h"
#include "game/rod/IkTarget.h"
#include "game/rod/ReelAnimator.h"
#include "game/rod/RodLine.h"
#include "game/rod/RodScreenPositionPreset.h"
#include "runtime/Event.h"

namespace Game::Rod {

/// Animates the rod: swings and moves its model, flies the hook, and sets how far the blank bends towards it.
/// It knows no rules; the fishing cycle starts every motion. Durations are seconds of tween time, angles degrees.
class IkRiggedRod : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<IkRiggedRod>& type);

    /// Raised as the rod is destroyed. Whoever has handed it a token cancels that now.
    Event<> Destroying;

    /// Free for a caller's use; the rod neither sets nor reads it.
    bool IsFishingInProcess = false;

    void Inject(Ref<AudioRuntimePlayer> player, std::shared_ptr<RodScreenPositionPreset> screenPositionPreset,
                Ref<IkTarget> ikTarget, std::shared_ptr<IRodRigTransformUpdater> rodRigTransformUpdater,
                Ref<Engine::Camera> cam);

    /// Lines up, swings back and throws the hook to a point on the water.
    Task<> Cast(Engine::Vector3 targetPosition);

    /// Lifts the whole rig by `idleSlope` and lowers it again, in `t` seconds for each cycle. When `looped`, the
    /// cycles are not counted down and only the token ends it.
    Task<> AnimateIdle(float t, float idleSlope, int cycles, CancellationToken token, bool looped);

    Task<> AnimateBites(CancellationToken token) { return _ikTarget->BiteSequence(token); }

    /// Bends, reels and trembles until `token` is cancelled.
    Task<> FishRun(CancellationToken token);
    void OnFishRunChangeDirection();

    /// Eases off while the beaten fish is reeled in.
    Task<> MvFishToPlayer(CancellationToken token);

    /// Ties the line to the fish and takes the catch pose. Needs a completed cast.
    Task<> FishPullUp(Ref<Engine::Transform> fishHookTr, float dur);

    /// Brings the bare hook back to the tip.
    Task<> EmptyPullUp();

    /// Snaps to the rest pose, at the place of the last cast.
    void RestoreToInitial();

    /// While enabled, the tip circles in step with the reel during the fish's run.
    void EnableReelWobble() { _reelWobbleEnabled = true; }
    void DisableReelWobble() { _reelWobbleEnabled = false; }

    /// World positions of the model, of its tip and of the hook.
    Engine::Vector3 Pos() const { return _model->Position(); }
    Engine::Vector3 TipPos() const { return _rodTipBone->GetTransform().Position(); }
    Engine::Vector3 IKPos() const { return Hook()->Position(); }
    void SetIKPos(Engine::Vector3 position) { Hook()->SetPosition(position); }

    /// The three weights, from 0 to 1, that decide how far the blank bends towards the hook.
    void SetIKRigWeight(float weight) { _rig->SetWeight(weight); }
    void SetConstrainWeight(float weight) { _ikConstraint->SetWeight(weight); }
    void SetChainRotationWeight(float weight) { _ikConstraint->SetChainRotationWeight(weight); }

    /// Sets all three.
    void SetIKWeight(float weight);

    /// The side of the catch pose. Fails with `InvalidOperationError` before the first completed cast.
    BasicDirections RodScreenSide() const { return CatchPose().Side; }

    ReelAnimator& Reel() const { return *_reel; }
    RodLine& Line() const { return *_line; }

    /// Neither outcome has a sound of its own: both only silence the fish's run.
    void ReleaseSfx() { StopFishSfx(); }
    void CatchSfx() { StopFishSfx(); }

protected:
    void OnDestroy() override;

private:
    Ref<Engine::Transform> Hook() const { return &_ikTarget->GetTransform(); }
    const RodScreenSidePosition& CatchPose() const;

    Task<> MvOnCastPosition(Engine::Vector3 targetPosition);
    Task<> Throw(Engine::Vector3 targetPosition);
    void PrepareRodCatchTransform();
    Task<> LeanAndWobble(CancellationToken token);
    Task<> WobbleFromReel(int rotationSpeedDeg, CancellationToken token);
    Task<> MvOnCatchPosition(float t);
    Task<> MvOutOfScreen();
    Task<> PullInBackground();

    Task<> BackSlope();
    Task<> ForwardSlope() { return Slope(_forwardSlopeAngle, _forwardDuration, _cts.Token()); }
    Task<> RegularSlope(float t, CancellationToken token) { return Slope(_regularSlopeAngle, t, token); }
    Task<> FishingSlope(float t, CancellationToken token) { return Slope(_fishingSlopeAngle, t, token); }

    void CastSfx() { _player->PlaySfx(_castSfx); }
    void WaterCollisionSfx() { _player->PlaySfx(_waterCollisionSfx); }
    void FishRunSfx() { _player->PlaySfx(_fishRunSfx); }
    void StopFishSfx();

    Engine::Quaternion SlopeRotation(float angle) const;
    Task<> Slope(float angle, float t, CancellationToken token);
    Task<> MoveModel(Engine::Vector3 target, float t);
    Task<> StraightenRigRoot(CancellationToken token);
    Task<> BlendConstraintWeight(float target, float t);

    Ref<Engine::Transform> _model;
    Ref<RodTipBone> _rodTipBone;
    Ref<Engine::Rig> _rig;
    Ref<Engine::ChainConstraint> _ikConstraint;
    Ref<ReelAnimator> _reel;
    Ref<RodLine> _line;
    Ref<Engine::Transform> _rigRootParent;

    // About the rig's right axis; a negative angle raises the tip.
    float _backwardSlopeAngle = -75;
    float _forwardSlopeAngle = -4;
    float _fishingSlopeAngle = -18;
    float _regularSlopeAngle = -18;

    float _backDuration = 0.6F;
    float _forwardDuration = 0.24F;
    float _regularDuration = 0.8F;
    float _moveToPositionDuration = 0.32F;
    float _flyLureDuration = 0.6F;
    float _pullCatchDuration = 1.2F;

    // The constraint's weight with a fish on, and with only the hook in the water.
    float _fishingWeight = 0;
    float _regularWeight = 0;

    int _reelRotationSpeedDeg = 0;  // For each frame step.
    float _reelWobbleStrength = 0;
    float _reelWobbleAngleOffset = 0;

    // The control point of the hook's flight.
    float _yMid = 4;
    float _bezierT = 0.5F;

    AudioRuntimePlayer::Sound _castSfx;
    AudioRuntimePlayer::Sound _fishRunSfx;
    AudioRuntimePlayer::Sound _waterCollisionSfx;

    Ref<AudioRuntimePlayer> _player;
    std::shared_ptr<RodScreenPositionPreset> _screenPositionPreset;
    Ref<IkTarget> _ikTarget;
    std::shared_ptr<IRodRigTransformUpdater> _rodRigTransformUpdater;
    Ref<Engine::Camera> _baseCamera;

    Engine::Vector3 _initTip{};
    Engine::Vector3 _initModelPos{};
    std::optional<RodScreenSidePosition> _catchRodTransform;
    bool _reelWobbleEnabled = false;
    CancellationSource _cts;  // For the cast and the two pull-ups, each of which makes a new one.
};

}  // namespace Game::Rod
