/*
 * Animates the rod through a cast, the fish's run and the pull-up by running tweens of the model,
 * the hook's target and the rig's weights side by side. `Cast` stores the positions and the catch
 * pose that the later phases use, `FishRun` goes on until its caller's token is cancelled, and
 * `FishPullUp` or `EmptyPullUp` brings the hook back. `Cast` and both pull-ups renew `_cts` when
 * they start and cancel it when they run to their end. The component may be destroyed during a
 * wait, so sequences check `IsDestroyed` before they go on.
 */
#include "game/rod/IkRiggedRod.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "core/extensions/game/Vibration.h"
#include "core/ioc/InjectAttribute.h"
#include "engine/scene/Screen.h"
#include "game/rod/IKExtensions.h"
#include "game/rod/RaisedMidpoint.h"
#include "runtime/EngineLog.h"

namespace Game::Rod {
namespace {

using namespace Engine;
using namespace Extension;

constexpr float MaxSidestep = 2;
constexpr float CastChainRotationWeight = 0.3F;
constexpr float WobbleReach = 10;  // The wobble's strength is the radius of its circle at this distance.
constexpr int CatchVibrationMilliseconds = 1024;

Vector3 WithX(Vector3 position, float x) {
    return {x, position.y, position.z};
}

}  // namespace

void IkRiggedRod::Describe(TypeTable<IkRiggedRod>& type) {
    type.Base<Engine::Component>().Implements<Extension::IInjectReceiver>();
    type.Field("model", &IkRiggedRod::_model).Required();
    type.Field("rodTipBone", &IkRiggedRod::_rodTipBone).Required();
    type.Field("rig", &IkRiggedRod::_rig).Required();
    type.Field("ikConstraint", &IkRiggedRod::_ikConstraint).Required();
    type.Field("reel", &IkRiggedRod::_reel).Required();
    type.Field("line", &IkRiggedRod::_line).Required();
    type.Field("rigRootParent", &IkRiggedRod::_rigRootParent).Required();
    type.Field("backwardSlopeAngle", &IkRiggedRod::_backwardSlopeAngle).Range(-180, 180);
    type.Field("forwardSlopeAngle", &IkRiggedRod::_forwardSlopeAngle).Range(-180, 180);
    type.Field("fishingSlopeAngle", &IkRiggedRod::_fishingSlopeAngle).Range(-180, 180);
    type.Field("regularSlopeAngle", &IkRiggedRod::_regularSlopeAngle).Range(-180, 180);
    type.Field("backDuration", &IkRiggedRod::_backDuration).Range(0, 4);
    type.Field("forwardDuration", &IkRiggedRod::_forwardDuration).Range(0, 4);
    type.Field("regularDuration", &IkRiggedRod::_regularDuration).Range(0, 4);
    type.Field("moveToPositionDuration", &IkRiggedRod::_moveToPositionDuration).Range(0, 4);
    type.Field("flyLureDuration", &IkRiggedRod::_flyLureDuration).Range(0, 4);
    type.Field("pullCatchDuration", &IkRiggedRod::_pullCatchDuration).Range(0, 4);
    type.Field("fishingWeight", &IkRiggedRod::_fishingWeight).Range(0, 1);
    type.Field("regularWeight", &IkRiggedRod::_regularWeight).Range(0, 1);
    type.Field("reelRotationSpeedDeg", &IkRiggedRod::_reelRotationSpeedDeg).Range(0, 180);
    type.Field("reelWobbleStrength", &IkRiggedRod::_reelWobbleStrength).Range(0, 1);
    type.Field("reelWobbleAngleOffset", &IkRiggedRod::_reelWobbleAngleOffset).Range(0, 180);
    type.Field("yMid", &IkRiggedRod::_yMid);
    type.Field("bezierT", &IkRiggedRod::_bezierT).Range(0, 1);
    type.Field("castSfx", &IkRiggedRod::_castSfx).Required();
    type.Field("fishRunSfx", &IkRiggedRod::_fishRunSfx).Required();
    type.Field("waterCollisionSfx", &IkRiggedRod::_waterCollisionSfx).Required();
    type.Method<&IkRiggedRod::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

void IkRiggedRod::Inject(Ref<AudioRuntimePlayer> player, std::shared_ptr<RodScreenPositionPreset> screenPositionPreset,
                         Ref<IkTarget> ikTarget, std::shared_ptr<IRodRigTransformUpdater> rodRigTransformUpdater,
                         Ref<Camera> cam) {
    _player = std::move(player);
    _screenPositionPreset = std::move(screenPositionPreset);
    _ikTarget = std::move(ikTarget);
    _rodRigTransformUpdater = std::move(rodRigTransformUpdater);
    _baseCamera = std::move(cam);
    _screenPositionPreset->Init();
    SetIKPos(TipPos());
}

void IkRiggedRod::OnDestroy() {
    // Stops the tweens on the rod's own token. The loops that run on a caller's token notice the
    // destruction through `IsDestroyed`.
    _cts.Cancel();
    Destroying();
    // The audio player outlives the scene, and would otherwise keep the reel whirring in the next one.
    if (_player) StopFishSfx();
}

Task<> IkRiggedRod::Cast(Vector3 targetPosition) {
    // A new source is needed because the previous phase leaves the old one cancelled, and its
    // tokens would end the tweens early.
    _cts = {};
    co_await MvOnCastPosition(targetPosition);
    if (IsDestroyed()) co_return;

    // Taken after the sidestep and before the rod leans back: this is the point to which
    // `EmptyPullUp` returns the hook.
    _initTip = TipPos();
    co_await BackSlope();
    if (IsDestroyed()) co_return;

    co_await Throw(targetPosition);
    if (IsDestroyed()) co_return;

    _ikTarget->Ripples().RippleOnce(true);
    WaterCollisionSfx();
    co_await RegularSlope(_regularDuration, _cts.Token());
    if (IsDestroyed()) co_return;

    PrepareRodCatchTransform();
}

Task<> IkRiggedRod::MvOnCastPosition(Vector3 targetPosition) {
    SetConstrainWeight(0);
    SetIKRigWeight(0);
    // Limits only how far the rod steps aside. For a target at x = 5 the rod moves to 2, while
    // `Throw` still sends the hook all the way to 5.
    const float x = std::clamp(targetPosition.x, -MaxSidestep, MaxSidestep);
    // Hook and model reach the same x in the same time, so they stay together.
    return WhenAll({AnimationAsync::LerpMv(Hook(), _moveToPositionDuration, IKPos(), WithX(IKPos(), x), _cts.Token()),
                    MoveModel(WithX(Pos(), x), _moveToPositionDuration)});
}

Task<> IkRiggedRod::BackSlope() {
    // The callback puts the hook's target on the tip while the rod turns, so the hook swings back
    // with it.
    return AnimationAsync::SlerpRotate(_model, _backDuration, _model->Rotation(), SlopeRotation(_backwardSlopeAngle),
                                       Bind(this, [this] { SetIKPos(TipPos()); }), _cts.Token());
}

Task<> IkRiggedRod::Throw(Vector3 targetPosition) {
    const Vector3 start = TipPos();
    const Vector3 mid = RaisedMidpoint(start, targetPosition, _bezierT, _yMid);
    // The rig takes full effect at once, but the constraint's own weight is still 0 from
    // `MvOnCastPosition` and is blended in during the flight, so the rod does not snap.
    SetIKRigWeight(1);
    std::vector<Task<>> motions{
        ForwardSlope(),
        AnimationAsync::MoveByBezier(Hook(), start, mid, targetPosition, _flyLureDuration, _cts.Token()),
        BlendConstraintWeight(_regularWeight, _flyLureDuration),
        IKExtensions::LerpChainRotationWeight(_ikConstraint, _flyLureDuration, 0, CastChainRotationWeight)};
    CastSfx();
    return WhenAll(std::move(motions));
}

void IkRiggedRod::PrepareRodCatchTransform() {
    _cts.Cancel();
    // The position after the sidestep, to which `EmptyPullUp` and `RestoreToInitial` bring the
    // model back.
    _initModelPos = Pos();
    // Exactly the middle counts as right: on a screen 1080 wide, x = 540 gives the right pose.
    const bool isOnTheRight = _baseCamera->WorldToScreenPoint(GetTransform().Position()).x >= 0.5F * Screen::Size().x;
    _catchRodTransform =
        _screenPositionPreset->GetSideTransform(isOnTheRight ? BasicDirections::Right : BasicDirections::Left);
}

Task<> IkRiggedRod::AnimateIdle(float t, float idleSlope, int cycles, CancellationToken token, bool looped) {
    const Ref<Transform> rig = &GetTransform();
    const Quaternion lowered = rig->Rotation();
    // The lifted pose is the starting one turned back by `idleSlope` degrees about x. With `t` of
    // 2 each cycle takes one second up and one second down, and so ends where it began.
    const Quaternion lifted = Math::FromEuler(rig->EulerAngles() - Math::Right * idleSlope);

    // A looped run leaves `cycles` unchanged, so any positive number keeps it going until the
    // token is cancelled, while 0 gives no swing at all.
    while (cycles > 0) {
        co_await AnimationAsync::SlerpRotate(rig, t * 0.5F, lowered, lifted, token);
        co_await AnimationAsync::SlerpRotate(rig, t * 0.5F, lifted, lowered, token);
        if (IsDestroyed()) co_return;
        EngineLog::Info("IDLE cycles " + std::to_string(cycles));

        if (!looped) {
            --cycles;
        } else if (token.IsCancelled() || t <= 0) {
            // Such swings take no time, so going on would never give the frame back.
            co_return;
        }
    }
}

Task<> IkRiggedRod::FishRun(CancellationToken token) {
    FishRunSfx();
    _ikTarget->Ripples().LoopRipples();
    // The weight blend takes no token. When the run is cancelled early, this task still waits
    // until the blend has used up its duration.
    return WhenAll({LeanAndWobble(token), _reel->FishRun(token, static_cast<float>(_reelRotationSpeedDeg)),
                    _rodRigTransformUpdater->MoveToFishingPosition(_model, _moveToPositionDuration, token),
                    _rodRigTransformUpdater->ModifyRigRootParent(_rigRootParent, token),
                    BlendConstraintWeight(_fishingWeight, _moveToPositionDuration)});
}

void IkRiggedRod::OnFishRunChangeDirection() {
    EngineLog::Info("fish changes mv. direction.");
}

Task<> IkRiggedRod::LeanAndWobble(CancellationToken token) {
    // The lean must finish first, because `WobbleFromReel` takes the rotation it finds as the
    // centre of its wobble.
    co_await FishingSlope(_moveToPositionDuration, token);
    if (IsDestroyed()) co_return;
    co_await WobbleFromReel(_reelRotationSpeedDeg, token);
}

Task<> IkRiggedRod::WobbleFromReel(int rotationSpeedDeg, CancellationToken token) {
    // Each frame's rotation is built from this fixed one, so the sway does not add up over time.
    const Quaternion reference = _model->Rotation();
    float angle = _reel->GetTransform().EulerAngles().x;

    while (!token.IsCancelled() && !IsDestroyed()) {
        if (_reelWobbleEnabled) {
            const float phase = glm::radians(angle + _reelWobbleAngleOffset);
            const Vector2 sway = Vector2(std::cos(phase), std::sin(phase)) * _reelWobbleStrength;
            // Looks at a point on a circle 10 units ahead. A strength of 1 tilts the rod by atan(1
            // / 10), about 5.7 degrees.
            _model->SetRotation(Math::LookRotation(Vector3(sway, WobbleReach)) * reference);
            // The step is per frame, not per second: at 45 a full circle takes eight frames.
            angle += static_cast<float>(rotationSpeedDeg);
        } else {
            _model->SetRotation(reference);
            // Reading the reel's angle while the wobble is off lets it resume in step with the
            // reel.
            angle = _reel->GetTransform().EulerAngles().x;
        }
        co_await TaskExt::DelayFrame(1);
    }
}

// Undoes the pose of the run: the root is straightened while the weight and the slope go back to
// their regular values, the turns under the caller's token.
Task<> IkRiggedRod::MvFishToPlayer(CancellationToken token) {
    return WhenAll({StraightenRigRoot(token), BlendConstraintWeight(_regularWeight, _moveToPositionDuration),
                    RegularSlope(_moveToPositionDuration, token)});
}

Task<> IkRiggedRod::FishPullUp(Ref<Transform> fishHookTr, float dur) {
    _cts = {};
    _line->SetFishHookBone(fishHookTr);
    _line->SetTarget(LineTargetEnum::Fish);

    const std::vector<Task<>> lift{
        MvOnCatchPosition(dur),
        IKExtensions::LerpChainRotationWeight(_ikConstraint, dur, _ikConstraint->ChainRotationWeight(), 0),
        BlendConstraintWeight(0, dur)};
    StopFishSfx();
    Vibration::Vibrate(CatchVibrationMilliseconds);
    co_await WhenAll(lift);
    if (IsDestroyed()) co_return;

    // These start only after the lift is done, as they set out from where it leaves the model and
    // the hook.
    const std::vector<Task<>> settle{MvOutOfScreen(), PullInBackground()};
    co_await WhenAll(settle);
    _cts.Cancel();
}

Task<> IkRiggedRod::MvOnCatchPosition(float t) {
    const RodScreenSidePosition& pose = CatchPose();
    // The pose is reached early, while the weights fade over the whole time: with `t` of 1 the rod
    // is in place after 0.4 seconds.
    const float duration = 0.4F * t;
    // Only height and depth come from the pose. The model keeps its x until `MvOutOfScreen` brings
    // it to 0.
    return WhenAll({MoveModel(WithX(pose.Position, Pos().x), duration),
                    AnimationAsync::SlerpRotate(_model, duration, _model->Rotation(), pose.Rotation(), _cts.Token())});
}

Task<> IkRiggedRod::MvOutOfScreen() {
    return MoveModel(WithX(Pos(), 0), 0.1F);
}

Task<> IkRiggedRod::PullInBackground() {
    co_await AnimationAsync::LerpMv(Hook(), 0.2F, IKPos(), TipPos(), _cts.Token());
    if (IsDestroyed()) co_return;
    // The tween above aimed at the tip's position when it started, but `MvOutOfScreen` moves the
    // model meanwhile, so the hook is put on the tip's present position.
    SetIKPos(TipPos());
}

Task<> IkRiggedRod::EmptyPullUp() {
    _line->SetTarget(LineTargetEnum::IKTarget);
    _cts = {};

    const Vector3 start = IKPos();
    // The negative height makes the curve sag below the straight path, where `Throw` passes a
    // positive `_yMid`. `_initTip` and `_initModelPos` come from the last `Cast`.
    const Vector3 sag = RaisedMidpoint(start, _initTip, _bezierT, -_yMid);
    const std::vector<Task<>> motions{
        RegularSlope(_regularDuration, _cts.Token()),
        AnimationAsync::MoveByBezier(Hook(), start, sag, _initTip, _pullCatchDuration, _cts.Token()),
        StraightenRigRoot(_cts.Token()), MoveModel(_initModelPos, _moveToPositionDuration),
        BlendConstraintWeight(_regularWeight, _moveToPositionDuration)};
    co_await WhenAll(motions);
    if (IsDestroyed()) co_return;

    _cts.Cancel();
    // The run's sound goes on through the whole empty pull-up, whereas `FishPullUp` stops it
    // before waiting for its lift.
    StopFishSfx();
}

void IkRiggedRod::RestoreToInitial() {
    SetIKWeight(0);
    _model->SetRotation(Math::FromEuler({_regularSlopeAngle, 0, 0}));
    _model->SetPosition(_initModelPos);
    // The tip moves with the model, so it is read only after the rotation and position above are
    // set.
    SetIKPos(TipPos());
    _ikTarget->SetHookEnabled(true);
    _line->SetTarget(LineTargetEnum::IKTarget);
}

void IkRiggedRod::SetIKWeight(float weight) {
    SetIKRigWeight(weight);
    SetConstrainWeight(weight);
    SetChainRotationWeight(weight);
}

const RodScreenSidePosition& IkRiggedRod::CatchPose() const {
    if (!_catchRodTransform) throw InvalidOperationError("The rod has no catch pose before its first cast.");
    return *_catchRodTransform;
}

void IkRiggedRod::StopFishSfx() {
    _player->StopSfxById(_fishRunSfx->InstanceId());
}

Quaternion IkRiggedRod::SlopeRotation(float angle) const {
    // An absolute rotation about the component's right axis, not an addition to the current one,
    // so repeating a slope does not tilt the rod further.
    return Math::AngleAxis(angle, GetTransform().Right());
}

Task<> IkRiggedRod::Slope(float angle, float t, CancellationToken token) {
    // Starts from the present rotation, so a slope can take over from an unfinished one without a
    // jump.
    return AnimationAsync::SlerpRotate(_model, t, _model->Rotation(), SlopeRotation(angle), token);
}

Task<> IkRiggedRod::MoveModel(Vector3 target, float t) {
    // Runs on the rod's own token, so a caller must have renewed `_cts` first.
    return AnimationAsync::LerpMv(_model, t, Pos(), target, _cts.Token());
}

Task<> IkRiggedRod::StraightenRigRoot(CancellationToken token) {
    // Turns back from whatever local rotation `ModifyRigRootParent` has left.
    return AnimationAsync::SlerpRotateLocal(_rigRootParent, _moveToPositionDuration, _rigRootParent->LocalRotation(),
                                            Math::Identity, token);
}

Task<> IkRiggedRod::BlendConstraintWeight(float target, float t) {
    // Starts from the present weight. Only the time running out or the constraint's destruction
    // ends it, not a cancelled `_cts`.
    return IKExtensions::LerpConstrainWeight(_ikConstraint, t, _ikConstraint->Weight(), target);
}

}  // namespace Game::Rod
